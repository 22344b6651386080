#pragma once

// Two instructions that animate one object through the action queue: Slide carries an object
// on the map by a number of cells over a time; Visibility Of shows, hides or toggles an object
// at once or with a wipe from one side. Both check everything when the line runs and queue
// the animation; the world waits while it plays.

#include <string>

#include "levelscript/operands/Identifier.h"
#include "script/core/ParseCursor.h"
#include "script/core/ScriptKind.h"
#include "script/numeric/Function.h"
#include "script/numeric/ScriptLocation.h"

class Slide final : public ScriptKind<Slide, ScriptInstruction> {
  public:
    static constexpr uint32_t kTag = MakeTag("Slid");
    static constexpr const char* kName = "Slide";
    static constexpr const char* kHelpKey = "scrinslide";

    Identifier object;
    ScriptLocation offset;  // cells: negative left and up
    Function time;

    template <class F>
    void Fields(F& f) {
        f.Member(offset).Member(time).Member(object);
    }
    static constexpr std::string_view kKeyword = "slide";
    static constexpr LeadBytes Leads() { return LeadBytes::Word(kKeyword); }
    ScriptResult Parse(std::string_view text, ScriptKindFlags flags) override;
    std::string ToText() const override;
    IntOutcome Exec(ScriptRun& run) const override;
};

enum class VisibilityChange : int32_t { Show = 0, Hide = 1, Toggle = 2 };
// 0 at once; 1-4 a wipe from the left, right, top or bottom.
inline constexpr int32_t kImmediate = 0;
inline constexpr int32_t kLastWipe = 4;

class ObjectVisibility final : public ScriptKind<ObjectVisibility, ScriptInstruction> {
  public:
    static constexpr uint32_t kTag = MakeTag("ObVi");
    static constexpr const char* kName = "ObjectVisibility";
    static constexpr const char* kHelpKey = "scrinvisibility";

    int32_t visibilityType = int32_t(VisibilityChange::Toggle);
    int32_t transition = kImmediate;
    Function time;
    Identifier object;

    template <class F>
    void Fields(F& f) {
        f.I32(visibilityType).I32(transition).Member(time).Member(object);
    }
    static constexpr std::array<std::string_view, 2> kWords{"visibility", "of"};
    static constexpr LeadBytes Leads() { return LeadBytes::Word(kWords[0]); }
    ScriptResult Parse(std::string_view text, ScriptKindFlags flags) override;
    std::string ToText() const override;
    IntOutcome Exec(ScriptRun& run) const override;

  private:
    bool Known() const;
};
