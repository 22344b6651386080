#include <allegro.h>

#include <memory>

#include "support/GuiFixture.h"
#include "gui/Button.h"
#include "settings/Profile.h"
#include "system/GameLoop.h"

using gui::Button;
using gui::ControlEntry;

namespace {
using DialogEntriesTest = GuiTest;

// Ids a screen table would name; 1 and 2 are left out.
enum TableId { kFirst = 0, kFourth = 3 };
}  // namespace

TEST_F(DialogEntriesTest, EntriesArePlacedAtTheirIdsAndGapsBecomePlaceholders) {
    Button first(nullptr, nullptr), fourth(nullptr, nullptr);
    const std::vector<ControlEntry> table = {
        ControlEntry(&fourth, kFourth, Rect(0, 0, 9, 9)),
        ControlEntry(&first, kFirst, Rect(10, 10, 19, 19)),
    };
    LoggingDialog dialog(table);
    ASSERT_EQ(dialog.EntryCount(), 4);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(dialog.EntryAt(i).id, i);
    EXPECT_EQ(dialog.EntryAt(kFirst).control, &first);
    EXPECT_EQ(dialog.EntryAt(1).control, nullptr);
    EXPECT_EQ(dialog.EntryAt(kFourth).control, &fourth);
    // The controls know the entries the dialog holds, not the table's.
    EXPECT_EQ(fourth.Entry(), &dialog.EntryAt(kFourth));
    EXPECT_EQ(first.Entry(), &dialog.EntryAt(kFirst));
}

TEST_F(DialogEntriesTest, TwoEntriesWithOneIdStopTheProgram) {
    Button a(nullptr, nullptr), b(nullptr, nullptr);
    const std::vector<ControlEntry> table = {ControlEntry(&a, 1, Rect(0, 0, 9, 9)),
                                             ControlEntry(&b, 1, Rect(0, 0, 9, 9))};
    EXPECT_DEATH(LoggingDialog{table}, "two entries with the id 1");
}

// Help links add entries while a link's listener runs: the entry handed to the listener, and
// every entry held before, stay where they are.
TEST_F(DialogEntriesTest, EntriesAddedInsideAListenerCallLeaveHeldEntriesValid) {
    class GrowingDialog : public LoggingDialog {
      public:
        void Released(gui::Dialog&, ControlEntry& e) override {
            const ControlEntry* before = &EntryAt(0);
            for (int i = 0; i < 500 && links.size() < 500; ++i) {
                links.push_back(std::make_unique<Button>(this, this));
                AddEntry(ControlEntry(links.back().get(), 0, Rect(600, 0, 639, 9)));
            }
            sameEntry = before == &EntryAt(0) && &e == before && e.id == 0;
            Log("Released", e);
        }
        std::vector<std::unique_ptr<Button>> links;
        bool sameEntry = false;
    };
    GrowingDialog dialog;
    Button button(&dialog, &dialog);
    dialog.AddEntry(ControlEntry(&button, 0, Rect(0, 0, 99, 99)));
    ClickAt(1, 10, 10);
    ClickAt(3, 10, 10);
    CloseAt(5, dialog);
    dialog.Run();
    EXPECT_TRUE(dialog.sameEntry);
    EXPECT_EQ(dialog.EntryCount(), 501);
    EXPECT_EQ(dialog.EntryAt(500).id, 500);
    EXPECT_EQ(dialog.Joined(), "Pressed 0, Released 0, Pressed 0, Released 0");
}

// A page change drops its links from within a link's own listener call; the entry lives until
// the update ends.
TEST_F(DialogEntriesTest, EntriesDroppedInsideAnUpdateGoWhenItEnds) {
    class DroppingDialog : public LoggingDialog {
      public:
        void Released(gui::Dialog&, ControlEntry& e) override {
            TruncateEntries(0);
            Log("Released", e);
        }
    };
    DroppingDialog dialog;
    Button button(&dialog, &dialog);
    dialog.AddEntry(ControlEntry(&button, 0, Rect(0, 0, 99, 99)));
    ClickAt(1, 10, 10);
    CloseAt(4, dialog);
    dialog.Run();
    EXPECT_EQ(dialog.Joined(), "Pressed 0, Released 0");
    EXPECT_EQ(dialog.EntryCount(), 0);
    EXPECT_EQ(dialog.Hover(), -1);
}

// A help page's link leads to another page: the links are dropped, deleted and made anew from
// within the clicked link's own listener call, while the pointer moves on in the same update.
TEST_F(DialogEntriesTest, ALinkMayReplaceEveryLinkFromItsOwnListenerCall) {
    class PageDialog : public LoggingDialog {
      public:
        void NewPage(int links) {
            TruncateEntries(1);
            for (Button* link : links_) RetireControl(std::unique_ptr<gui::Control>(link));
            links_.clear();
            for (int i = 0; i < links; ++i) {
                links_.push_back(new Button(this, this));
                AddEntry(ControlEntry(links_.back(), 0, Rect(0, 100 + 20 * i, 99, 119 + 20 * i)));
            }
        }
        void Released(gui::Dialog&, ControlEntry& e) override {
            const bool link = e.id > 0;
            if (link) NewPage(3);
            Log("Released", e);  // the entry outlives the page it was on
        }
        ~PageDialog() override {
            for (Button* link : links_) delete link;
        }
        std::vector<Button*> links_;
    };
    PageDialog dialog;
    Button back(&dialog, &dialog);
    dialog.AddEntry(ControlEntry(&back, 0, Rect(600, 0, 639, 39)));
    dialog.NewPage(2);
    MouseAt(1, 10, 125);
    MouseAt(2, 10, 125, 1);
    MouseAt(3, 11, 126, 0);  // released while moving
    ClickAt(4, 10, 145);     // a link of the new page
    CloseAt(7, dialog);
    dialog.Run();
    EXPECT_EQ(dialog.Joined(), "Pressed 2, Released 2, Pressed 3, Released 3");
    EXPECT_EQ(dialog.EntryCount(), 4);
    EXPECT_EQ(dialog.EntryAt(3).id, 3);
    EXPECT_EQ(dialog.links_[2]->Entry(), &dialog.EntryAt(3));
}

TEST_F(DialogEntriesTest, F1OpensTheOwnHelpPageOnlyWhenItDiffersFromTheOneBefore) {
    struct Case {
        std::string before, own;
        std::vector<std::string> opened;
    };
    for (const Case& c : {Case{"", "options", {"options"}}, Case{"game", "game", {}}}) {
        gui::CurrentHelpKey = c.before;
        help.keys.clear();
        LoggingDialog dialog({}, c.own);
        std::string during;
        BeforeUpdate(1, [&] { during = gui::CurrentHelpKey; });
        KeyAt(2, KEY_F1);
        CloseAt(4, dialog);
        dialog.Run();
        EXPECT_EQ(during, c.own);
        EXPECT_EQ(help.keys, c.opened) << c.own;
        EXPECT_EQ(gui::CurrentHelpKey, c.before);
        NextRun();
    }
}

TEST_F(DialogEntriesTest, EscClearsTheFocusButDoesNotClose) {
    LoggingDialog dialog;
    ProbeControl probe(dialog);
    dialog.AddEntry(ControlEntry(&probe, 0, Rect(0, 0, 9, 9)));
    BeforeUpdate(2, [&] { dialog.SetFocus(0); });
    KeyAt(3, KEY_ESC, 27);
    CloseAt(5, dialog);
    dialog.Run();
    EXPECT_EQ(dialog.updates, 5);
    EXPECT_EQ(ProbeControl::Clicks(dialog), "F+ 1, K 3, F- 3");
}

TEST_F(DialogEntriesTest, SettingTheFocusItHasLosesAndGainsItAgain) {
    LoggingDialog dialog;
    ProbeControl a(dialog), b(dialog);
    dialog.AddEntry(ControlEntry(&a, 0, Rect(0, 0, 9, 9)));
    dialog.AddEntry(ControlEntry(&b, 1, Rect(0, 0, 9, 9)));
    dialog.SetFocus(0);
    dialog.SetFocus(0);
    dialog.SetFocus(1);
    dialog.EnableControl(1, false);
    EXPECT_EQ(dialog.Focus(), -1);
    EXPECT_EQ(dialog.Joined(), "F+ 0, F- 0, F+ 0, F- 0, F+ 0, F- 0");
}

// The click plays the "Tick" sound at the profile's effects volume, centred, at the event's
// pitch; not at all with effects off or an entry without the click.
TEST_F(DialogEntriesTest, TheClickPlaysAtTheEffectsVolumeUnlessSwitchedOff) {
    struct Case {
        bool effectsOn;
        bool entryClicks;
        int volume;
        size_t played;
    };
    for (const Case& c : {Case{true, true, 50, 1}, Case{false, true, 50, 0},
                          Case{true, false, 50, 0}, Case{true, true, 100, 1}}) {
        clicks.played.clear();
        CurrentProfile.effectsOn = c.effectsOn;
        CurrentProfile.effectsVolume = c.volume;
        LoggingDialog dialog;
        Button button(&dialog, &dialog);
        ControlEntry entry(&button, 0, Rect(0, 0, 9, 9));
        entry.clickSound = c.entryClicks;
        dialog.AddEntry(entry);
        button.LeftPress(Point(1, 1));
        ASSERT_EQ(clicks.played.size(), c.played);
        if (c.played == 0) continue;
        const PlayedSound& p = clicks.played[0];
        EXPECT_EQ(p.sample, kSoundTick);
        EXPECT_EQ(p.volume, c.volume * 255 / 100);
        EXPECT_EQ(p.pan, 127);
        EXPECT_EQ(p.frequency, 1000);
    }
}

// F10 in help inside a dialog inside another loop: every open loop gives up its graphics, the
// innermost first, and rebuilds them, the outermost first.
TEST_F(DialogEntriesTest, AModeSwitchInANestedScreenReleasesAndRestoresEveryOpenScreen) {
    class Nested : public LoggingDialog {
      public:
        Nested(std::string name, std::string& trace, Nested* inner)
            : name_(std::move(name)), trace_(trace), inner_(inner) {}
        void ReleaseGraphics() override {
            trace_ += "-" + name_;
            LoggingDialog::ReleaseGraphics();
        }
        void RestoreGraphics() override {
            trace_ += "+" + name_;
            LoggingDialog::RestoreGraphics();
        }
        void Poll() override {
            if (updates == 2 && inner_ != nullptr) inner_->Run();
            if (updates == 3) RequestClose();
        }

      private:
        std::string name_;
        std::string& trace_;
        Nested* inner_;
    };
    std::string trace;
    Nested help("help", trace, nullptr);
    Nested dialog("dialog", trace, &help);
    Nested outer("outer", trace, &dialog);
    // The innermost loop runs from about the 5th frame; F10 is held from there.
    dev.Hold(KEY_F10, 5, 7);
    outer.Run();
    EXPECT_EQ(trace, "-help-dialog-outer+outer+dialog+help");
    EXPECT_TRUE(OpenLoops().empty());
}
