#pragma once

// The page tree of the help screen's page list: which pages are listed, opening and closing
// branches, opening the way down to a page, and the rows the list shows. A row is one character
// whose code is the page's depth + 1 (the list indents by it), a marker ('+' for a closed
// branch, '-' for an open one, ' ' for a page without children) and the title.

#include <string>
#include <vector>

namespace help {

struct PageRow {
    int page;
    std::string text;
};

class PageTree {
  public:
    // Only the root pages listed.
    PageTree();

    bool Shown(int page) const { return shown_[page] != 0; }
    // Lists the direct children of `page` (deeper pages keep their state).
    void Expand(int page);
    // Unlists every descendant of `page`.
    void Collapse(int page);
    // Opens the branches on the way down to `page`, outermost first, so that it is listed.
    void Reveal(int page);

    // The listed pages in table order.
    std::vector<PageRow> Rows() const;
    // The marker of a page's row.
    char Marker(int page) const;

  private:
    std::vector<unsigned char> shown_;
};

}  // namespace help
