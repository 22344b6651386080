#include <gtest/gtest.h>

#include <string>

#include "TestFamily.h"

namespace {

const Pair& AsPair(const TestHolder& h) {
    return static_cast<const Pair&>(*h.GetNode());
}

// The outermost node keeps its rest as text; the nodes inside it keep only where their rest
// began, so a long line is copied once, not once a node.
TEST(KeptText, OnlyTheOutermostNodeCopiesItsRest) {
    TestHolder h;
    const std::string text = "Pair(Pair(Halt,Halt),Halt) And MORE";
    ASSERT_EQ(h.Parse(text, 0).status, 0);
    const Pair& outer = AsPair(h);
    EXPECT_EQ(outer.keptText, "and more");
    EXPECT_EQ(outer.keptText.Position(), int32_t(text.find("And")));

    const Pair& inner = AsPair(outer.a);
    EXPECT_EQ(inner.keptText, "");
    EXPECT_EQ(inner.keptText.Position(), int32_t(std::string("Pair(Halt,Halt)").size()));
    EXPECT_EQ(outer.b.GetNode()->keptText, "");
}

TEST(KeptText, CopiesAreDeepAndPrintAfterTheLine) {
    TestLine line;
    ASSERT_EQ(line.Parse("  stop  Now", 0).status, 0);
    const TestLine copy = line;
    EXPECT_EQ(copy.ToText(), "Stopnow");
    EXPECT_NE(copy.GetNode()->keptText.View().data(), line.GetNode()->keptText.View().data());
}

// A deep line: every nested node's rest would be a copy of nearly the whole line.
TEST(KeptText, ADeepLineKeepsOneCopy) {
    std::string text;
    const int depth = 40;
    for (int i = 0; i < depth; ++i) text += "Pair(Halt,";
    text += "Halt";
    for (int i = 0; i < depth; ++i) text += ")";
    text += std::string(10000, ' ') + "x";
    TestHolder h;
    ASSERT_EQ(h.Parse(text, 0).status, 0);
    size_t copied = 0;
    for (const TestHolder* at = &h; at->Kind() == 2; at = &AsPair(*at).b)
        copied += AsPair(*at).keptText.View().size();
    EXPECT_EQ(copied, 1u);
}

}  // namespace
