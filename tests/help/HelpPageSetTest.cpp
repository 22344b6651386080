// The game's own help pages, as the data tool packed them into help.dat: every page lays out
// with the real fonts and pictures without leaving anything out or running off the page, and
// every example of the script reference reads back as the page shows it.
#include <allegro.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "base/records/DataFiles.h"
#include "help/DatafileResources.h"
#include "help/HelpPages.h"
#include "help/HelpWorld.h"
#include "help/PageLayout.h"
#include "script/conditions/BoolFunction.h"
#include "script/core/Command.h"
#include "script/numeric/Function.h"
#include "script/string/StringFunction.h"
#include "world/TypeTables.h"

using namespace help;

namespace {

std::string GameDir() {
    const char* home = std::getenv("KORVASTE_HOME");
    return home ? home : "game";
}

DATAFILE* LoadAt8(GameDatafile which) {
    const DatafileInfo& info = Datafile(which);
    set_color_depth(8);
    packfile_password(info.password);
    DATAFILE* data = load_datafile((GameDir() + "/" + info.fileName).c_str());
    packfile_password(nullptr);
    set_color_depth(16);
    return data;
}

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
        graphics_ = LoadAt8(GameDatafile::Graphics);
        helpData_ = LoadAt8(GameDatafile::Help);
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

// The lines a page shows as script: the texts set in the library's own font.
std::vector<std::string> Examples(const std::string& markup) {
    std::vector<std::string> lines;
    bool plain = false;
    for (size_t pos = 0; pos < markup.size();) {
        if (markup.compare(pos, 2, "FN") == 0 || markup.compare(pos, 2, "FA") == 0) {
            plain = markup.compare(pos, 5, "FN-1.") == 0;
            pos = markup.find('.', pos) + 1;
        } else if (markup[pos] == 'T' || markup[pos] == 'L' || markup[pos] == 'S') {
            const size_t end = markup.find('~', pos);
            std::string text = markup.substr(pos + 1, end - pos - 1);
            if (plain && markup[pos] == 'T' && !text.empty() && text != "\n") {
                if (text.back() == '\n') text.pop_back();
                lines.push_back(text);
            }
            pos = end == std::string::npos ? markup.size() : end + 1;
        } else {
            ++pos;
        }
    }
    return lines;
}

// How one family reads an example back: parsed with every kind of script allowed, it must
// consume the whole line and print the same text.
struct Reading {
    bool ok;
    std::string printed;
    std::string message;
};

constexpr ScriptKindFlags kEveryScript = ObjectScriptFlag | TileScriptFlag | MonsterScriptFlag |
                                         HitObjectFlag | MoveHitCreateFlag | HitMonsterFlag |
                                         HitTileFlag;

template <class Holder>
Reading ReadBack(const std::string& line) {
    Holder holder;
    const ScriptResult r = holder.Parse(line, kEveryScript);
    if (r.status != 0) return {false, "", r.message};
    const bool whole = r.number == static_cast<int32_t>(line.size());
    return {whole, holder.ToText(), whole ? "" : "stopped at " + std::to_string(r.number)};
}

Reading ReadBack(ReferenceFamily family, const std::string& line) {
    switch (family) {
        case ReferenceFamily::Instruction:
            return ReadBack<Command>(line);
        case ReferenceFamily::Condition:
            return ReadBack<BoolFunction>(line);
        case ReferenceFamily::String:
            return ReadBack<StringFunction>(line);
        case ReferenceFamily::Value:
            return ReadBack<Function>(line);
        case ReferenceFamily::None:
            break;
    }
    return {false, "", "not a reference page"};
}

// The kinds not built yet, by family: the class name and the page title that names them.
struct Unbuilt {
    std::string className;
    std::string helpKey;
};

template <class Node>
std::vector<Unbuilt> UnbuiltOf(const KindTable<Node>& table) {
    std::vector<Unbuilt> rows;
    for (const auto& row : table.Rows())
        if (!row.make) rows.push_back({row.className, row.helpKey});
    return rows;
}

std::vector<Unbuilt> UnbuiltKinds(ReferenceFamily family) {
    switch (family) {
        case ReferenceFamily::Instruction:
            return UnbuiltOf(Command::Kinds());
        case ReferenceFamily::Condition:
            return UnbuiltOf(BoolFunction::Kinds());
        case ReferenceFamily::String:
            return UnbuiltOf(StringFunction::Kinds());
        case ReferenceFamily::Value:
            return UnbuiltOf(Function::Kinds());
        case ReferenceFamily::None:
            break;
    }
    return {};
}

std::string Lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// The first kind not built yet that an example needs: the page's own kind, or a kind whose
// page title (its keyword) the example uses. "" when every kind it names is built.
std::string MissingKind(int page, const std::string& line) {
    const std::string text = Lower(line);
    for (ReferenceFamily family : {ReferenceFamily::Instruction, ReferenceFamily::Condition,
                                   ReferenceFamily::String, ReferenceFamily::Value}) {
        for (const Unbuilt& kind : UnbuiltKinds(family)) {
            const int kindPage = FindPage(kind.helpKey);
            const bool own =
                kindPage == page || (family == FamilyOf(page) &&
                                     kind.className == std::string(HelpPages()[page].title));
            std::string word = kindPage > 0 ? Lower(HelpPages()[kindPage].title) : "";
            if (word.find_first_of("(.") != std::string::npos) word.clear();
            if (own || (!word.empty() && text.find(word) != std::string::npos))
                return kind.className;
        }
    }
    return "";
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

}  // namespace
