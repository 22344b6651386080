/*
 * Builds the reading tests' level straight into the live lists and globals, with no level start,
 * and clears it all again afterwards. Objects and monsters are appended in the order of the
 * ObjectIndex and MonsterIndex enums, so each enum value is the index its thing gets, and SetUp
 * indexes the lists by those values right after each append.
 */
#include "support/ReadingWorldFixture.h"

#include "base/Timing.h"
#include "play/GameTick.h"
#include "settings/Profile.h"
#include "system/MessageLine.h"
#include "world/Adventure.h"
#include "world/LevelMap.h"
#include "world/LiveWorld.h"
#include "world/Player.h"
#include "world/TypeTables.h"

namespace script_world {

int32_t ReadingWorldTest::AddObject(const char* name, int32_t type, const Point& cell) {
    Object o;
    o.type = type;
    o.name = name;
    o.cell = cell;
    return AppendLiveObject(o);
}

// The cell comes from the pixel position, each coordinate divided by kCellPixels.
int32_t ReadingWorldTest::AddMonster(const char* name, int32_t type, const Point& pixel) {
    Monster m;
    m.type = type;
    m.name = name;
    m.pixelPosition = pixel;
    m.cell = pixel.Divide(Point(kCellPixels, kCellPixels));
    return AppendLiveMonster(m);
}

void ReadingWorldTest::SetUp() {
    InitTypeTables();
    ClearLiveState();
    ReserveLiveLists();
    ResetGameTickGlobals();
    ThePlayer = Player();
    ScriptErrorMessage.clear();
    // Rebuilt right after the resize, so the tables match the 12 by 10 map before anything is
    // placed.
    LiveMap.Resize(12, 10);
    RebuildLiveTables();
    LiveMap.At(11, 0).surface = 1;

    AddObject("Crate1", kObjectCrate, {3, 9});
    LiveObjects[kCrate1].numberVariables[7] = 88;
    LiveObjects[kCrate1].stringVariables[1] = "crate note";
    AddObject("Key", 8, {0, 0});
    LiveObjects[kKey].carried = 1;
    LiveObjects[kKey].visible = 0;
    // The pocket slot holds the object's index, kKey.
    ThePlayer.pockets.slots[2] = kKey;
    AddObject("Drum", kObjectFirstSulphurDrum, {5, 5});
    AddObject("Ghost", kObjectCrate, {6, 6});
    LiveObjects[kGhost].visible = 0;
    AddObject("Ball", 7, {7, 7});
    Object& ball = LiveObjects[kBall];
    ball.thrown = 1;
    // The hit fields hold indices; kGuard can be used before Guard is added because it is only the
    // index Guard will get.
    ball.hitObject = kCrate1;
    ball.hitMonster = kGuard;
    ball.hitTile = Point(10, 2);

    AddMonster("Guard", 1, {100, 96});
    Monster& guard = LiveMonsters[kGuard];
    guard.velocity = Point(4, 0);
    guard.pattern = 4;
    guard.priorities = {3, 2, 1, 0};
    guard.scriptName = "Patrol";
    guard.numberVariables[7] = 77;
    guard.stringVariables[0] = "guard note";
    guard.hitObject = kCrate1;
    AddMonster("Shade", 2, {48, 48});
    LiveMonsters[kShade].visible = 0;
    LiveMonsters[kShade].velocity = Point(0, 0);
    LiveMonsters[kShade].dyingTicks = 3;

    ThePlayer.position = Point(2 * kCellPixels, 2 * kCellPixels);
    ThePlayer.facing = kFacingLeft;
    ThePlayer.sulphur = 7;
    ThePlayer.score = 1234;
    ThePlayer.lives = 2;
    ThePlayer.timeLeft = 95;

    ScriptNumberVariables[0] = 11;
    ScriptNumberVariables[199] = 22;
    ScriptStringVariables[0] = "first";
    ScriptStringVariables[49] = "last";
}

// Also resets the game speed and the profile, which SetUp leaves alone but tests may change.
void ReadingWorldTest::TearDown() {
    ThePlayer = Player();
    ScriptErrorMessage.clear();
    ResetGameTickGlobals();
    ClearLiveState();
    ClearTypeTables();
    TicksPerSecond = 60;
    CurrentProfile = Profile();
}

}  // namespace script_world
