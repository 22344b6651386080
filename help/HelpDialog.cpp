// The help screen.
#include "help/HelpDialog.h"

#include <allegro.h>

#include "audio/SoundEffects.h"
#include "content/GameDatafiles.h"
#include "content/GraphicsEntries.h"
#include "gui/Picture.h"
#include "help/HelpPages.h"
#include "help/HelpWorld.h"
#include "help/PagePainter.h"
#include "settings/Profile.h"
#include "system/DisplayModes.h"

namespace help {
namespace {

constexpr int kBarColour = gui::Rgb565(20, 40, 31);  // red 160, green 160, blue 255

gui::ControlEntry MakeEntry(gui::Control* control, int id, const Rect& area, const char* tooltip) {
    gui::ControlEntry e(control, id, area, tooltip);
    e.tooltipOn = true;
    e.enabled = true;
    e.clickSound = true;
    return e;
}

}  // namespace

HelpDialog::HelpDialog(const std::string& key, const DATAFILE* helpData)
    : Dialog(gui::GraphicsBitmap(GraphicsEntry::Help),
             gui::GraphicsPalette(GraphicsEntry::Help + 1),
             gui::GraphicsBitmap(GraphicsEntry::Pointer),
             gui::GraphicsPalette(GraphicsEntry::Pointer + 1), {}, Rect(0, 0, 639, 479), ""),
      helpData_(helpData),
      resources_(GraphicsDatafile, helpData, World()) {
    AddEntry(MakeEntry(&close_, kHelpClose, Rect(608, 0, 639, 31), "Close button"));
    AddEntry(
        MakeEntry(&back_, kHelpBack, Rect(608, 32, 639, 63), "Go back to page you last viewed"));
    AddEntry(MakeEntry(&pageList_, kHelpPageList, Rect(16, 32, 207, 463),
                       "List of help pages.\nClick on a page title to\nread the page."));
    pageList_.SetBarThickness(kPageListBars, kPageListBars);
    pageList_.HorizontalBar().SetScrollColours(gui::kWhite, kBarColour);
    pageList_.VerticalBar().SetScrollColours(gui::kWhite, kBarColour);
    pageList_.Items().textColour = gui::kWhite;
    if (FONT* f = gui::GraphicsFont(kPageListFont))
        pageList_.Items().SetFont(f, Point(kPageListCellWidth, kPageListCellHeight));
    if (FONT* f = gui::GraphicsFont(GraphicsEntry::FontNormal)) font = f;
    // The world picks the tile set of the level in play while gDisplayModes.inGame is set; the help
    // screen then runs as a screen outside play, and the in-game launcher sets it again afterwards.
    World().LoadGraphics();
    gDisplayModes.inGame = false;
    browser_.Open(key);
}

HelpDialog::~HelpDialog() {
    browser_.Close();
    RemoveLinks();
    page_ = LaidOutPage();
    World().FreeGraphics();
}

void HelpDialog::Paint(BITMAP* page) {
    const int current = browser_.Current();
    if (current < 0) return;
    PaintPage(page, HelpPages()[current].title, gui::GraphicsFont(GraphicsEntry::FontLarge), page_,
              resources_);
}

void HelpDialog::Poll() {
    World().AdvanceAnimation();
    browser_.Poll();
}

void HelpDialog::ReleaseGraphics() {
    Dialog::ReleaseGraphics();
    World().ReleaseBitmaps();
}

void HelpDialog::RestoreGraphics() {
    Dialog::RestoreGraphics();
    World().RestoreBitmaps();
    if (browser_.Current() >= 0) ShowLaidOut(browser_.Current());
}

void HelpDialog::Released(gui::Dialog&, gui::ControlEntry& e) {
    if (e.id == kHelpClose) {
        RequestClose();
    } else if (e.id == kHelpBack) {
        browser_.Back();
    } else if (e.id >= kFirstLink && e.id - kFirstLink < static_cast<int>(page_.links.size())) {
        browser_.Link(page_.links[e.id - kFirstLink].target);
    }
}

void HelpDialog::Selected(gui::Dialog&, gui::ControlEntry&, int32_t row) {
    browser_.RowSelected(row);
}

void HelpDialog::SetRows(const std::vector<std::string>& rows, int selected) {
    gui::List& list = pageList_.Items();
    list.muted = true;
    list.SetItems(rows);
    list.Select(selected);
    list.muted = false;
    pageList_.Refresh();
}

void HelpDialog::ScrollTo(int row) {
    pageList_.Items().ScrollTo(row);
    pageList_.Refresh();
}

// The page's links become buttons with entries from kFirstLink on, in layout order; a link that
// was clicked to get here is retired with the rest and lives until its update is over.
void HelpDialog::ShowLaidOut(int page) {
    RemoveLinks();
    page_ = LayoutPage(PageMarkup(helpData_, page), resources_);
    for (const PageLink& link : page_.links) {
        links_.push_back(std::make_unique<gui::Button>(this, this));
        AddEntry(MakeEntry(links_.back().get(), EntryCount(), link.area, link.tooltip.c_str()));
    }
}

void HelpDialog::RemoveLinks() {
    TruncateEntries(kFirstLink);
    for (auto& link : links_) RetireControl(std::move(link));
    links_.clear();
}

void HelpDialog::EnableBack(bool enabled) {
    EnableControl(kHelpBack, enabled);
}

// Sound links play whether effects are on or not, at the effects volume.
void HelpDialog::PlaySound(int n) {
    Sounds().Play(n, CurrentProfile.effectsVolume * 255 / 100, kCentrePan, kRecordedFrequency);
}

}  // namespace help
