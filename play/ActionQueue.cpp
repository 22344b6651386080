/*
 * Plays queued actions one at a time from the front of ActionQueue. ActionProgress is the front
 * action's state, -1 until its first call. AdvanceFrontAction chooses a step function from
 * kAdvance by the action's kind; the function gets the action and the progress and returns true
 * when the action is done, and then the action is popped and the progress reset.
 * ForgetObjectInQueue drops the actions of a removed object and lowers the higher object indices
 * still queued.
 */
#include "play/ActionQueue.h"

#include <algorithm>
#include <array>

#include "audio/SoundEffects.h"
#include "play/ObjectMotion.h"
#include "play/PlayScreens.h"
#include "settings/Profile.h"
#include "world/LiveWorld.h"
#include "world/Player.h"
#include "world/TypeTables.h"

ActionList<Action> ActionQueue;
int32_t ActionProgress = -1;

namespace {
// Lengths in calls of AdvanceFrontAction.
constexpr int32_t kStripesTicks = 60;
constexpr int32_t kLightningTicks = 120;

bool AdvanceVideoEffect(Action& a, int32_t& p) {
    // The first call sets the countdown and, for lightning, builds sprites in the action's colour;
    // stripes of 60 take 62 calls, one to start, 60 to count down and one to finish.
    if (p == -1) {
        const bool lightning = a.effectType == int32_t(VideoEffectType::Lightning);
        p = lightning ? kLightningTicks : kStripesTicks;
        if (lightning) {
            CurrentPlayScreens().FreeEffectSprites();
            CurrentPlayScreens().MakeEffectSprites(a.red, a.green, a.blue);
        }
        return false;
    }
    if (p > 0) {
        --p;
        return false;
    }
    CurrentPlayScreens().FreeEffectSprites();
    return true;
}

bool AdvanceSound(Action& a, int32_t&) {
    // A flag bit marks footsteps, which have their own profile switch and volume.
    const bool footstep = (a.sample & kFootstepBit) != 0;
    const int32_t index = a.sample & ~kFootstepBit;
    // An unknown or switched-off sound finishes without playing; a sound always takes a single
    // call.
    if (!IsSound(index)) return true;
    if (!(footstep ? CurrentProfile.footstepsOn : CurrentProfile.effectsOn)) return true;
    const int32_t volume = footstep ? CurrentProfile.footstepsVolume : CurrentProfile.effectsVolume;
    Sounds().Play(SoundNames[size_t(index)].sample, ScaledVolume(a.volume, volume), a.pan,
                  a.frequency);
    return true;
}

bool AdvancePlayerSlide(Action& a, int32_t& p) {
    // The first call only starts the slide; the player moves from the next call on.
    if (p == -1) {
        p = 0;
        return false;
    }
    if (p < a.slideTicks) {
        const Point span = a.slideTo - a.slideFrom;
        // Moves in a straight line with truncating division: from (0,0) to (30,0) over 3 ticks
        // gives x 0, 10, 20, then 30 at the end. A zero length skips straight to the end.
        ThePlayer.position = Point(a.slideFrom.x + span.x * p / a.slideTicks,
                                   a.slideFrom.y + span.y * p / a.slideTicks);
        ++p;
        return false;
    }
    ThePlayer.position = a.slideTo;
    return true;
}

bool AdvanceObjectSlide(Action& a, int32_t&) {
    Object* o = LiveObject(a.object);
    if (o == nullptr) return true;
    // The first call hands the slide to the object and zeroes the action's length, so later calls
    // only follow the object's motion.
    if (a.objectSlideTicks != 0) {
        o->slideTick = 0;
        o->slideTicks = a.objectSlideTicks;
        o->slideOffset = a.slideOffset;
        a.objectSlideTicks = 0;
        return false;
    }
    if (o->slideTicks == 0) return true;
    UpdateObjectMotion(a.object);
    return LiveObjects[size_t(a.object)].slideTicks == 0;
}

int32_t OppositeWipe(int32_t direction) {
    // Swaps 1 with 2 and 3 with 4; other directions stay as they are.
    static constexpr std::array<int32_t, 5> kOpposite = {0, 2, 1, 4, 3};
    return direction >= 1 && direction <= 4 ? kOpposite[size_t(direction)] : direction;
}

bool AdvanceWipe(Action& a, int32_t& p) {
    Object* o = LiveObject(a.wipeObject);
    if (o == nullptr || a.wipeTicks < 0) return true;
    if (p == -1) {
        p = 0;
        // An object already visible wipes in the opposite direction, and it is visible while the
        // wipe runs.
        o->wipeDirection = o->visible ? OppositeWipe(a.wipeDirection) : a.wipeDirection;
        o->visible = 1;
    }
    if (p < a.wipeTicks) {
        // Over 4 ticks an appearing object shows 0, 25, 50, 75 percent and a vanishing one 75, 50,
        // 25, 0, before the final 100 with its final visibility.
        o->wipePercent = (a.appear ? p : a.wipeTicks - p - 1) * 100 / a.wipeTicks;
        ++p;
        return false;
    }
    o->visible = a.appear;
    o->wipePercent = 100;
    return true;
}

bool AdvanceExplosion(Action& a, int32_t& p) {
    // With explosionTicks 3 the action finishes on its third call.
    ++p;
    return p >= a.explosionTicks;
}

using Advance = bool (*)(Action&, int32_t&);
// Entries are in kind order, so a kind indexes its own step function.
constexpr std::array<Advance, kActionKindCount> kAdvance = {
    AdvanceVideoEffect, AdvanceSound, AdvancePlayerSlide,
    AdvanceObjectSlide, AdvanceWipe,  AdvanceExplosion,
};
}  // namespace

bool AdvanceFrontAction() {
    Action& front = ActionQueue.front();
    // An action of unknown kind is dropped as finished.
    const bool known = front.kind >= 0 && front.kind < kActionKindCount;
    const bool finished = !known || kAdvance[size_t(front.kind)](front, ActionProgress);
    if (finished) {
        ActionQueue.pop_front();
        ActionProgress = -1;
    }
    return finished;
}

void ForgetObjectInQueue(int32_t index) {
    // Decided before erasing: when the front action goes, its progress belongs to an action that
    // is no longer there.
    const bool frontGoes = !ActionQueue.empty() && ActionQueue.front().ObjectIndexOr(-1) == index;
    ActionQueue.EraseIf([index](const Action& a) { return a.ObjectIndexOr(-1) == index; });
    if (frontGoes) ActionProgress = -1;
    for (Action& a : ActionQueue) {
        // Indices above `index` are lowered by one; actions for `index` itself are already gone.
        if (a.ObjectIndexOr(-1) > index) --a.ObjectIndex();
    }
}

void ClearActionQueue() {
    ActionQueue.clear();
    // The next action queued starts from the beginning.
    ActionProgress = -1;
}

void QueueSound(int32_t sample, int32_t volume, int32_t frequency) {
    ActionQueue.push_back(Action::Sound(sample, volume, kCentrePan, frequency));
}
