// The page shown, the page waiting, the tree and the history.
#include "help/HelpBrowser.h"

#include "help/HelpElements.h"
#include "help/HelpPages.h"

namespace help {

std::vector<int32_t> HelpHistory;

void ResetHelpHistory() {
    HelpHistory.clear();
}

HelpBrowser::HelpBrowser(BrowserView& view) : view_(view) {}

void HelpBrowser::Open(const std::string& key) {
    // Nothing is pending and no page is current yet, so the selection this triggers adds nothing
    // to the history.
    ShowPage(FirstPageFor(key), PageView::Show);
    pending_ = kNoPage;
    view_.EnableBack(!HelpHistory.empty());
}

void HelpBrowser::Close() {
    // The page left on close goes last in the history, so Back in the next help screen returns to
    // it.
    if (current_ != kNoPage) HelpHistory.push_back(current_);
}

void HelpBrowser::ShowPage(int page, PageView view) {
    tree_.Reveal(page);
    rows_ = tree_.Rows();
    std::vector<std::string> texts;
    int selected = -1;
    for (size_t i = 0; i < rows_.size(); ++i) {
        texts.push_back(rows_[i].text);
        if (rows_[i].page == page) selected = static_cast<int>(i);
    }
    view_.SetRows(texts, selected);
    if (view == PageView::Show) RowSelected(selected);
}

void HelpBrowser::RowSelected(int row) {
    if (row < 0 || row >= static_cast<int>(rows_.size())) return;
    const int page = rows_[row].page;
    // Selecting the page already shown toggles its branch instead: '-' collapses it, ' ' does
    // nothing, and any other marker expands it.
    if (page == current_) {
        const char marker = tree_.Marker(page);
        if (marker == ' ') return;
        if (marker == '-')
            tree_.Collapse(page);
        else
            tree_.Expand(page);
        ShowPage(page, PageView::Keep);
        return;
    }
    // A click in the list leaves the page shown behind; the first page leaves none.
    if (pending_ == kNoPage && current_ != kNoPage) HelpHistory.push_back(current_);
    view_.ScrollTo(row);
    current_ = page;
    view_.ShowLaidOut(page);
}

void HelpBrowser::Back() {
    if (HelpHistory.empty()) return;
    // The bit tells Poll to show this page without pushing the page it leaves. Otherwise Back
    // would add to the history the page it is moving away from.
    pending_ = HelpHistory.back() | kFromHistoryBit;
    HelpHistory.pop_back();
}

void HelpBrowser::Link(int32_t target) {
    // A sound link's target, with its bit masked off, is the sound number. Any other target waits
    // as the next page.
    if (target & kSoundLinkBit)
        view_.PlaySound(target & ~kSoundLinkBit);
    else
        pending_ = target;
}

void HelpBrowser::Poll() {
    if (pending_ != kNoPage) {
        // The flag is masked off before showing, so it never reaches the tree or the view.
        if (!(pending_ & kFromHistoryBit) && current_ != kNoPage) HelpHistory.push_back(current_);
        ShowPage(pending_ & ~kFromHistoryBit, PageView::Show);
        pending_ = kNoPage;
    }
    view_.EnableBack(!HelpHistory.empty());
}

}  // namespace help
