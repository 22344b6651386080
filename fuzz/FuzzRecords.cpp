// Fuzz entry: every stored script element and every source text must fail cleanly on damaged
// input (no crash, no hang, no undefined behaviour) and, when it loads, save again.
//
// The first byte picks what the rest of the input is fed to.

#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "script/conditions/BoolFunction.h"
#include "script/core/Script.h"
#include "script/numeric/Function.h"
#include "script/string/StringFunction.h"

namespace {

template <class T>
void LoadAndResave(const std::string& bytes) {
    std::istringstream in(bytes, std::ios::binary);
    T element;
    if (!element.Load(in)) return;
    std::ostringstream out(std::ios::binary);
    (void)element.Save(out);
    T copy = element;  // deep copies must be safe too
    (void)copy.ToText();
}

template <class T>
void ParseAndPrint(const std::string& text, uint32_t flags) {
    T element;
    const ScriptResult result = element.Parse(text, flags);
    if (result.Failed()) return;
    T again;
    (void)again.Parse(element.ToText(), flags);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const std::string rest(reinterpret_cast<const char*>(data) + 1, size - 1);
    const uint32_t flags = (data[0] & 0x10) ? 0x191u : 0x28u;
    switch (data[0] % 8) {
        case 0:
            LoadAndResave<Script>(rest);
            break;
        case 1:
            LoadAndResave<Function>(rest);
            break;
        case 2:
            LoadAndResave<StringFunction>(rest);
            break;
        case 3:
            LoadAndResave<BoolFunction>(rest);
            break;
        case 4: {
            Script script;
            if (!script.ParseText(rest, flags).Failed()) (void)script.ToText();
            break;
        }
        case 5:
            ParseAndPrint<Function>(rest, flags);
            break;
        case 6:
            ParseAndPrint<StringFunction>(rest, flags);
            break;
        default:
            ParseAndPrint<BoolFunction>(rest, flags);
            break;
    }
    return 0;
}
