/*
 * Keeps the pocket slots and the object flags in step: taking an object into a pocket marks it
 * carried and hidden, dropping clears both, and each step finds the object through LiveObject.
 */
#include "world/CarriedObjects.h"

#include "world/LiveWorld.h"

void CarriedObjects::Clear() {
    slots.fill(-1);
    selected = 0;
}

bool CarriedObjects::Take(int32_t o) {
    Object* object = LiveObject(o);
    if (object == nullptr) return false;
    for (int32_t n = 0; n < kPocketCount; ++n) {
        // Pockets are tried in order, so with pocket 0 full and pocket 1 empty the object goes
        // into pocket 1, which becomes selected.
        if (slots[size_t(n)] != -1) continue;
        slots[size_t(n)] = o;
        selected = n;
        object->carried = 1;
        object->visible = 0;
        return true;
    }
    return false;
}

bool CarriedObjects::IsCarried(int32_t o) {
    const Object* object = LiveObject(o);
    return object != nullptr && object->carried != 0;
}

void CarriedObjects::DropSlot(int32_t n) {
    if (Object* object = LiveObject(slots[size_t(n)])) {
        object->carried = 0;
        object->visible = 1;
    }
    slots[size_t(n)] = -1;
}

int32_t CarriedObjects::PocketOf(int32_t o) const {
    for (int32_t n = 0; n < kPocketCount; ++n)
        if (slots[size_t(n)] == o) return n;
    return -1;
}

void CarriedObjects::ForgetObject(int32_t o) {
    for (auto& s : slots) FollowRemoval(s, o);
}
