#pragma once

// The screens of play run headless on the shipped game data: the scripted devices (one tick
// passes per frame), a memory display, the screen-graphics datafile, the type tables and the
// default adventure, silent sounds, and a stand-in help screen that does to the level view what
// the help screen does: it loads pictures of its own, gives them back on closing and leaves the
// flags of play as they are outside play.

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "audio/SoundEffects.h"
#include "base/Geometry.h"
#include "graphics/DatafileSource.h"
#include "gui/HelpHook.h"
#include "support/LoopFixture.h"

struct BITMAP;

class FreeingHelp : public gui::HelpViewer {
  public:
    void ShowPage(const std::string& key) override;
    std::vector<std::string> keys;
};

// Frees what playing a level leaves behind: the level view, the action queue, the tick's
// state, the adventure, the live world, the type tables and the graphics datafile.
void ReleasePlayedWorld();

class ScreensTest : public LoopTest {
  protected:
    void SetUp() override;
    void TearDown() override;

    // Runs `action` before update n of the next screen's run.
    void BeforeUpdate(int n, std::function<void()> action) { dev.At(n, std::move(action)); }
    // `scancode` down before update n, up before update n + 1.
    void KeyAt(int n, int scancode);
    // The mouse moved to `at` before update n, pressed in n + 1 and released in n + 2.
    void ClickAt(int n, Point at);

    class Silence : public SoundOutput {
      public:
        void Play(int32_t, int32_t, int32_t, int32_t) override {}
    };
    class Quiet : public LoaderNotices {
      public:
        void Missing(const std::string& title, const std::string&) override {
            missing.push_back(title);
        }
        std::vector<std::string> missing;
    };

    Silence silence;
    Quiet notices;
    FreeingHelp help;
    BITMAP* page = nullptr;

  private:
    std::optional<ScopedSounds> sounds_;
    std::optional<UseLoaderServices> loaders_;
    std::optional<gui::HelpViewerScope> helpScope_;
};
