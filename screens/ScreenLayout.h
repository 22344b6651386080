#pragma once

// Where everything sits on the screens outside play and on the play screen's panel. The data tool
// draws every button face, field frame, list frame and scroll-bar track of a screen picture from
// these tables, and the screens build their control entries from the same tables, so a picture and
// its hot areas cannot drift apart.

#include <span>

#include "base/Geometry.h"
#include "graphics/GamePanelLayout.h"
#include "screens/HotAreaIds.h"

// Entry numbers of the screen-graphics datafile ("kvdemo.dat"). An image entry is followed by its
// palette entry, except for the profile menu's pictures, whose palettes pair crosswise.
namespace GraphicsEntry {
inline constexpr int FontSmall = 2;      // pocket names, "Syntax" links
inline constexpr int FontMessage = 3;    // the play screen's message line
inline constexpr int Pointer = 4;        // 16x16 mouse pointer, palette 5
inline constexpr int FontObjective = 8;  // the play screen's objective
inline constexpr int FileSelector = 13;
inline constexpr int Overlay = 15;  // its top-left 16x16 pixels are the life icon; palette 16
inline constexpr int Help = 17;
inline constexpr int FontMono = 19;    // colour font, 21-pixel advance in 21x25 cells
inline constexpr int FontLarge = 20;   // colour font: titles and notices
inline constexpr int FontNormal = 21;  // body text and tooltips
inline constexpr int LevelSelect = 22;
inline constexpr int LightningFirst = 24;  // four 640x480 frames: 24, 26, 28, 30
inline constexpr int LightningFrames = 4;
inline constexpr int MainMenu = 32;
inline constexpr int Map = 34;
inline constexpr int Message = 36;
inline constexpr int AdventureBadge = 38;  // 90x25; its left 25x25 is the file list's icon
inline constexpr int Options = 40;
inline constexpr int FileQuestion = 42;
inline constexpr int PlayerEditor = 44;
inline constexpr int GamePanel = 46;
inline constexpr int NewPlayerInfo = 48;
inline constexpr int ProfileMenu = 50;  // palette 53
inline constexpr int ProfileMenuPalette = 53;
inline constexpr int ProfileMenuStartUp = 51;  // palette 52
inline constexpr int ProfileMenuStartUpPalette = 52;
inline constexpr int Count = 54;
}  // namespace GraphicsEntry

enum class HotAreaKind {
    Button,         // a face with a label
    CloseButton,    // the top-right close button
    HelpButton,     // the help button under it
    BackButton,     // the help screen's back button, in the help button's place
    CheckBox,       // the box itself; its label sits to the right
    Slider,         // a horizontal track; the game draws the thumb
    Edit,           // a sunken text field
    ListScroll,     // a list with its two scroll bars (see ListScrollParts)
    LevelScroller,  // the map view with its two scroll bars (see LevelScrollerParts)
};

// One hot area of a screen: the control entry with this id covers the rectangle (inclusive
// corners).
struct HotArea {
    int id;
    HotAreaKind kind;
    int left, top, right, bottom;
    const char* tooltip;  // the entry's tooltip; "" when it has none or the screen words it itself
    const char* face;     // the words on the face in the picture ("" for none)

    Rect Area() const { return Rect(left, top, right, bottom); }
};

enum class ScreenId {
    Message,
    FileQuestion,
    FileSelector,
    Help,
    LevelSelect,
    MainMenu,
    Map,
    Options,
    PlayerEditor,
    NewPlayerInfo,
    ProfileMenu,
    ProfileMenuStartUp,
    GamePanel,
};
inline constexpr int ScreenCount = 13;

struct ScreenLayout {
    ScreenId screen;
    const char* name;
    int imageEntry;
    int paletteEntry;
    std::span<const HotArea> areas;  // in entry-id order
};

const ScreenLayout& LayoutOf(ScreenId screen);
const HotArea& AreaOf(ScreenId screen, int id);  // the area with this entry id; it must exist

// The three parts of a list with scroll bars, from its hit rectangle.
struct ListScrollParts {
    Rect list, horizontalBar, verticalBar;
};
ListScrollParts SplitListScroll(const Rect& area);

// The map view and the two scroll bars of a level scroller, from its hit rectangle.
struct LevelScrollerParts {
    Rect view, horizontalBar, verticalBar;
};
LevelScrollerParts SplitLevelScroller(const Rect& area, int barHeight, int barWidth);
