#pragma once

// The monsters of the level being played, their script table and the look-ups over them. The
// game and the scripts address a monster by its index in LiveMonsters; world/LiveWorld.h is the
// one way to add, remove or rename them, keeping the name buckets in step.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/Geometry.h"
#include "world/CellQuery.h"
#include "world/Monster.h"
#include "world/NamedList.h"

inline constexpr size_t kMonsterCapacity = 150;  // reserved at start-up: owners never move
inline constexpr size_t kMaxMonsters = 100;

extern std::vector<Monster> LiveMonsters;
extern MonsterScriptTable LiveMonsterScriptTable;

// The monster's entry in LiveMonsterScriptTable, looked up by name once and kept. A missing
// entry is reported once on the message line and the first entry used from then on; -1 when
// the table is empty.
int32_t FindMonsterScript(Monster& monster);

// In play: the first shown monster whose square overlaps the cell; otherwise the first monster
// placed on the cell.
int32_t MonsterAtCell(const Point& cell, const std::vector<Monster>& list, CellQuery query);
int32_t MonsterByName(std::string_view name, const std::vector<Monster>& list, Search search);
std::string UniqueMonsterName(std::string_view prefix, const Monster& monster,
                              const std::vector<Monster>& list);
bool CanAddMonster(const Monster& monster, const std::vector<Monster>& list);
