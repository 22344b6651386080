// String expressions holding numeric ones and numeric ones holding strings, through the whole
// life of a script element: parse, print, save, load, copy, evaluate.

#include <gtest/gtest.h>

#include <string>

#include "StringTestSupport.h"
#include "script/numeric/Function.h"
#include "support/Bytes.h"

using namespace string_tests;
using testing_support::Hex;
using testing_support::LoadFromBytes;
using testing_support::SaveToBytes;

namespace {

// Parses `text` into a holder of type H, checks that every stage keeps the text, and returns
// the result of evaluating the loaded copy.
template <class H>
ScriptResult ThroughEveryStage(const std::string& text) {
    SCOPED_TRACE(text);
    H parsed;
    const ScriptResult r = parsed.Parse(text, 0);
    EXPECT_EQ(r.status, 0) << r.message << " at " << r.number;
    EXPECT_EQ(r.number, int(text.size()));
    EXPECT_EQ(parsed.ToText(), text);
    const std::string bytes = SaveToBytes(parsed);
    H loaded;
    EXPECT_TRUE(LoadFromBytes(loaded, bytes));
    EXPECT_EQ(loaded.ToText(), text);
    EXPECT_EQ(Hex(SaveToBytes(loaded)), Hex(bytes));
    H copy;
    copy = loaded;
    loaded = H();  // the copy owns its own tree
    const ScriptResult value = copy.Evaluate(kNoOwner);
    EXPECT_EQ(Hex(SaveToBytes(copy)), Hex(bytes));
    return value;
}

TEST(MixedExpressions, NumericHoldingStrings) {
    const ScriptResult r = ThroughEveryStage<Function>(
        "Add(Len(Left$(\"hello\",Val(\"3\"))),InStr(Str$(123),Chr$(50)))");
    EXPECT_EQ(r.status, 0) << r.message;
    EXPECT_EQ(r.number, 5);

    const ScriptResult deep = ThroughEveryStage<Function>(
        "Asc(Mid$(Str$(Mul(Len(Append$(\"ab\",\"c\")),111)),Add(InStr(\"xyz\",\"y\"),1),1))");
    EXPECT_EQ(deep.number, '3');
}

TEST(MixedExpressions, StringHoldingNumbers) {
    const ScriptResult r = ThroughEveryStage<StringFunction>(
        "Mid$(Append$(\"ab\",Str$(Len(\"xyz\"))),Asc(Chr$(2)),InStr(\"hello\",\"e\"))");
    EXPECT_EQ(r.status, 0) << r.message;
    EXPECT_EQ(r.text, "b3");

    const ScriptResult failed = ThroughEveryStage<StringFunction>(
        "Append$(\"n=\",Str$(Div(Val(\"12\"),Sub(Len(\"ab\"),2))))");
    EXPECT_EQ(failed.status, 1);
    EXPECT_EQ(failed.message, "Division by zero");
}

TEST(MixedExpressions, ParseErrorsDeepInsideReportTheirColumn) {
    // The numeric operand of Left$ fails inside the string operand of Len.
    Function f;
    const std::string text = "Len(Left$(\"abc\",Add(1,)))";
    const ScriptResult r = f.Parse(text, 0);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.message, "Expected function or number");
    EXPECT_EQ(r.number, int(text.find(")")));
    EXPECT_TRUE(f.Empty());
}

}  // namespace
