/*
 * Holds the loaded adventure, a level set header followed by a fixed number of level records, and
 * turns a chosen level into the live world. Loading unpacks a container into memory, reads the
 * header and then each level in slot order, and frees everything if any part fails. Saving writes
 * the same sequence to a temporary file and packs it into the target. StartLevel copies a level's
 * objects, monsters, scripts and map into the live globals, checks for a player start and a
 * control robot, and prepares every script before the first tick, reporting through
 * LevelStartHooks.
 */
#include "world/Adventure.h"

#include <fstream>

#include "base/FileNames.h"
#include "base/records/FileContainer.h"
#include "base/records/MemoryStream.h"
#include "platform/RegularFile.h"
#include "platform/TempFile.h"
#include "world/LevelMap.h"

#include <allegro.h>
#include "world/LiveWorld.h"

LevelSet TheLevelSet;
// A slot holds null until a level is made or loaded there, and again after FreeLevel.
std::array<std::unique_ptr<Level>, kLevelsPerAdventure> CurrentLevels;
int32_t CurrentLevelIndex = 0;

Script GlobalMoveScript;
Script GlobalTreasureScript;
Script GlobalRobotScript;
Script GlobalLifeScript;
// Shared by every script, and zeroed whenever a level starts or the live state is cleared.
std::array<int32_t, kNumberVariables> ScriptNumberVariables{};
std::array<std::string, kStringVariables> ScriptStringVariables;

// ---- the header ----

namespace {

constexpr int kPaletteSize = 256;

constexpr uint8_t kPaletteComponents = 64;  // each component 0-63: the library's tables

// Reads or writes each entry as three bytes, and fails the record when any component is 64 or
// more.
template <class F, class Palette>
void PaletteFields(F& f, Palette& palette) {
    for (auto& entry : palette) {
        f.U8(entry.r).U8(entry.g).U8(entry.b);
        f.Require(entry.r < kPaletteComponents && entry.g < kPaletteComponents &&
                  entry.b < kPaletteComponents);
    }
}

}  // namespace

void LevelSet::Reset() {
    version = 1;
    name = "Untitled";
    titlePicture.reset();
    levelSelectPicture = 0;
}

// The header grew with its version: version 0 holds only the name, version 1 adds the palette and
// a title picture of kTitleHeight rows of kTitleWidth bytes, and version 2 adds the level select
// picture.
bool LevelSet::Load(std::istream& in) {
    int16_t stored = 0;
    const RecordHeader header = ReadRecordHeader(in, kTag, kVersion, stored);
    if (header == RecordHeader::Failed) return false;
    version = stored;
    // A skipped record counts as loaded, with only the version taken from it.
    if (header == RecordHeader::Skipped) return true;
    FieldReader f(in, stored);
    f.Name(name);
    if (!f.Ok()) return false;
    // Cleared before the version check, so a version-0 record keeps no title or select picture
    // from an earlier load.
    titlePicture.reset();
    levelSelectPicture = 0;
    if (stored < 1) return true;
    static_assert(std::tuple_size_v<decltype(titlePalette)> == kPaletteSize);
    PaletteFields(f, titlePalette);
    if (!f.Ok()) return false;
    // An 8-bit bitmap holds palette indices row by row, and failing to create it fails the load.
    titlePicture.reset(create_bitmap_ex(8, kTitleWidth, kTitleHeight));
    if (!titlePicture) return false;
    for (int y = 0; y < kTitleHeight && f.Ok(); ++y) f.Bytes(titlePicture->line[y], kTitleWidth);
    // Since(2) reads the byte only for version 2 or later, so older records keep the 0 set above.
    f.Since(2).U8(levelSelectPicture);
    return f.Ok();
}

// Always writes the current version with every field, so an old header is saved in the newest
// layout.
bool LevelSet::Save(std::ostream& out) const {
    if (!WriteRecordHeader(out, kTag, kVersion)) return false;
    FieldWriter f(out);
    f.Str(name);
    PaletteFields(f, titlePalette);
    // A missing title picture is saved as rows of zero bytes, so the record length never changes.
    const std::array<uint8_t, kTitleWidth> blank{};
    for (int y = 0; y < kTitleHeight && f.Ok(); ++y)
        f.Bytes(titlePicture ? titlePicture->line[y] : blank.data(), kTitleWidth);
    f.U8(levelSelectPicture);
    return f.Ok();
}

// ---- the adventure ----

void ReserveLiveLists() {
    LiveObjects.reserve(kObjectCapacity);
    LiveMonsters.reserve(kMonsterCapacity);
}

void ClearLiveState() {
    LiveMap = LevelMap();
    LiveObjects.clear();
    LiveMonsters.clear();
    LiveMonsterScriptTable = MonsterScriptTable();
    ClearLiveTables();
    GlobalMoveScript = Script();
    GlobalTreasureScript = Script();
    GlobalRobotScript = Script();
    GlobalLifeScript = Script();
    ScriptNumberVariables.fill(0);
    ScriptStringVariables.fill("");
}

// Every slot gets a fresh level whose monster script table starts with one entry named Empty.
void NewAdventure() {
    FreeAdventure();
    for (auto& slot : CurrentLevels) {
        slot = std::make_unique<Level>();
        slot->monsterScripts.entries.emplace_back("Empty");
    }
}

void FreeLevel(int slot) {
    // Out-of-range slots are ignored.
    if (slot >= 0 && slot < kLevelsPerAdventure) CurrentLevels[size_t(slot)].reset();
}

void FreeAdventure() {
    for (int slot = 0; slot < kLevelsPerAdventure; ++slot) FreeLevel(slot);
    TheLevelSet.Reset();
}

bool LoadAdventureRecords(std::istream& in) {
    FreeAdventure();
    // A negative stored version also counts as failure.
    bool ok = TheLevelSet.Load(in) && TheLevelSet.version >= 0;
    for (auto& slot : CurrentLevels) {
        if (!ok) break;
        // Each slot gets a new level before it loads; the first failure stops the loop, and the
        // cleanup below leaves no partial adventure.
        slot = std::make_unique<Level>();
        ok = slot->Load(in);
    }
    if (!ok) FreeAdventure();
    return ok;
}

bool LoadAdventure(const std::string& path, std::string* problem) {
    std::string file;
    // The whole file is read, up to the container size limit.
    const FileRead read = ReadWholeFile(path, file, container_format::kMaxContainerBytes);
    // A missing file fails below as a damaged one would; anything else that can't be read
    // says why.
    if (read || read.What() == FileRead::Outcome::Missing) return LoadAdventureBytes(file, problem);
    FreeAdventure();
    if (problem) *problem = read.Problem();
    return false;
}

bool LoadAdventureBytes(std::string_view file, std::string* problem) {
    FreeAdventure();
    // Used when unpacking fails, or when loading fails without a more specific problem from
    // LoadReport.
    std::string why = "the file is missing or damaged";
    std::string plain;
    bool ok = UnpackContainer(file, plain);
    if (ok) {
        MemoryStream in(plain);
        // LoadReport follows the stream while records load, and its problem text, if any, replaces
        // the default reason.
        LoadReport report(in);
        ok = LoadAdventureRecords(in);
        if (!report.Problem().empty()) why = report.Problem();
    }
    if (!ok && problem) *problem = why;
    return ok;
}

bool SaveAdventure(const std::string& path) {
    // Records go to a temporary file first, so the target path is only written by
    // SaveContainerFile after every record has been written and flushed.
    const auto temp = TempFile::Create();
    if (!temp) return false;
    {
        std::ofstream out(temp->Path(), std::ios::binary | std::ios::trunc);
        if (!out || !TheLevelSet.Save(out)) return false;
        for (const auto& slot : CurrentLevels)
            if (!(slot ? *slot : Level()).Save(out)) return false;
        out.flush();
        if (!out) return false;
    }
    return SaveContainerFile(temp->Path(), path);
}

std::string AdventurePath(const std::string& name) {
    return FileInFolder(kAdventureFolder, name, kAdventureExtension);
}

// ---- level start ----

void LevelStartHooks::CannotPlay(const std::string&, const std::string&) {}
// The default hooks do nothing, so the two-argument StartLevel fails without a message.
void LevelStartHooks::Prepare(const Level&, const Point&, const Point&) {}

namespace {

// Monsters start at their cell times 48 pixels, so cell (2,3) gives (96,144).
constexpr int32_t kMonsterCellPixels = 48;

template <class T>
void ClearVariables(T& owner) {
    owner.numberVariables.fill(0);
    owner.stringVariables.fill("");
}

// The plans of every script the live level may run, made before its first tick.
void PrepareLiveScripts() {
    for (const Object& o : LiveObjects) {
        for (const SharedScript* s : {&o.collectScript, &o.useScript, &o.dropScript, &o.clockScript,
                                      &o.throwKeyScript, &o.throwHitScript})
            s->Get().Prepare();
    }
    for (const MonsterScriptEntry& e : LiveMonsterScriptTable.entries) {
        for (const SharedScript* s :
             {&e.moveScript, &e.hitScript, &e.createScript, &e.destroyScript})
            s->Get().Prepare();
    }
    for (const Script* s :
         {&GlobalMoveScript, &GlobalTreasureScript, &GlobalRobotScript, &GlobalLifeScript})
        s->Prepare();
    // Every map cell's enter and exit scripts are prepared too, across the whole map size.
    const Point size = LiveMap.Size();
    for (int32_t y = 0; y < size.y; ++y) {
        for (int32_t x = 0; x < size.x; ++x) {
            LiveMap.At(x, y).enterScript.Prepare();
            LiveMap.At(x, y).exitScript.Prepare();
        }
    }
}

}  // namespace

bool StartLevel(int slot, const Point& cellSize, LevelStartHooks& hooks) {
    // An empty or out-of-range slot fails before any live state changes.
    if (slot < 0 || slot >= kLevelsPerAdventure || !CurrentLevels[size_t(slot)]) return false;
    const Level& level = *CurrentLevels[size_t(slot)];
    // assign() keeps the reserved room of the live lists; the objects and monsters share the
    // level's scripts (SharedScript), so no line is copied.
    LiveObjects.assign(level.objects.begin(), level.objects.end());
    LiveMonsters.assign(level.monsters.begin(), level.monsters.end());
    LiveMonsterScriptTable = level.monsterScripts;
    GlobalMoveScript = level.moveScript;
    GlobalTreasureScript = level.treasureScript;
    GlobalRobotScript = level.robotScript;
    GlobalLifeScript = level.lifeScript;

    Point startCell;
    bool hasStart = false;
    bool hasRobot = false;
    for (auto& o : LiveObjects) {
        if (o.type == kObjectPlayerStart) {
            startCell = o.cell;  // the last one wins
            hasStart = true;
        }
        hasRobot = hasRobot || o.type == kObjectControlRobot;
        // Each object's and monster's variables start cleared, as do the global ones, even when
        // the level then cannot be played.
        ClearVariables(o);
    }
    for (auto& m : LiveMonsters) ClearVariables(m);
    ScriptNumberVariables.fill(0);
    ScriptStringVariables.fill("");

    if (!hasStart || !hasRobot) {
        // A missing start is reported ahead of a missing robot.
        hooks.CannotPlay(kCannotPlayTitle, hasStart ? kNoControlRobot : kNoPlayerStart);
        return false;
    }
    for (auto& m : LiveMonsters) {
        m.pixelPosition = m.cell.Scale(kMonsterCellPixels);
        m.decisionPosition = m.pixelPosition;
        // The decision position starts at the starting pixel, and scriptIndex starts at -1.
        m.scriptIndex = -1;
    }
    LiveMap = level.map;
    // The live copy of the map starts with nothing explored.
    LiveMap.ClearExplored();
    // The live tables are rebuilt only after the live map and objects are in place, and scripts
    // are prepared once, before the first tick.
    RebuildLiveTables();
    PrepareLiveScripts();
    // Prepare receives the level, the cell of the last player start found and the caller's cell
    // size.
    hooks.Prepare(level, startCell, cellSize);
    return true;
}

// Uses hooks that do nothing, so a level that cannot be played only returns false.
bool StartLevel(int slot, const Point& cellSize) {
    LevelStartHooks none;
    return StartLevel(slot, cellSize, none);
}
