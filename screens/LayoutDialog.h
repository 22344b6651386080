#pragma once

// The base of the menu screens: a full-screen dialog on its picture from the screen layout
// table, with the game's pointer and tooltip font, whose controls are placed at the table's hot
// areas under the table's ids and tooltips. It also draws the large centred headings and runs
// the screens in front of it (help, sub-menus) with its own graphics given up meanwhile.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "gui/Button.h"
#include "gui/Dialog.h"
#include "gui/ListScroll.h"
#include "screens/ScreenLayout.h"

class LayoutDialog : public gui::Dialog {
  public:
    LayoutDialog(ScreenId screen, std::string helpKey);

    // Runs `screen` in front of this one: the graphics go before and come back after.
    void RunInFront(const std::function<void()>& screen);
    // The help page of the running key, in front of this screen.
    void HelpInFront();
    // A handler asked the screen to close.
    bool CloseRequested() const { return closeRequested_; }

  protected:
    // Places `control` on the entry `id` of the screen's table, with the table's tooltip or
    // `tooltip`. Ids come in table order; ids the table leaves out stay empty placeholders.
    void Place(gui::Control& control, int id);
    void Place(gui::Control& control, int id, const std::string& tooltip);
    // The same for a list, whose scroll bars take the table's thickness, as the picture draws them.
    void PlaceList(gui::ListScroll& list, int id);
    void PlaceList(gui::ListScroll& list, int id, const std::string& tooltip);
    // Buttons reporting to `listener` on the entries `ids`, in that order.
    std::vector<std::unique_ptr<gui::Button>> PlaceButtons(gui::ButtonListener& listener,
                                                           std::initializer_list<int> ids);
    // `text` centred on the screen's middle with its top at `top`, in the large font's own
    // colours through the grey palette.
    static void DrawHeading(BITMAP* page, const std::string& text, int top);
    // The line of the screen's name bar with `name` in it, as a heading; a name too long for the
    // bar is shortened.
    void DrawNameBar(BITMAP* page, const std::string& name) const;

    ScreenId screen_;
};
