/*
 * Builds level 0 of the adventure from text rows, starts it and drives it one game tick at a time,
 * holding keys on the scripted keyboard between ticks. SetUp and TearDown reset the same globals
 * of play around each test. A test calls Build, then Start, then Tick, Hold or Press. Build
 * touches only CurrentLevels[0], not the live lists.
 */
#include "support/PlayFixture.h"

#include <algorithm>
#include <memory>

#include "base/Timing.h"
#include "play/ActionQueue.h"
#include "play/GameTick.h"
#include "play/RunGame.h"
#include "script/core/Script.h"
#include "settings/Profile.h"
#include "system/DisplayModes.h"
#include "world/Adventure.h"
#include "world/LiveMonsters.h"
#include "world/LiveObjects.h"
#include "world/Player.h"
#include "world/TypeTables.h"

namespace {
// One symbol of the level rows and what it puts on its cell; Build writes the floor only when it
// is not negative, but always writes the surface.
struct CellKind {
    char symbol;
    int32_t floor;    // -1: the default floor
    int32_t surface;  // 0: none
    int32_t object;   // 0: none
};
// Looked up by symbol in Build; 'M' has no object here because Build adds its monster separately.
const CellKind kKinds[] = {
    {'.', -1, 0, 0},  {'#', -1, 1, 0}, {'~', 1, 0, 0},  {'-', -1, 10, 0}, {'|', -1, 11, 0},
    {'+', -1, 12, 0}, {'S', -1, 0, 1}, {'R', -1, 0, 2}, {'o', -1, 0, 18}, {'C', -1, 0, 25},
    {'D', -1, 0, 27}, {'k', -1, 0, 8}, {'M', -1, 0, 0},
};
}  // namespace

Point PixelsOf(const Point& cell) {
    return cell.Scale(kCellPixels);
}

void PlayTest::SetUp() {
    InitTypeTables();
    ClearLiveState();
    FreeAdventure();
    ReserveLiveLists();
    ClearActionQueue();
    ResetGameTickGlobals();
    ThePlayer = Player();
    CurrentProfile = Profile();
    CurrentLevelIndex = 0;
    TickCounter = 0;
    gDisplayModes.inGame = true;
}

void PlayTest::TearDown() {
    gDisplayModes.inGame = false;
    TickCounter = 0;
    // Tests may change the game speed; this puts back 60 ticks a second.
    TicksPerSecond = 60;
    ClearActionQueue();
    ResetGameTickGlobals();
    ClearLiveState();
    FreeAdventure();
    ClearTypeTables();
}

Level& PlayTest::Build(const std::vector<std::string>& rows) {
    auto level = std::make_unique<Level>();
    const int32_t width = int32_t(rows.front().size());
    level->map.Resize(width, int32_t(rows.size()));
    // Counts monsters so they are named M1, M2, ... in row order, top row first, each row left to
    // right.
    int monsters = 0;
    for (int32_t y = 0; y < int32_t(rows.size()); ++y) {
        for (int32_t x = 0; x < width; ++x) {
            const char c = rows[size_t(y)][size_t(x)];
            const auto* kind = std::find_if(std::begin(kKinds), std::end(kKinds),
                                            [c](const CellKind& k) { return k.symbol == c; });
            EXPECT_NE(kind, std::end(kKinds)) << c;
            MapCell& cell = level->map.At(x, y);
            if (kind->floor >= 0) cell.floor = uint8_t(kind->floor);
            cell.surface = uint8_t(kind->surface);
            if (kind->object != 0) {
                Object o;
                o.type = kind->object;
                o.cell = Point(x, y);
                // Named after the symbol and the cell, so a crate at (2,1) becomes "C2_1".
                o.name = std::string(1, c)
                             .append(std::to_string(x))
                             .append("_")
                             .append(std::to_string(y));
                level->objects.push_back(o);
            }
            if (c == 'M') {
                Monster m;
                m.type = 1;
                m.cell = Point(x, y);
                m.name = std::string("M").append(std::to_string(++monsters));
                level->monsters.push_back(m);
            }
        }
    }
    level->monsterScripts.entries.emplace_back("Empty");
    level->timeLimit = 100;
    level->sulphurNeeded = 1;  // no announcement of a quota met at the start
    // Replaces whatever level 0 held; the returned reference points into CurrentLevels and stays
    // valid until level 0 is replaced.
    CurrentLevels[0] = std::move(level);
    return *CurrentLevels[0];
}

bool PlayTest::Start() {
    return StartLevelForPlay();
}

void PlayTest::Tick(int n) {
    for (int i = 0; i < n; ++i) GameTick();
}

void PlayTest::Hold(int key, int n) {
    // The key is down from before the first tick until after the last, so all n ticks see it held.
    dev.keyboard.Press(key);
    Tick(n);
    dev.keyboard.Release(key);
}

void PlayTest::Press(int key) {
    Hold(key, 1);
}

Script PlayTest::FailingScript() {
    Script s;
    EXPECT_EQ(s.ParseText("Else", 0).status, 0);
    return s;
}

int32_t PlayTest::ObjectNamed(const std::string& name) const {
    return ObjectByName(name, LiveObjects, Search::InListOrder);
}
