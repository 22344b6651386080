#pragma once

// Where everything sits on the screens outside play and on the play screen's panel. The data tool
// draws every button face, field frame, list frame and scroll-bar track of a screen picture from
// these tables, and the screens build their control entries from the same tables, so a picture and
// its hot areas cannot drift apart.

#include <span>

#include "base/Geometry.h"
#include "content/GraphicsEntries.h"
#include "graphics/GamePanelLayout.h"
#include "screens/HotAreaIds.h"

// Headings and greetings are centred on this column.
inline constexpr int kScreenCentreX = 320;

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
    int bars = 0;         // a list's or the map view's scroll bars: their thickness in pixels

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

// A bar of a menu's picture that shows the player's name within words of the menu's own: the
// line is centred on the screen's middle with the top of its letters at `textTop`. The data
// tool draws the bar; the menu draws the line in it, the name shortened should it not fit.
struct NameBar {
    ScreenId screen;
    int left, top, right, bottom;  // the bar as the picture draws it (inclusive corners)
    int textTop;
    const char* before;  // the words before and after the name
    const char* after;

    Rect Area() const { return Rect(left, top, right, bottom); }
};

// The profile menu's heading and the main menu's greeting.
std::span<const NameBar> NameBars();
const NameBar& NameBarOf(ScreenId screen);  // the bar of this screen; it must have one

// The three parts of a list with scroll bars, from its hit rectangle and the bars' thickness;
// each bar's arrows are squares as thick as the bar at its two ends.
struct ListScrollParts {
    Rect list, horizontalBar, verticalBar;
};
ListScrollParts SplitListScroll(const Rect& area, int barThickness);

// The map view and the two scroll bars of a level scroller, from its hit rectangle.
struct LevelScrollerParts {
    Rect view, horizontalBar, verticalBar;
};
LevelScrollerParts SplitLevelScroller(const Rect& area, int barHeight, int barWidth);
