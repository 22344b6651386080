#pragma once

// The help screen: the page tree in a list on the left, the laid-out page on the right with its
// title above it, a close button and a Back button. It opens at the page of the key it is given
// (page 0 for a key no page has), follows links and list clicks at the next update, plays sound
// links at once, and leaves the page it showed in the history for the next help screen. F1 is
// ignored here: help does not open inside help.

#include <memory>
#include <string>
#include <vector>

#include "content/GraphicsEntries.h"
#include "gui/Button.h"
#include "gui/Dialog.h"
#include "gui/ListScroll.h"
#include "help/DatafileResources.h"
#include "help/HelpBrowser.h"
#include "help/PageLayout.h"

struct DATAFILE;

namespace help {

enum HelpEntryId { kHelpClose = 0, kHelpBack = 1, kHelpPageList = 2, kFirstLink = 3 };
// The thickness of the page list's scroll bars, which the screen's picture draws too.
inline constexpr int kPageListBars = 32;

// The page list sets its titles in the small condensed font of the screen graphics, so that every
// title reads whole at every depth of the tree. Its cell is narrower than any title's glyphs on
// average, so no row is cut short by its count of characters; its height leaves a pixel between
// rows.
inline constexpr int kPageListFont = GraphicsEntry::FontSmall;
inline constexpr int kPageListCellWidth = 4;
inline constexpr int kPageListCellHeight = 13;

class HelpDialog : public gui::Dialog,
                   public gui::ButtonListener,
                   public gui::ListScrollListener,
                   private BrowserView {
  public:
    // `helpData` is the loaded help.dat (pictures and page texts); it stays the caller's.
    HelpDialog(const std::string& key, const DATAFILE* helpData);
    ~HelpDialog() override;

    int32_t Run() override { return RunPlain(); }
    void Paint(BITMAP* page) override;
    void Poll() override;
    void ShowHelp() override {}  // no help inside help
    void ReleaseGraphics() override;
    void RestoreGraphics() override;

    void Released(gui::Dialog&, gui::ControlEntry& e) override;
    void Selected(gui::Dialog&, gui::ControlEntry& e, int32_t row) override;

    const HelpBrowser& Browser() const { return browser_; }
    const LaidOutPage& Page() const { return page_; }
    int LinkCount() const { return static_cast<int>(links_.size()); }
    gui::ListScroll& PageList() { return pageList_; }

  private:
    // BrowserView
    void SetRows(const std::vector<std::string>& rows, int selected) override;
    void ScrollTo(int row) override;
    void ShowLaidOut(int page) override;
    void EnableBack(bool enabled) override;
    void PlaySound(int n) override;

    void RemoveLinks();

    const DATAFILE* helpData_;
    DatafileResources resources_;
    gui::Button close_{this, this};
    gui::Button back_{this, this};
    gui::ListScroll pageList_{this, this};
    std::vector<std::unique_ptr<gui::Button>> links_;
    LaidOutPage page_;
    HelpBrowser browser_{*this};
};

}  // namespace help
