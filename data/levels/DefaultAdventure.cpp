#include "data/levels/DefaultAdventure.h"

#include <cstring>
#include <string>
#include <vector>

#include "world/Adventure.h"
#include "world/TypeTables.h"

namespace {

// What one character of a level plan puts on its cell: a floor, a surface, and maybe an object
// or a monster (on "Grid" floor).
struct Glyph {
    char c;
    uint8_t floor;
    uint8_t surface;
    int32_t object;   // object type, or -1
    int32_t monster;  // movement pattern, or -1
};

constexpr int32_t kNone = -1;
const Glyph kGlyphs[] = {
    {'.', 2, 0, kNone, kNone},   // Grid
    {',', 3, 0, kNone, kNone},   // Grid (Rusty)
    {':', 6, 0, kNone, kNone},   // Grid 2
    {';', 9, 0, kNone, kNone},   // Grid 3
    {'x', 4, 0, kNone, kNone},   // Save Point
    {'~', 1, 0, kNone, kNone},   // Boiling Sulphur
    {'o', 5, 0, kNone, kNone},   // Grid (Hole)
    {'#', 2, 1, kNone, kNone},   // Wall 1
    {'=', 2, 2, kNone, kNone},   // Wall 2
    {'%', 2, 3, kNone, kNone},   // Wall 3
    {'&', 2, 4, kNone, kNone},   // Wall 4
    {'L', 2, 9, kNone, kNone},   // Leaking Sulphur
    {'-', 2, 10, kNone, kNone},  // Pipe (Horiz)
    {'|', 2, 11, kNone, kNone},  // Pipe (Vert)
    {'+', 2, 12, kNone, kNone},  // Pipe Junction
    {'D', 2, 13, kNone, kNone},  // Door
    {'P', 2, 14, kNone, kNone},  // Carnivorous Plant
    {'S', 2, 0, 1, kNone},       // Player Start
    {'R', 2, 0, 2, kNone},       // Control Robot
    {'1', 2, 0, 3, kNone},       // Remote Control 1
    {'b', 2, 0, 6, kNone},       // Blueprints
    {'m', 2, 0, 7, kNone},       // Mallet
    {'s', 2, 0, 8, kNone},       // Spanner
    {'g', 2, 0, 11, kNone},      // Space Burger
    {'w', 2, 0, 12, kNone},      // Jovian Wine
    {'l', 2, 0, 14, kNone},      // Laser Gun
    {'d', 2, 0, 18, kNone},      // Sulphur Drum 1
    {'e', 2, 0, 19, kNone},      // Sulphur Drum 2
    {'f', 2, 0, 20, kNone},      // Sulphur Drum 3
    {'c', 2, 0, 25, kNone},      // Crate
    {'h', 2, 0, 22, kNone},      // Pipe (Horiz) object
    {'v', 2, 0, 23, kNone},      // Pipe (Vert) object
    {'W', 2, 0, 26, kNone},      // Wall object
    {'p', 2, 0, 28, kNone},      // Carnivorous Plant object
    {'a', 2, 0, 30, kNone},      // Monster A (Static)
    {'0', 2, 0, kNone, 0},       // BackForth
    {'2', 2, 0, kNone, 1},       // LeftHandRule
    {'3', 2, 0, kNone, 2},       // RightHandRule
    {'4', 2, 0, kNone, 3},       // FollowEdges
    {'5', 2, 0, kNone, 4},       // Special
    {'6', 2, 0, kNone, 5},       // Scripted
};

const Glyph& GlyphOf(char c) {
    for (const Glyph& g : kGlyphs)
        if (g.c == c) return g;
    return kGlyphs[0];
}

struct Plan {
    const char* name;
    const char* password;
    int32_t sulphurNeeded;
    int32_t escapeDistance;
    int32_t timeLimit;
    int32_t colourScheme;
    std::vector<const char*> rows;
};

// Monsters live in walled pens the player never has to enter.
const Plan kPlans[kLevelsPerAdventure] = {
    {"Refinery Gate",
     "GATE",
     4,
     6,
     300,
     0,
     {
         "##################",
         "#S..............x#",
         "#..d......d......#",
         "#......c.........#",
         "#.......,,,......#",
         "#..b....,R,...d..#",
         "#.......,,,......#",
         "#....d...........#",
         "#...........c....#",
         "#.....#######....#",
         "#.....#0....#..m.#",
         "#.....#######....#",
         "#................#",
         "##################",
     }},
    {"Pipeworks",
     "VALVE",
     5,
     7,
     280,
     60,
     {
         "====================",
         "=S.......=-----+...=",
         "=........=.....|...=",
         "=..e.....D.....|...=",
         "=........=.....+---=",
         "=..:::...=======...=",
         "=..:R:.........e...=",
         "=..:::.........e...=",
         "=.......hv.........=",
         "=..e.......c....e..=",
         "=..........%%%%%%..=",
         "=..e.......%2...%..=",
         "=..........%%%%%%..=",
         "=.........s........=",
         "====================",
     }},
    {"Sulphur Lake",
     "BUBBLE",
     6,
     8,
     260,
     180,
     {
         "&&&&&&&&&&&&&&&&&&&&",
         "&S.........~~~~~...&",
         "&..f...f...~~~~~...&",
         "&..........~~~~~.f.&",
         "&...L..............&",
         "&..........ooo.....&",
         "&....f.....oRo.....&",
         "&..........o.o.....&",
         "&..w...............&",
         "&..f......P....f...&",
         "&&&&&.........&&&&&&",
         "&3..&.........&4...&",
         "&&&&&....p....&&&&&&",
         "&..................&",
         "&&&&&&&&&&&&&&&&&&&&",
     }},
    {"Control Deck",
     "ROBOT",
     8,
     9,
     240,
     270,
     {
         "######################",
         "#S...d......d.......x#",
         "#....................#",
         "#..d...c.....c...d...#",
         "#....;;;;;;;;;;;.....#",
         "#....;.........;.....#",
         "#..d.;....R....;..d..#",
         "#....;.........;.....#",
         "#....;;;;;;;;;;;.....#",
         "#..g..........a...l..#",
         "#...d........d.......#",
         "#==========.========.#",
         "#5...=6...=.=......=.#",
         "#=====.====.=WWWW..=.#",
         "#1...........1.......#",
         "######################",
     }},
};

void Place(Level& level, const Glyph& g, Point cell, int& count) {
    MapCell& c = level.map.At(cell);
    c.floor = g.floor;
    c.surface = g.surface;
    if (g.object != kNone) {
        Object o;
        o.type = g.object;
        o.cell = cell;
        o.name = ObjectTypes[size_t(g.object)].displayName + "_" + std::to_string(++count);
        if (g.object == kObjectPlayerStart) o.visible = 0;
        level.objects.push_back(o);
    }
    if (g.monster != kNone) {
        Monster m;
        m.type = 1 + g.monster % 4;
        m.cell = cell;
        m.pattern = g.monster;
        m.pixelPosition = cell.Scale(48);
        m.name = "Monster_" + std::to_string(++count);
        level.monsters.push_back(m);
    }
}

void Build(Level& level, const Plan& plan) {
    level.name = plan.name;
    level.password = plan.password;
    level.sulphurNeeded = plan.sulphurNeeded;
    level.escapeDistance = plan.escapeDistance;
    level.timeLimit = plan.timeLimit;
    level.colourScheme = plan.colourScheme;
    const int32_t height = int32_t(plan.rows.size());
    const int32_t width = int32_t(std::strlen(plan.rows[0]));
    level.map.Resize(width, height);
    int count = 0;
    for (int32_t y = 0; y < height; ++y)
        for (int32_t x = 0; x < width; ++x)
            Place(level, GlyphOf(plan.rows[size_t(y)][size_t(x)]), Point(x, y), count);
}

}  // namespace

void BuildDefaultAdventure() {
    InitTypeTables();
    NewAdventure();
    TheLevelSet.name = kDefaultAdventure;
    for (int i = 0; i < kLevelsPerAdventure; ++i) Build(*CurrentLevels[size_t(i)], kPlans[i]);
}
