/*
 * Works out the status panel's words and colours from plain values, without drawing anything.
 * Blinking comes from the animation tick, and the two wrapping helpers measure through a width
 * function from the caller, so they need no font.
 */
#include "graphics/StatusTexts.h"

#include <algorithm>
#include <cstdio>

#include "world/Player.h"

namespace {
constexpr int32_t kBlinkTicks = 60;
constexpr int32_t kLevelNameTicks = 120;
}  // namespace

ClockTexts ClockText(int32_t timeLeft, int32_t animationTick) {
    // The double modulo keeps negative ticks in 0-59: tick -1 gives 59, so a space. A timeLeft of
    // 125 in the first half of the cycle gives "02:" and "05".
    const char separator =
        (animationTick % kBlinkTicks + kBlinkTicks) % kBlinkTicks < 30 ? ':' : ' ';
    char minutes[32];
    char seconds[32];
    std::snprintf(minutes, sizeof minutes, "%02d%c", timeLeft / 60, separator);
    std::snprintf(seconds, sizeof seconds, "%02d", timeLeft % 60);
    return {minutes, seconds};
}

std::string SulphurText(int32_t held, int32_t needed) {
    return std::to_string(held) + "/" + std::to_string(needed);
}

ObjectiveLines CurrentObjective(const Player& player, int32_t sulphurNeeded,
                                int32_t animationTick) {
    // Sulphur is checked first, then the escape flag. While escaping, the colour alternates every
    // 30 ticks on the same 60-tick cycle as the clock.
    if (player.sulphur < sulphurNeeded) return {{"Collect", "Sulphur", ""}, 31, 63, 31};
    if (!player.escaping) return {{"Collect", "Control", "Robot"}, 12, 63, 31};
    const bool bright = (animationTick % kBlinkTicks + kBlinkTicks) % kBlinkTicks < 30;
    ObjectiveLines escape{{"ESCAPE!", "ESCAPE!", "ESCAPE!"}, 0, 63, 31};
    if (!bright) escape.red = 12, escape.green = 25, escape.blue = 31;
    return escape;
}

Notice CurrentNotice(bool paused, const Player& player, int32_t animationTick) {
    if (paused) return Notice::Paused;
    // Game Over needs both no lives left and a death under way.
    if (player.lives == 0 && player.deathTicks > 0) return Notice::GameOver;
    if (animationTick < kLevelNameTicks) return Notice::LevelName;
    return Notice::None;
}

std::vector<std::string> PocketNameLines(const std::string& name,
                                         const std::function<int(const std::string&)>& width,
                                         int maxWidth) {
    std::vector<std::string> lines;
    size_t start = 0;
    // Looping while start <= size takes in the last word, whose end find reports as npos, clamped
    // to the length. An empty name gives one empty line, and doubled spaces give empty words.
    while (start <= name.size()) {
        const size_t space = std::min(name.find(' ', start), name.size());
        const std::string word = name.substr(start, space - start);
        if (!lines.empty() && width(lines.back() + " " + word) <= maxWidth)
            lines.back() += " " + word;
        else
            lines.push_back(word);
        start = space + 1;
    }
    return lines;
}

std::vector<std::string> WrapMessage(const std::string& message,
                                     const std::function<int(const std::string&)>& width,
                                     int maxWidth) {
    std::vector<std::string> lines;
    // The added space ends the last word with a separator. A line feed parts words just as a space
    // does, without forcing a new line, and every line keeps its trailing space.
    std::string rest = message + " ";
    std::string current;
    for (;;) {
        const size_t separator = rest.find_first_of(" \n");
        if (separator == std::string::npos) {
            current += rest;
            break;
        }
        const std::string word = rest.substr(0, separator);
        // A line is closed when adding the next word would make it reach maxWidth, so every line
        // stays strictly narrower than it.
        if (width(current + word + " ") >= maxWidth) {
            lines.push_back(current);
            current.clear();
        }
        current += word + " ";
        if (separator + 1 == rest.size()) break;
        rest.erase(0, separator + 1);
    }
    lines.push_back(current);
    return lines;
}
