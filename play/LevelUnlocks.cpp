/*
 * Decides which levels of the loaded adventure are open, from the passwords kept in the player's
 * record.
 */
#include "play/LevelUnlocks.h"

#include "script/core/ScriptText.h"
#include "settings/Profile.h"
#include "world/Adventure.h"

namespace {
const Level* LevelAt(int level) {
    if (level < 0 || level >= kLevelsPerAdventure) return nullptr;
    return CurrentLevels[size_t(level)].get();
}

std::string Trimmed(const std::string& text) {
    const size_t first = text.find_first_not_of(' ');
    // Empty or all-space input gives "", which SamePassword never matches, so UnlockByPassword
    // returns -1.
    if (first == std::string::npos) return "";
    // For "  abc " first is 2 and the last non-space is 4, so the length is 3 and the result
    // "abc".
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

bool SamePassword(const std::string& a, const std::string& b) {
    // An empty first argument never matches, so a blank record or blank typed word opens nothing.
    return !a.empty() && ToLower(a) == ToLower(b);
}
}  // namespace

bool LevelUnlocked(const AdventureAccess& access, int level) {
    const Level* l = LevelAt(level);
    if (l == nullptr) return false;
    if (level == 0 || l->password.empty()) return true;
    return SamePassword(access.levelPasswords[size_t(level)], l->password);
}

int UnlockByPassword(AdventureAccess& access, const std::string& typed) {
    const std::string word = Trimmed(typed);
    // The lowest level whose password matches wins; a later level with the same password is not
    // unlocked.
    for (int level = 0; level < kLevelsPerAdventure; ++level) {
        const Level* l = LevelAt(level);
        if (l == nullptr || !SamePassword(word, l->password)) continue;
        // The level's own spelling is stored, not the typed case.
        access.levelPasswords[size_t(level)] = l->password;
        return level;
    }
    return -1;
}

void RecordLevelCompleted(AdventureAccess& access, int level) {
    // After the last level LevelAt gives null, so nothing is written.
    const Level* next = LevelAt(level + 1);
    if (next != nullptr && !next->password.empty())
        access.levelPasswords[size_t(level + 1)] = next->password;
}

AdventureAccess& CurrentAccess() {
    return CurrentProfile.AccessFor(TheLevelSet.name);
}
