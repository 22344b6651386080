/*
 * Builds on LoopTest with a memory display, a 60-tick timer, the dialog pattern bitmap, a fresh
 * profile and a reset help key. It then installs the click recorder and the key-recording help
 * viewer for the test's life, and TearDown removes them in reverse order before LoopTest's
 * clean-up. The input helpers schedule device changes on retrace waits counted from origin_.
 */
#include "support/GuiFixture.h"

#include "base/Timing.h"
#include "settings/Profile.h"
#include "system/DialogPatterns.h"
#include "system/GameSpeed.h"

void GuiTest::SetUp() {
    LoopTest::SetUp();
    OpenDisplay(false);
    ASSERT_TRUE(StartTickTimer(60));
    CreatePatternBitmap();
    CurrentProfile = Profile();
    gui::ResetHelpKey();
    sounds_.emplace(clicks);
    helpScope_.emplace(help);
}

void GuiTest::TearDown() {
    helpScope_.reset();
    sounds_.reset();
    LoopTest::TearDown();
}

// Update n of the next run is retrace wait origin_ + n, so counting starts again from the waits
// already done.
void GuiTest::NextRun() {
    origin_ = dev.retrace.waits;
    TickCounter = 0;
}

void GuiTest::MouseAt(int n, int x, int y, int buttons) {
    BeforeUpdate(n, [this, x, y, buttons] {
        dev.mouse.x = x;
        dev.mouse.y = y;
        dev.mouse.buttons = buttons;
    });
}

// Example: ClickAt(5, x, y) moves the mouse before update 5, presses before update 6 and releases
// before update 7.
void GuiTest::ClickAt(int n, int x, int y) {
    MouseAt(n, x, y);
    MouseAt(n + 1, x, y, 1);
    MouseAt(n + 2, x, y, 0);
}

void GuiTest::KeyAt(int n, int scancode, int character) {
    BeforeUpdate(n, [this, scancode, character] { dev.keyboard.Press(scancode, character); });
    BeforeUpdate(n + 1, [this, scancode] { dev.keyboard.Release(scancode); });
}

void GuiTest::CloseAt(int n, gui::Dialog& dialog) {
    BeforeUpdate(n, [&dialog] { dialog.RequestClose(); });
}

LoggingDialog::LoggingDialog(const std::vector<gui::ControlEntry>& entries, std::string helpKey)
    : Dialog(nullptr, nullptr, nullptr, nullptr, entries, Rect(0, 0, 639, 479),
             std::move(helpKey)) {}

// updates is raised before the base update, so a ProbeControl notes the number of the update it is
// in. key_ is read after it, once the update has used it.
void LoggingDialog::Update() {
    ++updates;
    Dialog::Update();
    keysSeen.push_back(key_);
}

void LoggingDialog::Log(const std::string& what, const gui::ControlEntry& e) {
    log.push_back(what + " " + std::to_string(e.id));
}

void LoggingDialog::Log(const std::string& what, const gui::ControlEntry& e, int value) {
    log.push_back(what + " " + std::to_string(e.id) + " " + std::to_string(value));
}

std::string LoggingDialog::Joined() const {
    std::string all;
    for (const std::string& s : log) all += (all.empty() ? "" : ", ") + s;
    return all;
}

// Mouse-move entries start with "M" and are skipped; every other entry is joined with ", ".
std::string ProbeControl::Clicks(const LoggingDialog& d) {
    std::string all;
    for (const std::string& s : d.log) {
        if (s[0] == 'M') continue;
        all += (all.empty() ? "" : ", ") + s;
    }
    return all;
}
