#pragma once

// Small hand-built levels played headless: the type tables, a level drawn as text rows, the
// scripted devices, a recorder of the sounds that play, and every global of play reset.
//
// Level rows, one character a cell:
//   .  grid floor          #  wall          ~  boiling sulphur floor
//   -  horizontal pipe     |  vertical pipe +  pipe junction (surfaces)
//   S  player start        R  control robot o  sulphur drum      C  crate
//   D  door                k  spanner (a pocket item)            M  a monster

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "audio/SoundEffects.h"
#include "platform/scripted/ScriptedDevices.h"
#include "play/PlayScreens.h"
#include "support/SoundRecorder.h"
#include "world/Level.h"

// Headless screens that remember the messages they were asked to show, the lightning frames
// they were asked to make ("make r,g,b") and give back ("free"), and the screens opened.
class RecordingScreens : public PlayScreens {
  public:
    void Message(const std::string& title, const std::string&) override { titles.push_back(title); }
    void Help() override { ++helps; }
    void Options() override { ++options; }
    void Map() override { ++maps; }
    void MakeEffectSprites(int32_t r, int32_t g, int32_t b) override {
        sprites.push_back("make " + std::to_string(r) + "," + std::to_string(g) + "," +
                          std::to_string(b));
    }
    void FreeEffectSprites() override { sprites.push_back("free"); }
    std::vector<std::string> titles;
    std::vector<std::string> sprites;
    int helps = 0;
    int options = 0;
    int maps = 0;
};

class PlayTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    // Level 0 of the adventure drawn from `rows` (see above), with a quota of 1 drum and 100
    // seconds; the level is returned for more.
    Level& Build(const std::vector<std::string>& rows);
    // Starts level 0 as RunGame does; false when it can't be played.
    bool Start();
    // Runs `n` game ticks.
    void Tick(int n = 1);
    // Holds `key` for `n` ticks, then lets go.
    void Hold(int key, int n);
    // A key pressed for one tick.
    void Press(int key);
    // A script that fails whenever it runs ("No matching \"End If\"").
    static Script FailingScript();
    int32_t ObjectNamed(const std::string& name) const;

    ScriptedDevices dev;
    SoundRecorder sounds;
    RecordingScreens screens;
    ScopedSounds soundsInUse{sounds};
    ScopedPlayScreens screensInUse{screens};
};

// The cell of the player, its pixel position for a cell.
Point PixelsOf(const Point& cell);
