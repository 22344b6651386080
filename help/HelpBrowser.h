#pragma once

// Moving between help pages: the page shown, a page waiting to be shown at the next update, the
// page tree and the history of pages to go back to. The history lasts for the whole run of the
// game: every help screen adds the page it leaves (and, when it closes, the page it showed) and
// Back takes the last one off. The browser decides; a view shows the rows of the page list and
// lays out the pages it is told to.

#include <cstdint>
#include <string>
#include <vector>

#include "help/PageTree.h"

namespace help {

// The pages to go back to, most recent last; for the whole run of the game.
extern std::vector<int32_t> HelpHistory;
// Empties the history (tests).
void ResetHelpHistory();

// A page reached by Back carries this bit while it waits.
inline constexpr int32_t kFromHistoryBit = 1 << 29;
inline constexpr int32_t kNoPage = -1;

class BrowserView {
  public:
    virtual ~BrowserView() = default;
    // The page list's rows, with `selected` chosen quietly.
    virtual void SetRows(const std::vector<std::string>& rows, int selected) = 0;
    // The list scrolled so that `row` shows.
    virtual void ScrollTo(int row) = 0;
    // Lays out `page`, which is now the page shown.
    virtual void ShowLaidOut(int page) = 0;
    virtual void EnableBack(bool enabled) = 0;
    // Plays sound `n` at the profile's effects volume, whether effects are on or not.
    virtual void PlaySound(int n) = 0;
};

class HelpBrowser {
  public:
    explicit HelpBrowser(BrowserView& view);

    // Shows the page of `key` first (page 0 when no page has it); the first page enters no
    // history.
    void Open(const std::string& key);
    // The screen closes: the page shown is the one Back returns to in the next help screen.
    void Close();

    // A row of the page list was clicked (-1: none).
    void RowSelected(int row);
    void Back();
    // A link of the page was released: a page waits for the next update, a sound plays now.
    void Link(int32_t target);
    // Every update: a waiting page is shown.
    void Poll();

    // Lists `page` (opening its way down) and selects it; the page view shows it too, or keeps
    // what it shows (when a click only opened or closed a branch of the list).
    enum class PageView { Keep, Show };
    void ShowPage(int page, PageView view);

    int Current() const { return current_; }
    int32_t Pending() const { return pending_; }
    const PageTree& Tree() const { return tree_; }
    const std::vector<PageRow>& Rows() const { return rows_; }

  private:
    BrowserView& view_;
    PageTree tree_;
    std::vector<PageRow> rows_;
    int current_ = kNoPage;
    int32_t pending_ = kNoPage;
};

}  // namespace help
