/*
 * Tests the small helpers the scripts share: left trimming, lowering ASCII letters, the
 * ScriptResult constructors, the 999-byte limit on string results, the default ScriptContext and
 * the flag mask of each script slot.
 */
#include <gtest/gtest.h>

#include <string>

#include "script/core/ScriptContext.h"
#include "script/core/ScriptKindFlags.h"
#include "script/core/ScriptResult.h"
#include "script/core/ScriptText.h"

TEST(ScriptText, TrimLeftDropsOnlyLeadingWhiteSpace) {
    const struct {
        std::string in, out;
    } cases[] = {
        {"", ""},   {" \t\r\n\v\f", ""}, {"  a b ", "a b "},
        {"x", "x"}, {"\xa0x", "\xa0x"},  // a byte above 0x7F is no white space
    };
    for (const auto& c : cases) EXPECT_EQ(TrimLeft(c.in), c.out) << c.in;
}

TEST(ScriptText, ToLowerChangesOnlyCapitalLetters) {
    std::string all;
    // All 256 byte values are checked. Only 'A' to 'Z' (65 to 90) move up by 32, so bytes above
    // 0x7F are never treated as letters.
    for (int b = 0; b < 256; ++b) all.push_back(char(b));
    const std::string lower = ToLower(all);
    ASSERT_EQ(lower.size(), 256u);
    for (int b = 0; b < 256; ++b) {
        const int expected = (b >= 'A' && b <= 'Z') ? b + 32 : b;
        EXPECT_EQ(uint8_t(lower[size_t(b)]), expected) << b;
    }
    EXPECT_EQ(all.size(), 256u);  // the argument is untouched
    EXPECT_EQ(all[65], 'A');
}

TEST(ScriptResult, ConstructorsGiveTheirStatusAndNumber) {
    const ScriptResult ok;
    EXPECT_EQ(ok.Failed(), 0);
    EXPECT_EQ(ok.Number(), 0);
    const ScriptResult five(5);
    EXPECT_EQ(five.Failed(), 0);
    EXPECT_EQ(five.Number(), 5);
    // A result built from a message alone is a failure, with number 0.
    const ScriptResult error(std::string("Division by zero"));
    EXPECT_EQ(error.Failed(), 1);
    EXPECT_EQ(error.Number(), 0);
    EXPECT_EQ(error.Message(), "Division by zero");
    const ScriptResult column(0, "Unrecognised instruction");
    EXPECT_EQ(column.Failed(), 1);
    EXPECT_EQ(column.Number(), 0);
    EXPECT_EQ(column.Text(), "");
}

TEST(ScriptResult, StringResultsStopAt999Bytes) {
    // 999 bytes are accepted. 1000 bytes fail with "String too long" and keep no text.
    EXPECT_EQ(MakeStringResult(0, std::string(999, 'a')).status, 0);
    const ScriptResult tooLong = MakeStringResult(0, std::string(1000, 'a'));
    EXPECT_EQ(tooLong.status, 1);
    EXPECT_EQ(tooLong.message, "String too long");
    EXPECT_EQ(tooLong.text, "");
}

TEST(ScriptContext, DefaultsNameNoOwner) {
    const ScriptContext c;
    EXPECT_EQ(c.objectIndex, -1);
    EXPECT_EQ(c.tile, Point(-1, -1));
    EXPECT_EQ(c.monsterIndex, -1);
    EXPECT_EQ(c.global, 0);
    EXPECT_EQ(c.called, 0);
}

TEST(ScriptKindFlags, EachScriptHasItsMask) {
    EXPECT_EQ(FlagsForScript(ScriptSlot::ObjectUse), 0x01u);
    EXPECT_EQ(FlagsForScript(ScriptSlot::ObjectThrowHit), 0x191u);
    EXPECT_EQ(FlagsForScript(ScriptSlot::CellExit), 0x02u);
    EXPECT_EQ(FlagsForScript(ScriptSlot::MonsterMove), 0x28u);
    EXPECT_EQ(FlagsForScript(ScriptSlot::MonsterHit), 0x38u);
    EXPECT_EQ(FlagsForScript(ScriptSlot::MonsterCreate), 0x28u);
    EXPECT_EQ(FlagsForScript(ScriptSlot::MonsterDestroy), 0x08u);
    EXPECT_EQ(FlagsForScript(ScriptSlot::GlobalLife), 0u);
}
