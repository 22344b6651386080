#pragma once

// Move Monster steers monsters. Its direction form ("Move Monster North", "... Left", "...
// Null"), allowed in a monster's Move, Hit and Create scripts, schedules the step the running
// monster takes at its next decision; its position form ("Move Monster Bob To 3,4", "... By
// 1,0") puts any monster on a cell at once, where it decides its way afresh.

#include <string>

#include "levelscript/operands/MonsterIdentifier.h"
#include "script/core/ParseCursor.h"
#include "script/core/ScriptKind.h"
#include "script/numeric/Function.h"

// 0-3 compass, 4 left, 5 right, 6 forward, 7 backward, 8 null; 9 By and 10 To a cell.
inline constexpr int32_t kMoveBy = 9;
inline constexpr int32_t kMoveTo = 10;

class MoveMonster final : public ScriptKind<MoveMonster, ScriptInstruction> {
  public:
    static constexpr uint32_t kTag = MakeTag("MovM");
    static constexpr const char* kName = "MoveMonster";
    static constexpr const char* kHelpKey = "scrinmove";

    MonsterIdentifier monster;
    int32_t direction = 0;
    Function x;
    Function y;

    template <class F>
    void Fields(F& f) {
        f.I32(direction).Member(monster).Member(x).Member(y);
    }
    static constexpr std::array<std::string_view, 2> kOpening{"move", "monster"};
    static constexpr LeadBytes Leads() { return LeadBytes::Word(kOpening[0]); }
    ScriptResult Parse(std::string_view text, ScriptKindFlags flags) override;
    std::string ToText() const override;
    IntOutcome Exec(ScriptRun& run) const override;

  private:
    IntOutcome Steer(ScriptRun& run) const;
    IntOutcome Place(ScriptRun& run) const;
};
