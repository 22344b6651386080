// Opening and closing the branches of the page list.
#include "help/PageTree.h"

#include "help/HelpPages.h"

namespace help {

// Pages lie in table order, each with a depth; at first only the depth-0 pages are listed.
PageTree::PageTree() : shown_(HelpPageCount, 0) {
    for (int i = 0; i < HelpPageCount; ++i) shown_[i] = HelpPages()[i].depth == 0 ? 1 : 0;
}

void PageTree::Expand(int page) {
    const int childDepth = HelpPages()[page].depth + 1;
    // Only pages exactly one level deeper inside the branch are listed; deeper pages keep their
    // flags.
    for (int i = page + 1, end = EndOfBranch(page); i < end; ++i)
        if (HelpPages()[i].depth == childDepth) shown_[i] = 1;
}

void PageTree::Collapse(int page) {
    for (int i = page + 1, end = EndOfBranch(page); i < end; ++i) shown_[i] = 0;
}

void PageTree::Reveal(int page) {
    if (Shown(page)) return;
    std::vector<int> ancestors;
    int reference = page;
    // Walks back collecting the nearest shallower page at each step, innermost first, and stops at
    // the first one already listed. With depths 0, 1, 2 and only page 0 listed, Reveal(2) collects
    // 1 then 0, then expands 0 and then 1.
    for (int i = page - 1; i >= 0; --i) {
        if (HelpPages()[i].depth >= HelpPages()[reference].depth) continue;
        ancestors.push_back(i);
        reference = i;
        if (Shown(i)) break;
    }
    for (auto it = ancestors.rbegin(); it != ancestors.rend(); ++it) Expand(*it);
}

char PageTree::Marker(int page) const {
    if (!HasChildren(page)) return ' ';
    // A page's first child is the next page in table order, so that child's flag shows whether the
    // branch is open.
    return Shown(page + 1) ? '-' : '+';
}

std::vector<PageRow> PageTree::Rows() const {
    std::vector<PageRow> rows;
    for (int i = 0; i < HelpPageCount; ++i) {
        if (!Shown(i)) continue;
        // Depth 0 gives character code 1.
        std::string text(1, static_cast<char>(HelpPages()[i].depth + 1));
        text += Marker(i);
        text += HelpPages()[i].title;
        rows.push_back({i, std::move(text)});
    }
    return rows;
}

}  // namespace help
