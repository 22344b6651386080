// The instructions: codes are stored in records and never change. A row is a code and the
// class, which gives its name, record tag and help key.

#include "levelscript/instructions/Calls.h"
#include "levelscript/instructions/CommentDisplayMap.h"
#include "levelscript/instructions/CreateMonster.h"
#include "levelscript/instructions/CreateObject.h"
#include "levelscript/instructions/DestroyUnblock.h"
#include "levelscript/instructions/Effects.h"
#include "levelscript/instructions/Explode.h"
#include "levelscript/instructions/MonsterSettings.h"
#include "levelscript/instructions/MoveMonster.h"
#include "levelscript/instructions/ObjectHandling.h"
#include "levelscript/instructions/PlayerCounters.h"
#include "levelscript/instructions/PlayerSwitches.h"
#include "levelscript/instructions/SlideVisibility.h"
#include "levelscript/instructions/Teleport.h"
#include "levelscript/instructions/Throw.h"
#include "levelscript/instructions/VariableAssignment.h"
#include "script/core/Command.h"
#include "script/flow/FlowControl.h"

namespace {

using Row = KindRow<ScriptInstruction>;

constexpr Row kRows[] = {
    Row::Of<Nop>(0),
    Row::Of<Stop>(1),
    Row::Of<Slide>(2),
    Row::Of<Teleport>(3),
    Row::Of<ObjectVisibility>(4),
    Row::Of<GameSpeed>(5),
    Row::Of<Controls>(6),
    Row::Of<Time>(7),
    Row::Of<KillPlayer>(8),
    Row::Of<VideoEffect>(9),
    Row::Of<SoundEffect>(10),
    Row::Of<If>(11),
    Row::Of<Else>(12),
    Row::Of<EndIf>(13),
    Row::Of<StrengthData>(14),
    Row::Of<Treasure>(15),
    Row::Of<Obtain>(16),
    Row::Of<Drop>(17),
    Row::Of<SetObjectVariable>(18),
    Row::Of<SetGlobalVariable>(19),
    Row::Of<Rem>(20),
    Row::Of<Display>(21),
    Row::Of<ChangeType>(22),
    Row::Of<Explode>(23),
    // 24, 25 and 26 are not assigned.
    Row::Of<Map>(27),
    Row::Of<Autocontrols>(28),
    // 29 is not assigned.
    Row::Of<CallTile>(30),
    Row::Of<CallObject>(31),
    Row::Of<CallMonster>(32),
    Row::Of<CallGlobal>(33),
    Row::Of<SetObjectVariableStr>(34),
    Row::Of<SetGlobalVariableStr>(35),
    Row::Of<Score>(36),
    Row::Of<SetMonsterVariable>(37),
    Row::Of<SetMonsterVariableStr>(38),
    Row::Of<CreateMonster>(39),
    Row::Of<CreateObject>(40),
    Row::Of<DestroyMonster>(41),
    Row::Of<DestroyObject>(42),
    Row::Of<MoveMonster>(43),
    Row::Of<SetMonsterPattern>(44),
    Row::Of<SetMonsterScript>(45),
    Row::Of<SetMonsterVisible>(46),
    Row::Of<SetMonsterSpeed>(47),
    Row::Of<ChangeMonsterType>(48),
    Row::Of<Automapping>(49),
    Row::Of<Throw>(50),
    Row::Of<Unblock>(51),
};

// The order in which a source line is offered to the instructions: the first that recognises
// its keyword wins. The empty line comes last, so every other instruction has had its chance.
constexpr int32_t kParseOrder[] = {
    2, 3,  4,  5,  6,  7,  9,  10, 14, 11, 15, 36, 16, 17, 20, 21, 19, 18, 22, 13, 12, 8,  23, 27,
    1, 30, 31, 32, 33, 35, 34, 37, 38, 39, 40, 41, 42, 43, 44, 45, 46, 47, 48, 28, 49, 50, 51, 0,
};

}  // namespace

const KindTable<ScriptInstruction>& Command::Kinds() {
    static const KindTable<ScriptInstruction> table(kRows, kParseOrder);
    return table;
}
