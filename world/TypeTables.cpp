/*
 * Builds the six global type tables from constant row arrays and answers lookups on them. Each row
 * array lists one type per index, in the order levels use as type numbers. InitTypeTables passes
 * each array through Build, which resets its table and copies the rows in. Letter strings such as
 * "PMD" become the boolean fields, and frame lists become tile sequences indexed into the tile
 * catalogue. The FindX functions need InitTypeTables to have run first, or they search empty
 * tables. The IsX functions check only against the fixed counts.
 */
#include "world/TypeTables.h"

#include <algorithm>
#include <initializer_list>

// Empty until InitTypeTables fills them, and emptied again by ClearTypeTables.
std::vector<FloorType> FloorTypes;
std::vector<SurfaceType> SurfaceTypes;
std::vector<ObjectType> ObjectTypes;
std::vector<MonsterType> MonsterTypes;
std::vector<TileGraphicName> TileGraphicNames;
std::vector<SoundName> SoundNames;

// Works out where `tick` falls in one animation cycle, then which frame covers that spot. Example:
// 5 ticks per frame and 6 frames give a 30-tick cycle. Tick 47 is then 17 ticks in, which is frame
// index 3.
int32_t TypeRecord::FrameAt(int64_t tick) const {
    const int64_t cycle = CycleTicks();
    // A type with no frames, or a ticksPerFrame of zero or less, has a cycle of zero or less. It
    // returns -1 before the modulo, which would otherwise divide by zero.
    if (cycle <= 0) return -1;
    // The C++ remainder keeps the sign of `tick`, so a negative tick gives a negative t. With a
    // 30-tick cycle, tick -1 gives -1, and adding the cycle makes it 29, which is frame index 5.
    int64_t t = tick % cycle;
    if (t < 0) t += cycle;
    // Since 0 <= t < ticksPerFrame * frames.size(), the index is always less than frames.size().
    return frames[size_t(t / ticksPerFrame)];
}

namespace {

using Frames = std::initializer_list<int32_t>;

// What surfaces and floors share: picture, blocking, death.
struct SurfaceRow {
    const char* name;
    int32_t ticksPerFrame;
    Frames frames;
    // The same letters mean other things in ObjectRow: there P is "in play" and B blocks the
    // player.
    const char* flags;  // P blocks the player, M blocks monsters, D deadly, N not drawn
    int32_t deathSound;
    int32_t deathFrequency;
};

struct FloorRow {
    SurfaceRow surface;
    int32_t footstep1;
    int32_t footstep2;
    int32_t footstepFrequency;
    int32_t footstepVolume;
};

// Every floor but boiling sulphur steps on metal.
constexpr int32_t kMetalStep1 = 18;
constexpr int32_t kMetalStep2 = 19;
constexpr int32_t kBubbles = 7;
constexpr int32_t kEat = 13;
constexpr int32_t kSquish = 26;
constexpr int32_t kSqueak = 25;  // falling through a hole

// Row order is the floor type number stored in levels. The three hole grids are deadly, play
// Squeak when they kill, and have a footstep volume of 0.
const FloorRow kFloorRows[kFloorTypeCount] = {
    {{"Blank Floor", 1, {}, "N", 0, 1000}, kMetalStep1, kMetalStep2, 1000, 100},
    {{"Boiling Sulphur", 5, {14, 15, 16, 17, 18, 19}, "MD", kBubbles, 1000},
     kBubbles,
     kBubbles,
     1000,
     255},
    {{"Grid", 1, {20}, "", 0, 1000}, kMetalStep1, kMetalStep2, 1000, 150},
    {{"Grid (Rusty)", 1, {21}, "", 0, 1000}, kMetalStep1, kMetalStep2, 900, 150},
    {{"Save Point", 1, {29}, "", 0, 1000}, kMetalStep1, kMetalStep2, 1000, 150},
    {{"Grid (Hole)", 1, {22}, "MD", kSqueak, 1000}, kMetalStep1, kMetalStep2, 1000, 0},
    {{"Grid 2", 1, {23}, "", 0, 1000}, kMetalStep1, kMetalStep2, 1050, 150},
    {{"Grid 2 (Rusty)", 1, {24}, "", 0, 1000}, kMetalStep1, kMetalStep2, 950, 150},
    {{"Grid 2 (Hole)", 1, {25}, "MD", kSqueak, 1050}, kMetalStep1, kMetalStep2, 1050, 0},
    {{"Grid 3", 1, {26}, "", 0, 1000}, kMetalStep1, kMetalStep2, 950, 150},
    {{"Grid 3 (Rusty)", 1, {27}, "", 0, 1000}, kMetalStep1, kMetalStep2, 850, 150},
    {{"Grid 3 (Hole)", 1, {28}, "MD", kSqueak, 950}, kMetalStep1, kMetalStep2, 950, 0},
};

// Frame numbers index kTileRows. For example, Wall 3 cycles tiles 32-35 ("Wall 3, 1" to "Wall 3,
// 4") at 15 ticks each, a 195-tick cycle over its 13 frames.
const SurfaceRow kSurfaceRows[kSurfaceTypeCount] = {
    {"Empty Surface", 1, {}, "N", 0, 1000},
    {"Wall 1", 1, {30}, "PM", 0, 1000},
    {"Wall 2", 1, {31}, "PM", 0, 1000},
    {"Wall 3", 15, {32, 32, 32, 32, 33, 34, 35, 35, 35, 32, 35, 32, 35}, "PM", 0, 1000},
    {"Wall 4", 20, {36, 36, 36, 37, 36, 37, 38, 37, 38, 37, 38, 38, 37, 37}, "PM", 0, 1000},
    {"Wall (Bottom-Left)", 1, {39}, "PM", 0, 1000},
    {"Wall (Top-Left)", 1, {41}, "PM", 0, 1000},
    {"Wall (Bottom-Right)", 1, {40}, "PM", 0, 1000},
    {"Wall (Top-Right)", 1, {42}, "PM", 0, 1000},
    {"Leaking Sulphur", 1, {43}, "PM", 0, 1000},
    {"Pipe (Horiz)", 1, {44}, "PM", 0, 1000},
    {"Pipe (Vert)", 1, {45}, "PM", 0, 1000},
    {"Pipe Junction", 1, {46}, "PM", 0, 1000},
    {"Door", 1, {74}, "PM", 0, 1000},
    {"Carnivorous Plant", 5, {59, 60, 61, 62, 61, 60}, "MD", kEat, 750},
};

struct ObjectRow {
    const char* name;
    const char* displayName;
    int32_t ticksPerFrame;
    Frames frames;
    const char* flags;  // the letters S P K W B M D A of ObjectType, and N for not drawn
    int32_t deathSound;
    int32_t deathFrequency;
};

// Used by indices 2-17, the same range as kObjectFirstPocketItem to kObjectLastPocketItem. It sets
// usesScripts, inPlay, pickUp, blocksPlayer, blocksMonsters and animationOffset.
constexpr const char* kPocketItem = "SPKBMA";

// Row order is the object type number. The header's named indices, such as kObjectCrate = 25 and
// the pipe range 22-24, depend on this order.
const ObjectRow kObjectRows[kObjectTypeCount] = {
    {"No Object", "None", 1, {}, "PN", 0, 1000},
    {"Player Start", "Start", 1, {47}, "", 0, 1000},
    {"Control Robot", "Control Robot", 25, {49, 50, 51}, kPocketItem, 0, 1000},
    {"Remote Control 1", "RCD 1", 1, {54}, kPocketItem, 0, 1000},
    {"Remote Control 2", "RCD 2", 1, {55}, kPocketItem, 0, 1000},
    {"Remote Control 3", "RCD 3", 1, {56}, kPocketItem, 0, 1000},
    {"Blueprints", "Blueprints", 1, {57}, kPocketItem, 0, 1000},
    {"Mallet", "Mallet", 1, {65}, kPocketItem, 0, 1000},
    {"Spanner", "Spanner", 1, {64}, kPocketItem, 0, 1000},
    {"Screwdriver", "Screwdriver", 1, {68}, kPocketItem, 0, 1000},
    {"Magnet", "Magnet", 1, {66}, kPocketItem, 0, 1000},
    {"Space Burger", "Space Burger", 1, {58}, kPocketItem, 0, 1000},
    {"Jovian Wine", "Jovian Wine", 1, {63}, kPocketItem, 0, 1000},
    {"Fire Blanket", "Fire Blanket", 1, {67}, kPocketItem, 0, 1000},
    {"Laser Gun", "Laser Gun", 1, {69}, kPocketItem, 0, 1000},
    {"Extinguisher", "Extinguisher", 1, {70}, kPocketItem, 0, 1000},
    {"Detonator", "Detonator", 1, {52}, kPocketItem, 0, 1000},
    {"Explosives", "Explosives", 1, {53}, kPocketItem, 0, 1000},
    {"Sulphur Drum 1", "Sulphur Drum", 1, {71}, "PWMA", 0, 1000},
    {"Sulphur Drum 2", "Sulphur Drum", 1, {72}, "PWMA", 0, 1000},
    {"Sulphur Drum 3", "Sulphur Drum", 1, {73}, "PWMA", 0, 1000},
    {"Leaking Sulphur", "Leaking Sulphur", 1, {43}, "PBMA", 0, 1000},
    {"Pipe (Horiz)", "Pipe", 1, {44}, "PBM", 0, 1000},
    {"Pipe (Vert)", "Pipe", 1, {45}, "PBM", 0, 1000},
    {"Pipe Junction", "Pipe", 1, {46}, "PBM", 0, 1000},
    {"Crate", "Crate", 1, {48}, "PBMA", 0, 1000},
    {"Wall", "Wall", 1, {30}, "PBMA", 0, 1000},
    {"Door", "Door", 1, {74}, "PBMA", 0, 1000},
    {"Carnivorous Plant", "Plant", 5, {59, 60, 61, 62, 61, 60}, "PMDA", kEat, 750},
    {"Boiling Sulphur", "Boiling Sulphur", 5, {14, 15, 16, 17, 18, 19}, "PMD", kBubbles, 1000},
    {"Monster A (Static)", "Monster A", 5, {0, 1, 2, 3}, "PMDA", kSquish, 1000},
    {"Monster B (Static)", "Monster B", 5, {4, 5, 6, 5}, "PMDA", kSquish, 1000},
    {"Monster C (Static)", "Monster C", 5, {7, 8, 9}, "PMDA", kSquish, 1000},
    {"Monster D (Static)", "Monster D", 10, {10, 11, 12, 13, 12, 11}, "PMDA", kSquish, 1000},
};

struct MonsterRow {
    const char* name;
    int32_t ticksPerFrame;
    Frames frames;
};

// Row 0 has no frames, so InitTypeTables marks it notDrawn.
const MonsterRow kMonsterRows[kMonsterTypeCount] = {
    {"No Monster", 1, {}},
    {"Monster A", 5, {0, 1, 2, 3}},
    {"Monster B", 5, {4, 5, 6, 5}},
    {"Monster C", 5, {7, 8, 9}},
    {"Monster D", 10, {10, 10, 11, 12, 13, 13, 12, 11}},
};

// Row order gives the tile number that the frame lists use. For example, frames 0-3 are "Monster A
// 1" to "Monster A 4". Each entry is an even datafile index, because the palette takes entry + 1.
constexpr TileCatalogueRow kTileRows[kTileCount] = {
    {"Monster A 1", 58},
    {"Monster A 2", 60},
    {"Monster A 3", 62},
    {"Monster A 4", 64},
    {"Monster B 1", 66},
    {"Monster B 2", 68},
    {"Monster B 3", 70},
    {"Monster C 1", 72},
    {"Monster C 2", 74},
    {"Monster C 3", 76},
    {"Monster D 1", 78},
    {"Monster D 2", 80},
    {"Monster D 3", 82},
    {"Monster D 4", 84},
    {"Hot Sulphur 1", 38},
    {"Hot Sulphur 2", 40},
    {"Hot Sulphur 3", 42},
    {"Hot Sulphur 4", 44},
    {"Hot Sulphur 5", 46},
    {"Hot Sulphur 6", 48},
    {"Floor Grid", 20},
    {"Floor Grid (Rusty)", 32},
    {"Floor Grid (Hole)", 26},
    {"Floor Grid 2", 22},
    {"Floor Grid 2 (Rusty)", 34},
    {"Floor Grid 2 (Hole)", 28},
    {"Floor Grid 3", 24},
    {"Floor Grid 3 (Rusty)", 36},
    {"Floor Grid 3 (Hole)", 30},
    {"Save Point", 108},
    {"Wall 1", 122},
    {"Wall 2", 124},
    {"Wall 3, 1", 126},
    {"Wall 3, 2", 128},
    {"Wall 3, 3", 130},
    {"Wall 3, 4", 132},
    {"Wall 4, 1", 134},
    {"Wall 4, 2", 136},
    {"Wall 4, 3", 138},
    {"Wall (Bottom-Left)", 140},
    {"Wall (Bottom-Right)", 142},
    {"Wall (Top-Left)", 144},
    {"Wall (Top-Right)", 146},
    {"Leaking Sulphur", 52},
    {"Pipe (Horiz)", 86},
    {"Pipe (Vert)", 90},
    {"Pipe Junction", 88},
    {"Player Start", 100},
    {"Crate", 10},
    {"Control Robot 1", 4},
    {"Control Robot 2", 6},
    {"Control Robot 3", 8},
    {"Detonator", 12},
    {"Explosives", 14},
    {"Remote Control Device 1", 102},
    {"Remote Control Device 2", 104},
    {"Remote Control Device 3", 106},
    {"Blueprints", 0},
    {"Space Burger", 2},
    {"Carnivorous Plant 1", 92},
    {"Carnivorous Plant 2", 94},
    {"Carnivorous Plant 3", 96},
    {"Carnivorous Plant 4", 98},
    {"Jovian Wine", 148},
    {"Spanner", 112},
    {"Mallet", 56},
    {"Magnet", 54},
    {"Fire Blanket", 18},
    {"Screwdriver", 110},
    {"Laser Gun", 50},
    {"Extinguisher", 16},
    {"Sulphur Drum 1", 114},
    {"Sulphur Drum 2", 116},
    {"Sulphur Drum 3", 118},
    {"Door", 120},
};

// The position of each name is its sample number, which InitTypeTables computes from its address
// in this array.
constexpr const char* kSoundRows[kSoundCount] = {
    "AllSulphurRetrieved",
    "BleepDown",
    "BleepGC",
    "BleepLong",
    "BleepShort",
    "BleepUp",
    "Boom",
    "Bubbles",
    "CollectTreasure",
    "ControlRobotCollected",
    "CratePush",
    "Die",
    "DVDLoadMotor",
    "Eat",
    "ElectricMotor",
    "Extinguisher",
    "LaserGun",
    "MetalBang",
    "MetalStep1",
    "MetalStep2",
    "MetalSweep",
    "Motor",
    "PipeHit",
    "PlasticShut",
    "PlatformClear",
    "Squeak",
    "Squish",
    "ThunderLong",
    "ThunderShort",
    "Tick",
    "VCRLoadMotor",
};

// `flags` must be a null-terminated string. An empty string gives false for every letter.
bool Has(const char* flags, char letter) {
    for (const char* p = flags; *p; ++p)
        if (*p == letter) return true;
    return false;
}

void FillBase(TypeRecord& r, const char* name, int32_t ticksPerFrame, Frames frames,
              const char* flags) {
    r.name = name;
    r.ticksPerFrame = ticksPerFrame;
    // Copies the list into the record's own vector, so the record does not point back into the row
    // array.
    r.frames.assign(frames.begin(), frames.end());
    r.notDrawn = Has(flags, 'N');
}

void FillSurface(SurfaceType& s, const SurfaceRow& row) {
    // This fills the TypeRecord part first. The letters below then set the surface fields, which
    // FloorType inherits.
    FillBase(s, row.name, row.ticksPerFrame, row.frames, row.flags);
    s.blocksPlayer = Has(row.flags, 'P');
    s.blocksMonsters = Has(row.flags, 'M');
    s.deadly = Has(row.flags, 'D');
    s.deathSound = row.deathSound;
    s.deathSoundFrequency = row.deathFrequency;
}

void FillObject(ObjectType& o, const ObjectRow& row) {
    FillBase(o, row.name, row.ticksPerFrame, row.frames, row.flags);
    o.usesScripts = Has(row.flags, 'S');
    o.inPlay = Has(row.flags, 'P');
    o.pickUp = Has(row.flags, 'K');
    o.walkOverCollect = Has(row.flags, 'W');
    o.blocksPlayer = Has(row.flags, 'B');
    o.blocksMonsters = Has(row.flags, 'M');
    o.deadly = Has(row.flags, 'D');
    o.animationOffset = Has(row.flags, 'A');
    o.displayName = row.displayName;
    o.deathSound = row.deathSound;
    o.deathSoundFrequency = row.deathFrequency;
}

// Brings `table` to the size of `rows` with fresh records, then fills each from its row.
template <class Record, class Row, size_t N, class Fill>
void Build(std::vector<Record>& table, const Row (&rows)[N], Fill fill) {
    // Assigning fresh records wipes earlier contents, so calling InitTypeTables again rebuilds the
    // same tables instead of appending to them.
    table.assign(N, Record{});
    for (size_t i = 0; i < N; ++i) fill(table[i], rows[i]);
}

template <class Record>
int FindByName(const std::vector<Record>& table, std::string_view name) {
    const auto it =
        std::find_if(table.begin(), table.end(), [&](const Record& r) { return r.name == name; });
    // A linear scan that returns the first exact, case-sensitive match. Names are unique within
    // each table, so the first match is the only one.
    return it == table.end() ? -1 : int(it - table.begin());
}

}  // namespace

void InitTypeTables() {
    // Passes the FloorType as a SurfaceType to fill the shared fields, then adds the footstep
    // values that only floors have.
    Build(FloorTypes, kFloorRows, [](FloorType& f, const FloorRow& row) {
        FillSurface(f, row.surface);
        f.footstepSound1 = row.footstep1;
        f.footstepSound2 = row.footstep2;
        f.footstepFrequency = row.footstepFrequency;
        f.footstepVolume = row.footstepVolume;
    });
    Build(SurfaceTypes, kSurfaceRows, FillSurface);
    Build(ObjectTypes, kObjectRows, FillObject);
    Build(MonsterTypes, kMonsterRows, [](MonsterType& m, const MonsterRow& row) {
        // Monsters have no letter string. An empty frame list is turned into "N", which leaves
        // only "No Monster" undrawn.
        FillBase(m, row.name, row.ticksPerFrame, row.frames, row.frames.size() == 0 ? "N" : "");
    });
    Build(TileGraphicNames, kTileRows, [](TileGraphicName& t, const TileCatalogueRow& row) {
        t.name = row.name;
        t.entry = row.entry;
    });
    Build(SoundNames, kSoundRows, [](SoundName& s, const char* const& name) {
        // This works only because Build passes rows[i] by reference. `&name` is then a pointer
        // into kSoundRows, and subtracting the array start gives the row index. A copied parameter
        // would break this.
        s.sample = int32_t(&name - kSoundRows);
        s.name = name;
    });
}

// This leaves the tables empty, so the Find functions return -1 until InitTypeTables runs again.
void ClearTypeTables() {
    FloorTypes.clear();
    SurfaceTypes.clear();
    ObjectTypes.clear();
    MonsterTypes.clear();
    TileGraphicNames.clear();
    SoundNames.clear();
}

// The span refers to a static array, so it stays valid for the whole program and does not depend
// on InitTypeTables.
std::span<const TileCatalogueRow> TileCatalogue() {
    return kTileRows;
}
std::span<const char* const> SoundCatalogue() {
    return kSoundRows;
}

// Valid only after InitTypeTables; before that the table is empty and every name gives -1.
int FindFloorType(std::string_view name) {
    return FindByName(FloorTypes, name);
}
int FindSurfaceType(std::string_view name) {
    return FindByName(SurfaceTypes, name);
}
int FindObjectType(std::string_view name) {
    return FindByName(ObjectTypes, name);
}
int FindMonsterType(std::string_view name) {
    return FindByName(MonsterTypes, name);
}
int FindTileGraphic(std::string_view name) {
    return FindByName(TileGraphicNames, name);
}
int FindSound(std::string_view name) {
    return FindByName(SoundNames, name);
}

// The check uses the fixed count, not FloorTypes.size(). A true result can still index an empty
// table if InitTypeTables has not run.
bool IsFloorType(int32_t n) {
    return n >= 0 && n < kFloorTypeCount;
}
bool IsSurfaceType(int32_t n) {
    return n >= 0 && n < kSurfaceTypeCount;
}
bool IsObjectType(int32_t n) {
    return n >= 0 && n < kObjectTypeCount;
}
bool IsMonsterType(int32_t n) {
    return n >= 0 && n < kMonsterTypeCount;
}
bool IsSound(int32_t n) {
    return n >= 0 && n < kSoundCount;
}
