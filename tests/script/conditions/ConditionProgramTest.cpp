// A condition's holder runs its tree laid out as steps; that must give exactly what walking the
// tree gives, and must never run steps left over from a tree that has since changed.

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "ConditionTestSupport.h"
#include "base/Random.h"
#include "script/conditions/BoolFunction.h"
#include "script/conditions/LogicalConditions.h"
#include "script/conditions/NumericComparisons.h"
#include "script/numeric/IntValue.h"
#include "support/Shares.h"

using condition_test::kNoOwner;
using condition_test::Parsed;

namespace {

// Takes every condition of the tree for changing, which leaves each holder walking its tree.
void WalkOnly(BoolFunction& c) {
    BoolValue* node = c.GetNode();
    if (auto* n = dynamic_cast<And*>(node)) WalkOnly(n->first), WalkOnly(n->second);
    if (auto* n = dynamic_cast<Or*>(node)) WalkOnly(n->first), WalkOnly(n->second);
    if (auto* n = dynamic_cast<Xor*>(node)) WalkOnly(n->first), WalkOnly(n->second);
    if (auto* n = dynamic_cast<Not*>(node)) WalkOnly(n->condition);
}

// Leaves of every sort the steps treat apart: constants, comparisons of literals (equal ones
// too, where > and < must both say no), of computed numbers (Rnd draws, so the order of
// evaluation shows), of strings, of characters above 127 (Asc reads them signed, comparisons
// as 128 to 255), and failures.
constexpr const char* kLeaves[] = {
    "True",
    "False",
    "1=1",
    "2>3",
    "-4<5",
    "3>3",
    "-3<-3",
    "Rnd(3)=1",
    "Rnd(2)>0",
    "Add(Rnd(5),1)<3",
    "Div(1,0)=0",
    "1=Rnd(0)",
    "\"a\"<\"b\"",
    "\"ab\"=Left$(\"abc\",2)",
    "\"b\">\"ab\"",
    "Len(\"x\")=1",
    "Rnd(4)>Rnd(4)",
    "Mod(Rnd(3),0)>0",
    "Asc(Chr$(200))=-56",
    "Asc(Chr$(Add(Rnd(2),127)))<0",
    "Chr$(255)>\"z\"",
    "Asc(\"\xe9\")>Asc(Chr$(255))",
};

class ConditionWriter {
  public:
    explicit ConditionWriter(unsigned seed) : random_(seed) {}

    std::string Write(int operators) {
        if (operators == 0) return kLeaves[Pick(std::size(kLeaves))];
        static constexpr const char* kJoins[] = {"And(", "Or(", "Xor("};
        if (Pick(4) == 3) return "Not(" + Write(operators - 1) + ")";
        const int left = int(Pick(size_t(operators)));
        return std::string(kJoins[Pick(3)]) + Write(left) + "," + Write(operators - 1 - left) + ")";
    }

  private:
    size_t Pick(size_t n) { return std::uniform_int_distribution<size_t>(0, n - 1)(random_); }
    std::mt19937 random_;
};

struct Outcome {
    ScriptResult result;
    int32_t nextRandom;
};

Outcome Evaluate(const BoolFunction& c) {
    SeedRandom(77);
    ScriptResult result = c.Evaluate(kNoOwner);
    return {std::move(result), NextRandom()};
}

}  // namespace

class RandomConditions : public ::testing::Test, public Shared {};

// Thousands of random conditions, run both ways from the same random state: the same value or
// the same failure (message and column), and the same numbers drawn. Every share writes the
// whole sequence and runs its own part of it.
TEST_P(RandomConditions, GiveWhatWalkingTheTreeGives) {
    ConditionWriter writer(4242);
    int failures = 0;
    for (int round = 0; round < 3000; ++round) {
        const std::string text = writer.Write(1 + round % 12);
        if (!Mine(size_t(round))) continue;
        BoolFunction planned = Parsed(text);
        BoolFunction walked = planned;
        WalkOnly(walked);
        for (int twice = 0; twice < 2; ++twice) {
            const Outcome a = Evaluate(planned), b = Evaluate(walked);
            ASSERT_EQ(a.result.status, b.result.status) << text;
            ASSERT_EQ(a.result.number, b.result.number) << text;
            ASSERT_EQ(a.result.message, b.result.message) << text;
            ASSERT_EQ(a.nextRandom, b.nextRandom) << text;
            if (a.result.status && twice == 0) ++failures;
        }
    }
    EXPECT_GT(failures, 300 / int(kShares)) << "failures are part of what is compared";
}
INSTANTIATE_TEST_SUITE_P(Shares, RandomConditions, AllShares());

// A failure deep inside is the result, unchanged: the first failing leaf in text order.
TEST(ConditionProgram, TheFirstFailureInTextOrderIsTheResult) {
    const struct {
        const char* text;
        int status;
        int32_t number;
    } cases[] = {
        {"And(True,Xor(Rnd(0)=1,Div(1,0)=0))", 1, 0},
        {"Or(False,Not(Xor(1=1,Div(1,0)=0)))", 1, 0},
        {"And(False,Div(1,0)=0)", 0, 0},
        {"Or(1<2,Div(1,0)=0)", 0, 1},
        {"Xor(Not(2>1),And(True,\"a\"=\"a\"))", 0, 1},
    };
    for (const auto& c : cases) {
        BoolFunction planned = Parsed(c.text);
        BoolFunction walked = planned;
        WalkOnly(walked);
        const ScriptResult a = planned.Evaluate(kNoOwner), b = walked.Evaluate(kNoOwner);
        EXPECT_EQ(a.status, c.status) << c.text;
        EXPECT_EQ(a.number, c.number) << c.text;
        EXPECT_EQ(a.message, b.message) << c.text;
        EXPECT_EQ(a.message.empty(), c.status == 0) << c.text;
    }
}

// What is changed through the tree after a run is seen by the next run: the holder lets go of
// its steps (and of the literals they copied) when its node is handed out for changing, and
// when it is parsed, loaded or assigned again. The sanitizers watch for steps that outlive
// their tree.
TEST(ConditionProgram, ChangesThroughTheTreeAreSeen) {
    BoolFunction c = Parsed("And(1=1,Not(2>3))");
    EXPECT_EQ(c.Evaluate(kNoOwner).number, 1);

    auto* join = static_cast<And*>(c.GetNode());
    auto* equal = static_cast<Equal*>(join->first.GetNode());
    static_cast<IntValue*>(equal->second.GetNode())->value = 2;
    EXPECT_EQ(c.Evaluate(kNoOwner).number, 0);
    ASSERT_EQ(join->first.Parse("7=7", 0).status, 0);
    EXPECT_EQ(c.Evaluate(kNoOwner).number, 1);
    EXPECT_EQ(c.Evaluate(kNoOwner).number, 1);

    BoolFunction copy = c;
    EXPECT_EQ(copy.Evaluate(kNoOwner).number, 1);
    ASSERT_EQ(c.Parse("Or(False,\"b\"<\"a\")", 0).status, 0);
    EXPECT_EQ(c.Evaluate(kNoOwner).number, 0);
    EXPECT_EQ(copy.Evaluate(kNoOwner).number, 1);

    BoolFunction moved = std::move(copy);
    EXPECT_EQ(moved.Evaluate(kNoOwner).number, 1);
    moved = Parsed("Not(True)");
    EXPECT_EQ(moved.Evaluate(kNoOwner).number, 0);
}

// Xors nested as deep as holders may be, each keeping a value while its second is worked out.
TEST(ConditionProgram, XorsNestedAsDeepAsAllowed) {
    std::string text = "True";
    int depth = 1;
    for (; depth < 60; ++depth) text = "Xor(" + text + ",Not(1>2))";
    BoolFunction c;
    ASSERT_EQ(c.Parse(text, 0).status, 0);
    BoolFunction walked = c;
    WalkOnly(walked);
    EXPECT_EQ(c.Evaluate(kNoOwner).number, walked.Evaluate(kNoOwner).number);
    EXPECT_EQ(c.Evaluate(kNoOwner).number, depth % 2);
}

// A condition that answers a number other than 1 and 0: And and Or pass their second
// condition's number on as it is, while the logic's own decisions are 1 and 0.
TEST(ConditionProgram, OtherNumbersPassAsTheTreePassesThem) {
    using condition_test::ProbeHolder;
    const auto five = [] { return ProbeHolder(ScriptResult(5), nullptr); };
    const auto join = [](auto node, BoolFunction a, BoolFunction b) {
        node->first = std::move(a);
        node->second = std::move(b);
        BoolFunction c;
        c.Set(3, std::move(node));
        return c;
    };
    const struct {
        const char* name;
        BoolFunction condition;
        int32_t value;
    } cases[] = {
        {"And(True,5)", join(std::make_unique<And>(), Parsed("True"), five()), 5},
        {"And(5,5)", join(std::make_unique<And>(), five(), five()), 5},
        {"Or(False,5)", join(std::make_unique<Or>(), Parsed("False"), five()), 5},
        {"Or(5,False)", join(std::make_unique<Or>(), five(), Parsed("False")), 1},
        {"Xor(5,False)", join(std::make_unique<Xor>(), five(), Parsed("False")), 1},
        {"Xor(5,5)", join(std::make_unique<Xor>(), five(), five()), 0},
        {"Or(And(True,5),False)",
         join(std::make_unique<Or>(), join(std::make_unique<And>(), Parsed("True"), five()),
              Parsed("False")),
         1},
        {"And(Or(False,5),5)",
         join(std::make_unique<And>(), join(std::make_unique<Or>(), Parsed("False"), five()),
              five()),
         5},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.condition.Evaluate(kNoOwner).number, c.value) << c.name;
        BoolFunction walked = c.condition;
        WalkOnly(walked);
        EXPECT_EQ(walked.Evaluate(kNoOwner).number, c.value) << c.name;
    }
}
