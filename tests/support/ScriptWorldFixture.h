#pragma once

// A small level in play for the tests of script instructions, with helpers that parse a line
// as a script of a given kind and run it, and builders that fill the live lists in bulk (for
// the limits of creation). The world is made by level start and changed only through the live
// world's own functions.
//
// The level (10 columns, 6 rows):
//   S.........      S player start (0,0), R control robot (3,2), C crates C2_1 and C5_4,
//   ..C.......      k spanner k7_1, o drum o8_4, M monsters M1 (6,3) and M2 (1,5)
//   ...R......
//   ......M...
//   .....C..o.
//   .M........

#include <string>

#include "script/core/ScriptContext.h"
#include "script/core/ScriptKindFlags.h"
#include "script/core/ScriptResult.h"
#include "support/PlayFixture.h"

class ScriptWorldTest : public PlayTest {
  protected:
    void SetUp() override;

    // Parses `line` for a script with `flags` (the parse must succeed) and runs it.
    ScriptResult Run(const std::string& line, ScriptKindFlags flags = 0,
                     const ScriptContext& context = ScriptContext());
    // The same for a monster's Move script run by live monster `monster`.
    ScriptResult RunForMonster(const std::string& line, int32_t monster);
    ScriptResult RunForObject(const std::string& line, int32_t object);

    int32_t MonsterNamed(const std::string& name) const;
    // Appends `count` objects of `type` (named "<prefix><n>") on cell (9,0).
    void AddObjects(int32_t type, int count, const std::string& prefix = "bulk");
    // Appends monsters up to `count` live monsters in all.
    void FillMonsters(int count);
};
