/*
 * Evaluates Left$, Right$ and Mid$ in place. Each one appends its source to out, checks its
 * numeric operands against the length it just appended, then cuts out back to the piece, and
 * leaves any bytes before its start untouched. The EndPiece bodies are defined here and compiled
 * only for LeftStr and RightStr.
 */
#include "script/string/Substrings.h"

#include <string>

// The source is appended to `out` and then cut down to the piece in place.
template <class Derived>
bool EndPiece<Derived>::Append(ScriptRun& run, std::string& out) const {
    const size_t start = out.size();
    if (!source.Append(run, out)) return false;
    // The count is evaluated only after the source has succeeded, so a failing source is the one
    // reported.
    const IntOutcome n = count.Eval(run);
    return n && Piece(run, out, start, n.value);
}

template <class Derived>
bool EndPiece<Derived>::Piece(ScriptRun& run, std::string& out, size_t start, int32_t n) {
    const size_t length = out.size() - start;
    // A negative n read as unsigned is huge (-1 becomes 4294967295), so it always fails here.
    if (uint32_t(n) > length) {
        return run.Fail(Derived::kFunctionName,
                        ": Asked for more characters than the length of the string (string "
                        "length ",
                        length, ", asked for ", n, ")");
    }
    // n is at most length here, so the cut stays within the appended bytes.
    Derived::Cut(out, start, uint32_t(n));
    return true;
}

// The template bodies live in this file, so both users are instantiated here.
template class EndPiece<LeftStr>;
template class EndPiece<RightStr>;

bool MidStr::Append(ScriptRun& run, std::string& out) const {
    const size_t begin = out.size();
    if (!source.Append(run, out)) return false;
    // Operands are evaluated in text order (source, start, count), although the record stores the
    // count before the start.
    const IntOutcome p = start.Eval(run);
    if (!p) return false;
    const IntOutcome n = count.Eval(run);
    if (!n) return false;
    const size_t length = out.size() - begin;
    // The start is tested first, so an empty source always fails here.
    if (p.value < 1 || size_t(p.value) > length) {
        return run.Fail("Mid$: Starting index must be within the string length (range 1-", length,
                        ")");
    }
    const size_t from = size_t(p.value) - 1;
    // For Mid$("hello",2,4), from is 1 and 4 bytes are left, so it fits and gives "ello".
    if (uint32_t(n.value) > length - from) {
        return run.Fail("Mid$: Asked for more characters than available at that position (pos ",
                        p.value, ", length ", n.value, ", string length ", length, ")");
    }
    // Trims the tail first, then drops the bytes before the piece: with out "xhello", begin 1, p 2
    // and n 3, this gives "xhell" and then "xell".
    out.resize(begin + from + uint32_t(n.value));
    out.erase(begin, from);
    return true;
}
