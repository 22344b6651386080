// The end of every tick: the monsters and objects that scripts (and the tick itself) asked to
// destroy leave the live lists, highest index first, and every index held elsewhere follows.

#include <algorithm>

#include "play/ActionQueue.h"
#include "play/GameTick.h"
#include "play/PlayScripts.h"
#include "world/LiveWorld.h"
#include "world/Player.h"

namespace {
void QueueOnce(std::vector<int32_t>& list, int32_t index) {
    if (std::find(list.begin(), list.end(), index) == list.end()) list.push_back(index);
}

// The queued indices that name a live entry, ascending, each once, into `valid` (kept from
// tick to tick, so it asks for no memory once it has room).
template <class T>
void ValidSorted(const std::vector<int32_t>& queued, const std::vector<T>& live,
                 std::vector<int32_t>& valid) {
    valid.clear();
    for (int32_t i : queued)
        if (i >= 0 && size_t(i) < live.size()) valid.push_back(i);
    std::sort(valid.begin(), valid.end());
    valid.erase(std::unique(valid.begin(), valid.end()), valid.end());
}

void RunDestroyScript(int32_t m) {
    Monster* monster = LiveMonster(m);
    if (!monster) return;
    const int32_t entry = FindMonsterScript(*monster);
    if (entry < 0) return;
    const Script& script = LiveMonsterScriptTable.entries[size_t(entry)].destroyScript;
    RunPlayScript(script, MonsterContext(m), ScriptPlace::Named(monster->name, "Destroy"));
}

void ForgetObject(int32_t o) {
    ThePlayer.pockets.ForgetObject(o);
    ForgetObjectInQueue(o);
}
}  // namespace

void QueueMonsterDestruction(int32_t index) {
    QueueOnce(gTick.monstersToDestroy, index);
}

void QueueObjectDestruction(int32_t index) {
    QueueOnce(gTick.objectsToDestroy, index);
}

void DestroyQueuedMonsters() {
    ValidSorted(gTick.monstersToDestroy, LiveMonsters, gTick.destroying);
    gTick.monstersToDestroy.clear();
    RemoveLiveMonsters(gTick.destroying, RunDestroyScript);
    gTick.destroying.clear();
}

void DestroyQueuedObjects() {
    ValidSorted(gTick.objectsToDestroy, LiveObjects, gTick.destroying);
    gTick.objectsToDestroy.clear();
    RemoveLiveObjects(gTick.destroying, ForgetObject);
    gTick.destroying.clear();
}
