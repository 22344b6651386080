// A whole level played headless through RunGame and the scripted devices, whose Treasure
// script, a cell's Enter script and an object's Use script run every player, effect, call,
// teleport and object instruction on the way to the escape.

#include <allegro.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "audio/SoundEffects.h"
#include "play/GameTick.h"
#include "play/RunGame.h"
#include "script/core/Script.h"
#include "support/PlayFixture.h"
#include "world/Adventure.h"
#include "world/Level.h"
#include "world/LiveWorld.h"
#include "world/Player.h"

namespace {

Script Parsed(const std::string& text, ScriptKindFlags flags = 0) {
    Script script;
    const ScriptResult r = script.ParseText(text, flags);
    EXPECT_EQ(r.status, 0) << r.message;
    return script;
}

Object& LevelObject(Level& level, const std::string& name) {
    return *std::find_if(level.objects.begin(), level.objects.end(),
                         [&](const Object& o) { return o.name == name; });
}

const Object& Live(const std::string& name) {
    return *ConstLiveObject(ObjectByName(name, LiveObjects, Search::InListOrder));
}

class PlayerScriptedLevel : public PlayTest {};

TEST_F(PlayerScriptedLevel, ScriptsDriveTheLevelToItsEscape) {
    Level& level = Build({
        "S.o.........",
        "....D......#",
        "..k.C.R...#M",
    });
    level.escapeDistance = 4;
    level.monsterScripts.entries[0].hitScript = Parsed("Score 1000");
    // The first visit to the second cell: the door's move makes every later visit fail at its
    // first line. The player gets its switches, uses the spanner through a call, and dies.
    level.map.At(1, 0).enterScript = Parsed(
        "Drop D4_1 At 10,3\n"
        "Strength On 2\n"
        "Autocontrols On\n"
        "Controls Reversed\n"
        "Controls Toggle\n"
        "Automapping On\n"
        "Obtain k2_2\n"
        "Call Object k2_2 Use\n"
        "Kill Player Fire");
    level.map.At(1, 0).exitScript = Parsed("Score 100");
    LevelObject(level, "k2_2").useScript = Parsed(
        "Sound Effect Tick Vol 50% Pan -20 Freq 150%\n"
        "Video Effect HStripes 0,0,255\n"
        "Change Object C4_2 Into \"Spanner\"\n"
        "Drop This At 4,2\n"
        "Teleport Slide By 1,2 For 50",
        ObjectScriptFlag);
    // The drum, in the next life: counters, calls, the robot and a jump far from it.
    level.treasureScript = Parsed(
        "Time To 200\n"
        "Time By -100\n"
        "Score 10\n"
        "Get Sulphur 1\n"
        "Game Speed 200%\n"
        "Game Speed By 50%\n"
        "Call Tile 2,1 Exit\n"
        "Call Monster M1 Hit\n"
        "Call Global Robot\n"
        "Obtain R6_2\n"
        "Teleport Jump To 11,1");
    level.robotScript = Parsed("Score 1");

    dev.Hold(KEY_RIGHT, 1, 6);  // onto the second cell: the first life ends there
    dev.At(450, [] {
        EXPECT_EQ(ThePlayer.lives, 2);
        EXPECT_EQ(ThePlayer.position, Point(0, 0));
    });
    dev.Hold(KEY_RIGHT, 460, 480);  // over the drum, with the second cell failing on the way
    dev.At(4000, [] { gTick.timeLimitOverruns = kMaxTimeLimitOverruns + 1; });
    RunGame();

    EXPECT_EQ(CurrentLevelIndex, kLevelsPerAdventure);  // the level was won
    EXPECT_EQ(ThePlayer.lives, 2);
    EXPECT_EQ(ThePlayer.sulphur, 2);
    EXPECT_GE(ThePlayer.score, 100 + 10 + 1000 + 2);
    EXPECT_EQ(ThePlayer.strong, 1);
    EXPECT_EQ(ThePlayer.cratePushes, 2);
    EXPECT_EQ(ThePlayer.autocontrols, 1);
    EXPECT_EQ(ThePlayer.automapping, 1);
    EXPECT_EQ(ThePlayer.robotCell, Point(6, 2));
    EXPECT_EQ(Live("D4_1").cell, Point(9, 2));
    EXPECT_EQ(Live("k2_2").cell, Point(3, 1));
    EXPECT_EQ(Live("k2_2").visible, 1);
    EXPECT_EQ(Live("C4_2").type, 8);
    EXPECT_EQ(Live("R6_2").carried, 1);
    EXPECT_EQ(sounds.Count(kSoundTick), 1);
    EXPECT_EQ(sounds.Count(kSoundControlRobotCollected), 1);
    EXPECT_EQ(sounds.Count(kSoundPlatformClear), 1);
    EXPECT_TRUE(screens.titles.empty());
}

}  // namespace
