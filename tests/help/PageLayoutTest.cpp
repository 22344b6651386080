// The help mark-up laid out with the library's 8x8 font: numbers, line heights, wrapping,
// indents, justification, links, pictures, and the references a page may not make.
#include <allegro.h>
#include <gtest/gtest.h>

#include <string>

#include "help/HelpElements.h"
#include "help/PageLayout.h"
#include "help/PagePainter.h"
#include "support/CaseName.h"
#include "tests/help/FakeResources.h"

using namespace help;

namespace {

struct NumberCase {
    const char* text;
    int32_t value;
    size_t end;  // where reading stops
};

class NumberTest : public ::testing::TestWithParam<NumberCase> {};

TEST_P(NumberTest, ReadsDigitsLeastSignificantFirst) {
    const NumberCase& c = GetParam();
    size_t pos = 0;
    EXPECT_EQ(ReadNumber(c.text, pos), c.value);
    EXPECT_EQ(pos, c.end);
}

INSTANTIATE_TEST_SUITE_P(Numbers, NumberTest,
                         ::testing::Values(NumberCase{"552.", 255, 4}, NumberCase{"21.", 12, 3},
                                           NumberCase{"02.", 20, 3}, NumberCase{"-1.", -1, 3},
                                           NumberCase{".", 0, 1}, NumberCase{"3", 3, 1},
                                           NumberCase{"7.T", 7, 2},
                                           NumberCase{"99999999999999999999.", INT32_MAX, 21}),
                         testing_support::CaseName());

class LayoutTest : public ::testing::Test {
  protected:
    LaidOutPage Layout(const std::string& markup) { return LayoutPage(markup, resources_); }
    static const HelpText& Text(const LaidOutPage& p, size_t i) {
        return static_cast<const HelpText&>(*p.elements.at(i));
    }
    FakeResources resources_;
};

// 8 pixels a character: 48 characters fit on the 385-pixel line, 49 do not.
const std::string kFortyFive(45, 'x');

TEST_F(LayoutTest, EmptyLinesKeepTheFontHeightAndBareBreaksAddNone) {
    LaidOutPage p = Layout("TA\n\nB\n~HTC~");
    ASSERT_EQ(p.elements.size(), 5u);
    EXPECT_EQ(Text(p, 0).Area(), Rect(232, 72, 239, 81));  // 8 wide, font height + 2
    EXPECT_EQ(Text(p, 1).Text(), " ");
    EXPECT_EQ(Text(p, 1).Area().Top(), 82);
    EXPECT_EQ(Text(p, 2).Area().Top(), 92);
    // The rule's own breaks meet nothing: it follows B's line at once.
    EXPECT_EQ(p.elements[3]->Kind(), ElementKind::Rule);
    EXPECT_EQ(p.elements[3]->Area(), Rect(232, 102, 615, 104));
    EXPECT_EQ(Text(p, 4).Area().Top(), 105);
}

struct WrapCase {
    std::string markup;
    std::vector<std::string> lines;  // the texts, one element a line
};

class WrapTest : public LayoutTest, public ::testing::WithParamInterface<WrapCase> {};

TEST_P(WrapTest, BreaksAfterASpaceOrDash) {
    LaidOutPage p = Layout(GetParam().markup);
    ASSERT_EQ(p.elements.size(), GetParam().lines.size());
    for (size_t i = 0; i < p.elements.size(); ++i) {
        EXPECT_EQ(Text(p, i).Text(), GetParam().lines[i]) << i;
        EXPECT_EQ(Text(p, i).Area().Top(), 72 + 10 * static_cast<int>(i)) << i;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Wrapping, WrapTest,
    ::testing::Values(
        // The space at the break goes, the dash stays.
        WrapCase{"T" + kFortyFive + " yyyyyy~", {kFortyFive, "yyyyyy"}},
        WrapCase{"T" + kFortyFive + "-yyyyyy~", {kFortyFive + "-", "yyyyyy"}},
        // A minus sign stays with its number, also where a text starts with it; a dash that
        // starts a word or joins a word to a number still ends a line.
        WrapCase{"T" + kFortyFive + " -100~", {kFortyFive, "-100"}},
        WrapCase{"T" + std::string(46, 'x') + " ~T-12~", {std::string(46, 'x') + " ", "-12"}},
        WrapCase{"T" + kFortyFive + " -abc~", {kFortyFive + " -", "abc"}},
        WrapCase{"T" + kFortyFive + "a-100~", {kFortyFive + "a-", "100"}},
        // A word that does not fit moves whole; earlier break points are used.
        WrapCase{"Tab " + std::string(40, 'a') + " " + std::string(20, 'b') + "~",
                 {"ab " + std::string(40, 'a'), std::string(20, 'b')}},
        // A space starting a paragraph at the start of a line goes; one after a wrap stays.
        WrapCase{"T hello~", {"hello"}},
        WrapCase{"T" + std::string(47, 'x') + "  zz~", {std::string(47, 'x'), " zz"}},
        // Wider than the page with no break point: cut where the line is full.
        WrapCase{"T" + std::string(100, 'w') + "~",
                 {std::string(48, 'w'), std::string(48, 'w'), std::string(4, 'w')}}),
    testing_support::CaseName());

TEST_F(LayoutTest, AnUnbreakableRunAfterOtherTextMovesThenIsCut) {
    LaidOutPage p = Layout("Tab~T" + std::string(60, 'q') + "~");
    ASSERT_EQ(p.elements.size(), 3u);
    EXPECT_EQ(Text(p, 0).Text(), "ab");
    EXPECT_EQ(Text(p, 1).Text(), std::string(48, 'q'));
    EXPECT_EQ(Text(p, 2).Text(), std::string(12, 'q'));
}

TEST_F(LayoutTest, HangingIndentAndIndentedLine) {
    const std::string words = kFortyFive + "xx yy\nzz~";
    LaidOutPage hanging = Layout("IT" + words);
    ASSERT_EQ(hanging.elements.size(), 3u);
    EXPECT_EQ(hanging.elements[0]->Area().Left(), 232);
    EXPECT_EQ(hanging.elements[1]->Area().Left(), 242);
    EXPECT_EQ(hanging.elements[2]->Area().Left(), 232);  // the newline ended the indent
    LaidOutPage moved = Layout("iT" + words);
    EXPECT_EQ(moved.elements[0]->Area().Left(), 242);
    EXPECT_EQ(moved.elements[1]->Area().Left(), 242);
    // A run wider than the page under an indent is cut at the indented width.
    LaidOutPage cut = Layout("IT" + std::string(100, 'w') + "~");
    ASSERT_EQ(cut.elements.size(), 3u);
    EXPECT_EQ(Text(cut, 1).Text(), std::string(46, 'w'));
    EXPECT_EQ(cut.elements[1]->Area().Left(), 242);
}

TEST_F(LayoutTest, RightAndCentreOriginsFollowTheJustificationOfTheLineBeingCollected) {
    LaidOutPage p = Layout("JRTabc\n~JCTabc\nab~JLTcd\n~");
    ASSERT_EQ(p.elements.size(), 4u);
    EXPECT_EQ(p.elements[0]->Area(), Rect(592, 72, 615, 81));
    EXPECT_EQ(p.elements[1]->Area().Left(), 232 + (385 - 24) / 2);
    // "ab" was still being collected when J L came.
    EXPECT_EQ(Text(p, 2).Text(), "ab");
    EXPECT_EQ(p.elements[2]->Area().Left(), 232);
}

TEST_F(LayoutTest, LinksAreBoxedNamedAndCentredOnTheirLine) {
    LaidOutPage p = Layout("Tsee ~L29.Conventions~T or ~S3.hear~");
    ASSERT_EQ(p.elements.size(), 4u);
    ASSERT_EQ(p.links.size(), 2u);
    const Rect link = p.elements[1]->Area();
    EXPECT_EQ(link, Rect(232 + 32, 72, 232 + 32 + 8 * 11 + 6 - 1, 72 + 14 - 1));
    EXPECT_EQ(p.elements[0]->Area().Top(), 74);  // a 10-high text on a 14-high line
    EXPECT_EQ(p.links[0].target, 92);
    EXPECT_EQ(p.links[0].area, link);
    EXPECT_EQ(p.links[0].tooltip, "Go to \"Conventions\"");
    EXPECT_EQ(p.links[1].target, 3 + kSoundLinkBit);
    EXPECT_EQ(p.links[1].tooltip, "Play \"Sound 3\"");
}

TEST_F(LayoutTest, ALinkThatDoesNotFitStartsTheNextLineUnderTheIndent) {
    LaidOutPage p = Layout("IT" + kFortyFive + "~L1.game~");
    ASSERT_EQ(p.links.size(), 1u);
    EXPECT_EQ(p.links[0].area.Left(), 242);
    EXPECT_EQ(p.links[0].area.Top(), 82);
}

TEST_F(LayoutTest, PagesHaveAsManyLinksAsTheyName) {
    std::string markup;
    for (int i = 0; i < 150; ++i) markup += "L1.g~";
    LaidOutPage p = Layout(markup);
    ASSERT_EQ(p.links.size(), 150u);
    EXPECT_GT(p.links[149].area.Top(), p.links[0].area.Top());
}

TEST_F(LayoutTest, PictureSizesAndPicturesThatTakeNoRoom) {
    LaidOutPage p = Layout("PH0.1.CSTa~PH2.3.SMTb~PO5.CSPF3.CSPS1.CS");
    ASSERT_EQ(p.elements.size(), 7u);
    EXPECT_EQ(p.elements[0]->Kind(), ElementKind::DatImage);
    EXPECT_EQ(p.elements[0]->Area(), Rect(232, 81, 271, 110));  // centred on a 48-high line
    // The second picture takes no room: "b" starts at its left edge.
    EXPECT_EQ(p.elements[2]->Width(), 0);
    EXPECT_EQ(p.elements[3]->Area().Left(), p.elements[2]->Area().Left());
    EXPECT_EQ(p.elements[4]->Kind(), ElementKind::ObjectPicture);
    EXPECT_EQ(p.elements[4]->Width(), 48);
    EXPECT_EQ(p.elements[5]->Kind(), ElementKind::FloorPicture);
    EXPECT_EQ(p.elements[6]->Kind(), ElementKind::SurfacePicture);
    EXPECT_EQ(p.elements[6]->Area().Left(), 232 + 40 + 8 + 8 + 48 + 48);
}

TEST_F(LayoutTest, ReferencesToNothingAreLeftOutAndTheRestShows) {
    LaidOutPage p = Layout("FN99.PH98.99.CSPO99.CSPF-1.CSL999.dead~S23.mute~Tstill here~");
    EXPECT_EQ(p.refused.size(), 6u) << ::testing::PrintToString(p.refused);
    ASSERT_EQ(p.elements.size(), 1u);
    EXPECT_EQ(Text(p, 0).Text(), "still here");
    EXPECT_EQ(Text(p, 0).Font(), font);
    EXPECT_TRUE(p.links.empty());
}

TEST_F(LayoutTest, OwnColourFontsGiveColourMinusOne) {
    LaidOutPage p = Layout("C552.0.0.Ta~FA02.Tb~FN12.Tc~");
    ASSERT_EQ(p.elements.size(), 3u);
    EXPECT_EQ(Text(p, 0).Colour(), ScreenColour(255, 0, 0));
    EXPECT_EQ(Text(p, 1).Colour(), -1);
    EXPECT_EQ(Text(p, 2).Colour(), ScreenColour(255, 0, 0));
    EXPECT_EQ(ScreenColour(255, 255, 255), 0xFFFF);
    EXPECT_EQ(ScreenColour(255, 0, 0), makecol16(255, 0, 0));
    EXPECT_EQ(ScreenColour(300, -5, 0), makecol16(255, 0, 0));
}

struct BackgroundCase {
    std::string markup;
    bool transparent;  // else the blue of "BC0.0.552."
};

class BackgroundTest : public LayoutTest, public ::testing::WithParamInterface<BackgroundCase> {};

// The last text takes the background in force, and shows it between its letters when drawn.
TEST_P(BackgroundTest, TextsShowTheBackgroundInForce) {
    LaidOutPage p = Layout(GetParam().markup);
    ASSERT_FALSE(p.elements.empty());
    const HelpText& text = Text(p, p.elements.size() - 1);
    ASSERT_EQ(text.Text(), "a a");
    const int blue = ScreenColour(0, 0, 255);
    EXPECT_EQ(text.Background(), GetParam().transparent ? -1 : blue);
    OwnedBitmap page(create_bitmap_ex(16, 640, 480));
    clear_to_color(page.get(), 0);
    PaintPage(page.get(), "", font, p, resources_);
    // The middle of the space between the two letters.
    EXPECT_EQ(getpixel(page.get(), text.Area().Left() + 12, text.Area().Top() + 4),
              GetParam().transparent ? 0 : blue);
}

INSTANTIATE_TEST_SUITE_P(
    Backgrounds, BackgroundTest,
    ::testing::Values(BackgroundCase{"Ta a~", true}, BackgroundCase{"BC0.0.552.Ta a~", false},
                      // Transparent again after a colour, also after a text in that colour.
                      BackgroundCase{"BC0.0.552.BTTa a~", true},
                      BackgroundCase{"BC0.0.552.Tb\n~BTTa a~", true},
                      // Another letter after B changes nothing.
                      BackgroundCase{"BC0.0.552.BXTa a~", false}),
    testing_support::CaseName());

TEST_F(LayoutTest, StrayCharactersAfterTheLastCommandDoNotHideItsLine) {
    LaidOutPage p = Layout("Tend~~~");
    ASSERT_EQ(p.elements.size(), 1u);
    EXPECT_EQ(p.elements[0]->Area().Top(), 72);
}

TEST_F(LayoutTest, PaintDrawsTitleTextsRulesAndCells) {
    LaidOutPage p = Layout("Tab~HPO1.CS");
    OwnedBitmap page(create_bitmap_ex(16, 640, 480));
    clear_to_color(page.get(), 0);
    PaintPage(page.get(), "Title", font, p, resources_);
    auto inked = [&](int x1, int y1, int x2, int y2) {
        for (int y = y1; y <= y2; ++y)
            for (int x = x1; x <= x2; ++x)
                if (getpixel(page.get(), x, y) != 0) return true;
        return false;
    };
    EXPECT_TRUE(inked(224, 16, 263, 23));              // the title
    EXPECT_TRUE(inked(232, 73, 247, 81));              // "ab"
    EXPECT_EQ(getpixel(page.get(), 400, 83), 0xFFFF);  // the rule's line
    EXPECT_EQ(resources_.cellsDrawn, 1);
}

}  // namespace
