#pragma once

// Pieces of a string: Left$(s,n) and Right$(s,n) (kinds 7 and 8), the first or last n bytes,
// and Mid$(s,p,n) (kind 9), n bytes from the 1-based position p. A count is compared as an
// unsigned number, so a negative one is always too large (and is shown with its sign). Mid$
// stores its count before its start: "Mid$" record: source, count, start.

#include <string>
#include <tuple>

#include "script/numeric/Function.h"
#include "script/string/CallKind.h"
#include "script/string/StringFunction.h"

// Left$ and Right$: a source, then a count; Derived::Cut takes the piece once it fits.
template <class Derived>
class EndPiece : public CallKind<Derived, StringValue> {
  public:
    StringFunction source;
    Function count;

    auto Operands() { return std::tie(source, count); }
    template <class F>
    void Fields(F& f) {
        f.Member(source).Member(count);
    }

    bool Append(ScriptRun& run, std::string& out) const override;
    // Keeps the piece of `n` bytes of what `out` holds from `start`, or fails when there are
    // fewer.
    static bool Piece(ScriptRun& run, std::string& out, size_t start, int32_t n);
};

class LeftStr final : public EndPiece<LeftStr> {
  public:
    static constexpr uint32_t kTag = MakeTag("Lft$");
    static constexpr const char* kName = "LeftStr";
    static constexpr const char* kKeyword = "left$(";
    static constexpr const char* kPrinted = "Left$(";
    static constexpr const char* kHelpKey = "strleft";
    static constexpr const char* kFunctionName = "Left$";

    // Keeps the first n bytes of what `out` holds from `start`.
    static void Cut(std::string& out, size_t start, size_t n) { out.resize(start + n); }
};

class RightStr final : public EndPiece<RightStr> {
  public:
    static constexpr uint32_t kTag = MakeTag("Rgt$");
    static constexpr const char* kName = "RightStr";
    static constexpr const char* kKeyword = "right$(";
    static constexpr const char* kPrinted = "Right$(";
    static constexpr const char* kHelpKey = "strright";
    static constexpr const char* kFunctionName = "Right$";

    // Keeps the last n bytes of what `out` holds from `start`.
    static void Cut(std::string& out, size_t start, size_t n) {
        out.erase(start, out.size() - start - n);
    }
};

class MidStr final : public CallKind<MidStr, StringValue> {
  public:
    static constexpr uint32_t kTag = MakeTag("Mid$");
    static constexpr const char* kName = "MidStr";
    static constexpr const char* kKeyword = "mid$(";
    static constexpr const char* kPrinted = "Mid$(";
    static constexpr const char* kHelpKey = "strmid";

    StringFunction source;
    Function start;
    Function count;

    auto Operands() { return std::tie(source, start, count); }
    template <class F>
    void Fields(F& f) {
        f.Member(source).Member(count).Member(start);
    }

    bool Append(ScriptRun& run, std::string& out) const override;
};
