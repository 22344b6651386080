#pragma once

// One entry of the action queue: an effect that takes time (a screen effect, a slide of the
// player or of an object, an object shown or hidden with a wipe, an explosion) or a sound that
// must keep its order. One record serves all six kinds; only the fields of its kind mean
// anything. Stored as "Acti" version 0 (a sound's pan, volume and frequency are not stored).

#include <cstdint>

#include "base/Geometry.h"
#include "base/records/RecordFields.h"
#include "base/records/Storable.h"

enum class ActionKind : int32_t {
    VideoEffect = 0,
    Sound = 1,
    PlayerSlide = 2,
    ObjectSlide = 3,
    Wipe = 4,
    Explosion = 5,
};
inline constexpr int32_t kActionKindCount = 6;

enum class VideoEffectType : int32_t { VerticalStripes = 0, HorizontalStripes = 1, Lightning = 2 };

class Action : public Storable {
  public:
    static constexpr uint32_t kTag = MakeTag("Acti");
    static constexpr int16_t kVersion = 0;

    Action() = default;
    Action(const Action&) = default;
    Action& operator=(const Action&) = default;
    virtual ~Action() = default;

    bool Load(std::istream& in) override { return LoadRecord(*this, in); }
    bool Save(std::ostream& out) const override { return SaveRecord(*this, out); }

    // The creators of each kind.
    static Action VideoEffect(VideoEffectType type, int32_t r, int32_t g, int32_t b);
    static Action Sound(int32_t sample, int32_t volume, int32_t pan, int32_t frequency);
    static Action PlayerSlide(const Point& from, const Point& to, int32_t ticks);
    static Action ObjectSlide(int32_t objectIndex, const Point& offset, int32_t ticks);
    static Action Wipe(int32_t objectIndex, bool appears, int32_t direction, int32_t ticks);
    static Action Explosion(const Rect& cells, int32_t ticks);

    ActionKind Kind() const { return ActionKind(kind); }
    // The live-object index this action works on (object slides and wipes), or -1.
    int32_t& ObjectIndex();
    int32_t ObjectIndexOr(int32_t none) const;

    int32_t kind = 0;
    int32_t effectType = 0;
    int32_t red = 0, green = 0, blue = 0;
    int32_t sample = 0;
    int32_t pan = 0;
    int32_t volume = 0;
    int32_t frequency = 0;
    Point slideFrom, slideTo;
    int32_t slideTicks = 0;
    int32_t object = 0;
    Point slideOffset;
    int32_t objectSlideTicks = 0;
    int32_t wipeObject = 0;
    uint8_t appear = 0;
    int32_t wipeDirection = 0;
    int32_t wipeTicks = 0;
    Rect area;
    int32_t explosionTicks = 0;

    template <class F>
    void Fields(F& f) {
        f.I32(kind).Require(kind >= 0 && kind < kActionKindCount);
        f.Rc(area).I32(explosionTicks).Pt(slideOffset).I32(object).I32(objectSlideTicks);
        f.I32(wipeObject).U8(appear).I32(wipeDirection).I32(wipeTicks).I32(sample);
        f.Pt(slideTo).Pt(slideFrom).I32(slideTicks).I32(blue).I32(green).I32(red).I32(effectType);
    }
};
