#pragma once

// The catalogue of everything a level can hold: floors, surfaces, objects and monsters, plus
// the names of the 75 tiles of a tile set and of the 31 sound effects. Nothing here is read
// from a file: InitTypeTables fills the six tables once at start-up and they stay unchanged.
// Levels store type numbers; scripts name types by their `name`.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The base of the four type records.
class TypeRecord {
  public:
    virtual ~TypeRecord() = default;

    int32_t ticksPerFrame = 1;    // game ticks each animation frame stays on screen
    std::vector<int32_t> frames;  // tile numbers 0-74, shown in order and then again
    uint8_t notDrawn = 0;         // the drawing code draws nothing for this type
    std::string name;

    // The tile shown at animation tick `tick`, or -1 when the type has no frames.
    int32_t FrameAt(int64_t tick) const;
    // Game ticks of one whole animation cycle.
    int64_t CycleTicks() const { return int64_t(ticksPerFrame) * int64_t(frames.size()); }
};

class SurfaceType : public TypeRecord {
  public:
    uint8_t blocksPlayer = 0;
    uint8_t blocksMonsters = 0;
    uint8_t deadly = 0;
    int32_t deathSound = 0;              // SoundNames index played when this kills the player
    int32_t deathSoundFrequency = 1000;  // thousandths of the recorded rate
};

class FloorType : public SurfaceType {
  public:
    int32_t footstepSound1 = 0;
    int32_t footstepSound2 = 0;  // the player update alternates the two
    int32_t footstepFrequency = 1000;
    int32_t footstepVolume = 0;  // 0-255
};

class ObjectType : public TypeRecord {
  public:
    uint8_t usesScripts = 0;      // S: its scripts run
    uint8_t inPlay = 0;           // P: drawn, found at its cell and struck during play
    uint8_t pickUp = 0;           // K: goes into a pocket with the pick-up key
    uint8_t walkOverCollect = 0;  // W: collected by walking onto it
    uint8_t blocksPlayer = 0;     // B
    uint8_t blocksMonsters = 0;   // M
    uint8_t deadly = 0;           // D
    uint8_t animationOffset = 0;  // A: the object's own offset shifts its animation
    std::string displayName;
    int32_t deathSound = 0;
    int32_t deathSoundFrequency = 1000;
};

class MonsterType : public TypeRecord {};

// One tile of a tile set: its name and the datafile entry of its picture (the palette follows
// at entry + 1).
struct TileGraphicName {
    std::string name;
    int32_t entry = 0;
};

class SoundName {
  public:
    virtual ~SoundName() = default;
    int32_t sample = 0;  // entry in the sound-effects datafile; equal to its own index
    std::string name;
};

// Table sizes and the numbers the game tests by value.
inline constexpr int kFloorTypeCount = 12;
inline constexpr int kSurfaceTypeCount = 15;
inline constexpr int kObjectTypeCount = 34;
inline constexpr int kMonsterTypeCount = 5;
inline constexpr int kTileCount = 75;
inline constexpr int kSoundCount = 31;
inline constexpr int kTileSetEntryCount = 150;  // picture and palette of every tile

inline constexpr int kObjectPlayerStart = 1;
inline constexpr int kObjectControlRobot = 2;
inline constexpr int kObjectFirstPocketItem = 2;
inline constexpr int kObjectLastPocketItem = 17;
inline constexpr int kObjectFirstSulphurDrum = 18;
inline constexpr int kObjectLastSulphurDrum = 20;
inline constexpr int kObjectFirstPipe = 22;
inline constexpr int kObjectLastPipe = 24;
inline constexpr int kObjectCrate = 25;
inline constexpr int kSurfaceFirstPipe = 10;
inline constexpr int kSurfaceLastPipe = 12;

// The six tables, empty until InitTypeTables runs.
extern std::vector<FloorType> FloorTypes;
extern std::vector<SurfaceType> SurfaceTypes;
extern std::vector<ObjectType> ObjectTypes;
extern std::vector<MonsterType> MonsterTypes;
extern std::vector<TileGraphicName> TileGraphicNames;
extern std::vector<SoundName> SoundNames;

// Brings every table to its size and fills it. Calling it again gives the same contents.
void InitTypeTables();
// Empties the six tables (tests).
void ClearTypeTables();

// The tile and sound catalogues without the globals, for the data tool that writes the
// datafiles: the same rows InitTypeTables copies.
struct TileCatalogueRow {
    const char* name;
    int32_t entry;
};
std::span<const TileCatalogueRow> TileCatalogue();
std::span<const char* const> SoundCatalogue();

// Index of the record whose name equals `name` exactly, or -1.
int FindFloorType(std::string_view name);
int FindSurfaceType(std::string_view name);
int FindObjectType(std::string_view name);
int FindMonsterType(std::string_view name);
int FindTileGraphic(std::string_view name);
int FindSound(std::string_view name);

// Whether a number from a file may index the table.
bool IsFloorType(int32_t n);
bool IsSurfaceType(int32_t n);
bool IsObjectType(int32_t n);
bool IsMonsterType(int32_t n);
bool IsSound(int32_t n);
