#pragma once

// A player's profile: the name the menus greet, the sound and display options the whole game
// reads, and for every adventure played the level passwords and edit codes found so far. Each
// profile is stored in "profiles/<name>.kvprf" as a "KVPr" record followed by "end", inside the
// file container.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/records/RecordFields.h"
#include "base/records/Storable.h"

// What a profile keeps of one adventure. Stored without a header of its own.
struct AdventureAccess {
    std::string adventureName;                  // matched without regard to case
    std::array<std::string, 4> levelPasswords;  // empty: none
    std::array<int32_t, 4> editCodes = {0, 0, 0, 0};
    uint8_t spareFlag = 0;
    int32_t spareValue1 = 0;
    int32_t spareValue2 = 0;

    // The fewest bytes one stored record can take: four codes and five empty strings, the spares.
    static constexpr uint32_t kMinStoredBytes = 4 * 4 + 5 + 1 + 4 + 4;

    template <class F>
    void Fields(F& f) {
        for (size_t level = 0; level < 4; ++level)
            f.I32(editCodes[level]).Str(levelPasswords[level]);
        f.Name(adventureName).U8(spareFlag).I32(spareValue1).I32(spareValue2);
    }
    bool operator==(const AdventureAccess&) const = default;
};

class Profile : public Storable {
  public:
    static constexpr uint32_t kTag = MakeTag("KVPr");
    static constexpr int16_t kVersion = 0;

    Profile() = default;
    Profile(const Profile&) = default;
    Profile& operator=(const Profile&) = default;
    virtual ~Profile() = default;

    // A file whose check value does not match its names, passwords and edit codes fails.
    bool Load(std::istream& in) override;
    bool Save(std::ostream& out) const override;

    // A fixed function of the name and of every record's adventure name, passwords and codes.
    uint32_t Check() const;
    // The record of the adventure named so (ignoring case), appended when there is none.
    AdventureAccess& AccessFor(std::string_view adventureName);

    std::string name = "Anonymous";
    std::vector<AdventureAccess> adventures;
    uint8_t musicOn = 1;
    uint8_t effectsOn = 1;
    uint8_t footstepsOn = 1;
    uint8_t showObjectNames = 0;
    int32_t musicVolume = 50;
    int32_t effectsVolume = 100;
    int32_t footstepsVolume = 100;

    template <class F>
    void Fields(F& f) {
        f.U32(storedCheck_).U32(storedCount_).Name(name);
        if constexpr (F::kLoading) {
            constexpr uint64_t kMost = record_limits::kMaxListBytes / sizeof(AdventureAccess);
            f.Require(storedCount_ <= 0x7FFFFFFFu &&
                      StreamCanHold(f.Stream(), storedCount_, AdventureAccess::kMinStoredBytes));
            f.Limit(storedCount_ <= kMost,
                    "more than " + std::to_string(kMost) + " adventures in a profile");
            if (f.Ok())
                f.Require(ChargeLoadMemory(f.Stream(), storedCount_ * sizeof(AdventureAccess)));
            if (!f.Ok()) return;
            adventures.resize(storedCount_);
        }
        for (auto& a : adventures) a.Fields(f);
        // The switches are stored in this order, not in the order of the members.
        f.U8(musicOn).U8(effectsOn).U8(showObjectNames).U8(footstepsOn);
        f.I32(musicVolume).I32(effectsVolume).I32(footstepsVolume);
        if constexpr (F::kLoading) ClampVolumes();
    }

    // A volume is a percentage; anything else read from a file is brought into 0-100.
    void ClampVolumes();

  private:
    mutable uint32_t storedCheck_ = 0;
    mutable uint32_t storedCount_ = 0;
};

// The one profile of the running game.
extern Profile CurrentProfile;

inline constexpr const char* kProfileFolder = "profiles";
inline constexpr const char* kProfileLoadFailed =
    "Profile failed to load.\nThe file might not be a player profile,\nor might have been damaged.";
inline constexpr const char* kProfileExtension = ".kvprf";

// The file of a profile name within `folder`, or none for a name that could leave the folder
// or name no file (empty, a path separator, a control character).
std::optional<std::string> ProfilePath(const std::string& name,
                                       const std::string& folder = kProfileFolder);

// Loads the profile file of `name` into `target`. The stored name must be `name` ignoring case.
// On failure `target` keeps its contents.
bool LoadProfile(Profile& target, const std::string& name,
                 const std::string& folder = kProfileFolder);
// Makes the profile folder when it is missing (its parent must be there); false when there is
// no folder of that name afterwards.
bool MakeProfileFolder(const std::string& folder = kProfileFolder);
// Writes the profile to the file of its name, making the folder first when it is missing; an
// existing file is replaced only by a complete one.
bool SaveProfile(const Profile& profile, const std::string& folder = kProfileFolder);
// Removes the file of the profile's name; a missing file is no error.
void DeleteProfileFile(const Profile& profile, const std::string& folder = kProfileFolder);

// Whether a profile file of `name` is in `folder`, whatever the case of its spelling there
// (loading finds it so).
bool ProfileFileExists(const std::string& name, const std::string& folder = kProfileFolder);
// Gives `profile` the name `newName` and writes it under that name; only once the new file is
// written is the file of the old name removed, so a failed save leaves the old one. The profile
// takes the new name either way; false when the save failed.
bool RenameProfile(Profile& profile, const std::string& newName,
                   const std::string& folder = kProfileFolder);
// Whether two player names are the same one: ASCII case does not count.
bool SameProfileName(std::string_view a, std::string_view b);

// A profile that failed to save when the game ended is remembered by name in this file of the
// game folder, so that the next start can tell the player.
inline constexpr const char* kUnsavedProfileNote = "kvunsaved.txt";
// Writes the note; false when even that fails.
bool NoteUnsavedProfile(const std::string& name, const std::string& note = kUnsavedProfileNote);
// The name in the note, which is removed; none without a note (or with anything there that is
// not a regular file of a name's length).
std::optional<std::string> TakeUnsavedProfileNote(const std::string& note = kUnsavedProfileNote);
