// The three kind tables are whole, and every reading's record keeps to its tag and its rule
// for negative versions.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "ReadingTestSupport.h"
#include "levelscript/readings/ObjectReadings.h"
#include "levelscript/readings/VariableReadings.h"
#include "script/conditions/BoolFunction.h"
#include "script/numeric/Function.h"
#include "script/string/StringFunction.h"
#include "support/Bytes.h"

using testing_support::Bytes;
using testing_support::LoadFromBytes;
using testing_support::SaveToBytes;

namespace {

// Every code of the family has its row, a node can be made of it, and it has a parse position.
template <class Holder>
void ExpectWholeTable(int32_t lastCode) {
    const auto& kinds = Holder::Kinds();
    for (const std::string& problem : kinds.Problems()) ADD_FAILURE() << problem;
    for (int32_t code = 1; code <= lastCode; ++code) {
        const auto* row = kinds.Find(code);
        ASSERT_NE(row, nullptr) << code;
        EXPECT_NE(row->make, nullptr) << "not built: " << code << " " << row->className;
    }
    EXPECT_EQ(kinds.Rows().size(), size_t(lastCode));
    EXPECT_EQ(kinds.ParseOrder().size(), size_t(lastCode));
}

TEST(ReadingKinds, EveryTableIsWhole) {
    ExpectWholeTable<Function>(34);
    ExpectWholeTable<StringFunction>(20);
    ExpectWholeTable<BoolFunction>(44);
}

// The condition records that carry their members at any version of 0 and below.
const std::set<int32_t> kConditionsReadAtAnyVersion = {7,  9,  14, 15, 16, 17, 21, 22, 23, 24,
                                                       26, 27, 29, 30, 31, 32, 36, 38, 43};

// A default node of each kind: its record begins with its tag; version 1 is refused; a
// negative version ends the record, or, for the kinds that read their members anyway, is read
// like version 0.
template <class Holder>
void ExpectVersionRules(const std::set<int32_t>& codes, const std::set<int32_t>& readAnyway) {
    for (const int32_t code : codes) {
        const auto& row = *Holder::Kinds().Find(code);
        SCOPED_TRACE(row.className);
        const auto node = row.make();
        const std::string record = SaveToBytes(*node);
        const std::string tag = row.recordTag;
        ASSERT_GE(record.size(), 6u);
        EXPECT_EQ(record.substr(0, 4), std::string(tag.rbegin(), tag.rend()));
        const std::string kind = Bytes().I32(int32_t(Holder::kTag)).I16(0).I32(row.code);
        const std::string fields = record.substr(6);

        Holder h;
        EXPECT_FALSE(LoadFromBytes(h, kind + record.substr(0, 4) + Bytes().I16(1).str() + fields));
        const std::string negative = kind + record.substr(0, 4) + Bytes().I16(-1).str();
        const bool readsAnyway = readAnyway.count(row.code) > 0;
        if (!fields.empty()) {
            EXPECT_EQ(LoadFromBytes(h, negative), !readsAnyway);
        }
        EXPECT_TRUE(LoadFromBytes(h, negative + (readsAnyway ? fields : "")));
        EXPECT_EQ(h.Kind(), row.code);
    }
}

TEST(ReadingKinds, VersionRules) {
    using namespace reading_test;
    ExpectVersionRules<Function>(kNumberReadings, {});
    ExpectVersionRules<StringFunction>(kStringReadings, {});
    ExpectVersionRules<BoolFunction>(kConditionReadings, kConditionsReadAtAnyVersion);
}

// A reading made in code, never parsed nor loaded, is the bare form about its own script's
// owner.
TEST(ReadingKinds, ReadingsMadeInCodeAreBare) {
    EXPECT_EQ(ObjectX().bare, 1);
    EXPECT_EQ(ObjectX().ToText(), "ObjectX");
    EXPECT_EQ(MonsterVelY().ToText(), "MonsterVelY");
    EXPECT_EQ(SaveToBytes(InvPosition())[6], 1);
    EXPECT_EQ(ObjectVariable().own, 1);
    EXPECT_EQ(MonsterVariableStr().own, 1);
    EXPECT_EQ(ObjectX().Evaluate(ScriptContext()).message, "ObjectX: Not an object script");
    EXPECT_EQ(ScheduledVelX().Evaluate(ScriptContext()).message,
              "MonsterScheduledVelX: Not a monster script");
}

}  // namespace
