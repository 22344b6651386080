/*
 * Holds one constant table of hot areas per screen, naming each control entry's id, kind,
 * inclusive rectangle, tooltip and face text, plus the two name bars. kLayouts gathers the tables,
 * and LayoutOf indexes it by the ScreenId value, so its rows must follow the enum's order. AreaOf
 * and NameBarOf search linearly and abort when asked for something a screen lacks. The split
 * functions carve a list or map rectangle into an inner area inset by 4 pixels and two scroll bars
 * along its bottom and right edges.
 */
#include "screens/ScreenLayout.h"

#include <cstdlib>

#include "gui/MessageDialogs.h"
#include "help/HelpDialog.h"

namespace {
using K = HotAreaKind;

// The close and help buttons in the top-right corner of every screen.
constexpr HotArea Close(int id, const char* tooltip) {
    // With inclusive corners this is a 32 by 32 square at the top-right of a 640-pixel-wide
    // screen; HelpAt puts a square of the same size just below it, at rows 32 to 63.
    return {id, K::CloseButton, 608, 0, 639, 31, tooltip, ""};
}
constexpr HotArea HelpAt(int id, const char* tooltip = "Help") {
    return {id, K::HelpButton, 608, 32, 639, 63, tooltip, ""};
}

// The OK button spans 128 by 48 pixels; the corner button gets its own id but the same "OK"
// tooltip.
constexpr HotArea kMessage[] = {
    {gui::kMessageOk, K::Button, 256, 352, 383, 399, "OK", "OK"},
    Close(gui::kMessageCornerOk, "OK"),
    HelpAt(gui::kMessageHelp),
};

// The two answer buttons are the same 128-pixel width, 48 pixels apart, and the corner close
// answers No.
constexpr HotArea kFileQuestion[] = {
    {gui::kYesNoYes, K::Button, 160, 352, 287, 383, "Yes", "Yes"},
    {gui::kYesNoNo, K::Button, 336, 352, 463, 383, "No", "No"},
    Close(gui::kYesNoClose, "Close (implies No)"),
    HelpAt(gui::kYesNoHelp),
};

// Tooltips of the list and the name field are the simple mode's; the smart mode words its own.
constexpr HotArea kFileSelector[] = {
    Close(kSelectorClose, "Close button"),
    HelpAt(kSelectorHelp),
    {kSelectorList, K::ListScroll, 16, 80, 623, 351, "List of files", "", 32},
    {kSelectorOk, K::Button, 384, 432, 495, 479, "OK", "OK"},
    {kSelectorCancel, K::Button, 512, 432, 623, 479, "Cancel", "Cancel"},
    {kSelectorName, K::Edit, 166, 374, 611, 406, "Selected filename", "Name"},
};

// The back button takes exactly the help button's square, since the help screen has no help
// button.
constexpr HotArea kHelp[] = {
    Close(help::kHelpClose, "Close button"),
    {help::kHelpBack, K::BackButton, 608, 32, 639, 63, "Go back to page you last viewed", ""},
    {help::kHelpPageList, K::ListScroll, 16, 32, 207, 463,
     "List of help pages.\nClick on a page title to\nread the page.", "", help::kPageListBars},
};

// The tooltips of the adventure, saved game and Try buttons are the game's own wording.
constexpr HotArea kLevelSelect[] = {
    {kLevelButton1, K::Button, 62, 158, 369, 193, "Play level 1", ""},
    {kLevelButton1 + 1, K::Button, 286, 206, 593, 241, "Play level 2", ""},
    {kLevelButton1 + 2, K::Button, 14, 270, 321, 305, "Play level 3", ""},
    {kLevelButton4, K::Button, 318, 350, 625, 385, "Play level 4", ""},
    {kLevelAdventure, K::Button, 480, 80, 623, 111, "Load another adventure", "Adventure"},
    {kLevelSavedGame, K::Button, 32, 80, 175, 111, "Load a saved game position", "Saved Game"},
    Close(kLevelClose, "Close and return to menu"),
    HelpAt(kLevelHelp),
    {kLevelPassword, K::Edit, 376, 440, 551, 455, "Enter a level password here, if you have one",
     ""},
    {kLevelTry, K::Button, 560, 432, 623, 463, "Try the level password", "Try"},
};

// Both editor buttons are placed with faces, but their tooltips say they are not part of this
// game.
constexpr HotArea kMainMenu[] = {
    {kMainPlay, K::Button, 80, 208, 255, 255, "Play game", "Play"},
    {kMainAdventureEditor, K::Button, 80, 352, 255, 399, "Adventure Editor:\nnot part of this game",
     "Adventure Editor"},
    {kMainTileSetEditor, K::Button, 384, 352, 559, 399, "Tile Set Editor:\nnot part of this game",
     "Tile Set Editor"},
    {kMainPlayer, K::Button, 384, 208, 559, 255,
     "Change player name and options,\nor create/load a new player\nprofile", "Player"},
    Close(kMainExit, "Exit game"),
    {kMainCredits, K::Button, 496, 440, 623, 471, "View game credits", "Credits"},
    HelpAt(kMainHelp),
};

// The map view's scroll bars are 32 pixels thick, and both Back and the corner button return to
// the game.
constexpr HotArea kMap[] = {
    {kMapScroller, K::LevelScroller, 32, 64, 607, 399, "Areas of the map you have uncovered", "",
     32},
    {kMapBack, K::Button, 224, 416, 415, 463, "Return to the game", "Back to Work"},
    Close(kMapClose, "Return to the game"),
    HelpAt(kMapHelp),
};

// Check boxes are 32-pixel squares, and the sliders are 208 pixels wide, spanning columns 272 to
// 479. The driver list uses thinner 16-pixel bars.
constexpr HotArea kOptions[] = {
    Close(kOptionsClose, "Close and return"),
    HelpAt(kOptionsHelp),
    {kOptionsMusic, K::CheckBox, 32, 128, 63, 159,
     "If this button is pressed, the\ngame will play background music", "Music"},
    {kOptionsMusicVolume, K::Slider, 272, 128, 479, 159, "Music volume", "Volume"},
    {kOptionsEffects, K::CheckBox, 32, 176, 63, 207,
     "If this button is pressed, the\ngame will play spot sound effects", "Sound effects"},
    {kOptionsEffectsVolume, K::Slider, 272, 176, 479, 207, "Spot effect volume", "Volume"},
    {kOptionsFootsteps, K::CheckBox, 32, 224, 63, 255,
     "If this button is pressed, the\ngame will play footstep sound effects", "Footsteps"},
    {kOptionsFootstepsVolume, K::Slider, 272, 224, 479, 255, "Footstep volume", "Volume"},
    {kOptionsObjectNames, K::CheckBox, 32, 272, 63, 303,
     "If this button is pressed, the\ngame will show the names of\nobjects under their "
     "inventory\npositions.",
     "Object names"},
    {kOptionsDrivers, K::ListScroll, 32, 336, 271, 447, "List of available\naudio drivers",
     "Sound driver", 16},
};

// There is no entry 1 on this screen; the table stays in the screen's entry order.
constexpr HotArea kPlayerEditor[] = {
    {kEditorName, K::Edit, 168, 199, 583, 232, "Enter your name here", "Name"},
    {kEditorAccept, K::Button, 144, 416, 303, 463, "Accept changes and close", "Accept"},
    {kEditorCancel, K::Button, 336, 416, 495, 463, "Ignore changes and close", "Cancel"},
    Close(kEditorClose, "Close and cancel"),
    HelpAt(kEditorHelp),
};

// Both entries carry the same tooltip, since both just close the screen.
constexpr HotArea kNewPlayerInfo[] = {
    Close(kInfoClose, "Close this screen and\nreturn to the menu"),
    {kInfoStart, K::Button, 192, 400, 447, 447, "Close this screen and\nreturn to the menu",
     "Start"},
};

// The first four ids match the start-up table's, so the start-up menu's four-button PlaceButtons
// call fits either screen. The summary list spans columns 16 to 463 and rows 304 to 463, with
// 32-pixel bars.
constexpr HotArea kProfileMenu[] = {
    {kProfileCreate, K::Button, 16, 176, 143, 239, "Create a new player profile", "New"},
    {kProfileLoad, K::Button, 176, 176, 303, 239, "Load an existing player profile", "Load"},
    Close(kProfileLeave, "Close and return"),
    HelpAt(kProfileHelp),
    {kProfileEdit, K::Button, 336, 176, 463, 239, "Edit the current player profile", "Edit"},
    {kProfileOptions, K::Button, 496, 176, 623, 239, "Change the game options", "Options"},
    {kProfileBack, K::Button, 496, 400, 623, 463, "Close and return to menu", "Menu"},
    {kProfileSummary, K::ListScroll, 16, 304, 463, 463, "Details of the current player profile", "",
     32},
};

// Same ids as the main-menu table, with wider buttons and longer faces.
constexpr HotArea kProfileMenuStartUp[] = {
    {kProfileCreate, K::Button, 32, 288, 287, 335, "Create a new player profile", "New Player"},
    {kProfileLoad, K::Button, 352, 288, 607, 335, "Load an existing player profile", "Load Player"},
    Close(kProfileLeave, "Close and Exit Game"),
    HelpAt(kProfileHelp),
};

// Both bars are centred near column 320: (60 + 579) / 2 and (100 + 539) / 2 are both 319.5. The
// name goes between the before and after words, as in Editing Player "name". A screen not listed
// here aborts in NameBarOf.
constexpr NameBar kNameBars[] = {
    {ScreenId::ProfileMenu, 60, 28, 579, 68, 36, "Editing Player \"", "\""},
    {ScreenId::MainMenu, 100, 96, 539, 130, 98, "Welcome, ", ""},
};

// Thirteen rows in ScreenId order, matching ScreenCount, since LayoutOf indexes by position. The
// palette is the entry after the image except on the two profile menus, which name their own. The
// game panel lists no hot areas.
const ScreenLayout kLayouts[] = {
    {ScreenId::Message, "message", GraphicsEntry::Message, GraphicsEntry::Message + 1, kMessage},
    {ScreenId::FileQuestion, "file question", GraphicsEntry::FileQuestion,
     GraphicsEntry::FileQuestion + 1, kFileQuestion},
    {ScreenId::FileSelector, "file selector", GraphicsEntry::FileSelector,
     GraphicsEntry::FileSelector + 1, kFileSelector},
    {ScreenId::Help, "help", GraphicsEntry::Help, GraphicsEntry::Help + 1, kHelp},
    {ScreenId::LevelSelect, "level select", GraphicsEntry::LevelSelect,
     GraphicsEntry::LevelSelect + 1, kLevelSelect},
    {ScreenId::MainMenu, "main menu", GraphicsEntry::MainMenu, GraphicsEntry::MainMenu + 1,
     kMainMenu},
    {ScreenId::Map, "map", GraphicsEntry::Map, GraphicsEntry::Map + 1, kMap},
    {ScreenId::Options, "options", GraphicsEntry::Options, GraphicsEntry::Options + 1, kOptions},
    {ScreenId::PlayerEditor, "player editor", GraphicsEntry::PlayerEditor,
     GraphicsEntry::PlayerEditor + 1, kPlayerEditor},
    {ScreenId::NewPlayerInfo, "new player", GraphicsEntry::NewPlayerInfo,
     GraphicsEntry::NewPlayerInfo + 1, kNewPlayerInfo},
    {ScreenId::ProfileMenu, "profile menu", GraphicsEntry::ProfileMenu,
     GraphicsEntry::ProfileMenuPalette, kProfileMenu},
    {ScreenId::ProfileMenuStartUp, "profile menu (start-up)", GraphicsEntry::ProfileMenuStartUp,
     GraphicsEntry::ProfileMenuStartUpPalette, kProfileMenuStartUp},
    {ScreenId::GamePanel, "game panel", GraphicsEntry::GamePanel, GraphicsEntry::GamePanel + 1, {}},
};
}  // namespace

const ScreenLayout& LayoutOf(ScreenId screen) {
    // No range check: the argument must be one of the enum's values, which map to indexes 0 to 12.
    return kLayouts[static_cast<int>(screen)];
}

const HotArea& AreaOf(ScreenId screen, int id) {
    // Returns the first area with a matching id, searching in table order.
    for (const HotArea& a : LayoutOf(screen).areas) {
        if (a.id == id) return a;
    }
    std::abort();  // a caller asked for an entry its screen does not have
}

std::span<const NameBar> NameBars() {
    // A view of both bars, in table order.
    return kNameBars;
}

const NameBar& NameBarOf(ScreenId screen) {
    for (const NameBar& bar : kNameBars) {
        if (bar.screen == screen) return bar;
    }
    std::abort();  // a screen without a name bar drawing one
}

ListScrollParts SplitListScroll(const Rect& r, int bar) {
    // Worked example: the summary list (16,304)-(463,463) with bar 32 gives list
    // (20,308)-(427,427), horizontal bar (16,431)-(431,463) and vertical bar (431,304)-(463,431).
    // The square at the bottom-right, beyond row 431 and column 431, belongs to neither bar.
    return {Rect(r.Left() + 4, r.Top() + 4, r.Right() - bar - 4, r.Bottom() - bar - 4),
            Rect(r.Left(), r.Bottom() - bar, r.Right() - bar, r.Bottom()),
            Rect(r.Right() - bar, r.Top(), r.Right(), r.Bottom() - bar)};
}

LevelScrollerParts SplitLevelScroller(const Rect& r, int barHeight, int barWidth) {
    // Works as SplitListScroll does, but takes separate thicknesses for the bottom bar's height
    // and the right bar's width.
    return {Rect(r.Left() + 4, r.Top() + 4, r.Right() - barWidth - 4, r.Bottom() - barHeight - 4),
            Rect(r.Left(), r.Bottom() - barHeight, r.Right() - barWidth, r.Bottom()),
            Rect(r.Right() - barWidth, r.Top(), r.Right(), r.Bottom() - barHeight)};
}
