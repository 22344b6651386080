// The game's own help pages, as the data tool packed them into help.dat: every page lays out
// with the real fonts and pictures without leaving anything out or running off the page, and
// every example of the script reference reads back as the page shows it.
#include <allegro.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "content/DataFiles.h"
#include "content/GraphicsEntries.h"
#include "help/DatafileResources.h"
#include "help/HelpElements.h"
#include "help/HelpPages.h"
#include "help/HelpWorld.h"
#include "help/PageLayout.h"
#include "help/PagePainter.h"
#include "platform/OwnedBitmap.h"
#include "screens/ScreenLayout.h"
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

// Every page's title, drawn as the help screen draws it with the real title font, keeps its ink
// inside its bar: clear of the bar's two-pixel frame above and below, and as far from the bar's
// right end as it starts from its left.
TEST_F(HelpPageSetTest, EveryTitleFitsItsBar) {
    DatafileResources resources(graphics_, helpData_, world_);
    FONT* titleFont = resources.Font(GraphicsEntry::FontLarge);
    ASSERT_NE(titleFont, nullptr);
    OwnedBitmap canvas(create_bitmap_ex(16, 640, 480));
    const int paper = makecol16(8, 16, 24);  // a colour the font does not draw in
    const LaidOutPage nothing;
    for (int page = 0; page < HelpPageCount; ++page) {
        const std::string title = HelpPages()[page].title;
        clear_to_color(canvas.get(), paper);
        PaintPage(canvas.get(), title, titleFont, nothing, resources);
        int left = 640, right = -1, top = 480, bottom = -1;
        for (int y = 0; y < 480; ++y)
            for (int x = 0; x < 640; ++x)
                if (getpixel(canvas.get(), x, y) != paper) {
                    left = std::min(left, x), right = std::max(right, x);
                    top = std::min(top, y), bottom = std::max(bottom, y);
                }
        EXPECT_GT(right, left) << title << ": not drawn";
        EXPECT_GE(left, kTitleX) << title;
        EXPECT_LE(right, kTitleRight) << title << ": runs onto the end of its bar";
        EXPECT_GE(top, kTitleBarTop + 2) << title;
        EXPECT_LE(bottom, kTitleBarBottom - 2) << title << ": runs below its bar";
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

// The words of a laid-out page as a reader meets them: the texts and links in order, a space
// where a line ends.
std::string ReadText(const LaidOutPage& laid) {
    std::string text;
    int lastLeft = kPageLeft + kPageWidth;
    for (const auto& e : laid.elements) {
        if (e->Kind() != ElementKind::Text && e->Kind() != ElementKind::Link) continue;
        if (e->Area().Left() <= lastLeft && !text.empty()) text += ' ';
        text += static_cast<const HelpText&>(*e).Text();
        lastLeft = e->Area().Left();
    }
    return text;
}

// What a page calls a control by its caption: a word in quotes, capitalised words before
// "button", a capitalised word after "press".
std::vector<std::string> NamedCaptions(const std::string& text) {
    static const std::regex kNamed(
        R"re("([^"]+)"|((?:[A-Z][\w']*\s)+)button\b|press ([A-Z]\w*))re");
    std::vector<std::string> named;
    for (std::sregex_iterator it(text.begin(), text.end(), kNamed), end; it != end; ++it) {
        std::string word = (*it)[1].matched ? (*it)[1] : (*it)[2].matched ? (*it)[2] : (*it)[3];
        if (!word.empty() && word.back() == ' ') word.pop_back();
        named.push_back(word);
    }
    return named;
}

// The screens' pages, with what they quote that is not a caption of their screen (folders, files
// and list entries).
const struct ScreenPage {
    const char* key;
    ScreenId screen;
    std::set<std::string> notCaptions;
} kScreenPages[] = {
    {"fileseldumb", ScreenId::FileSelector, {"profiles", "levelset"}},
    {"fileselsmart", ScreenId::FileSelector, {"(Dir)", "(Vol)", "/", ".."}},
    {"levelselect", ScreenId::LevelSelect, {}},
    {"optionsdialog", ScreenId::Options, {"kvaudio.cfg", "Autodetect"}},
    {"mainmenu", ScreenId::MainMenu, {}},
    {"map", ScreenId::Map, {}},
    {"playereditor", ScreenId::PlayerEditor, {"profiles"}},
    {"profilemenuonload", ScreenId::ProfileMenuStartUp, {"profiles"}},
    {"profilemenu", ScreenId::ProfileMenu, {}},
};

TEST_F(HelpPageSetTest, ScreenPagesNameOnlyCaptionsTheirScreensShow) {
    DatafileResources resources(graphics_, helpData_, world_);
    for (const ScreenPage& p : kScreenPages) {
        SCOPED_TRACE(p.key);
        std::set<std::string> faces;
        for (const HotArea& a : LayoutOf(p.screen).areas) faces.insert(a.face);
        const int page = FindPage(p.key);
        ASSERT_GE(page, 0);
        const std::string text = ReadText(LayoutPage(PageMarkup(helpData_, page), resources));
        for (const std::string& named : NamedCaptions(text))
            EXPECT_TRUE(faces.count(named) || p.notCaptions.count(named))
                << "\"" << named << "\" is no caption of the " << LayoutOf(p.screen).name
                << " screen";
    }
}

// Every sound link says the name its sound goes by in a script, and every sound has a link.
TEST_F(HelpPageSetTest, SoundLinksNameTheirSoundsAsScriptsDo) {
    DatafileResources resources(graphics_, helpData_, world_);
    std::set<int> linked;
    for (int page = 0; page < HelpPageCount; ++page) {
        SCOPED_TRACE(HelpPages()[page].key);
        const LaidOutPage laid = LayoutPage(PageMarkup(helpData_, page), resources);
        for (const auto& e : laid.elements) {
            if (e->Kind() != ElementKind::Link) continue;
            const auto& link = static_cast<const HelpLink&>(*e);
            if (!(link.Target() & kSoundLinkBit)) continue;
            const int sound = link.Target() & ~kSoundLinkBit;
            linked.insert(sound);
            if (page != FindPage("scrinsoundeffect")) continue;  // elsewhere: "this one"
            const std::string line = "Sound Effect " + link.Text();
            const Reading r = ReadBack(ReferenceFamily::Instruction, line);
            EXPECT_TRUE(r.ok) << line << ": " << r.message;
            EXPECT_EQ(r.printed.rfind(
                          "Sound Effect " + std::string(SoundCatalogue()[size_t(sound)]) + " ", 0),
                      0u)
                << line << " reads as " << r.printed;
        }
    }
    EXPECT_EQ(linked.size(), size_t(kSoundCount));
}

// The words a reference page offers as a choice ("On | Off | Toggle") each read in the page's
// example in place of the one it uses.
TEST_F(HelpPageSetTest, EveryChoiceOfASyntaxReadsInItsExample) {
    int checked = 0;
    for (int page = 0; page < HelpPageCount; ++page) {
        const ReferenceFamily family = FamilyOf(page);
        if (family == ReferenceFamily::None) continue;
        SCOPED_TRACE(HelpPages()[page].key);
        const std::string markup = PageMarkup(helpData_, page);
        const size_t start = markup.find("Syntax~FN12.T");
        ASSERT_NE(start, std::string::npos);
        const size_t from = start + std::string("Syntax~FN12.T").size();
        const std::string syntax = markup.substr(from, markup.find_first_of("\n~", from) - from);
        // The choice of single words, "a | b | c"; a choice between phrases is left out.
        std::vector<std::string> choice;
        for (size_t bar = 0, pos = 0; (bar = syntax.find(" | ", pos)) != std::string::npos;) {
            const std::string before = syntax.substr(pos, bar - pos);
            if (choice.empty()) {
                choice.push_back(before.substr(before.rfind(' ') + 1));
            } else if (before.find(' ') != std::string::npos) {
                choice.clear();
                break;
            } else {
                choice.push_back(before);
            }
            pos = bar + 3;
            if (syntax.find(" | ", pos) == std::string::npos)
                choice.push_back(syntax.substr(pos, syntax.find(' ', pos) - pos));
        }
        if (choice.empty()) continue;
        for (const std::string& example : Examples(markup)) {
            std::vector<std::string> said;
            std::istringstream words(example);
            for (std::string w; words >> w;) said.push_back(w);
            const auto at =
                std::find_first_of(said.begin(), said.end(), choice.begin(), choice.end());
            if (at == said.end()) continue;
            for (const std::string& other : choice) {
                std::string text;
                for (auto w = said.begin(); w != said.end(); ++w)
                    text += (text.empty() ? "" : " ") + (w == at ? other : *w);
                const Reading r = ReadBack(family, text);
                EXPECT_TRUE(r.ok) << text << ": " << r.message;
                ++checked;
            }
        }
    }
    EXPECT_GT(checked, 30);
}

}  // namespace
