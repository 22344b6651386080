/*
 * Reads and writes player profiles. A Profile's fields pass through LoadRecord and SaveRecord
 * along with a checksum of its names, passwords and edit codes, and a load whose content does not
 * match that checksum fails. The free functions map a profile name to a file in the folder. Saving
 * goes through a temporary file and the file container, and loading finds the file whatever the
 * case of its name. A rename saves under the new name before deleting the old file, and the
 * unsaved-profile note is a small side file holding only a name.
 */
#include "settings/Profile.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "base/FileNames.h"
#include "base/records/FileContainer.h"
#include "base/records/MemoryStream.h"
#include "platform/Paths.h"
#include "platform/RegularFile.h"
#include "platform/TempFile.h"

Profile CurrentProfile;

namespace {

// Only ASCII A-Z are lowered; every other byte stays as it is, so names that differ only in
// non-ASCII case count as different.
std::string Lower(std::string_view s) {
    std::string out(s);
    for (auto& c : out)
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
    return out;
}

// 32-bit FNV-1a; each text is closed by a zero byte so that "ab"+"c" and "a"+"bc" differ.
class CheckSum {
  public:
    void Text(const std::string& s) {
        for (unsigned char c : s) Byte(c);
        Byte(0);
    }
    // Fed in little-endian order on every platform: 0x01020304 hashes the bytes 04, 03, 02, 01.
    void Number(int32_t v) {
        for (int i = 0; i < 4; ++i) Byte(uint8_t(uint32_t(v) >> (8 * i)));
    }
    uint32_t Value() const { return hash_; }

  private:
    // One FNV-1a step: xor the byte in, then multiply by the FNV prime, wrapping modulo 2^32.
    void Byte(uint8_t b) { hash_ = (hash_ ^ b) * 16777619u; }
    uint32_t hash_ = 2166136261u;
};

constexpr char kEndMark[] = "end";

}  // namespace

// LoadRecord reads storedCheck_ from the file through Fields, and recomputing Check() afterwards
// ties that value to the loaded names and codes. A failed record read returns false before the
// comparison; LoadProfile loads into a scratch copy so that any failure leaves its target alone.
bool Profile::Load(std::istream& in) {
    storedCheck_ = Check();  // a skipped record (negative version) leaves a matching pair
    if (!LoadRecord(*this, in)) return false;
    return Check() == storedCheck_;
}

bool Profile::Save(std::ostream& out) const {
    // Both mutable members are set here because Fields writes them first; storedCount_ lets the
    // loader size adventures before reading the records.
    storedCheck_ = Check();
    storedCount_ = uint32_t(adventures.size());
    return SaveRecord(*this, out);
}

void Profile::ClampVolumes() {
    // Example: a volume of 150 becomes 100 and -5 becomes 0.
    for (int32_t* v : {&musicVolume, &effectsVolume, &footstepsVolume}) *v = std::clamp(*v, 0, 100);
}

// Order matters: the profile name, then for each adventure its name and, level by level, the
// password followed by the code. The spare fields and the sound and display options are outside
// the sum, so they can change without breaking the check.
uint32_t Profile::Check() const {
    CheckSum sum;
    sum.Text(name);
    for (const auto& a : adventures) {
        sum.Text(a.adventureName);
        for (size_t level = 0; level < 4; ++level) {
            sum.Text(a.levelPasswords[level]);
            sum.Number(a.editCodes[level]);
        }
    }
    return sum.Value();
}

// Linear search comparing lowered names; a new record keeps the caller's spelling. The reference
// points into adventures, so a later call that appends can invalidate it by reallocating the
// vector.
AdventureAccess& Profile::AccessFor(std::string_view adventureName) {
    const std::string wanted = Lower(adventureName);
    for (auto& a : adventures)
        if (Lower(a.adventureName) == wanted) return a;
    AdventureAccess fresh;
    fresh.adventureName = std::string(adventureName);
    adventures.push_back(fresh);
    return adventures.back();
}

// IsPlainFileName decides which names are refused; an accepted name gets kProfileExtension, so
// "Player1" in "profiles" joins "profiles" with "Player1.kvprf".
std::optional<std::string> ProfilePath(const std::string& name, const std::string& folder) {
    if (!IsPlainFileName(name)) return std::nullopt;
    return JoinPath(folder, name + kProfileExtension);
}

bool LoadProfile(Profile& target, const std::string& name, const std::string& folder) {
    // Files copied from a case-blind system may spell the name differently.
    const auto exact = ProfilePath(name, folder);
    // exact only gates the lookup: a name ProfilePath refuses never reaches FindFileNoCase, which
    // supplies the spelling actually on disk.
    const auto path = exact ? FindFileNoCase(folder, name + kProfileExtension) : std::nullopt;
    std::string plain;
    if (!path || !ReadContainerFile(*path, plain)) return false;
    MemoryStream in(plain);
    // A scratch profile, so target is assigned only after both the record and the name check pass.
    Profile scratch;
    if (!scratch.Load(in)) return false;
    // Rejects a file whose stored name differs from the name it was found under, such as a file
    // renamed by hand.
    if (Lower(scratch.name) != Lower(name)) return false;
    target = scratch;
    return true;
}

bool MakeProfileFolder(const std::string& folder) {
    std::error_code error;
    // The error_code overloads keep both calls from throwing; create_directory making nothing
    // because the folder exists is fine, since only is_directory decides the result.
    std::filesystem::create_directory(folder, error);
    return std::filesystem::is_directory(folder, error);
}

bool SaveProfile(const Profile& profile, const std::string& folder) {
    const auto path = ProfilePath(profile.name, folder);
    const auto temp = TempFile::Create();
    // Short-circuit order: the folder is made only once the name is accepted and a temporary file
    // exists.
    if (!path || !temp || !MakeProfileFolder(folder)) return false;
    {
        // The record goes to the temporary file, never straight to the profile file; the inner
        // scope closes the stream before SaveContainerFile reads it.
        std::ofstream out(temp->Path(), std::ios::binary | std::ios::trunc);
        if (!out || !profile.Save(out)) return false;
        // Three bytes: the mark without its terminating zero.
        out.write(kEndMark, 3);
        out.flush();
        if (!out) return false;
    }
    return SaveContainerFile(temp->Path(), *path);
}

void DeleteProfileFile(const Profile& profile, const std::string& folder) {
    // A refused name removes nothing; remove's result is ignored, so a missing file is not
    // reported.
    if (const auto path = ProfilePath(profile.name, folder)) std::remove(path->c_str());
}

bool ProfileFileExists(const std::string& name, const std::string& folder) {
    if (!IsPlainFileName(name)) return false;
    // The same case-blind lookup LoadProfile uses, so a file that would load counts as existing.
    const auto path = FindFileNoCase(folder, name + kProfileExtension);
    std::error_code error;
    return path && std::filesystem::is_regular_file(*path, error);
}

bool RenameProfile(Profile& profile, const std::string& newName, const std::string& folder) {
    // The copy keeps the old name for the path comparison and the deletion after profile.name has
    // changed.
    Profile old = profile;
    profile.name = newName;
    if (!SaveProfile(profile, folder)) return false;
    // Equal paths mean the save has just replaced the old file, so nothing is deleted.
    if (ProfilePath(old.name, folder) != ProfilePath(newName, folder))
        DeleteProfileFile(old, folder);
    return true;
}

bool SameProfileName(std::string_view a, std::string_view b) {
    return Lower(a) == Lower(b);
}

bool NoteUnsavedProfile(const std::string& name, const std::string& note) {
    // Truncated, so each note replaces the last; the name is written with no line end.
    std::ofstream out(note, std::ios::binary | std::ios::trunc);
    out << name;
    out.flush();
    return static_cast<bool>(out);
}

std::optional<std::string> TakeUnsavedProfileNote(const std::string& note) {
    std::string name;
    // The note is removed only after a successful read, so a note that can't be read stays for the
    // next start.
    if (!ReadWholeFile(note, name, record_limits::kMaxNameLength)) return std::nullopt;
    std::remove(note.c_str());
    return name;
}
