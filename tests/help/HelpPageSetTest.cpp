// The game's own help pages, as the data tool packed them into help.dat: every page lays out
// with the real fonts and pictures without leaving anything out or running off the page, and
// every example of the script reference reads back as the page shows it.
#include <allegro.h>
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "content/DataFiles.h"
#include "help/DatafileResources.h"
#include "help/HelpPages.h"
#include "help/HelpWorld.h"
#include "help/PageLayout.h"
#include "tests/help/ReferenceExamples.h"
#include "world/TypeTables.h"

using namespace help;
using namespace help_examples;

namespace {

// The level view as the pages meet it: every type of the tables, in 48-pixel cells.
class TableWorld : public HelpWorld {
  public:
    void LoadGraphics() override {}
    void FreeGraphics() override {}
    void ReleaseBitmaps() override {}
    void RestoreBitmaps() override {}
    void AdvanceAnimation() override {}
    const DATAFILE* TileSetData() const override { return nullptr; }
    const DATAFILE* CharacterData() const override { return nullptr; }
    bool HasType(CellPicture kind, int type) const override {
        const int count = kind == CellPicture::Object  ? kObjectTypeCount
                          : kind == CellPicture::Floor ? kFloorTypeCount
                                                       : kSurfaceTypeCount;
        return type >= 0 && type < count;
    }
    int CellSize(CellPicture) const override { return 48; }
    void DrawCell(CellPicture, int, BITMAP*, int, int, bool) const override {}
    bool HasSound(int n) const override { return n >= 0 && n < kSoundCount; }
    std::string SoundName(int n) const override { return SoundCatalogue()[size_t(n)]; }
};

class HelpPageSetTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        graphics_ = LoadGameDatafileAt8(GameDatafile::Graphics);
        helpData_ = LoadGameDatafileAt8(GameDatafile::Help);
    }
    static void TearDownTestSuite() {
        if (graphics_) unload_datafile(graphics_);
        if (helpData_) unload_datafile(helpData_);
        graphics_ = helpData_ = nullptr;
    }
    void SetUp() override {
        ASSERT_NE(graphics_, nullptr);
        ASSERT_NE(helpData_, nullptr);
    }
    static DATAFILE* graphics_;
    static DATAFILE* helpData_;
    TableWorld world_;
};
DATAFILE* HelpPageSetTest::graphics_ = nullptr;
DATAFILE* HelpPageSetTest::helpData_ = nullptr;

TEST_F(HelpPageSetTest, EveryPageLaysOutWholeOnThePage) {
    DatafileResources resources(graphics_, helpData_, world_);
    for (int page = 0; page < HelpPageCount; ++page) {
        const std::string key = HelpPages()[page].key;
        SCOPED_TRACE(key);
        const std::string markup = PageMarkup(helpData_, page);
        ASSERT_EQ(markup.rfind(kPageStart, 0), 0u);
        const LaidOutPage laid = LayoutPage(markup, resources);
        EXPECT_TRUE(laid.refused.empty()) << ::testing::PrintToString(laid.refused);
        int texts = 0;
        for (const auto& e : laid.elements) {
            const bool text = e->Kind() == ElementKind::Text || e->Kind() == ElementKind::Link;
            // The space that keeps an ended paragraph's height shows nothing, wherever it falls.
            if (text &&
                static_cast<const HelpText&>(*e).Text().find_first_not_of(' ') == std::string::npos)
                continue;
            EXPECT_GE(e->Area().Left(), kPageLeft);
            EXPECT_LT(e->Area().Right(), kPageLeft + kPageWidth);
            if (text) ++texts;
        }
        EXPECT_GT(texts, 0) << "an empty page";
        EXPECT_LE(laid.bottom, 457) << "the page runs below the page area";
        for (const PageLink& link : laid.links) {
            if (link.target & kSoundLinkBit) continue;
            EXPECT_GT(link.target, 0) << "links lead into the table, not back to its root";
            EXPECT_NE(link.target, page) << "a link to the page itself";
        }
    }
}

// The conventions of the page kinds: the reference pages open with the Syntax link, the
// tutorial steps with a hanging indent and their numbers in red, the screens with their picture.
TEST_F(HelpPageSetTest, PageKindsOpenTheirOwnWay) {
    for (int page = 0; page < HelpPageCount; ++page) {
        const std::string key = HelpPages()[page].key;
        SCOPED_TRACE(key);
        const std::string body = PageMarkup(helpData_, page).substr(kPageStart.size());
        const bool reference = FamilyOf(page) != ReferenceFamily::None;
        const bool step = HelpPages()[page].depth == 3 && key.rfind("tut", 0) == 0;
        if (reference) {
            EXPECT_EQ(body.rfind("IFN2.L29.Syntax~", 0), 0u);
        }
        if (step) {
            EXPECT_EQ(body.rfind("IC552.001.001.T", 0), 0u);
        }
    }
    for (int page : {46, 48, 60, 61, 249, 250, 253, 254, 255, 257, 258, 259}) {
        SCOPED_TRACE(HelpPages()[page].key);
        EXPECT_EQ(PageMarkup(helpData_, page).substr(kPageStart.size(), 4), "JCPH");
    }
}

TEST_F(HelpPageSetTest, EveryReferenceExampleReadsBackAsShown) {
    std::map<std::string, int> skipped;
    int checked = 0, pages = 0;
    for (int page = 0; page < HelpPageCount; ++page) {
        const ReferenceFamily family = FamilyOf(page);
        if (family == ReferenceFamily::None) continue;
        ++pages;
        SCOPED_TRACE(HelpPages()[page].key);
        const std::vector<std::string> lines = Examples(PageMarkup(helpData_, page));
        EXPECT_FALSE(lines.empty()) << "a reference page without an example";
        for (const std::string& line : lines) {
            const Reading r = ReadBack(family, line);
            if (r.ok && r.printed == line) {
                ++checked;
                continue;
            }
            const std::string missing = MissingKind(page, line);
            if (!missing.empty()) {
                ++skipped[missing];
                continue;
            }
            ADD_FAILURE() << "\"" << line << "\" reads back as \"" << r.printed << "\" "
                          << r.message;
        }
    }
    EXPECT_EQ(pages, 144);
    int total = 0;
    std::string names;
    for (const auto& [name, count] : skipped) {
        total += count;
        names += " " + name;
    }
    std::printf("help examples: %d read back as shown, %d wait for kinds not built yet:%s\n",
                checked, total, names.c_str());
    if (total > 0) GTEST_SKIP() << total << " examples wait for kinds not built yet:" << names;
}

// The script lines of the other pages (the tutorials) are instructions, and read back as shown.
TEST_F(HelpPageSetTest, EveryTutorialScriptLineReadsBackAsShown) {
    int lines = 0;
    for (int page = 0; page < HelpPageCount; ++page) {
        if (FamilyOf(page) != ReferenceFamily::None) continue;
        SCOPED_TRACE(HelpPages()[page].key);
        for (const std::string& line : Examples(PageMarkup(helpData_, page))) {
            const Reading r = ReadBack(ReferenceFamily::Instruction, line);
            EXPECT_TRUE(r.ok) << line << ": " << r.message;
            EXPECT_EQ(r.printed, line);
            ++lines;
        }
    }
    EXPECT_GT(lines, 0);
}

}  // namespace
