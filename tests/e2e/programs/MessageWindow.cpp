// A message dialog in a real window, for the window tests: it shows the message twice and
// prints, each time it closes, where the toolkit's own pointer was ("closed 1 at 320,375").
// The game folder (KORVASTE_HOME) provides the screen graphics.

#include <allegro.h>

#include <cstdio>
#include <string>

#include "app/ShutDown.h"
#include "base/Fatal.h"
#include "base/Timing.h"
#include "content/GameDatafiles.h"
#include "gui/MessageDialogs.h"
#include "platform/Devices.h"
#include "platform/GameFolder.h"
#include "system/DialogPatterns.h"
#include "system/DisplayModes.h"
#include "system/DisplayPages.h"
#include "system/GameSpeed.h"

namespace {
// The message, telling when it first reads its input ("shown 1": the test clicks only then) and
// where its pointer was when it closed.
class ReportingMessage : public gui::MessageDialog {
  public:
    ReportingMessage(int round, const std::string& text)
        : MessageDialog("Window Test", text), round_(round) {}
    void Poll() override {
        last = PointerPosition();
        if (!shown_) {
            shown_ = true;
            std::printf("shown %d\n", round_);
            std::fflush(stdout);
        }
    }
    Point last;

  private:
    int round_;
    bool shown_ = false;
};

bool StartUp() {
    const auto folder = GameFolder();
    if (!folder || !EnterFolder(*folder)) return false;
    const DeviceSet& d = Devices();
    if (!d.display->InstallSystem() || !d.ticks->Install()) return false;
    d.keyboard->Install();
    d.mouse->Install();
    d.joystick->Install();
    set_color_depth(16);
    d.display->SetWindowTitle("Korvaste message");
    if (SetGraphicsMode(true)) return false;
    set_color_depth(8);
    GraphicsDatafile = LoadGameDatafile(GameDatafile::Graphics);
    set_color_depth(16);
    if (GraphicsDatafile == nullptr) return false;
    CreatePatternBitmap();
    FillGreyPalettes();
    TickCounter = 0;
    return StartTickTimer(kNormalGameSpeed);
}
}  // namespace

int main() {
    if (!StartUp()) {
        std::fprintf(stderr, "can't start: %s\n", allegro_error);
        return 1;
    }
    for (int round = 1; round <= 2; ++round) {
        ReportingMessage message(round,
                                 "Press OK to close this message.\n*Round " + std::to_string(round));
        message.RunPlain();
        std::printf("closed %d at %d,%d\n", round, message.last.x, message.last.y);
        std::fflush(stdout);
    }
    StopTickTimer();
    ReleaseLibraryResources();
    return 0;
}
