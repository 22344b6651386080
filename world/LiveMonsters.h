#pragma once

// The monsters of the level being played, their script table and their name buckets.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/Geometry.h"
#include "world/Monster.h"
#include "world/NamedList.h"

inline constexpr size_t kMonsterCapacity = 150;  // reserved at start-up: owners never move
inline constexpr size_t kMaxMonsters = 100;

extern std::vector<Monster> LiveMonsters;
extern MonsterScriptTable LiveMonsterScriptTable;
extern NameBuckets MonsterNameBuckets;

// The monster's entry in LiveMonsterScriptTable, looked up by name once and kept. A missing
// entry is reported once on the message line and the first entry used from then on; -1 when
// the table is empty.
int32_t FindMonsterScript(Monster& monster);

// During play: the first shown monster whose square overlaps the cell; otherwise the first
// monster placed on the cell.
int32_t MonsterAtCell(const Point& cell, const std::vector<Monster>& list);
int32_t MonsterByName(std::string_view name, const std::vector<Monster>& list, bool useIndex);
void AddMonsterName(int32_t index, const std::vector<Monster>& list);
void RemoveMonsterName(int32_t index, const std::vector<Monster>& list);
std::string UniqueMonsterName(std::string_view prefix, const Monster& monster,
                              const std::vector<Monster>& list);
bool CanAddMonster(const Monster& monster, const std::vector<Monster>& list);
