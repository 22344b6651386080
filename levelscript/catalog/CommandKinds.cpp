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

template <class Kind>
constexpr Row::Factory Make = &MakeKind<Kind, ScriptInstruction>;

// A row without a factory is an instruction not built yet: it fails to load and the parser
// passes over it.
constexpr Row kRows[] = {
    {0, "Nop", "Nop_", "", Make<Nop>},
    {1, "Stop", "Stop", "scrinstop", Make<Stop>},
    {2, "Slide", "Slid", "scrinslide", Make<Slide>},
    {3, "Teleport", "Tele", "scrinteleport", Make<Teleport>},
    {4, "ObjectVisibility", "ObVi", "scrinvisibility", Make<ObjectVisibility>},
    {5, "GameSpeed", "GaSp", "scringamespeed", Make<GameSpeed>},
    {6, "Controls", "Cont", "scrincontrols", Make<Controls>},
    {7, "Time", "Time", "scrintime", Make<Time>},
    {8, "KillPlayer", "KiPl", "scrinkillplayer", Make<KillPlayer>},
    {9, "VideoEffect", "VFXD", "scrinvideo", Make<VideoEffect>},
    {10, "SoundEffect", "SFXD", "scrinsoundeffect", Make<SoundEffect>},
    {11, "If", "IfD2", "scrinif", Make<If>},
    {12, "Else", "Else", "scrinif", Make<Else>},
    {13, "EndIf", "EnIf", "scrinif", Make<EndIf>},
    {14, "StrengthData", "Stre", "scrinstrength", Make<StrengthData>},
    {15, "Treasure", "Trea", "scringetsulphur", Make<Treasure>},
    {16, "Obtain", "Obta", "scrinobtain", Make<Obtain>},
    {17, "Drop", "Drop", "scrindrop", Make<Drop>},
    {18, "SetObjectVariable", "SObV", "scrinov", Make<SetObjectVariable>},
    {19, "SetGlobalVariable", "SGlV", "scringv", Make<SetGlobalVariable>},
    {20, "Rem", "RemC", "scrincomment", Make<Rem>},
    {21, "Display", "Disp", "scrindisplay", Make<Display>},
    {22, "ChangeType", "ChTz", "scrinchangeo", Make<ChangeType>},
    {23, "Explode", "Expl", "scrinexplode", Make<Explode>},
    // 24, 25 and 26 are not assigned.
    {27, "Map", "MapD", "scrinmap", Make<Map>},
    {28, "Autocontrols", "AuCo", "scrinautocontrols", Make<Autocontrols>},
    // 29 is not assigned.
    {30, "CallTile", "CaTi", "scrincalltile", Make<CallTile>},
    {31, "CallObject", "CaOb", "scrincallobject", Make<CallObject>},
    {32, "CallMonster", "CaMo", "scrincallmonster", Make<CallMonster>},
    {33, "CallGlobal", "CaGl", "scrincallglobal", Make<CallGlobal>},
    {34, "SetObjectVariableStr", "SOb$", "scrinovstr", Make<SetObjectVariableStr>},
    {35, "SetGlobalVariableStr", "SGl$", "scringvstr", Make<SetGlobalVariableStr>},
    {36, "Score", "Scor", "scrinscore", Make<Score>},
    {37, "SetMonsterVariable", "SMoV", "scrinmv", Make<SetMonsterVariable>},
    {38, "SetMonsterVariableStr", "SMo$", "scrinmvstr", Make<SetMonsterVariableStr>},
    {39, "CreateMonster", "CrMD", "scrincreatemonster", Make<CreateMonster>},
    {40, "CreateObject", "CrOD", "scrincreateobject", Make<CreateObject>},
    {41, "DestroyMonster", "DesM", "scrindestroymonster", Make<DestroyMonster>},
    {42, "DestroyObject", "DesO", "scrindestroyobject", Make<DestroyObject>},
    {43, "MoveMonster", "MovM", "scrinmove", Make<MoveMonster>},
    {44, "SetMonsterPattern", "SMPD", "scrinmonsterpattern", Make<SetMonsterPattern>},
    {45, "SetMonsterScript", "SMcD", "scrinmonsterscript", Make<SetMonsterScript>},
    {46, "SetMonsterVisible", "SMVD", "scrinmonstervisibility", Make<SetMonsterVisible>},
    {47, "SetMonsterSpeed", "SMSD", "scrinmonsterspeed", Make<SetMonsterSpeed>},
    {48, "ChangeMonsterType", "ChMo", "scrinchangem", Make<ChangeMonsterType>},
    {49, "Automapping", "AuMa", "scrinautomapping", Make<Automapping>},
    {50, "Throw", "Thro", "scrinthrow", Make<Throw>},
    {51, "Unblock", "Unbl", "scrinunblock", Make<Unblock>},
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
