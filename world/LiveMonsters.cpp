/*
 * Holds the live monsters and their script table; finds a monster by cell by walking the list and
 * by name through the monster name buckets in gLiveTables.
 */
#include "world/LiveMonsters.h"

#include "system/MessageLine.h"
#include "world/LiveTables.h"

std::vector<Monster> LiveMonsters;
MonsterScriptTable LiveMonsterScriptTable;

namespace {
constexpr int32_t kCellPixels = 48;
}  // namespace

int32_t FindMonsterScript(Monster& monster) {
    // A scriptIndex of -1 means not yet looked up; whatever index Find gives is kept.
    if (monster.scriptIndex == -1)
        monster.scriptIndex = LiveMonsterScriptTable.Find(monster.scriptName);
    if (monster.scriptIndex >= 0 &&
        size_t(monster.scriptIndex) < LiveMonsterScriptTable.entries.size())
        return monster.scriptIndex;
    ScriptErrorMessage = "Monster \"" + monster.name + "\" couldn't find script \"" +
                         monster.scriptName + "\" in table";
    if (LiveMonsterScriptTable.entries.empty()) {
        monster.scriptIndex = -1;
        return -1;
    }
    // Keeping 0 means later calls pass the range test and return at once, so the message is set a
    // single time.
    monster.scriptIndex = 0;
    return 0;
}

int32_t MonsterAtCell(const Point& cell, const std::vector<Monster>& list, CellQuery query) {
    const Rect square(cell.Scale(kCellPixels), Point(kCellPixels, kCellPixels));
    for (size_t i = 0; i < list.size(); ++i) {
        const Monster& m = list[i];
        // Outside play the stored cell decides, shown or not.
        if (query == CellQuery::Any) {
            if (m.cell == cell) return int32_t(i);
            continue;
        }
        const Rect body(m.pixelPosition, Point(kCellPixels, kCellPixels));
        // The tests use <=, so a body meeting the cell's square only at an edge counts as
        // overlapping.
        const bool overlaps = body.Left() <= square.Right() && square.Left() <= body.Right() &&
                              body.Top() <= square.Bottom() && square.Top() <= body.Bottom();
        if (m.visible && overlaps) return int32_t(i);
    }
    return -1;
}

int32_t MonsterByName(std::string_view name, const std::vector<Monster>& list, Search search) {
    return FindByName(list, gLiveTables.monsterNameBuckets, name, search);
}

void AddMonsterName(int32_t index, const std::vector<Monster>& list) {
    gLiveTables.monsterNameBuckets.Add(index, list[size_t(index)].name);
}

void RemoveMonsterName(int32_t index, const std::vector<Monster>& list) {
    // Takes the name the list holds now, so it must run before the monster is renamed.
    gLiveTables.monsterNameBuckets.Remove(index, list[size_t(index)].name);
}

std::string UniqueMonsterName(std::string_view prefix, const Monster& monster,
                              const std::vector<Monster>& list) {
    return UniqueName(prefix, monster, list);
}

bool CanAddMonster(const Monster&, const std::vector<Monster>& list) {
    return list.size() < kMaxMonsters;
}
