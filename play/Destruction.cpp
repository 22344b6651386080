// The end of every tick: the monsters and objects that scripts (and the tick itself) asked to
// destroy leave the live lists, highest index first, and every index held elsewhere follows.

#include <algorithm>

#include "play/ActionQueue.h"
#include "play/GameTick.h"
#include "play/PlayScripts.h"
#include "world/LiveMonsters.h"
#include "world/LiveObjects.h"
#include "world/Player.h"

namespace {
void QueueOnce(std::vector<int32_t>& list, int32_t index) {
    if (std::find(list.begin(), list.end(), index) == list.end()) list.push_back(index);
}

// The queued indices that name a live entry, ascending, each once.
template <class T>
std::vector<int32_t> ValidSorted(const std::vector<int32_t>& queued, const std::vector<T>& live) {
    std::vector<int32_t> v;
    for (int32_t i : queued)
        if (i >= 0 && size_t(i) < live.size()) v.push_back(i);
    std::sort(v.begin(), v.end());
    v.erase(std::unique(v.begin(), v.end()), v.end());
    return v;
}

void RunDestroyScript(int32_t m) {
    Monster& monster = LiveMonsters[size_t(m)];
    const int32_t entry = FindMonsterScript(monster);
    if (entry < 0) return;
    const Script& script = LiveMonsterScriptTable.entries[size_t(entry)].destroyScript;
    RunPlayScript(script, MonsterContext(m), NamedPlace(monster.name, "Destroy"));
}
}  // namespace

void QueueMonsterDestruction(int32_t index) {
    QueueOnce(MonstersToDestroy, index);
}

void QueueObjectDestruction(int32_t index) {
    QueueOnce(ObjectsToDestroy, index);
}

void DestroyQueuedMonsters() {
    const std::vector<int32_t> doomed = ValidSorted(MonstersToDestroy, LiveMonsters);
    MonstersToDestroy.clear();
    if (doomed.empty()) return;
    const int32_t first = doomed.front();
    for (size_t i = size_t(first); i < LiveMonsters.size(); ++i)
        RemoveMonsterName(int32_t(i), LiveMonsters);
    // Monsters a Destroy script creates are named already: only the survivors go back.
    size_t survivorsEnd = LiveMonsters.size();
    for (auto it = doomed.rbegin(); it != doomed.rend(); ++it) {
        RunDestroyScript(*it);
        LiveMonsters.erase(LiveMonsters.begin() + *it);
        --survivorsEnd;
    }
    for (size_t i = size_t(first); i < survivorsEnd; ++i) AddMonsterName(int32_t(i), LiveMonsters);
}

void DestroyQueuedObjects() {
    const std::vector<int32_t> doomed = ValidSorted(ObjectsToDestroy, LiveObjects);
    ObjectsToDestroy.clear();
    if (doomed.empty()) return;
    const int32_t first = doomed.front();
    for (size_t i = size_t(first); i < LiveObjects.size(); ++i) {
        RemoveObjectFromCell(int32_t(i), LiveObjects);
        RemoveObjectName(int32_t(i), LiveObjects);
    }
    for (auto it = doomed.rbegin(); it != doomed.rend(); ++it) {
        ThePlayer.pockets.ForgetObject(*it);
        LiveObjects.erase(LiveObjects.begin() + *it);
        ForgetObjectInQueue(*it);
    }
    for (size_t i = size_t(first); i < LiveObjects.size(); ++i) {
        AddObjectToCell(int32_t(i), LiveObjects);
        AddObjectName(int32_t(i), LiveObjects);
    }
}
