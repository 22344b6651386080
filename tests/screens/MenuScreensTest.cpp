// The menus headless: their entries against the layout table, the main menu's choices, the
// player editor's names and files, and the profile menu with its screens answered by the test.
#include <allegro.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>

#include "gui/ListScroll.h"
#include "gui/MessageDialogs.h"
#include "screens/FileSelector.h"
#include "screens/LevelSelectDialog.h"
#include "screens/MainMenu.h"
#include "screens/OptionsDialog.h"
#include "screens/PlayerEditor.h"
#include "screens/ProfileMenu.h"
#include "support/GuiFixture.h"

namespace {
// Finds the centre of a layout area as the midpoint of its edges, rounded down by integer
// division; for example, left 10 and right 29 give x 19.
Point Centre(ScreenId screen, int id) {
    const Rect r = AreaOf(screen, id).Area();
    return Point((r.Left() + r.Right()) / 2, (r.Top() + r.Bottom()) / 2);
}

// A list's scroll bars lie where the screen's picture draws their tracks and arrows.
void ExpectBarsOfThePicture(const HotArea& area, const gui::ControlEntry& entry) {
    // The area must hold a ListScroll. Because this ASSERT sits in a void helper, a failure
    // returns from the helper only, and the calling test goes on with its next area.
    auto* list = dynamic_cast<gui::ListScroll*>(entry.control);
    ASSERT_NE(list, nullptr);
    EXPECT_GT(area.bars, 0);
    // Layout is run before the parts are read, so their hit rectangles come from the control's
    // current area.
    list->Layout();
    // SplitListScroll derives the bar rectangles from the area and its bar count, the same way the
    // picture draws them.
    const ListScrollParts parts = SplitListScroll(area.Area(), area.bars);
    EXPECT_EQ(list->Part(gui::ListScroll::kHorizontal).hit, parts.horizontalBar);
    EXPECT_EQ(list->Part(gui::ListScroll::kVertical).hit, parts.verticalBar);
}

// A name longer than the editor takes, as a profile file may hold.
const std::string kLongName = "Albertina Wilhelmina Kensington-Smythe of the Old Sulphur Works";

// Clicks controls by their layout ids and checks profile files in a "profiles" folder relative to
// the working directory.
class MenuTest : public GuiTest {
  protected:
    // Turns a control id into the centre of its area and queues a click for update n. Tests call
    // this before Run, which then plays the click.
    void Click(int n, ScreenId screen, int id) {
        const Point p = Centre(screen, id);
        ClickAt(n, p.x, p.y);
    }
    // The name is used as a file name as it stands, so callers add the extension themselves, as in
    // "New Player.kvprf".
    bool Exists(const std::string& name) { return std::filesystem::exists("profiles/" + name); }
    // Saves a profile with only its name set; if the save fails, the ASSERT ends this helper only.
    void SaveAs(const std::string& name) {
        Profile p;
        p.name = name;
        ASSERT_TRUE(SaveProfile(p));
    }
};
}  // namespace

// Each area in a screen's layout table must match its dialog entry in control, hit rectangle and
// tooltip. Comparing the counts afterwards also catches a control the dialog places that the table
// leaves out, as long as the table's ids are distinct.
TEST_F(MenuTest, EveryMenuPlacesItsControlsOnTheLayoutTable) {
    struct Case {
        ScreenId screen;
        // A factory builds a fresh dialog for each case, held through the LayoutDialog base.
        std::function<std::unique_ptr<LayoutDialog>()> make;
    };
    const Case cases[] = {
        {ScreenId::MainMenu, [] { return std::make_unique<MainMenuDialog>(); }},
        {ScreenId::PlayerEditor,
         [] { return std::make_unique<PlayerEditorDialog>(EditorMode::Create); }},
        {ScreenId::NewPlayerInfo, [] { return std::make_unique<NewPlayerInfoDialog>(); }},
        {ScreenId::Options, [] { return std::make_unique<OptionsDialog>(); }},
        {ScreenId::ProfileMenu,
         [] { return std::make_unique<ProfileMenuDialog>(ProfileMenuMode::MainMenu); }},
        {ScreenId::ProfileMenuStartUp,
         [] { return std::make_unique<ProfileMenuDialog>(ProfileMenuMode::StartUp); }},
        {ScreenId::FileSelector,
         [] {
             return std::make_unique<FileSelector>("", std::vector<std::string>{".kvprf"}, "",
                                                   "Title", SelectorMode::Simple, SaveMode::Off);
         }},
    };
    for (const Case& c : cases) {
        // The trace names the screen in any failure inside this loop.
        SCOPED_TRACE(LayoutOf(c.screen).name);
        auto dialog = c.make();
        int placed = 0;
        for (const HotArea& a : LayoutOf(c.screen).areas) {
            // This guards EntryAt against an id past the dialog's entries; in the test body, a
            // failure ends the whole test.
            ASSERT_LT(a.id, dialog->EntryCount());
            const gui::ControlEntry& e = dialog->EntryAt(a.id);
            EXPECT_NE(e.control, nullptr) << a.id;
            EXPECT_EQ(e.hit, a.Area()) << a.id;
            EXPECT_EQ(e.tooltip, a.tooltip) << a.id;
            // Only list areas get the scroll bar check.
            if (a.kind == HotAreaKind::ListScroll) ExpectBarsOfThePicture(a, e);
            ++placed;
        }
        int controls = 0;
        // The bool adds as 0 or 1, counting the entries that have a control.
        for (int i = 0; i < dialog->EntryCount(); ++i)
            controls += dialog->EntryAt(i).control != nullptr;
        EXPECT_EQ(controls, placed);
    }
}

// Maps each main menu button id to its choice. The Player and Exit ids are crossed against the
// enum values, which the two checks after the loop pin down. Help and the unknown id 6 make no
// choice.
TEST(MainMenu, EachButtonMakesItsChoice) {
    const std::pair<int, std::optional<MainMenuChoice>> cases[] = {
        {kMainPlay, MainMenuChoice::Play},
        {kMainAdventureEditor, MainMenuChoice::AdventureEditor},
        {kMainTileSetEditor, MainMenuChoice::TileSetEditor},
        {kMainPlayer, MainMenuChoice::Player},  // id 3 gives 4
        {kMainExit, MainMenuChoice::Exit},      // id 4 gives 3
        {kMainCredits, MainMenuChoice::Credits},
        {kMainHelp, std::nullopt},
        {6, std::nullopt},
    };
    for (const auto& [id, choice] : cases) EXPECT_EQ(ChoiceOf(id), choice) << id;
    EXPECT_EQ(static_cast<int>(MainMenuChoice::Player), 4);
    EXPECT_EQ(static_cast<int>(MainMenuChoice::Exit), 3);
    EXPECT_EQ(Greeting("Anna"), "Welcome, Anna");
}

// Help is clicked at update 1 and Player at update 5. The menu must survive the help click to
// reach the second one, and help must be asked for once, with the key "mainmenu".
TEST_F(MenuTest, MainMenuHelpStaysAndThePlayerButtonCloses) {
    MainMenuDialog menu;
    Click(1, ScreenId::MainMenu, kMainHelp);
    Click(5, ScreenId::MainMenu, kMainPlayer);
    menu.Run();
    EXPECT_EQ(menu.Choice(), MainMenuChoice::Player);
    EXPECT_EQ(help.keys, std::vector<std::string>{"mainmenu"});
}

// Letters, digits and the marks _ ' - space + . ( ) are accepted. Characters reserved in file
// paths, other punctuation, NUL and the non-ASCII 0xE9 are refused.
TEST(PlayerEditor, NameTakesLettersDigitsAndAFewMarks) {
    for (int c : std::string("azAZ09_'- +.()")) EXPECT_TRUE(IsPlayerNameChar(c)) << char(c);
    for (int c : std::string("/\\:*?\"<>|\t~!@#$%^&=;,"))
        EXPECT_FALSE(IsPlayerNameChar(c)) << char(c);
    EXPECT_FALSE(IsPlayerNameChar(0));
    EXPECT_FALSE(IsPlayerNameChar(0xE9));
}

// The click gives the field focus. The slash typed between 'a' and 'b' is dropped by the character
// filter, so the field reads "ab". Cancel at update 11 closes the editor without accepting.
TEST_F(MenuTest, TypingASlashBetweenTwoLettersEntersTheLetters) {
    CurrentProfile.name = "";
    PlayerEditorDialog editor(EditorMode::Edit);
    Click(1, ScreenId::PlayerEditor, kEditorName);
    KeyAt(5, KEY_A, 'a');
    KeyAt(7, KEY_SLASH, '/');
    KeyAt(9, KEY_B, 'b');
    Click(11, ScreenId::PlayerEditor, kEditorCancel);
    editor.Run();
    EXPECT_EQ(editor.NameField().GetLine(0), "ab");
    EXPECT_FALSE(editor.Accepted());
}

// Create mode fills in "New Player". Accepting sets the current profile's name, but no file with
// that name appears.
TEST_F(MenuTest, AcceptingANewNameSetsItWithoutWritingAFile) {
    std::filesystem::create_directory("profiles");
    PlayerEditorDialog editor(EditorMode::Create);
    EXPECT_EQ(editor.NameField().GetLine(0), "New Player");
    Click(1, ScreenId::PlayerEditor, kEditorAccept);
    editor.Run();
    EXPECT_TRUE(editor.Accepted());
    EXPECT_EQ(CurrentProfile.name, "New Player");
    EXPECT_FALSE(Exists("New Player.kvprf"));
}

// Help keeps the editor open, so CloseAt at update 30 ends that run. The table still expects
// Accepted() to be true then, yet the name stays the default "Anonymous", because only a closing
// accept applies the name.
TEST_F(MenuTest, EditorButtonsAcceptCancelOrShowHelp) {
    std::filesystem::create_directory("profiles");
    const std::tuple<int, bool, bool> cases[] = {
        // id, closes, accepted
        {kEditorAccept, true, true},
        {kEditorCancel, true, false},
        {kEditorClose, true, false},
        {kEditorHelp, false, true},
    };
    for (const auto& [id, closes, accepted] : cases) {
        SCOPED_TRACE(id);
        NextRun();
        // Cleared per case, so the count below belongs to this case's button alone.
        help.keys.clear();
        // Resetting the profile stops a name accepted in an earlier case from carrying over.
        CurrentProfile = Profile();
        PlayerEditorDialog editor(EditorMode::Create);
        Click(1, ScreenId::PlayerEditor, id);
        CloseAt(30, editor);
        editor.Run();
        EXPECT_EQ(editor.Accepted(), accepted);
        EXPECT_EQ(CurrentProfile.name, accepted && closes ? "New Player" : "Anonymous");
        EXPECT_EQ(help.keys.size(), closes ? 0u : 1u);
    }
}

// A saved "New Player" makes the editor's default name taken. Accept then puts a message in front,
// its OK is clicked at update 10, and the editor stays open until CloseAt at 30, leaving the name
// untouched.
TEST_F(MenuTest, ATakenNameKeepsTheEditorOpen) {
    std::filesystem::create_directory("profiles");
    SaveAs("New Player");
    PlayerEditorDialog editor(EditorMode::Create);
    Click(1, ScreenId::PlayerEditor, kEditorAccept);  // a message comes up in front
    const Point ok = Centre(ScreenId::Message, gui::kMessageOk);
    ClickAt(10, ok.x, ok.y);
    CloseAt(30, editor);
    editor.Run();
    EXPECT_EQ(CurrentProfile.name, "Anonymous");
}

// CloseAt at update 40 is only a fallback. The bound of 20 waits lies below it, so the button
// itself must have closed the screen.
TEST_F(MenuTest, TheNewPlayerScreenClosesByEitherButton) {
    for (int id : {kInfoClose, kInfoStart}) {
        NextRun();
        NewPlayerInfoDialog info;
        Click(1, ScreenId::NewPlayerInfo, id);
        CloseAt(40, info);  // a test that fails ends anyway
        const int start = dev.retrace.waits;
        info.RunPlain();
        EXPECT_LT(dev.retrace.waits - start, 20) << id;
    }
}

// Each case saves its files, applies a typed name to a profile and checks the outcome, the
// profile's name and the files left. Other players' names are matched regardless of case ("anna"
// against "Anna"). An edit renames the file ("Anna" to "Bert" leaves only Bert), and a change of
// case alone renames it too. An empty name is Taken when a file of the current name exists, and
// otherwise Unchanged.
TEST_F(MenuTest, NamesNeverTakeAnotherPlayersFile) {
    struct Case {
        const char* what;
        std::vector<std::string> files;  // saved first
        std::string current;
        std::string typed;
        EditorMode mode;
        NameOutcome want;
        std::string wantName;
        std::vector<std::string> wantFiles;
    };
    const auto C = EditorMode::Create;
    const auto E = EditorMode::Edit;
    const Case cases[] = {
        {"new name", {}, "Anonymous", "Anna", C, NameOutcome::Applied, "Anna", {}},
        {"existing name", {"Anna"}, "Bert", "Anna", C, NameOutcome::Taken, "Bert", {"Anna"}},
        {"other case", {"Anna"}, "Bert", "anna", C, NameOutcome::Taken, "Bert", {"Anna"}},
        {"default twice",
         {"New Player"},
         "Bert",
         "New Player",
         C,
         NameOutcome::Taken,
         "Bert",
         {"New Player"}},
        {"empty keeps a saved name", {"Bert"}, "Bert", "", C, NameOutcome::Taken, "Bert", {"Bert"}},
        {"empty keeps a new name", {}, "Anonymous", "", C, NameOutcome::Unchanged, "Anonymous", {}},
        {"rename", {"Anna"}, "Anna", "Bert", E, NameOutcome::Applied, "Bert", {"Bert"}},
        {"rename onto another",
         {"Anna", "Bert"},
         "Anna",
         "Bert",
         E,
         NameOutcome::Taken,
         "Anna",
         {"Anna", "Bert"}},
        {"same name", {"Anna"}, "Anna", "Anna", E, NameOutcome::Applied, "Anna", {"Anna"}},
        {"new case", {"Anna"}, "Anna", "ANNA", E, NameOutcome::Applied, "ANNA", {"ANNA"}},
        {"rename empty", {"Anna"}, "Anna", "", E, NameOutcome::Unchanged, "Anna", {"Anna"}},
        {"rename a long name",
         {kLongName},
         kLongName,
         "Anna",
         E,
         NameOutcome::Applied,
         "Anna",
         {"Anna"}},
        {"a long name kept",
         {kLongName},
         kLongName,
         kLongName,
         E,
         NameOutcome::Applied,
         kLongName,
         {kLongName}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The folder is wiped for each case, so no file leaks into the next one.
        std::filesystem::remove_all("profiles");
        std::filesystem::create_directory("profiles");
        for (const auto& f : c.files) SaveAs(f);
        Profile p;
        p.name = c.current;
        EXPECT_EQ(ApplyPlayerName(p, c.typed, c.mode), c.want);
        EXPECT_EQ(p.name, c.wantName);
        std::vector<std::string> files;
        // Stems drop ".kvprf", and the sort makes the directory's listing order irrelevant.
        for (const auto& e : std::filesystem::directory_iterator("profiles"))
            files.push_back(e.path().stem().string());
        std::sort(files.begin(), files.end());
        EXPECT_EQ(files, c.wantFiles);
    }
}

// The field shows as much of a long name as a typed one may have. Left as it was, the name stays
// whole with its file; changed, the field's text is the new name.
TEST_F(MenuTest, ALongNameFromAFileIsKeptUnlessItsFieldIsChanged) {
    // The field shows `shown`, the long name cut to kPlayerNameMaxLength. The second case counts
    // on 'n' being the last letter shown, so retyping it brings the field back to `shown` and the
    // whole name is kept.
    struct Case {
        const char* what;
        std::vector<int> keys;
        std::string wantName;
    };
    const std::string shown = kLongName.substr(0, kPlayerNameMaxLength);
    const Case cases[] = {
        {"untouched", {}, kLongName},
        {"a letter taken off and typed again", {KEY_BACKSPACE, 'n'}, kLongName},
        {"a letter taken off", {KEY_BACKSPACE}, shown.substr(0, shown.size() - 1)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove_all("profiles");
        std::filesystem::create_directory("profiles");
        SaveAs(kLongName);
        CurrentProfile.name = kLongName;
        PlayerEditorDialog editor(EditorMode::Edit);
        gui::Edit& field = editor.NameField();
        EXPECT_EQ(field.GetLine(0), shown);
        // With the caret at the end of the shown text, a backspace takes off its last letter.
        field.SetCaret(Point(kPlayerNameMaxLength, 0));
        // Backspace is passed as its Allegro scancode in the high byte, and letters as plain
        // characters.
        for (int key : c.keys) field.Key(key == KEY_BACKSPACE ? KEY_BACKSPACE << 8 : key);
        NextRun();
        Click(1, ScreenId::PlayerEditor, kEditorAccept);
        editor.Run();
        EXPECT_TRUE(editor.Accepted());
        EXPECT_EQ(CurrentProfile.name, c.wantName);
        Profile loaded;
        EXPECT_TRUE(LoadProfile(loaded, c.wantName));
        // The long name's file remains only when that name was kept. When it was renamed,
        // LoadProfile above finds the new file.
        EXPECT_EQ(Exists(kLongName + kProfileExtension), c.wantName == kLongName);
    }
}

// A non-empty folder named "Bert.kvprf" stands in the way, so saving under "Bert" fails. The
// outcome is SaveFailed, but the profile still takes the new name, and Anna's file stays loadable.
TEST_F(MenuTest, ARenameThatFailsToSaveKeepsTheOldFile) {
    std::filesystem::create_directories("profiles/Bert.kvprf/in the way");
    SaveAs("Anna");
    Profile p;
    p.name = "Anna";
    EXPECT_EQ(ApplyPlayerName(p, "Bert", EditorMode::Edit), NameOutcome::SaveFailed);
    EXPECT_EQ(p.name, "Bert");  // the player goes on under the new name
    Profile loaded;
    EXPECT_TRUE(LoadProfile(loaded, "Anna"));
}

namespace {
// Replaces the profile menu's sub-screens and logs each call in order. An accepted create sets the
// name to "Newcomer", and ChooseProfile returns `chosen`, where empty stands for no choice.
class FakeScreens : public ProfileMenuScreens {
  public:
    bool EditPlayer(EditorMode mode) override {
        log.push_back(mode == EditorMode::Create ? "create" : "edit");
        if (accept && mode == EditorMode::Create) CurrentProfile.name = "Newcomer";
        return accept;
    }
    void NewPlayerInformation() override { log.push_back("info"); }
    std::string ChooseProfile() override {
        log.push_back("choose");
        return chosen;
    }
    void Message(const std::string& title, const std::string& text) override {
        log.push_back("message " + title + ": " + text);
    }
    void Options() override { log.push_back("options"); }

    bool accept = true;
    std::string chosen;
    std::vector<std::string> log;
};

// The log line expected when loading "Ghost", a name with no saved file.
const std::string kLoadFailed =
    "message Ghost: Profile failed to load.\nThe file might not be a player profile,\nor might "
    "have been damaged.";
}  // namespace

// Each case presses one start-up button against the fakes. Create and load close the menu with
// result 1 only when they succeed, leave closes it with result 0 and calls nothing, and a
// cancelled or failed step keeps it open with "Anonymous".
TEST_F(MenuTest, ProfileMenuButtonsAtStartUp) {
    struct Case {
        const char* what;
        int id;
        bool accept;
        std::string chosen;
        std::vector<std::string> wantLog;
        bool wantClosed;
        int wantResult;
        std::string wantName;
    };
    const Case cases[] = {
        {"create", kProfileCreate, true, "", {"create", "info"}, true, 1, "Newcomer"},
        {"create cancelled", kProfileCreate, false, "", {"create"}, false, 1, "Anonymous"},
        {"load", kProfileLoad, true, "Tess", {"choose"}, true, 1, "Tess"},
        {"load a long name", kProfileLoad, true, kLongName, {"choose"}, true, 1, kLongName},
        {"load cancelled", kProfileLoad, true, "", {"choose"}, false, 1, "Anonymous"},
        {"load fails", kProfileLoad, true, "Ghost", {"choose", kLoadFailed}, false, 1, "Anonymous"},
        {"leave", kProfileLeave, true, "", {}, true, 0, "Anonymous"},
    };
    // Tess and the long name are saved once and shared by every case.
    std::filesystem::create_directory("profiles");
    SaveAs("Tess");
    SaveAs(kLongName);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CurrentProfile = Profile();
        // A single adventure entry marks the old player, so an empty list shows that a new or
        // loaded player replaced it.
        CurrentProfile.adventures.resize(1);
        FakeScreens screens;
        screens.accept = c.accept;
        screens.chosen = c.chosen;
        ProfileMenuDialog menu(ProfileMenuMode::StartUp, &screens);
        menu.OnButton(c.id);
        EXPECT_EQ(screens.log, c.wantLog);
        EXPECT_EQ(menu.CloseRequested(), c.wantClosed);
        EXPECT_EQ(menu.Result(), c.wantResult);
        EXPECT_EQ(CurrentProfile.name, c.wantName);
        EXPECT_EQ(CurrentProfile.adventures.empty(),
                  c.wantName != "Anonymous");     // a new or loaded player
        EXPECT_FALSE(Exists("Anonymous.kvprf"));  // the start-up menu saves nothing
    }
}

// In main menu mode, loading another player first saves the current one (Anna's file appears) and
// updates the summary. Options and edit leave the menu open, and Back closes it with result 1.
TEST_F(MenuTest, ProfileMenuFromTheMainMenuSavesBeforeAnotherPlayerComes) {
    std::filesystem::create_directory("profiles");
    SaveAs("Tess");
    CurrentProfile.name = "Anna";
    FakeScreens screens;
    screens.chosen = "Tess";
    ProfileMenuDialog menu(ProfileMenuMode::MainMenu, &screens);
    menu.OnButton(kProfileLoad);
    EXPECT_TRUE(Exists("Anna.kvprf"));
    EXPECT_EQ(CurrentProfile.name, "Tess");
    EXPECT_EQ(menu.Summary().Items().Items()[0].text, "Name: Tess");
    menu.OnButton(kProfileOptions);
    menu.OnButton(kProfileEdit);
    EXPECT_EQ(screens.log, (std::vector<std::string>{"choose", "options", "edit"}));
    EXPECT_FALSE(menu.CloseRequested());
    menu.OnButton(kProfileBack);
    EXPECT_TRUE(menu.CloseRequested());
    EXPECT_EQ(menu.Result(), 1);
}

// A plain file named "profiles" blocks the folder, so saving Anna fails. The warning is logged
// before the create goes on, and the summary then shows the new player.
TEST_F(MenuTest, AProfileThatFailsToSaveIsToldAndTheActionGoesOn) {
    CurrentProfile.name = "Anna";
    std::ofstream("profiles") << "a file where the folder should be: the save fails";
    FakeScreens screens;
    ProfileMenuDialog menu(ProfileMenuMode::MainMenu, &screens);
    menu.OnButton(kProfileCreate);
    EXPECT_EQ(screens.log,
              (std::vector<std::string>{
                  "message Warning: The previous player profile\n(Anna)\nfailed to save.", "create",
                  "info"}));
    EXPECT_EQ(menu.Summary().Items().Items()[0].text, "Name: Newcomer");
    EXPECT_FALSE(menu.CloseRequested());
}

// Asked to end (Ctrl+C, a kill), a menu closes at its next update with the answer of its close
// button, not with the one it starts each run with (play, back, accepted) or the player gave it
// (a profile picked in the list).
TEST_F(MenuTest, AskedToEndEveryMenuClosesWithItsCloseButtonsAnswer) {
    // Each case runs one screen and returns its answer. An optional click comes at update 1,
    // before the request to end.
    struct Case {
        const char* what;
        std::function<int32_t()> run;  // runs the screen; its answer
        int32_t want;
        std::optional<Point> click = std::nullopt;  // clicked before the request
    };
    const Case cases[] = {
        {"main menu: exit",
         [] {
             MainMenuDialog menu;
             menu.Run();
             return int32_t(menu.Choice());
         },
         int32_t(MainMenuChoice::Exit)},
        {"level select: back to the menu", [] { return LevelSelectDialog().Run(); },
         LevelSelectDialog::kBackToMenu},
        {"start-up profile menu: leave the game",
         [] {
             ProfileMenuDialog menu(ProfileMenuMode::StartUp);
             menu.Run();
             return menu.Result();
         },
         0},
        {"player editor: not accepted",
         [] {
             PlayerEditorDialog editor(EditorMode::Create);
             editor.Run();
             return int32_t(editor.Accepted());
         },
         0},
        {"file selector: no name",
         [] {
             // The click at (100, 95) selects Tess's row, yet the request must still end the
             // selector with no name.
             FileSelector selector("profiles/", {".kvprf"}, "", "Title", SelectorMode::Simple,
                                   SaveMode::Off);
             selector.Run();
             return int32_t(selector.Result().size());
         },
         0, Point(100, 95)},  // Tess's row
        {"yes or no: no",
         [] {
             gui::YesNoDialog question(nullptr, nullptr);
             question.Run();
             return question.GetAnswer();
         },
         gui::YesNoDialog::kNo},
    };
    std::filesystem::create_directory("profiles");
    SaveAs("Tess");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        NextRun();
        // Reset per case, because the previous case left the request raised.
        dev.quit.requested = false;
        if (c.click) ClickAt(1, c.click->x, c.click->y);
        // The request is raised before update 6. At most 7 waits means the screen closed at its
        // next update.
        BeforeUpdate(6, [this] { dev.quit.requested = true; });
        const int start = dev.retrace.waits;
        EXPECT_EQ(c.run(), c.want);
        EXPECT_LE(dev.retrace.waits - start, 7);
        EXPECT_EQ(CurrentProfile.name, "Anonymous");
    }
}

// The request closes the screens in front first: a player editor opened by "New" from the main
// menu's profile menu closes unaccepted, so the player keeps their name and progress, and the
// profile menu closes after it.
TEST_F(MenuTest, AskedToEndAnEditorInFrontClosesWithoutTouchingThePlayer) {
    // Create opens the real player editor from the profile menu. At update 10, the test records
    // which screen is in front and asks to end; the editor closes unaccepted, then the menu
    // closes, within 14 waits, with Anna's name and her one adventure kept.
    std::filesystem::create_directory("profiles");
    CurrentProfile.name = "Anna";
    CurrentProfile.adventures.resize(1);
    ProfileMenuDialog menu(ProfileMenuMode::MainMenu);
    Click(1, ScreenId::ProfileMenu, kProfileCreate);
    std::string showing;
    BeforeUpdate(10, [&] {
        showing = gui::Screen::Showing() == &menu ? "profile menu" : "another screen";
        dev.quit.requested = true;
    });
    menu.Run();
    EXPECT_EQ(showing, "another screen");
    EXPECT_LE(dev.retrace.waits, 14);
    EXPECT_EQ(CurrentProfile.name, "Anna");
    EXPECT_EQ(CurrentProfile.adventures.size(), 1u);
}

TEST(ProfileSummary, ListsNameAndEveryAdventuresLevels) {
    Profile p;
    p.name = "Anna";
    EXPECT_EQ(ProfileSummaryLines(p),
              (std::vector<std::string>{"Name: Anna", "Adventure Access:", "  <none>"}));
    AdventureAccess a;
    a.adventureName = "Duzadazu";
    a.levelPasswords[1] = "GLOW";
    a.editCodes[2] = -5;
    p.adventures.push_back(a);
    const auto lines = ProfileSummaryLines(p);
    ASSERT_EQ(lines.size(), 15u);
    EXPECT_EQ(lines[2], "  Duzadazu");
    const std::vector<std::string> level1 = {"    Level 1:", "      No password",
                                             "      No edit code"};
    EXPECT_EQ(std::vector<std::string>(lines.begin() + 3, lines.begin() + 6), level1);
    EXPECT_EQ(lines[7], "      Password GLOW");
    EXPECT_EQ(lines[9], "    Level 3:");
    EXPECT_EQ(lines[11], "      Edit code -5");
    EXPECT_EQ(lines[14], "      No edit code");
}
