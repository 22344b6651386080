/*
 * Pins the stored form of Function and of the types built on it. A holder saves as a Func record:
 * a 16-bit version, a 32-bit kind code (0 when empty), then the node's own record. Operators store
 * their operator code before their operands, left first. The tests cover golden bytes, load
 * outcomes for bad versions, kinds and cut-short records, deep copies, ScriptLocation and
 * ScriptArea evaluation and storage, and a test-only Within kind that owns an area. They also
 * cover the literal holder that keeps only the value, and holders loaded from damaged bytes.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "script/numeric/ScriptLocation.h"
#include "script/corpus/Robustness.h"
#include "script/numeric/ArithmeticOperators.h"
#include "script/numeric/Function.h"
#include "script/numeric/IntValue.h"
#include "support/Bytes.h"

using testing_support::Bytes;
using testing_support::Hex;
using testing_support::LoadFromBytes;
using testing_support::SaveToBytes;

namespace {

const ScriptContext kNoOwner;

// Parses with flags 0 and reports, but does not stop on, a failed parse.
Function Parsed(const std::string& text) {
    Function f;
    EXPECT_EQ(f.Parse(text, 0).status, 0) << text;
    return f;
}

// A literal's record is kind 1, followed by an IntV record at version 0 holding the value.
std::string Literal(int32_t v) {
    return Bytes().Tag("Func").I16(0).I32(1).Tag("IntV").I16(0).I32(v);
}

// The empty holder's ten bytes are what saving a default Function gives. Loading them into a
// holder that held Add(1,2) leaves it empty.
TEST(FunctionRecord, EmptyHolderIsTheTenBytes) {
    const std::string bytes("\x63\x6E\x75\x46\x00\x00\x00\x00\x00\x00", 10);
    EXPECT_EQ(SaveToBytes(Function()), bytes);
    Function f = Parsed("Add(1,2)");
    EXPECT_TRUE(LoadFromBytes(f, bytes));
    EXPECT_TRUE(f.Empty());
}

// Sub is stored as kind 5 (BiOp) with operator code 1, and Neg as kind 6 (UnOp) with code 0. After
// loading, it evaluates as 7 - (-2) = 9.
TEST(FunctionRecord, GoldenBytesOfNestedOperators) {
    // Sub(7,Neg(2)): operator code first, then left before right.
    const std::string expected = Bytes()
                                     .Tag("Func")
                                     .I16(0)
                                     .I32(5)
                                     .Tag("BiOp")
                                     .I16(0)
                                     .I32(1)
                                     .Raw(Literal(7))
                                     .Tag("Func")
                                     .I16(0)
                                     .I32(6)
                                     .Tag("UnOp")
                                     .I16(0)
                                     .I32(0)
                                     .Raw(Literal(2));
    EXPECT_EQ(Hex(SaveToBytes(Parsed("Sub(7,Neg(2))"))), Hex(expected));
    Function back;
    ASSERT_TRUE(LoadFromBytes(back, expected));
    EXPECT_EQ(back.ToText(), "Sub(7,Neg(2))");
    EXPECT_EQ(back.Evaluate(kNoOwner).number, 9);
}

// Every row loads into a holder that first held Mul(3,3). A null text means ToText is not checked
// after the load. Version -1 succeeds and empties the holder, a literal at version -1 prints 0,
// and unary code 2 loads as Abs, while code 4 and binary code -1 are refused.
TEST(FunctionRecord, LoadOutcomes) {
    const struct {
        const char* what;
        std::string bytes;
        bool ok;
        const char* text;  // ToText afterwards
    } cases[] = {
        {"version 1", Bytes().Tag("Func").I16(1).I32(0), false, ""},
        {"version -1 empties", Bytes().Tag("Func").I16(-1), true, ""},
        {"kind 35", Bytes().Tag("Func").I16(0).I32(35), false, ""},
        {"kind -1", Bytes().Tag("Func").I16(0).I32(-1), false, ""},
        {"node record cut short", Bytes().Tag("Func").I16(0).I32(2).Tag("GlVa").I16(0), false,
         nullptr},
        {"literal of version -1 keeps its default",
         Bytes().Tag("Func").I16(0).I32(1).Tag("IntV").I16(-1), true, "0"},
        {"operators read their members at version -1",
         Bytes().Tag("Func").I16(0).I32(6).Tag("UnOp").I16(-1).I32(2).Raw(Literal(-5)), true,
         "Abs(-5)"},
        {"unknown unary operator",
         Bytes().Tag("Func").I16(0).I32(6).Tag("UnOp").I16(0).I32(4).Raw(Literal(1)), false,
         nullptr},
        {"unknown binary operator",
         Bytes()
             .Tag("Func")
             .I16(0)
             .I32(5)
             .Tag("BiOp")
             .I16(0)
             .I32(-1)
             .Raw(Literal(1))
             .Raw(Literal(2)),
         false, nullptr},
        {"node of another kind", Bytes().Tag("Func").I16(0).I32(6).Tag("BiOp").I16(0), false,
         nullptr},
    };
    for (const auto& c : cases) {
        Function f = Parsed("Mul(3,3)");
        EXPECT_EQ(LoadFromBytes(f, c.bytes), c.ok) << c.what;
        if (c.text) {
            EXPECT_EQ(f.ToText(), c.text) << c.what;
        }
    }
}

// A nested record cut at any byte must be refused, from the empty string up to one byte short.
TEST(FunctionRecord, EveryProperPrefixFailsToLoad) {
    const std::string bytes = SaveToBytes(Parsed("Add(Mul(2,Neg(3)),Rnd(Mod(9,4)))"));
    for (size_t n = 0; n < bytes.size(); ++n) {
        Function f;
        EXPECT_FALSE(LoadFromBytes(f, bytes.substr(0, n))) << n;
    }
}

// 100000 nested unary records ending in a literal must be refused, and the load must return rather
// than run on.
TEST(FunctionRecord, DeeplyNestedRecordFailsCleanly) {
    Bytes b;
    for (int i = 0; i < 100000; ++i) b.Tag("Func").I16(0).I32(6).Tag("UnOp").I16(0).I32(0);
    b.Raw(Literal(1));
    Function f;
    EXPECT_FALSE(LoadFromBytes(f, b.str()));
}

// Assignment makes a separate tree. The source is parsed again, part of its new tree is released,
// and the source is destroyed, yet the target still prints Add(Neg(1),2), evaluates to 1 and saves
// as kind 5.
TEST(FunctionCopy, AssignmentCopiesDeeplyByKind) {
    Function target = Function::Literal(1);
    auto source = std::make_unique<Function>(Parsed("Add(Neg(1),2)"));
    target = *source;
    EXPECT_EQ(target.Kind(), 5);
    ASSERT_EQ(source->Parse("Sub(9,9)", 0).status, 0);
    auto* op = static_cast<BinaryOperator*>(source->GetNode());
    op->left.ReleaseNode();
    source.reset();
    EXPECT_EQ(target.ToText(), "Add(Neg(1),2)");
    EXPECT_EQ(target.Evaluate(kNoOwner).number, 1);
    const std::string saved = SaveToBytes(target);
    // Bytes 6 to 13 follow the 4-byte tag and 2-byte version: the kind 5, then the BiOp tag.
    EXPECT_EQ(saved.substr(6, 8), std::string(Bytes().I32(5).Tag("BiOp")));

    // Assigning a default holder empties the target and sets its kind to 0.
    target = Function();
    EXPECT_TRUE(target.Empty());
    EXPECT_EQ(target.Kind(), 0);
}

// A location stores X then Y as two Function records back to back. Stored coordinates count from
// 1, so loading 1,1 gives cell (0,0).
TEST(ScriptLocation, StoredAsTwoFunctionRecords) {
    ScriptLocation empty;
    const std::string emptyFunc = SaveToBytes(Function());
    std::ostringstream out;
    ASSERT_TRUE(empty.Save(out));
    EXPECT_EQ(out.str(), emptyFunc + emptyFunc);

    ScriptLocation loc(Function::Literal(3), Function::Literal(4));
    std::istringstream in(Literal(1) + Literal(1));
    ASSERT_TRUE(loc.Load(in));
    Point cell(9, 9);
    ASSERT_EQ(loc.EvaluateCell(kNoOwner, cell).status, 0);
    EXPECT_EQ(cell, Point(0, 0));
}

// X is evaluated first, so Div(1,0)'s message wins over Rnd(0)'s, and on failure the cell is left
// unchanged. The minus-one step wraps: 0 becomes -1, and INT32_MIN becomes INT32_MAX.
TEST(ScriptLocation, EvaluatesXThenYAndPassesFailuresOn) {
    ScriptLocation loc(Parsed("Div(1,0)"), Parsed("Rnd(0)"));
    Point cell(5, 5);
    EXPECT_EQ(loc.EvaluateCell(kNoOwner, cell).message, "Division by zero");
    EXPECT_EQ(cell, Point(5, 5));
    ScriptLocation edge(Function::Literal(0), Function::Literal(INT32_MIN));
    ASSERT_EQ(edge.EvaluateCell(kNoOwner, cell).status, 0);
    EXPECT_EQ(cell, Point(-1, INT32_MAX));
}

// The copy outlives both the Function it was built from and the area it was copied from. Its
// corners are kept as written and each is reduced by one: 5,5 to 2,2 gives Rect(4,4,1,1).
// RectContains includes both corners of a rectangle.
TEST(ScriptArea, CopiesShareNothingAndKeepCornersAsWritten) {
    auto x1 = std::make_unique<Function>(Function::Literal(5));
    auto area = std::make_unique<ScriptArea>(*x1, Function::Literal(5), Function::Literal(2),
                                             Function::Literal(2));
    x1.reset();
    const ScriptArea copy(*area);
    area.reset();
    EXPECT_EQ(copy.ToText(), "5,5 To 2,2");
    Rect cells;
    ASSERT_EQ(copy.EvaluateRect(kNoOwner, cells).status, 0);
    EXPECT_EQ(cells, Rect(4, 4, 1, 1));
    EXPECT_FALSE(RectContains(cells, Point(2, 2)));  // swapped corners contain no cell

    const Rect r(2, 2, 5, 5);
    EXPECT_TRUE(RectContains(r, Point(2, 2)));
    EXPECT_TRUE(RectContains(r, Point(5, 5)));
    EXPECT_TRUE(RectContains(r, Point(2, 5)));
    EXPECT_FALSE(RectContains(r, Point(6, 5)));
    EXPECT_FALSE(RectContains(r, Point(1, 3)));
    EXPECT_TRUE(PointEquals(Point(3, 4), Point(3, 4)));
    EXPECT_FALSE(PointEquals(Point(3, 4), Point(4, 3)));
}

// A tiny owner of an area, as the range conditions hold one.
class Within final : public ScriptKind<Within, Value> {
  public:
    // Tag of the record this test kind saves.
    static constexpr uint32_t kTag = MakeTag("Wthn");
    ScriptArea area;
    // The area is the only member, so the record after the tag and version is the area's four
    // Function records, as the test below expects.
    template <class F>
    void Fields(F& f) {
        f.Member(area);
    }
    ScriptResult Parse(std::string_view text, ScriptKindFlags flags) override {
        ParseCursor c(text, flags, "Within", "testwithin");
        // && stops the chain at the first step that fails.
        c.Keyword("within(") && c.Member(area) && c.Expect(")");
        return c.Finish(*this);
    }
    std::string ToText() const override { return "Within(" + area.ToText() + ")"; }
};

// "2TO3" needs no blanks around "to". "within(1,2 3,4)" fails at 11, where "to" was expected. An
// empty operand after the last comma fails at 16 with the Function error.
TEST(ScriptArea, ParsesAndStoresInsideItsOwner) {
    const struct {
        const char* text;
        int status, number;
        const char* message;
    } cases[] = {
        {"within(1,2 to 3,4)", 0, 18, ""},
        {"WITHIN( 1 , 2TO3,4 )", 0, 20, ""},
        {"within(1,2 3,4)", 1, 11, "Missing 'to'"},
        {"within(1 2 to 3,4)", 1, 9, "Missing ,"},
        {"within(1,2 to 3,)", 1, 16, "Expected function or number"},
    };
    for (const auto& c : cases) {
        Within w;
        const ScriptResult r = w.Parse(c.text, 0);
        EXPECT_EQ(r.status, c.status) << c.text;
        EXPECT_EQ(r.number, c.number) << c.text;
        EXPECT_EQ(r.message, c.message) << c.text;
    }
    Within w;
    ASSERT_EQ(w.Parse("within(1,2 to Add(3,1),4)", 0).status, 0);
    EXPECT_EQ(w.ToText(), "Within(1,2 To Add(3,1),4)");
    // Tag and version, then x1, y1, x2, y2 in that order, each as a full Function record.
    const std::string expected = Bytes()
                                     .Tag("Wthn")
                                     .I16(0)
                                     .Raw(Literal(1))
                                     .Raw(Literal(2))
                                     .Raw(SaveToBytes(Parsed("Add(3,1)")))
                                     .Raw(Literal(4));
    EXPECT_EQ(Hex(SaveToBytes(w)), Hex(expected));
    Within back;
    ASSERT_TRUE(LoadFromBytes(back, expected));
    EXPECT_EQ(back.ToText(), w.ToText());
}

}  // namespace

namespace {

// Damaged records: every byte of a stored expression replaced by a few values. Whatever the
// load answers, the holder stays usable: it prints, saves and evaluates without harm.
// A number literal's holder keeps the value and makes the node again only when asked for it:
// parsed, loaded, copied or moved, it reads, prints and stores as the literal, and a node taken
// for changing is then the one that counts.
TEST(FunctionLiteral, TheValueAloneActsAsTheLiteral) {
    for (const int32_t v : {0, -453, 7, INT32_MAX, INT32_MIN}) {
        SCOPED_TRACE(v);
        // The literal ends before the ')', so the parse succeeds.
        Function parsed = Parsed(" " + std::to_string(v) + ")");
        Function loaded;
        ASSERT_TRUE(LoadFromBytes(loaded, Literal(v)));
        const Function copied = loaded;
        Function moved = std::move(parsed);
        EXPECT_TRUE(parsed.Empty());  // NOLINT: a moved-from holder is empty
        // Each holder is checked: one that was loaded, one copied from it, and one moved from a
        // parsed holder.
        const Function* const holders[] = {&loaded, &copied, &moved};
        for (const Function* f : holders) {
            EXPECT_FALSE(f->Empty());
            EXPECT_EQ(f->Kind(), 1);
            ASSERT_NE(f->FixedInt(), nullptr);
            EXPECT_EQ(*f->FixedInt(), v);
            EXPECT_EQ(f->Evaluate(kNoOwner).number, v);
            EXPECT_EQ(f->ToText(), std::to_string(v));
            EXPECT_EQ(SaveToBytes(*f), Literal(v));
            // GetNode yields an IntValue holding the same value.
            const auto* node = dynamic_cast<const IntValue*>(f->GetNode());
            ASSERT_NE(node, nullptr);
            EXPECT_EQ(node->value, v);
        }
        // Once the node has been taken and changed, its value is what evaluates, prints and saves.
        static_cast<IntValue*>(moved.GetNode())->value = 9;
        EXPECT_EQ(moved.Evaluate(kNoOwner).number, 9);
        EXPECT_EQ(moved.ToText(), "9");
        EXPECT_EQ(SaveToBytes(moved), Literal(9));
        EXPECT_EQ(copied.Evaluate(kNoOwner).number, v);  // copies share nothing
        // A copy of a holder that has not made its node yet, changed through its node.
        Function fresh;
        ASSERT_TRUE(LoadFromBytes(fresh, Literal(v)));
        Function changed = fresh;
        // The value is changed through the copy's node, while fresh keeps its own value.
        static_cast<IntValue*>(changed.GetNode())->value = 11;
        EXPECT_EQ(changed.Evaluate(kNoOwner).number, 11);
        EXPECT_EQ(fresh.Evaluate(kNoOwner).number, v);
    }
}

// The record mixes binary and unary operators, Rnd and a negative literal, so the damaged bytes
// reach many node kinds.
TEST(FunctionRecord, DamagedBytesNeverHarmTheHolder) {
    corpus::ExpectDamagedBytesNeverHarmTheHolder<Function>(
        SaveToBytes(Parsed("Add(Mul(2,Neg(3)),Div(Rnd(9),Mod(7,-2)))")));
}

}  // namespace
