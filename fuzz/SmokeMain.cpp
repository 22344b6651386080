// A short, deterministic fuzz pass for the test suite, and the seed writer of long campaigns:
//   kvfuzz_smoke TARGET [RUNS]          seeds from the game folder, each mutated in turn
//   kvfuzz_smoke TARGET --replay FILE.. the given inputs (a crash found by a campaign)
//   kvfuzz_smoke --seeds FOLDER         writes FOLDER/<target>/seed-<n> for every target

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "fuzz/FuzzTargets.h"

namespace {

// Applies one to four random edits to the seed: flip one bit, overwrite a byte, cut the tail,
// repeat up to 15 bytes in place, or insert a byte. The same rng state always gives the same
// edits.
std::string Mutate(std::string s, std::mt19937& rng) {
    const int edits = 1 + int(rng() % 4);
    for (int i = 0; i < edits; ++i) {
        // On an empty string every edit lands at 0, where flips and overwrites are skipped and
        // only the inserts can make it grow.
        const size_t at = s.empty() ? 0 : rng() % s.size();
        switch (rng() % 5) {
            case 0:
                if (!s.empty()) s[at] = char(s[at] ^ (1 << (rng() % 8)));
                break;
            case 1:
                if (!s.empty()) s[at] = char(rng());
                break;
            case 2:
                // Cuts the string at `at`, so "abc" cut at 1 leaves "a".
                s.resize(at);
                break;
            case 3:
                // Repeats up to 15 bytes where they stand: "abcd" with at 1 and length 2 becomes
                // "abcbcd".
                s.insert(at, s.substr(at, rng() % 16));
                break;
            default:
                s.insert(at, 1, char(rng()));
                break;
        }
    }
    return s;
}

// Writes each target's seeds into its own subfolder, creating it as needed, then releases the
// world that the seed makers may have prepared.
int WriteSeeds(const std::string& folder) {
    for (const auto& target : FuzzTargets()) {
        const std::filesystem::path dir = std::filesystem::path(folder) / target.name;
        std::filesystem::create_directories(dir);
        const auto seeds = target.seeds(FuzzGameFolder());
        for (size_t i = 0; i < seeds.size(); ++i) {
            std::ofstream out(dir / ("seed-" + std::to_string(i)), std::ios::binary);
            out << seeds[i];
        }
        std::cout << target.name << ": " << seeds.size() << " seeds\n";
    }
    ReleaseFuzzWorld();
    return 0;
}

int Replay(const FuzzTarget& target, int argc, char** argv) {
    // The files start at argument 3. Each is read whole in binary and run once, and a file that
    // can't be opened runs as an empty input.
    for (int i = 3; i < argc; ++i) {
        std::ifstream in(argv[i], std::ios::binary);
        target.run(std::string{std::istreambuf_iterator<char>(in), {}});
    }
    ReleaseFuzzWorld();
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    // --seeds needs exactly one folder after it; any other form is taken as a target name.
    if (argc == 3 && std::string(argv[1]) == "--seeds") return WriteSeeds(argv[2]);
    const FuzzTarget* target = argc > 1 ? FindFuzzTarget(argv[1]) : nullptr;
    if (target == nullptr) {
        std::cerr << "usage: kvfuzz_smoke TARGET [RUNS | --replay FILE...] | --seeds FOLDER\n";
        return 2;
    }
    // The world is made ready before both the replay and the mutation pass. Later calls to
    // PrepareFuzzWorld return at once.
    PrepareFuzzWorld();
    if (argc > 2 && std::string(argv[2]) == "--replay") return Replay(*target, argc, argv);
    // The default is 2000 runs. A count that isn't a number parses as 0, which leaves only the
    // pass over the seeds.
    const long runs = argc > 2 ? std::strtol(argv[2], nullptr, 10) : 2000;
    const auto seeds = target->seeds(FuzzGameFolder());
    if (seeds.empty()) {
        std::cerr << target->name << ": no seeds (is the game folder built?)\n";
        return 1;
    }
    // A fixed seed makes every pass repeatable, so a failure comes back with the same arguments.
    std::mt19937 rng(12345);
    for (const auto& seed : seeds) target->run(seed);
    // Each run mutates an original seed in turn: run i uses seed i mod count, so with 3 seeds run
    // 4 uses seed 1.
    for (long i = 0; i < runs; ++i) target->run(Mutate(seeds[size_t(i) % seeds.size()], rng));
    std::cout << target->name << ": " << seeds.size() << " seeds and " << runs
              << " mutated inputs handled\n";
    ReleaseFuzzWorld();
    return 0;
}
