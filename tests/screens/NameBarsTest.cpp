// The player's name wherever the menus show it, in the game's own fonts: the widest and the
// longest names the player editor takes fit every place whole, and a longer name from a file is
// shortened inside its bar.
#include "screens/NameBars.h"

#include <allegro.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>

#include "ScreensFixture.h"
#include "gui/FitText.h"
#include "gui/ListScroll.h"
#include "gui/TextGrid.h"
#include "screens/FileSelector.h"
#include "screens/MainMenu.h"
#include "screens/PlayerEditor.h"
#include "screens/ProfileMenu.h"
#include "settings/Profile.h"
#include "support/GuiFixture.h"
#include "support/ScratchFolder.h"

namespace {
const std::string kFromAFile =
    "Albertina Wilhelmina Kensington-Smythe of the Old Sulphur Works (retired)";

// The screens that show a name in a bar.
std::unique_ptr<LayoutDialog> MakeScreen(ScreenId screen) {
    if (screen == ScreenId::MainMenu) return std::make_unique<MainMenuDialog>();
    return std::make_unique<ProfileMenuDialog>(ProfileMenuMode::MainMenu);
}

class NameBarsTest : public ScreensTest {
  protected:
    // The name the player editor's field holds after `character` was typed 30 times.
    std::string TypedRow(char character) {
        PlayerEditorDialog editor(EditorMode::Create);
        gui::Edit& field = editor.NameField();
        field.SetText("");
        for (int i = 0; i < 30; ++i) field.Key(character);
        return field.GetLine(0);
    }
    // The rectangle of the pixels in which `screen` drawn with the current player called `name`
    // differs from the screen with an empty name, leaving out its lists (which show the name
    // too, each within its own frame).
    Rect DrawnName(ScreenId screen, const std::string& name) {
        BITMAP* without = create_bitmap(640, 480);
        CurrentProfile.name = "";
        MakeScreen(screen)->DrawFrameOn(without);
        CurrentProfile.name = name;
        MakeScreen(screen)->DrawFrameOn(page);
        Rect r(640, 480, -1, -1);
        for (int y = 0; y < 480; ++y)
            for (int x = 0; x < 640; ++x) {
                if (InAList(screen, Point(x, y))) continue;
                if (getpixel(without, x, y) == getpixel(page, x, y)) continue;
                r = Rect(std::min(r.Left(), x), std::min(r.Top(), y), std::max(r.Right(), x),
                         std::max(r.Bottom(), y));
            }
        destroy_bitmap(without);
        return r;
    }
    static bool InAList(ScreenId screen, Point p) {
        return std::ranges::any_of(LayoutOf(screen).areas, [p](const HotArea& a) {
            return a.kind == HotAreaKind::ListScroll && a.Area().Contains(p);
        });
    }
    // Something was drawn for the name, all of it inside the bar's sunken edge.
    void ExpectDrawnInside(const NameBar& bar, const std::string& name) {
        const Rect drawn = DrawnName(bar.screen, name);
        const Rect inside = bar.Area().Inset(2, 2);
        ASSERT_LE(drawn.Left(), drawn.Right());
        EXPECT_TRUE(inside.Contains(drawn.topLeft) && inside.Contains(drawn.bottomRight))
            << testing::PrintToString(drawn);
    }
    // How many letters of the list's font its rows show across.
    static int32_t ListColumns(LayoutDialog& dialog, int id) {
        auto* list = dynamic_cast<gui::ListScroll*>(dialog.EntryAt(id).control);
        list->Layout();
        return list->Items().Columns();
    }
};

// The letters a name may have, widest and narrowest in the large font.
std::pair<char, char> WidestAndNarrowest(FONT* font) {
    std::pair<char, char> found{'i', 'i'};
    auto width = [font](char c) {
        const char one[2] = {c, '\0'};
        return text_length(font, one);
    };
    for (int c = 1; c < 128; ++c) {
        if (!IsPlayerNameChar(c)) continue;
        if (width(char(c)) > width(found.first)) found.first = char(c);
        if (width(char(c)) < width(found.second)) found.second = char(c);
    }
    return found;
}
}  // namespace

TEST_F(NameBarsTest, TheWidestAndTheLongestTypedNamesFitEveryPlaceWhole) {
    FONT* large = HeadingFont();
    ASSERT_NE(large, ::font) << "the game's own large font";
    const auto [widest, narrowest] = WidestAndNarrowest(large);
    const std::string names[] = {TypedRow(widest), TypedRow(narrowest)};
    // The longest is the most letters the editor's field shows.
    EXPECT_EQ(names[1].size(), size_t(kPlayerNameMaxLength));
    PlayerEditorDialog editor(EditorMode::Create);
    EXPECT_EQ(gui::TextGrid(editor.EntryAt(kEditorName).hit, Point(21, 25), Point()).columns,
              kPlayerNameMaxLength);
    testing_support::ScratchFolder profiles;
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        ASSERT_FALSE(name.empty());
        for (const NameBar& bar : NameBars()) {
            SCOPED_TRACE(LayoutOf(bar.screen).name);
            EXPECT_EQ(FittedNameLine(bar, name, large), NameLine(bar, name));
            ExpectDrawnInside(bar, name);
        }
        CurrentProfile.name = name;
        ProfileMenuDialog menu(ProfileMenuMode::MainMenu);
        EXPECT_LE(gui::List::ShownLength(ProfileSummaryLines(CurrentProfile)[0]),
                  ListColumns(menu, kProfileSummary));
        ASSERT_TRUE(SaveProfile(CurrentProfile, profiles.Path()));
        FileSelector selector(profiles.Path() + "/", {kProfileExtension}, "", "Title",
                              SelectorMode::Simple, SaveMode::Off);
        selector.Scan();
        ASSERT_EQ(selector.RowTexts().size(), 1u);
        EXPECT_EQ(selector.RowTexts()[0], name);
        EXPECT_LE(int32_t(name.size()), ListColumns(selector, kSelectorList));
        std::filesystem::remove(profiles.File(name + kProfileExtension));
    }
    // One widest letter more would not fit a bar whole any more.
    const std::string wider = names[0] + widest;
    EXPECT_FALSE(PlayerNameFits(wider, large));
    EXPECT_TRUE(std::ranges::any_of(NameBars(), [&](const NameBar& bar) {
        return FittedNameLine(bar, wider, large) != NameLine(bar, wider);
    }));
    EXPECT_FALSE(PlayerNameFits(names[1] + narrowest, large));
}

TEST_F(NameBarsTest, ALongerNameFromAFileIsShortenedInsideItsBar) {
    FONT* large = HeadingFont();
    for (const NameBar& bar : NameBars()) {
        SCOPED_TRACE(LayoutOf(bar.screen).name);
        const std::string line = FittedNameLine(bar, kFromAFile, large);
        EXPECT_EQ(line.substr(0, std::string(bar.before).size()), bar.before);
        EXPECT_TRUE(line.ends_with(gui::kEllipsis + std::string(bar.after))) << line;
        ExpectDrawnInside(bar, kFromAFile);
        // It fills the bar: the room left is less than one more letter.
        EXPECT_GT(text_length(large, line.c_str()), LineRoom(bar) - text_length(large, "W"));
    }
}
