// The object and monster operands: what they parse, print and store.

#include <gtest/gtest.h>

#include <string>

#include "levelscript/operands/Identifier.h"
#include "levelscript/operands/MonsterIdentifier.h"
#include "support/Bytes.h"

using testing_support::Bytes;
using testing_support::Hex;
using testing_support::LoadFromBytes;
using testing_support::SaveToBytes;

namespace {

// Script-type flag sets given to Parse; the cases show which forms each admits, for example Hit
// parses for objects under kThrowHit and kMonsterHit but not under kObjectScript, and for monsters
// under kThrowHit only.
constexpr ScriptKindFlags kObjectScript = 0x01;
constexpr ScriptKindFlags kCellScript = 0x02;
constexpr ScriptKindFlags kThrowHit = 0x191;
constexpr ScriptKindFlags kMonsterHit = 0x38;
constexpr ScriptKindFlags kMonsterMove = 0x28;

// One parse expectation: number is the column where parsing stopped, also on failure; kind,
// printed and kept are checked only on success.
struct ParseCase {
    const char* text;
    ScriptKindFlags flags;
    int status;
    int32_t number;
    int32_t kind;  // checked on success only
    const char* message;
    const char* helpKey;
    const char* printed;  // on success
    const char* kept;     // on success
};

// Status, column and help key are compared for every case; after that, a failing case checks only
// its message, and a passing one checks the kind, the printed form and keptText.
template <class Operand>
void CheckParse(const ParseCase& c) {
    SCOPED_TRACE(c.text);
    Operand id;
    const ScriptResult r = id.Parse(c.text, c.flags);
    EXPECT_EQ(r.status, c.status);
    EXPECT_EQ(r.number, c.number);
    EXPECT_EQ(r.text, c.helpKey);
    if (c.status) {
        EXPECT_EQ(r.message, c.message);
        return;
    }
    EXPECT_EQ(id.kind, c.kind);
    EXPECT_EQ(id.ToText(), c.printed);
    EXPECT_EQ(id.keptText, c.kept);
}

// Object kinds seen here are 0 bare name, 1 This, 2 From, 3 Inv, 4 Name and 5 Hit. A keyword needs
// no word boundary ("hitch" is Hit with "ch" kept), but From with a space before its bracket is
// just the name From, stopping at 4 with no help key. A bare name keeps no rest text. An unclosed
// string fails at its own column with the string's help key.
TEST(IdentifierParse, Forms) {
    const ParseCase cases[] = {
        {"  This", kObjectScript, 0, 6, 1, "", "scrobject", "This", ""},
        {"  This", kCellScript, 1, 6, 0, "Not an object script", "scrobject", "", ""},
        {"this is", kObjectScript, 0, 5, 1, "", "scrobject", "This", "is"},
        {"Crate_12 rest", kObjectScript, 0, 8, 0, "", "", "Crate_12", ""},
        {"  _a9", kCellScript, 0, 5, 0, "", "", "_a9", ""},
        {"2crates", kObjectScript, 1, 0, 0, "Not Identifier", "scrobject", "", ""},
        {"(", kObjectScript, 1, 0, 0, "Not Identifier", "scrobject", "", ""},
        {"", kObjectScript, 1, 0, 0, "Not Identifier", "scrobject", "", ""},
        {"\xe9t\xe9", kObjectScript, 1, 0, 0, "Not Identifier", "scrobject", "", ""},
        {"Box\xe9", kObjectScript, 0, 3, 0, "", "", "Box", ""},
        {"hitch", kThrowHit, 0, 3, 5, "", "scrobject", "Hit", "ch"},
        {"hit", kMonsterHit, 0, 3, 5, "", "scrobject", "Hit", ""},
        {"Hit", kObjectScript, 1, 3, 0, "'Hit' not allowed in this script type", "scrobject", "",
         ""},
        {"From (3,4)", kObjectScript, 0, 4, 0, "", "", "From", ""},
        {"FROM( 3 , 4 )", kObjectScript, 0, 13, 2, "", "scrobject", "From(3,4)", ""},
        {"from(1,1) x", kObjectScript, 0, 10, 2, "", "scrobject", "From(1,1)", "x"},
        {"From(3 4)", kObjectScript, 1, 7, 0, "Missing ,", "scrobject", "", ""},
        {"Inv(2", kObjectScript, 1, 5, 0, "Missing )", "scrobject", "", ""},
        {"inv( 2 )", kObjectScript, 0, 8, 3, "", "scrobject", "Inv(2)", ""},
        {"Name(\"Hitch\")", kObjectScript, 0, 13, 4, "", "scrobject", "Name(\"Hitch\")", ""},
        {"Name(\"ab", kObjectScript, 1, 6, 0, "Missing \"", "scrstring", "", ""},
        {"Name(\"ab\" x", kObjectScript, 1, 10, 0, "Missing )", "scrobject", "", ""},
    };
    for (const auto& c : cases) CheckParse<Identifier>(c);
}

// Monster kinds are 0 bare name, 1 This, 2 From, 3 Name and 4 Hit; Inv is no form here, so
// "Inv(1)" parses as the bare name Inv and stops at 3.
TEST(MonsterIdentifierParse, Forms) {
    const ParseCase cases[] = {
        {"This", 0x08, 0, 4, 1, "", "scrmonster", "This", ""},
        {" this", kMonsterMove, 0, 5, 1, "", "scrmonster", "This", ""},
        {"This", kMonsterHit, 0, 4, 1, "", "scrmonster", "This", ""},
        {"This", kObjectScript, 1, 4, 0, "Not a monster script", "scrmonster", "", ""},
        {"Hit", kThrowHit, 0, 3, 4, "", "scrmonster", "Hit", ""},
        {"Hit", kMonsterHit, 1, 3, 0, "'Hit' not allowed in this script type", "scrmonster", "",
         ""},
        {"Inv(1)", kMonsterHit, 0, 3, 0, "", "", "Inv", ""},
        {"name( \"Bee\" )", kMonsterMove, 0, 13, 3, "", "scrmonster", "Name(\"Bee\")", ""},
        {"From(2,2)", kMonsterMove, 0, 9, 2, "", "scrmonster", "From(2,2)", ""},
        {"From(2", kMonsterMove, 1, 6, 0, "Missing ,", "scrmonster", "", ""},
        {"9lives", kMonsterMove, 1, 0, 0, "Not MonsterIdentifier", "scrmonster", "", ""},
    };
    for (const auto& c : cases) CheckParse<MonsterIdentifier>(c);
}

// A failed This leaves the kind as it was; the forms with a keyword set it before their
// members, and the bare name whether or not a name follows.
TEST(IdentifierParse, KindOnFailure) {
    // Traced: kind 3 after Inv(2), still 3 after the failed This, 2 after the failed From, and 0
    // after the failed name.
    Identifier id;
    ASSERT_FALSE(id.Parse("Inv(2)", kObjectScript).status);
    EXPECT_TRUE(id.Parse("This", kCellScript).status);
    EXPECT_EQ(id.kind, 3);
    EXPECT_TRUE(id.Parse("From(1", kCellScript).status);
    EXPECT_EQ(id.kind, 2);
    EXPECT_TRUE(id.Parse("(", kCellScript).status);
    EXPECT_EQ(id.kind, 0);
}

TEST(IdentifierText, UnknownKindsPrintAnError) {
    Identifier id;
    MonsterIdentifier monster;
    // Object kinds run from 0 to 5, so -1, 6 and 1000 print the error text; monster kinds stop at
    // 4, so 5 does too and cannot be evaluated.
    for (int32_t kind : {-1, 6, 1000}) {
        id.kind = kind;
        EXPECT_EQ(id.ToText(), "!!!error!!!");
    }
    monster.kind = 5;
    EXPECT_EQ(monster.ToText(), "!!!error!!!");
    const ScriptResult r = monster.Evaluate(ScriptContext());
    EXPECT_EQ(r.status, 1);
}

// Number record: Func header, an I32 of 1 and one IntV value; EmptyNumber writes 0 and nothing
// after it. Literal and EmptyString do the same with Fun$ and StrV.
Bytes Number(int32_t n) {
    return Bytes().Tag("Func").I16(0).I32(1).Tag("IntV").I16(0).I32(n);
}
Bytes EmptyNumber() {
    return Bytes().Tag("Func").I16(0).I32(0);
}
Bytes Literal(const std::string& s) {
    return Bytes().Tag("Fun$").I16(0).I32(1).Tag("StrV").I16(0).Str(s);
}
Bytes EmptyString() {
    return Bytes().Tag("Fun$").I16(0).I32(0);
}

// Round trip both ways: the parse gives the expected bytes, those bytes load back, and kind, text
// and a second save must match.
template <class Operand>
void CheckGolden(const char* text, ScriptKindFlags flags, const std::string& expected) {
    SCOPED_TRACE(text);
    Operand id;
    ASSERT_EQ(id.Parse(text, flags).status, 0);
    EXPECT_EQ(Hex(SaveToBytes(id)), Hex(expected));
    Operand back;
    ASSERT_TRUE(LoadFromBytes(back, expected));
    EXPECT_EQ(back.kind, id.kind);
    EXPECT_EQ(back.ToText(), id.ToText());
    EXPECT_EQ(Hex(SaveToBytes(back)), Hex(expected));
}

// Version 2 object record: name, two number expressions, kind, name expression. Only the bare name
// stores a name; From fills both numbers, Inv only the first, and Name only the string.
TEST(IdentifierRecord, GoldenBytes) {
    const auto head = [] { return Bytes().Tag("ID__").I16(2); };
    CheckGolden<Identifier>(
        "Crate_12", kObjectScript,
        head().Str("Crate_12").Raw(EmptyNumber()).Raw(EmptyNumber()).I32(0).Raw(EmptyString()));
    CheckGolden<Identifier>(
        "This", kObjectScript,
        head().Str("").Raw(EmptyNumber()).Raw(EmptyNumber()).I32(1).Raw(EmptyString()));
    CheckGolden<Identifier>("From(3,4)", kObjectScript,
                            head().Str("").Raw(Number(3)).Raw(Number(4)).I32(2).Raw(EmptyString()));
    CheckGolden<Identifier>(
        "Inv(2)", kObjectScript,
        head().Str("").Raw(Number(2)).Raw(EmptyNumber()).I32(3).Raw(EmptyString()));
    CheckGolden<Identifier>(
        "Name(\"Box\")", kObjectScript,
        head().Str("").Raw(EmptyNumber()).Raw(EmptyNumber()).I32(4).Raw(Literal("Box")));
    CheckGolden<Identifier>(
        "Hit", kThrowHit,
        head().Str("").Raw(EmptyNumber()).Raw(EmptyNumber()).I32(5).Raw(EmptyString()));
    // Tag writes its four characters reversed.
    EXPECT_EQ(head().str().substr(0, 4), "__DI");
}

TEST(MonsterIdentifierRecord, GoldenBytes) {
    // Monster records are at version 1 with the same field order; Name is kind 3 and Hit is kind 4
    // here.
    const auto head = [] { return Bytes().Tag("ID_M").I16(1); };
    CheckGolden<MonsterIdentifier>(
        "Bee", kMonsterMove,
        head().Str("Bee").Raw(EmptyNumber()).Raw(EmptyNumber()).I32(0).Raw(EmptyString()));
    CheckGolden<MonsterIdentifier>(
        "Name(\"Bee\")", kMonsterMove,
        head().Str("").Raw(EmptyNumber()).Raw(EmptyNumber()).I32(3).Raw(Literal("Bee")));
    CheckGolden<MonsterIdentifier>(
        "Hit", kThrowHit,
        head().Str("").Raw(EmptyNumber()).Raw(EmptyNumber()).I32(4).Raw(EmptyString()));
    EXPECT_EQ(head().str().substr(0, 4), "M_DI");
}

// Older records: the object operand's version 0 ends after the kind, its version 1 and the
// monster operand's version 0 keep 24 unused bytes there; both get an empty literal as name
// expression. Newer versions are refused, negative ones read nothing.
TEST(IdentifierRecord, Versions) {
    // Filler for the 24 bytes that older versions carry after the kind; the cases show that only
    // its length matters.
    const std::string unused(24, '\x7f');
    const auto body = [](const char* tag, int16_t version, int32_t kind) {
        Bytes b;
        // The tag goes in already reversed through Raw, matching what Tag writes.
        b.Raw(std::string(tag == std::string("ID__") ? "__DI" : "M_DI"))
            .I16(version)
            .Str("Old")
            .Raw(Number(3))
            .Raw(Number(4))
            .I32(kind);
        return b;
    };
    // One byte short of the filler fails, a version above the current one (object 2, monster 1)
    // fails, and an object record fed to a monster operand fails on its tag.
    const struct {
        const char* what;
        bool monster;
        std::string bytes;
        bool ok;
        const char* printed;
        const char* nameText;
    } cases[] = {
        {"object v0", false, body("ID__", 0, 2), true, "From(3,4)", "\"\""},
        {"object v1", false, body("ID__", 1, 4).Raw(unused), true, "Name(\"\")", "\"\""},
        {"object v1 short", false, body("ID__", 1, 4).Raw(unused.substr(1)), false, "", ""},
        {"object v3", false, body("ID__", 3, 0).Raw(EmptyString()), false, "", ""},
        {"object v-1", false, Bytes().Raw("__DI").I16(-1), true, "!!!error!!!", ""},
        {"monster v0", true, body("ID_M", 0, 3).Raw(unused), true, "Name(\"\")", "\"\""},
        {"monster v0 short", true, body("ID_M", 0, 3), false, "", ""},
        {"monster v2", true, body("ID_M", 2, 0).Raw(EmptyString()), false, "", ""},
        {"monster kind 3 is Name", true, body("ID_M", 1, 3).Raw(Literal("Bee")), true,
         "Name(\"Bee\")", "\"Bee\""},
        {"wrong tag", true, body("ID__", 1, 3).Raw(Literal("Bee")), false, "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Identifier object;
        MonsterIdentifier monster;
        // Kind 7 is no valid kind, so the version -1 case shows by its error text that nothing was
        // read.
        object.kind = monster.kind = 7;
        IdentifierOperand& id = c.monster ? static_cast<IdentifierOperand&>(monster) : object;
        ASSERT_EQ(LoadFromBytes(id, c.bytes), c.ok);
        if (!c.ok) continue;
        EXPECT_EQ(id.ToText(), c.printed);
        // Old records carry no name expression; they get an empty literal, printed as two quotes.
        EXPECT_EQ(id.NameExpression().ToText(), c.nameText);
    }
}

// Every proper prefix of a full record fails cleanly.
TEST(IdentifierRecord, TruncatedRecordsFail) {
    Identifier id;
    ASSERT_EQ(id.Parse("Name(\"Crate\")", kObjectScript).status, 0);
    const std::string bytes = SaveToBytes(id);
    // n runs over every length short of the full record, starting from the empty string.
    for (size_t n = 0; n < bytes.size(); ++n) {
        Identifier back;
        EXPECT_FALSE(LoadFromBytes(back, bytes.substr(0, n))) << n;
    }
}

TEST(IdentifierCopy, CopiesExpressionsDeeply) {
    Identifier a;
    ASSERT_EQ(a.Parse("From(3,4)", kObjectScript).status, 0);
    Identifier b = a;
    // Reparsing a after the copy must leave b's From(3,4) and its number expressions untouched.
    ASSERT_EQ(a.Parse("Name(\"x\")", kObjectScript).status, 0);
    EXPECT_EQ(b.ToText(), "From(3,4)");
    EXPECT_EQ(a.ToText(), "Name(\"x\")");
}

}  // namespace
