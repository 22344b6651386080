#pragma once

// The examples of the script reference as the tests meet them: the lines a page sets in the
// library's own font, read back by the family the page documents, and the kinds not built yet
// that an example waits for.

#include <cctype>
#include <cstdlib>
#include <string>
#include <vector>

#include "content/DataFiles.h"
#include "help/DatafileResources.h"
#include "help/HelpPages.h"
#include "script/conditions/BoolFunction.h"
#include "script/core/Command.h"
#include "script/numeric/Function.h"
#include "script/string/StringFunction.h"

struct DATAFILE;

namespace help_examples {

using namespace help;

inline std::string GameDir() {
    const char* home = std::getenv("KORVASTE_HOME");
    return home ? home : "game";
}

// A datafile of the built game folder, loaded at depth 8 as the game loads it.
DATAFILE* LoadGameDatafileAt8(GameDatafile which);

// The lines a page shows as script: the texts set in the library's own font.
inline std::vector<std::string> Examples(const std::string& markup) {
    std::vector<std::string> lines;
    bool plain = false;
    for (size_t pos = 0; pos < markup.size();) {
        if (markup.compare(pos, 2, "FN") == 0 || markup.compare(pos, 2, "FA") == 0) {
            plain = markup.compare(pos, 5, "FN-1.") == 0;
            pos = markup.find('.', pos) + 1;
        } else if (markup[pos] == 'T' || markup[pos] == 'L' || markup[pos] == 'S') {
            const size_t end = markup.find('~', pos);
            std::string text = markup.substr(pos + 1, end - pos - 1);
            if (plain && markup[pos] == 'T' && !text.empty() && text != "\n") {
                if (text.back() == '\n') text.pop_back();
                lines.push_back(text);
            }
            pos = end == std::string::npos ? markup.size() : end + 1;
        } else {
            ++pos;
        }
    }
    return lines;
}

// How one family reads an example back: parsed with every kind of script allowed, it must
// consume the whole line and print the same text.
struct Reading {
    bool ok;
    std::string printed;
    std::string message;
};

constexpr ScriptKindFlags kEveryScript = ObjectScriptFlag | TileScriptFlag | MonsterScriptFlag |
                                         HitObjectFlag | MoveHitCreateFlag | HitMonsterFlag |
                                         HitTileFlag;

template <class Holder>
Reading ReadBack(const std::string& line) {
    Holder holder;
    const ScriptResult r = holder.Parse(line, kEveryScript);
    if (r.status != 0) return {false, "", r.message};
    const bool whole = r.number == static_cast<int32_t>(line.size());
    return {whole, holder.ToText(), whole ? "" : "stopped at " + std::to_string(r.number)};
}

inline Reading ReadBack(ReferenceFamily family, const std::string& line) {
    switch (family) {
        case ReferenceFamily::Instruction:
            return ReadBack<Command>(line);
        case ReferenceFamily::Condition:
            return ReadBack<BoolFunction>(line);
        case ReferenceFamily::String:
            return ReadBack<StringFunction>(line);
        case ReferenceFamily::Value:
            return ReadBack<Function>(line);
        case ReferenceFamily::None:
            break;
    }
    return {false, "", "not a reference page"};
}

// The kinds not built yet, by family: the class name and the page title that names them.
struct Unbuilt {
    std::string className;
    std::string helpKey;
};

template <class Node>
std::vector<Unbuilt> UnbuiltOf(const KindTable<Node>& table) {
    std::vector<Unbuilt> rows;
    for (const auto& row : table.Rows())
        if (!row.make) rows.push_back({row.className, row.helpKey});
    return rows;
}

inline std::vector<Unbuilt> UnbuiltKinds(ReferenceFamily family) {
    switch (family) {
        case ReferenceFamily::Instruction:
            return UnbuiltOf(Command::Kinds());
        case ReferenceFamily::Condition:
            return UnbuiltOf(BoolFunction::Kinds());
        case ReferenceFamily::String:
            return UnbuiltOf(StringFunction::Kinds());
        case ReferenceFamily::Value:
            return UnbuiltOf(Function::Kinds());
        case ReferenceFamily::None:
            break;
    }
    return {};
}

inline std::string Lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// The first kind not built yet that an example needs: the page's own kind, or a kind whose
// page title (its keyword) the example uses. "" when every kind it names is built.
inline std::string MissingKind(int page, const std::string& line) {
    const std::string text = Lower(line);
    for (ReferenceFamily family : {ReferenceFamily::Instruction, ReferenceFamily::Condition,
                                   ReferenceFamily::String, ReferenceFamily::Value}) {
        for (const Unbuilt& kind : UnbuiltKinds(family)) {
            const int kindPage = FindPage(kind.helpKey);
            const bool own =
                kindPage == page || (family == FamilyOf(page) &&
                                     kind.className == std::string(HelpPages()[page].title));
            std::string word = kindPage > 0 ? Lower(HelpPages()[kindPage].title) : "";
            if (word.find_first_of("(.") != std::string::npos) word.clear();
            if (own || (!word.empty() && text.find(word) != std::string::npos))
                return kind.className;
        }
    }
    return "";
}

}  // namespace help_examples
