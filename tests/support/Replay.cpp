#include "support/Replay.h"

#include <allegro.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>

#include "platform/scripted/ScriptedDevices.h"

namespace {

const std::map<std::string, int>& KeyWords() {
    static const std::map<std::string, int> words = {
        {"wait", 0},        {"left", KEY_LEFT}, {"right", KEY_RIGHT}, {"up", KEY_UP},
        {"down", KEY_DOWN}, {"use", KEY_ENTER}, {"pick", KEY_P},      {"drop", KEY_D},
        {"throw", KEY_T},   {"pocket1", KEY_1}, {"pocket2", KEY_2},   {"pocket3", KEY_3},
    };
    return words;
}

}  // namespace

bool ReadReplay(const std::string& path, std::vector<ReplayStep>& steps, std::string& error) {
    std::ifstream in(path);
    if (!in) {
        error = path + ": cannot be read";
        return false;
    }
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        std::vector<std::string> words;
        std::istringstream in(line.substr(0, line.find('#')));
        for (std::string word; in >> word;) words.push_back(word);
        if (words.empty()) continue;
        const auto key = KeyWords().find(words[0]);
        ReplayStep step{0, 1};
        char* end = nullptr;
        if (words.size() == 2) step.ticks = int(std::strtol(words[1].c_str(), &end, 10));
        if (key == KeyWords().end() || words.size() > 2 || (end && *end != '\0') ||
            step.ticks < 1) {
            error = path + ":" + std::to_string(number) + ": not a step: " + line;
            return false;
        }
        step.key = key->second;
        steps.push_back(step);
    }
    return true;
}

int ScheduleReplay(ScriptedDevices& dev, const std::vector<ReplayStep>& steps) {
    int wait = 1;
    for (const ReplayStep& step : steps) {
        if (step.key != 0) dev.Hold(step.key, wait, wait + step.ticks);
        wait += step.ticks;
    }
    return wait;
}
