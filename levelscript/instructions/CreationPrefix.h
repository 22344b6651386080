#pragma once

// What Create Object and Create Monster share: the new entry's name (made unique with "Bump",
// the final name written into a global string variable with "Bump(n)"), "Invisible", its type
// and its cell:
//   name [Bump ["(" n ")"]] [Invisible] Type type At x "," y
// When the creation runs, the name is settled only after everything else was accepted, and the
// bump variable is written only once the entry is sure to be made.

#include <cstdint>
#include <string>
#include <string_view>

#include "base/Geometry.h"
#include "script/core/ParseCursor.h"
#include "script/numeric/Function.h"
#include "script/string/StringFunction.h"

struct NameRules {
    std::string_view who;    // "Create Monster": the start of every message
    std::string_view thing;  // "Monster": "... name \"x\" already in use"
    bool (*taken)(const std::string&);
    std::string (*unique)(const std::string&);
};

class CreationPrefix {
  public:
    Function x;
    Function y;
    StringFunction name;
    uint8_t bump = 0;
    uint8_t hasBumpVariable = 0;
    Function bumpVariable;
    StringFunction type;
    uint8_t visible = 1;

    bool ParseIn(ParseCursor& c);
    // The canonical text from the name to the cell, after `head` ("Create Monster ").
    std::string ToText(std::string_view head) const;

    // The bump variable, added in version 1: an older record has none.
    template <class F>
    void BumpVariableFields(F& f) {
        if constexpr (F::kLoading) {
            hasBumpVariable = 0;
            bumpVariable = Function();
        }
        f.Since(1).U8(hasBumpVariable).Member(bumpVariable);
    }

    // x and y, and the cell they name on the map.
    bool EvaluateCell(ScriptRun& run, std::string_view who, Point& cell) const;
    // The final name (unique with Bump, else refused when taken) and the global string
    // variable that is to receive it (0: none).
    bool SettleName(ScriptRun& run, const NameRules& rules, std::string& final,
                    int32_t& variable) const;
    // Writes the final name into its variable, once the creation can no longer fail.
    static void AnnounceName(int32_t variable, const std::string& final);
};
