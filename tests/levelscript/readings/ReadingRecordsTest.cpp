// Golden bytes of the reading records whose stored order differs from their text, or that
// carry plain fields beside their members.

#include <gtest/gtest.h>

#include <string>

#include "script/conditions/BoolFunction.h"
#include "script/numeric/Function.h"
#include "script/string/StringFunction.h"
#include "support/Bytes.h"

using testing_support::Bytes;
using testing_support::Hex;
using testing_support::LoadFromBytes;
using testing_support::SaveToBytes;

namespace {

std::string Number(int32_t n) {
    return Bytes().Tag("Func").I16(0).I32(1).Tag("IntV").I16(0).I32(n);
}

const std::string kNoNumber = Bytes().Tag("Func").I16(0).I32(0);
const std::string kNoString = Bytes().Tag("Fun$").I16(0).I32(0);

// An operand naming an object ("ID__", version 2) or a monster ("ID_M", version 1) by name.
std::string ObjectNamed(const std::string& name) {
    return Bytes().Tag("ID__").I16(2).Str(name).Raw(kNoNumber).Raw(kNoNumber).I32(0).Raw(kNoString);
}
std::string MonsterNamed(const std::string& name) {
    return Bytes().Tag("ID_M").I16(1).Str(name).Raw(kNoNumber).Raw(kNoNumber).I32(0).Raw(kNoString);
}

// Parses `text` into a holder, checks the node's record against `golden`, and loads `golden`
// back into a node of the same kind that prints the same text.
template <class Holder>
void ExpectGolden(const std::string& text, ScriptKindFlags flags, const std::string& golden) {
    SCOPED_TRACE(text);
    Holder h;
    ASSERT_EQ(h.Parse(text, flags).status, 0);
    EXPECT_EQ(Hex(SaveToBytes(*h.GetNode())), Hex(golden));
    auto node = Holder::Kinds().Make(h.Kind());
    ASSERT_TRUE(LoadFromBytes(*node, golden));
    EXPECT_EQ(node->ToText(), text);
}

TEST(ReadingRecords, VariablesStoreTheOwnerBeforeTheNumber) {
    ExpectGolden<Function>(
        "OV(3,Door2)", 0,
        Bytes().Tag("ObVa").I16(0).U8(0).Raw(ObjectNamed("Door2")).Raw(Number(3)));
    ExpectGolden<Function>("OV(3)", ObjectScriptFlag,
                           Bytes().Tag("ObVa").I16(0).U8(1).Raw(ObjectNamed("")).Raw(Number(3)));
    ExpectGolden<Function>(
        "MV(8,Guard)", 0,
        Bytes().Tag("MoVa").I16(0).U8(0).Raw(MonsterNamed("Guard")).Raw(Number(8)));
    ExpectGolden<StringFunction>(
        "MV$(1)", MonsterScriptFlag,
        Bytes().Tag("MoV$").I16(0).U8(1).Raw(MonsterNamed("")).Raw(Number(1)));
    ExpectGolden<StringFunction>("GV$(50)", 0, Bytes().Tag("GlV$").I16(0).Raw(Number(50)));
}

TEST(ReadingRecords, OwnedReadingsStoreTheirOperandBareToo) {
    ExpectGolden<Function>("ObjectX(Crate1)", 0,
                           Bytes().Tag("ObjX").I16(0).U8(0).Raw(ObjectNamed("Crate1")));
    ExpectGolden<Function>("MonsterScheduledVelY", MonsterScriptFlag,
                           Bytes().Tag("MSVY").I16(0).U8(1).Raw(MonsterNamed("")));
}

TEST(ReadingRecords, ConditionsWithPlainFields) {
    ExpectGolden<BoolFunction>("IsMonsterBlocked(Forward,Hit)", 0x28,
                               Bytes().Tag("MDB%").I16(0).I32(6).U8(1));
    ExpectGolden<BoolFunction>("Collectable(Bob PickUp)", 0,
                               Bytes().Tag("Col%").I16(0).Raw(ObjectNamed("Bob")).U8(0).U8(1));
    ExpectGolden<BoolFunction>("MonsterPattern(Guard,Scripted)", 0,
                               Bytes().Tag("MPa%").I16(0).Raw(MonsterNamed("Guard")).I32(5));
    ExpectGolden<BoolFunction>("ObjectWithin(Bob In 1,2 To 3,4)", 0,
                               Bytes()
                                   .Tag("ObR%")
                                   .I16(0)
                                   .Raw(ObjectNamed("Bob"))
                                   .Raw(Number(1))
                                   .Raw(Number(2))
                                   .Raw(Number(3))
                                   .Raw(Number(4)));
    ExpectGolden<BoolFunction>("Blocked(3,4)", 0,
                               Bytes().Tag("Blk%").I16(0).Raw(Number(3)).Raw(Number(4)));
}

// Codes a loaded record may hold but no text gives print as errors.
TEST(ReadingRecords, CodesOutsideTheirWordsPrintAsErrors) {
    BoolFunction h;
    ASSERT_TRUE(
        LoadFromBytes(h, Bytes().Tag("Fun%").I16(0).I32(37).Tag("MDB%").I16(0).I32(9).U8(0)));
    EXPECT_EQ(h.ToText(), "IsMonsterBlocked(!!ERROR!!!)");
    ASSERT_TRUE(LoadFromBytes(
        h, Bytes().Tag("Fun%").I16(0).I32(36).Tag("MPa%").I16(0).Raw(MonsterNamed("G")).I32(6)));
    EXPECT_EQ(h.ToText(), "MonsterPattern(G,!!!ERROR!!!)");
}

// Every proper prefix of a deep reading record fails to load, and never crashes.
TEST(ReadingRecords, EveryProperPrefixFailsToLoad) {
    BoolFunction h;
    ASSERT_EQ(
        h.Parse("MonsterWithin(Name(OV$(1,From(1,2))) In GV(1),2 To 3,MV(1,Guard))", 0).status, 0);
    const std::string bytes = SaveToBytes(h);
    for (size_t n = 0; n < bytes.size(); ++n) {
        BoolFunction back;
        EXPECT_FALSE(LoadFromBytes(back, bytes.substr(0, n))) << n;
    }
}

}  // namespace
