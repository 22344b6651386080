// The targets of the stored files: an adventure's records, one level (then started), a
// profile, the audio settings, the file container and a datafile of the library.

#include <allegro.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "base/ReplaceFile.h"
#include "base/records/DatafileCheck.h"
#include "base/records/FileContainer.h"
#include "content/DataFiles.h"
#include "fuzz/FuzzTargets.h"
#include "fuzz/FuzzTargetsTable.h"
#include "platform/RegularFile.h"
#include "platform/TempFile.h"
#include "settings/AudioConfig.h"
#include "settings/Profile.h"
#include "world/Adventure.h"
#include "world/LiveMonsters.h"
#include "world/LiveObjects.h"

namespace {

template <class T>
std::string Saved(const T& record) {
    std::ostringstream out(std::ios::binary);
    (void)record.Save(out);
    return out.str();
}

// A broken promise of the loaders is a crash the fuzzer reports.
void Expect(bool promise) {
    if (!promise) std::abort();
}

// Starting a loaded level must never move the live lists: their room was reserved once.
void StartEveryLevel() {
    const Object* objects = LiveObjects.data();
    const Monster* monsters = LiveMonsters.data();
    for (int slot = 0; slot < kLevelsPerAdventure; ++slot) {
        if (!StartLevel(slot, Point(48, 48))) continue;
        Expect(LiveObjects.data() == objects && LiveMonsters.data() == monsters);
    }
    ClearLiveState();
}

void RunAdventure(const std::string& input) {
    PrepareFuzzWorld();
    std::istringstream in(input, std::ios::binary);
    LoadReport report(in);
    if (!LoadAdventureRecords(in)) return;
    StartEveryLevel();
    (void)Saved(TheLevelSet);
}

void RunLevel(const std::string& input) {
    PrepareFuzzWorld();
    std::istringstream in(input, std::ios::binary);
    auto level = std::make_unique<Level>();
    if (!level->Load(in)) return;
    (void)Saved(*level);
    CurrentLevels[0] = std::move(level);
    StartEveryLevel();
}

void RunProfile(const std::string& input) {
    std::istringstream in(input, std::ios::binary);
    Profile profile;
    if (!profile.Load(in)) return;
    for (int32_t v : {profile.musicVolume, profile.effectsVolume, profile.footstepsVolume})
        Expect(v >= 0 && v <= 100);
    Profile back;
    std::istringstream again(Saved(profile), std::ios::binary);
    Expect(back.Load(again) && back.name == profile.name && back.adventures == profile.adventures);
}

void RunAudioConfig(const std::string& input) {
    std::istringstream in(input, std::ios::binary);
    AudioConfig config;
    if (config.Load(in)) (void)Saved(config);
}

void RunContainer(const std::string& input) {
    const auto box = TempFile::Create();
    const auto plain = TempFile::Create();
    if (!box || !plain || !WriteWholeFile(box->Path(), input)) return;
    uint32_t value = 0;
    (void)LoadContainerFile(box->Path(), plain->Path(), &value);
}

// A datafile's first byte picks the password it is read under: one of the game's datafiles
// or (past them) none. What the check passes must load.
const char* DatafilePassword(uint8_t pick) {
    const int which = pick % (kGameDatafileCount + 1);
    return which < kGameDatafileCount ? Datafile(GameDatafile(which)).password : nullptr;
}

void RunDatafile(const std::string& input) {
    if (input.empty()) return;
    PrepareFuzzWorld();
    const char* password = DatafilePassword(uint8_t(input[0]));
    const std::string_view file = std::string_view(input).substr(1);
    if (!DatafileFault(file, password).empty()) return;
    const auto temp = TempFile::Create();
    if (!temp || !WriteWholeFile(temp->Path(), std::string(file))) return;
    set_color_depth(8);
    DATAFILE* data = LoadCheckedDatafile(temp->Path(), password);
    set_color_depth(16);
    Expect(data != nullptr);
    unload_datafile(data);
}

// ---- seeds from the game folder ----

// The shipped adventure's header without its picture (version 0: only the name), then its
// four levels: small enough for the fuzzer to mutate quickly.
std::vector<std::string> AdventureSeeds(const std::string&) {
    PrepareFuzzWorld();
    std::ostringstream out(std::ios::binary);
    WriteRecordHeader(out, LevelSet::kTag, 0);
    WriteCString(out, TheLevelSet.name);
    for (const auto& level : CurrentLevels)
        if (level) (void)level->Save(out);
    return {out.str()};
}

std::vector<std::string> LevelSeeds(const std::string&) {
    PrepareFuzzWorld();
    std::vector<std::string> seeds;
    for (const auto& level : CurrentLevels)
        if (level) seeds.push_back(Saved(*level));
    return seeds;
}

Profile SampleProfile() {
    Profile p;
    p.name = "Fuzz";
    p.AccessFor("Duzadazu").levelPasswords = {"one", "two", "", ""};
    p.AccessFor("Second").editCodes = {1, 2, 3, 4};
    return p;
}

std::vector<std::string> ProfileSeeds(const std::string& gameFolder) {
    std::vector<std::string> seeds = {Saved(SampleProfile()) + "end"};
    std::error_code error;
    for (const auto& entry :
         std::filesystem::directory_iterator(gameFolder + "/" + kProfileFolder, error)) {
        const auto plain = TempFile::Create();
        std::string bytes;
        if (plain && LoadContainerFile(entry.path().string(), plain->Path()) &&
            ReadWholeFile(plain->Path(), bytes, container_format::kMaxContainerBytes))
            seeds.push_back(bytes);
    }
    return seeds;
}

std::vector<std::string> AudioConfigSeeds(const std::string& gameFolder) {
    AudioConfig config;
    config.digitalDriver = 3;
    config.windowed = true;
    config.lastProfileName = "Fuzz";
    std::vector<std::string> seeds = {Saved(config)};
    std::string bytes;
    if (ReadWholeFile(gameFolder + "/" + kAudioConfigFile, bytes, AudioConfig::kMostStoredBytes))
        seeds.push_back(bytes);
    return seeds;
}

// A profile in a container of every variant: the checked one the game writes and the old ones.
std::vector<std::string> ContainerSeeds(const std::string&) {
    const auto plain = TempFile::Create();
    const auto box = TempFile::Create();
    std::vector<std::string> seeds;
    if (!plain || !box || !WriteWholeFile(plain->Path(), Saved(SampleProfile()) + "end"))
        return seeds;
    for (int variant = 0; variant < int(container_format::kVariants.size()); ++variant) {
        std::string bytes;
        if (SaveContainerFileAs(plain->Path(), box->Path(), variant, 0x1234) &&
            ReadWholeFile(box->Path(), bytes, container_format::kMaxContainerBytes))
            seeds.push_back(bytes);
    }
    return seeds;
}

// Every datafile of the game folder behind the byte that picks its password.
std::vector<std::string> DatafileSeeds(const std::string& gameFolder) {
    std::vector<std::string> seeds;
    for (int which = 0; which < kGameDatafileCount; ++which) {
        std::string bytes;
        if (ReadWholeFile(gameFolder + "/" + Datafile(GameDatafile(which)).fileName, bytes,
                          datafile_format::kMaxFileBytes))
            seeds.push_back(char(which) + bytes);
    }
    return seeds;
}

}  // namespace

void AddRecordTargets(std::vector<FuzzTarget>& targets) {
    targets.push_back({"adventure", RunAdventure, AdventureSeeds});
    targets.push_back({"level", RunLevel, LevelSeeds});
    targets.push_back({"profile", RunProfile, ProfileSeeds});
    targets.push_back({"audio_config", RunAudioConfig, AudioConfigSeeds});
    targets.push_back({"container", RunContainer, ContainerSeeds});
    targets.push_back({"datafile", RunDatafile, DatafileSeeds});
}
