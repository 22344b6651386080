#pragma once

// An adventure: a header (name, title picture) and four levels, kept in one container file in
// the folder "levelset". The loaded adventure lives in TheLevelSet and CurrentLevels; StartLevel
// copies one level into the live state that play changes.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "base/Geometry.h"
#include "base/records/RecordFields.h"
#include "base/records/Storable.h"
#include "platform/OwnedBitmap.h"
#include "script/core/Script.h"
#include "world/Level.h"

inline constexpr int kLevelsPerAdventure = 4;
inline constexpr int kTitleWidth = 640;
inline constexpr int kTitleHeight = 480;
inline constexpr const char* kAdventureFolder = "levelset";
inline constexpr const char* kAdventureExtension = ".kvls";
inline constexpr const char* kDefaultAdventure = "Duzadazu";

// The adventure header, "KVLS" version 2: the name (from version 0), the title picture with its
// palette (from 1) and the level select picture flag (from 2).
class LevelSet : public Storable {
  public:
    static constexpr uint32_t kTag = MakeTag("KVLS");
    static constexpr int16_t kVersion = 2;

    LevelSet() = default;
    LevelSet(const LevelSet&) = delete;
    LevelSet& operator=(const LevelSet&) = delete;
    virtual ~LevelSet() = default;

    bool Load(std::istream& in) override;
    bool Save(std::ostream& out) const override;
    // Version 1, "Untitled", no title picture, flag 0.
    void Reset();

    int16_t version = 1;  // of the header last read
    std::string name = "Untitled";
    OwnedBitmap titlePicture;  // 640 x 480, 8-bit palette indices; may be absent
    std::array<PaletteColour, 256> titlePalette{};
    uint8_t levelSelectPicture = 0;
};

extern LevelSet TheLevelSet;
extern std::array<std::unique_ptr<Level>, kLevelsPerAdventure> CurrentLevels;
extern int32_t CurrentLevelIndex;  // 0-3; 4 when the adventure is over

// The live state that StartLevel builds (beside LiveMap, LiveObjects and LiveMonsters).
inline constexpr int kNumberVariables = 200;
inline constexpr int kStringVariables = 50;
extern Script GlobalMoveScript;
extern Script GlobalTreasureScript;
extern Script GlobalRobotScript;
extern Script GlobalLifeScript;
extern std::array<int32_t, kNumberVariables> ScriptNumberVariables;
extern std::array<std::string, kStringVariables> ScriptStringVariables;

// Reserves the room of the live lists (at start-up), so that growing them during a tick never
// moves an object or monster whose script is running.
void ReserveLiveLists();
// Empties the live state (tests, and before a new adventure).
void ClearLiveState();

// Four default levels, each with the monster script entry "Empty".
void NewAdventure();
void FreeLevel(int slot);
void FreeAdventure();
// Loads an adventure file; on failure no level is loaded and the header is reset, and
// `problem`, when given, says why in the player's terms ("more than 1550 objects in a level").
bool LoadAdventure(const std::string& path, std::string* problem = nullptr);
// As LoadAdventure, from the bytes of an adventure file already in memory.
bool LoadAdventureBytes(std::string_view file, std::string* problem = nullptr);
// Reads the plain content of an adventure file (the header, then four levels) into the slots.
bool LoadAdventureRecords(std::istream& in);
// Writes the header and the four levels (an empty slot is written as a default level). The
// file is replaced only when the new one is complete.
bool SaveAdventure(const std::string& path);
// "levelset/<name>.kvls", or "" for a name that would leave the folder.
std::string AdventurePath(const std::string& name);

// What level start asks of the parts of the game beyond the world records: the message dialog,
// the player, the level's graphics, the clocks. The default does nothing.
class LevelStartHooks {
  public:
    virtual ~LevelStartHooks() = default;
    // A level that can't be played: title "Cannot Play Level" and the reason.
    virtual void CannotPlay(const std::string& title, const std::string& text);
    // The level can be played: put the player on the start cell, load the tile set and the
    // character for the cell size, reset the player's flags, the clock and the game speed.
    virtual void Prepare(const Level& level, const Point& startCell, const Point& cellSize);
};

inline constexpr const char* kCannotPlayTitle = "Cannot Play Level";
inline constexpr const char* kNoPlayerStart =
    "This level lacks a player start position\nand cannot be played.";
inline constexpr const char* kNoControlRobot =
    "This level lacks a control robot\nand cannot be played.";

// Copies level `slot` into the live state and rebuilds the look-up tables. False, after telling
// the hooks, when the level lacks a player start or a control robot (or the slot is empty).
bool StartLevel(int slot, const Point& cellSize, LevelStartHooks& hooks);
bool StartLevel(int slot, const Point& cellSize);
