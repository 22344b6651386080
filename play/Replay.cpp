/*
 * Reads a recording file into a list of steps, and tells which scancodes a recording can hold.
 * ReadReplay loads the whole file, up to a size cap, into memory. It drops each line's "#"
 * comment, splits the rest into words and looks up the first word in the shared key-word table.
 * IsReplayKey checks the same table, so the keys a recording can press and the keys it answers for
 * always come from one list.
 */
#include "play/Replay.h"

#include <cstdlib>
#include <map>
#include <sstream>

#include "platform/GameKeys.h"
#include "platform/RegularFile.h"

namespace {

// No step is held longer than an hour of play, so the ticks of a whole recording add up safely.
constexpr long kMaxStepTicks = 60L * 60 * 60;
// A recording is a line per change of keys: hours of play take far less than this.
constexpr uint64_t kMostReplayBytes = 16u << 20;

// Built on the first call and shared by both functions; "wait" maps to 0, which a ReplayStep reads
// as no key.
const std::map<std::string, int>& KeyWords() {
    static const std::map<std::string, int> words = {
        {"wait", 0},
        {"left", Scancode(GameKey::Left)},
        {"right", Scancode(GameKey::Right)},
        {"up", Scancode(GameKey::Up)},
        {"down", Scancode(GameKey::Down)},
        {"use", Scancode(GameKey::Enter)},
        {"pick", Scancode(GameKey::P)},
        {"drop", Scancode(GameKey::D)},
        {"throw", Scancode(GameKey::T)},
        {"pocket1", Scancode(GameKey::Digit1)},
        {"pocket2", Scancode(GameKey::Digit2)},
        {"pocket3", Scancode(GameKey::Digit3)},
    };
    return words;
}

}  // namespace

// Steps are appended to whatever `steps` already holds, and on a bad line the steps of earlier
// lines stay in it.
bool ReadReplay(const std::string& path, std::vector<ReplayStep>& steps, std::string& error) {
    std::string text;
    if (const FileRead read = ReadWholeFile(path, text, kMostReplayBytes); !read) {
        error = path + ": cannot be read (" + read.Problem() + ")";
        return false;
    }
    std::istringstream in(text);
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        std::vector<std::string> words;
        // Everything from the first '#' is cut before splitting, so "right 20 # run" gives the
        // words right and 20.
        std::istringstream in(line.substr(0, line.find('#')));
        for (std::string word; in >> word;) words.push_back(word);
        if (words.empty()) continue;
        const auto key = KeyWords().find(words[0]);
        char* end = nullptr;
        // With no count, ticks stays 1 and end stays null, so the leftover-character test only
        // applies to a given count: "20x" leaves end on 'x' and fails, "0" fails ticks < 1.
        long ticks = 1;
        if (words.size() == 2) ticks = std::strtol(words[1].c_str(), &end, 10);
        if (key == KeyWords().end() || words.size() > 2 || (end && *end != '\0') || ticks < 1 ||
            ticks > kMaxStepTicks) {
            error = path + ":" + std::to_string(number) + ": not a step: " + line;
            return false;
        }
        // The range check above bounds ticks by kMaxStepTicks, so the narrowing to int keeps its
        // value.
        steps.push_back(ReplayStep{key->second, int(ticks)});
    }
    return true;
}

// Entries mapped to 0 ("wait") are skipped, so scancode 0 never counts as a recording key.
bool IsReplayKey(int scancode) {
    for (const auto& [word, key] : KeyWords())
        if (key != 0 && key == scancode) return true;
    return false;
}
