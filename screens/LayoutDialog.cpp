/*
 * Builds the menu screens' common base: a full-screen dialog whose picture and palette come from
 * the screen's entry in the layout table, and whose pointer and tooltip font come from the
 * graphics file. Controls are placed by table id, with empty entries filling any gap, so an
 * entry's position always equals its id. Headings and name bars are drawn in the large font
 * through the grey palette. Another screen run in front gets this one's graphics released before
 * it runs and restored after it returns.
 */
#include "screens/LayoutDialog.h"

#include <allegro.h>

#include <cstdlib>

#include "gui/HelpHook.h"
#include "gui/MessageDialogs.h"
#include "gui/Picture.h"
#include "screens/NameBars.h"
#include "system/DialogPatterns.h"

LayoutDialog::LayoutDialog(ScreenId screen, std::string helpKey)
    : gui::Dialog(gui::GraphicsBitmap(LayoutOf(screen).imageEntry),
                  gui::GraphicsPalette(LayoutOf(screen).paletteEntry),
                  gui::GraphicsBitmap(GraphicsEntry::Pointer),
                  gui::GraphicsPalette(GraphicsEntry::Pointer + 1), {}, gui::FullScreen(),
                  std::move(helpKey)),
      screen_(screen) {
    // The normal font replaces the dialog's font only when the graphics provide it.
    if (FONT* tooltips = gui::GraphicsFont(GraphicsEntry::FontNormal)) font = tooltips;
}

void LayoutDialog::RunInFront(const std::function<void()>& screen) {
    ReleaseGraphics();
    screen();
    RestoreGraphics();
}

void LayoutDialog::HelpInFront() {
    RunInFront(gui::ShowHelpPage);
}

void LayoutDialog::Place(gui::Control& control, int id) {
    Place(control, id, AreaOf(screen_, id).tooltip);
}

void LayoutDialog::Place(gui::Control& control, int id, const std::string& tooltip) {
    // Entries are stored by position. An id below the count would land on a slot already taken, so
    // it aborts. With entries 0 and 1 placed, id 3 adds an empty placeholder at 2 and then the
    // control at 3.
    if (EntryCount() > id) std::abort();  // a screen placing its entries out of order
    while (EntryCount() < id) AddEntry(gui::ControlEntry());
    AddEntry(gui::ControlEntry(&control, id, AreaOf(screen_, id).Area(), tooltip));
}

void LayoutDialog::PlaceList(gui::ListScroll& list, int id) {
    PlaceList(list, id, AreaOf(screen_, id).tooltip);
}

void LayoutDialog::PlaceList(gui::ListScroll& list, int id, const std::string& tooltip) {
    Place(list, id, tooltip);
    // The same table value sets both bars' thickness.
    const int bars = AreaOf(screen_, id).bars;
    list.SetBarThickness(bars, bars);
}

std::vector<std::unique_ptr<gui::Button>> LayoutDialog::PlaceButtons(
    gui::ButtonListener& listener, std::initializer_list<int> ids) {
    std::vector<std::unique_ptr<gui::Button>> buttons;
    for (int id : ids) {
        // Each entry is given the address of a button that the returned vector owns.
        buttons.push_back(std::make_unique<gui::Button>(this, &listener));
        Place(*buttons.back(), id);
    }
    return buttons;
}

void LayoutDialog::DrawHeading(BITMAP* page, const std::string& text, int top) {
    // Colour fonts take their shades from the current palette: greys here.
    set_palette_range(GreyPalette, 0, PAL_SIZE - 1, FALSE);
    // A colour of -1 makes Allegro draw a colour font in its own colours, and a background of -1
    // leaves the page unpainted behind the text.
    textout_centre_ex(page, HeadingFont(), text.c_str(), kScreenCentreX, top, -1, -1);
}

void LayoutDialog::DrawNameBar(BITMAP* page, const std::string& name) const {
    const NameBar& bar = NameBarOf(screen_);
    // The name is fitted to the bar's width before it is drawn at the bar's own text top.
    DrawHeading(page, FittedNameLine(bar, name, HeadingFont()), bar.textTop);
}
