/*
 * Builds queue actions of each kind: each creator starts from a zeroed Action with only its kind
 * set, then fills the fields that kind uses and leaves the rest at zero. The two index accessors
 * pick the object field that belongs to the action's kind.
 */
#include "world/Action.h"

namespace {
// Every other field keeps its default of zero, so fields of other kinds never carry stale values.
Action OfKind(ActionKind kind) {
    Action a;
    a.kind = int32_t(kind);
    return a;
}
}  // namespace

Action Action::VideoEffect(VideoEffectType type, int32_t r, int32_t g, int32_t b) {
    Action a = OfKind(ActionKind::VideoEffect);
    a.effectType = int32_t(type);
    a.red = r;
    a.green = g;
    a.blue = b;
    return a;
}

Action Action::Sound(int32_t sample, int32_t volume, int32_t pan, int32_t frequency) {
    Action a = OfKind(ActionKind::Sound);
    a.sample = sample;
    a.volume = volume;
    a.pan = pan;
    a.frequency = frequency;
    return a;
}

Action Action::PlayerSlide(const Point& from, const Point& to, int32_t ticks) {
    Action a = OfKind(ActionKind::PlayerSlide);
    a.slideFrom = from;
    a.slideTo = to;
    a.slideTicks = ticks;
    return a;
}

Action Action::ObjectSlide(int32_t objectIndex, const Point& offset, int32_t ticks) {
    Action a = OfKind(ActionKind::ObjectSlide);
    a.object = objectIndex;
    a.slideOffset = offset;
    a.objectSlideTicks = ticks;
    return a;
}

Action Action::Wipe(int32_t objectIndex, bool appears, int32_t direction, int32_t ticks) {
    Action a = OfKind(ActionKind::Wipe);
    a.wipeObject = objectIndex;
    // Stored as one byte, 1 for appearing and 0 for vanishing.
    a.appear = appears ? 1 : 0;
    a.wipeDirection = direction;
    a.wipeTicks = ticks;
    return a;
}

Action Action::Explosion(const Rect& cells, int32_t ticks) {
    Action a = OfKind(ActionKind::Explosion);
    a.area = cells;
    a.explosionTicks = ticks;
    return a;
}

// Wipes keep their object in wipeObject; every other kind, slide or not, gets a reference to
// object.
int32_t& Action::ObjectIndex() {
    return Kind() == ActionKind::Wipe ? wipeObject : object;
}

// Unlike ObjectIndex, this returns none for kinds without an object; a Sound action gives the
// fallback rather than its zero object field.
int32_t Action::ObjectIndexOr(int32_t none) const {
    switch (Kind()) {
        case ActionKind::ObjectSlide:
            return object;
        case ActionKind::Wipe:
            return wipeObject;
        default:
            return none;
    }
}
