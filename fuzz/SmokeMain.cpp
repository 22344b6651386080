// A short, deterministic fuzz run for the test suite: seeds made from well-formed script texts
// and their records, each mutated many times (bytes flipped, cut, duplicated), fed to the same
// entry the coverage-guided fuzzer uses. Files named on the command line are replayed instead.

#include <cstdint>
#include <fstream>
#include <iostream>
#include <iterator>
#include <random>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "script/core/Script.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace {

void Feed(uint8_t selector, const std::string& body) {
    std::string input(1, char(selector));
    input += body;
    LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(input.data()), input.size());
}

const char* const kSeedTexts[] = {
    "If 1 = 1\nStop\nElse\nEnd If\n",
    "if (3 + 4) * 2 > 10 and not false\n\nend if",
    "1 + 2 * -3 / (4 - 5)",
    "\"abc\" + \"def\"",
    "true or false xor not true",
    "Explode 1,1 To 3,3 Objects For 50\nCreate Monster \"n\" Bump(1) Type \"Monster A\" At 3,4 "
    "North Special \"fblr\" Speed 100% Script \"Empty\"\nMove Monster m By 1,0\nOV(1,w)=2\n"
    "Create Object \"o\" Invisible Type \"Crate\" At 2,2 Scripts w\nMap Reveal 1,1 To 2,2\n"
    "Monster Pattern m Scripted\nThrow w Left From 1,2 For 5 Speed 2 HitFloor\n# note",
};

std::string Mutate(std::string s, std::mt19937& rng) {
    const int edits = 1 + int(rng() % 4);
    for (int i = 0; i < edits; ++i) {
        const size_t at = s.empty() ? 0 : rng() % s.size();
        switch (rng() % 4) {
            case 0:
                if (!s.empty()) s[at] = char(rng());
                break;
            case 1:
                s.resize(at);
                break;
            case 2:
                s.insert(at, s.substr(at, rng() % 16));
                break;
            default:
                s.insert(at, 1, char(rng()));
                break;
        }
    }
    return s;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc > 1) {
        for (int i = 1; i < argc; ++i) {
            std::ifstream in(argv[i], std::ios::binary);
            const std::string bytes{std::istreambuf_iterator<char>(in), {}};
            LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
        }
        return 0;
    }
    std::vector<std::pair<uint8_t, std::string>> seeds;
    for (const char* text : kSeedTexts) {
        for (uint8_t sel = 4; sel < 8; ++sel) seeds.emplace_back(sel, text);
        Script script;
        if (!script.ParseText(text, 0).Failed()) {
            std::ostringstream out(std::ios::binary);
            if (script.Save(out)) seeds.emplace_back(0, out.str());
        }
    }
    std::mt19937 rng(12345);
    size_t runs = 0;
    for (const auto& [sel, body] : seeds) {
        for (int i = 0; i < 400; ++i, ++runs) Feed(uint8_t(sel + (i & 0x10)), Mutate(body, rng));
    }
    std::cout << runs << " mutated inputs handled\n";
    return 0;
}
