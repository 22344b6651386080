// The stored forms of the level and monster instructions, byte by byte where the stored order
// differs from the text, and what every record does at other versions.

#include <gtest/gtest.h>

#include "levelscript/instructions/CommentDisplayMap.h"
#include "levelscript/instructions/CreateMonster.h"
#include "levelscript/instructions/CreateObject.h"
#include "levelscript/instructions/DestroyUnblock.h"
#include "levelscript/instructions/Explode.h"
#include "levelscript/instructions/MonsterSettings.h"
#include "levelscript/instructions/MoveMonster.h"
#include "levelscript/instructions/SlideVisibility.h"
#include "levelscript/instructions/Throw.h"
#include "levelscript/instructions/VariableAssignment.h"
#include "script/core/Command.h"
#include "support/Bytes.h"
#include "support/WorldTestData.h"

using testing_support::Bytes;
using testing_support::LoadFromBytes;
using testing_support::SaveToBytes;

namespace {

// The record of a member as its own type writes it: the nested records are not ours to spell.
template <class M>
std::string Rec(const std::string& text, ScriptKindFlags flags = 0) {
    M member;
    EXPECT_EQ(member.Parse(text, flags).status, 0) << text;
    return SaveToBytes(member);
}
std::string Num(const std::string& t) {
    return Rec<Function>(t);
}
std::string Str(const std::string& t) {
    return Rec<StringFunction>(t);
}
std::string Obj(const std::string& t) {
    return Rec<Identifier>(t, ObjectScriptFlag);
}
std::string Mon(const std::string& t) {
    return Rec<MonsterIdentifier>(t, MonsterScriptFlag);
}
const std::string kNoNum = SaveToBytes(Function());
const std::string kNoStr = SaveToBytes(StringFunction());

struct Golden {
    std::string line;
    ScriptKindFlags flags;
    std::string bytes;  // the instruction's record
};

std::vector<Golden> Goldens() {
    return {
        {"Explode 2,3 To 4,5 Surface Monsters For 50", 0,
         Bytes().Tag("Expl").I16(0).U8(0).U8(1).U8(0).U8(1).str() + Num("50") + Num("2") +
             Num("3") + Num("4") + Num("5")},
        {"Slide Crate1 By -1,2 For 50", 0,
         Bytes().Tag("Slid").I16(0).str() + Num("-1") + Num("2") + Num("50") + Obj("Crate1")},
        {"Visibility Of Door1 Hide Wipe Up For 100", 0,
         Bytes().Tag("ObVi").I16(0).I32(1).I32(3).str() + Num("100") + Obj("Door1")},
        {"# Note", 0, Bytes().Tag("RemC").I16(0).Str("Note")},
        {"#", 0, Bytes().Tag("RemC").I16(0).Str("")},
        {"Display \"hi\"", 0, Bytes().Tag("Disp").I16(0).str() + Str("\"hi\"")},
        {"Map Show", 0,
         Bytes().Tag("MapD").I16(0).I32(3).str() + kNoNum + kNoNum + kNoNum + kNoNum},
        {"Map Hide 1,2 To 3,4", 0,
         Bytes().Tag("MapD").I16(0).I32(5).str() + Num("1") + Num("2") + Num("3") + Num("4")},
        {"OV(1,wine)=7", 0,
         Bytes().Tag("SObV").I16(0).U8(0).str() + Num("1") + Num("7") + Obj("wine")},
        {"OV(2)=7", ObjectScriptFlag,
         Bytes().Tag("SObV").I16(0).U8(1).str() + Num("2") + Num("7") + SaveToBytes(Identifier())},
        {"MV$(2,Bob)=\"x\"", 0,
         Bytes().Tag("SMo$").I16(0).U8(0).str() + Num("2") + Str("\"x\"") + Mon("Bob")},
        {"OV$(1,wine)=\"z\"", 0,
         Bytes().Tag("SOb$").I16(0).U8(0).str() + Num("1") + Str("\"z\"") + Obj("wine")},
        {"MV(8)=3", MonsterScriptFlag,
         Bytes().Tag("SMoV").I16(0).U8(1).str() + Num("8") + Num("3") +
             SaveToBytes(MonsterIdentifier())},
        {"GV(3)=4", 0, Bytes().Tag("SGlV").I16(0).str() + Num("3") + Num("4")},
        {"GV$(3)=\"y\"", 0, Bytes().Tag("SGl$").I16(0).str() + Num("3") + Str("\"y\"")},
        {"Create Monster \"n\" Bump(2) Invisible Type \"t\" At 3,4 West Special \"p\" Speed 150% "
         "Script \"s\"",
         0,
         Bytes().Tag("CrMD").I16(1).I32(3).I32(4).U8(0).U8(1).str() + Str("\"p\"") + Num("3") +
             Num("4") + Str("\"n\"") + Str("\"s\"") + Num("150") + Str("\"t\"") +
             Bytes().U8(1).str() + Num("2")},
        {"Create Object \"n\" Bump(2) Invisible Type \"t\" At 3,4 Scripts wine", 0,
         Bytes().Tag("CrOD").I16(1).U8(1).U8(1).U8(0).str() + Num("3") + Num("4") + Str("\"n\"") +
             Obj("wine") + Str("\"t\"") + Bytes().U8(1).str() + Num("2")},
        {"Destroy Object wine", 0, Bytes().Tag("DesO").I16(0).str() + Obj("wine")},
        {"Destroy Monster Bob Animate", 0, Bytes().Tag("DesM").I16(0).U8(1).str() + Mon("Bob")},
        {"Unblock", 0x38, Bytes().Tag("Unbl").I16(0)},
        {"Move Monster Bob By 1,-1", 0,
         Bytes().Tag("MovM").I16(0).I32(9).str() + Mon("Bob") + Num("1") + Num("-1")},
        {"Move Monster Left", 0x28,
         Bytes().Tag("MovM").I16(0).I32(4).str() + SaveToBytes(MonsterIdentifier()) + kNoNum +
             kNoNum},
        {"Monster Pattern Bob Special \"fblr\"", 0,
         Bytes().Tag("SMPD").I16(0).I32(4).str() + Str("\"fblr\"") + Mon("Bob")},
        {"Monster Pattern Bob Scripted", 0,
         Bytes().Tag("SMPD").I16(0).I32(5).str() + kNoStr + Mon("Bob")},
        {"Monster Script Bob To \"e\"", 0,
         Bytes().Tag("SMcD").I16(0).str() + Str("\"e\"") + Mon("Bob")},
        {"Monster Visibility Bob Toggle", 0, Bytes().Tag("SMVD").I16(0).I32(2).str() + Mon("Bob")},
        {"Monster Speed Bob 50%", 0, Bytes().Tag("SMSD").I16(0).str() + Mon("Bob") + Num("50")},
        {"Change Monster Bob Into \"t\"", 0,
         Bytes().Tag("ChMo").I16(0).str() + Str("\"t\"") + Mon("Bob")},
        {"Throw wine Left From 3,4 For 5 Speed 2 HitSurface HitObjects", 0,
         Bytes().Tag("Thro").I16(0).str() + Obj("wine") + Num("5") + Num("2") + Num("3") +
             Num("4") + Bytes().U8(1).U8(0).U8(1).U8(0).I32(2).str()},
    };
}

class LevelInstructionRecordTest : public world_test::WorldTest {};

TEST_F(LevelInstructionRecordTest, EachRecordHoldsItsFieldsInTheStoredOrder) {
    for (const Golden& g : Goldens()) {
        SCOPED_TRACE(g.line);
        Command line;
        ASSERT_EQ(line.Parse(g.line, g.flags).status, 0);
        const std::string expected = Bytes().Tag("Comm").I16(0).I32(line.Kind()).str() + g.bytes;
        EXPECT_EQ(testing_support::Hex(SaveToBytes(line)), testing_support::Hex(expected));
        Command loaded;
        ASSERT_TRUE(LoadFromBytes(loaded, expected));
        EXPECT_EQ(loaded.ToText(), line.ToText());
    }
}

TEST_F(LevelInstructionRecordTest, EveryProperPrefixOfALineFailsToLoad) {
    for (const Golden& g : Goldens()) {
        SCOPED_TRACE(g.line);
        Command line;
        ASSERT_EQ(line.Parse(g.line, g.flags).status, 0);
        world_test::ExpectEveryPrefixFails<Command>(SaveToBytes(line));
    }
}

TEST_F(LevelInstructionRecordTest, CreationRecordsOfVersionZeroHaveNoBumpVariable) {
    const std::string monster = Bytes().Tag("CrMD").I16(0).I32(0).I32(1).U8(1).U8(1).str() +
                                kNoStr + Num("3") + Num("4") + Str("\"n\"") + Str("\"s\"") +
                                Num("100") + Str("\"t\"");
    CreateMonster m;
    m.prefix.hasBumpVariable = 1;
    ASSERT_TRUE(LoadFromBytes(m, monster));
    EXPECT_EQ(m.prefix.hasBumpVariable, 0);
    EXPECT_EQ(m.ToText(),
              "Create Monster \"n\" Bump Type \"t\" At 3,4 North LeftHandRule Speed 100% Script "
              "\"s\"");
    const std::string object = Bytes().Tag("CrOD").I16(0).U8(0).U8(0).U8(1).str() + Num("3") +
                               Num("4") + Str("\"n\"") + SaveToBytes(Identifier()) + Str("\"t\"");
    CreateObject o;
    ASSERT_TRUE(LoadFromBytes(o, object));
    EXPECT_EQ(o.ToText(), "Create Object \"n\" Type \"t\" At 3,4");
    // Every proper prefix of a deep record fails cleanly.
    world_test::ExpectEveryPrefixFails<CreateMonster>(monster);
}

TEST_F(LevelInstructionRecordTest, NewerVersionsFailAndNegativeOnesReadNothing) {
    for (const Golden& g : Goldens()) {
        SCOPED_TRACE(g.line);
        Command line;
        ASSERT_EQ(line.Parse(g.line, g.flags).status, 0);
        const ScriptInstruction& node = *line.GetNode();
        const std::string tag = g.bytes.substr(0, 4);
        const int16_t newest = int16_t(uint8_t(g.bytes[4]) | (uint8_t(g.bytes[5]) << 8));
        std::unique_ptr<ScriptInstruction> fresh = Command::Kinds().Make(line.Kind());
        EXPECT_FALSE(LoadFromBytes(*fresh, tag + Bytes().I16(int16_t(newest + 1)).str()));
        std::unique_ptr<ScriptInstruction> kept = node.Clone();
        ASSERT_TRUE(LoadFromBytes(*kept, tag + Bytes().I16(-1).str()));
        EXPECT_EQ(kept->ToText(), node.ToText());
    }
}

}  // namespace
