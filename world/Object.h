#pragma once

// An object on a level: its type, name and cell, six scripts, variables, and the state of a
// slide or a flight. Stored as "Obje" version 1; version 0 lacks the throw fields.

#include <array>
#include <cstdint>
#include <string>

#include "base/Geometry.h"
#include "base/Random.h"
#include "base/records/RecordFields.h"
#include "base/records/Storable.h"
#include "world/SharedScript.h"
#include "world/TypeTables.h"

class Object : public FieldRecord<Object> {
  public:
    static constexpr uint32_t kTag = MakeTag("Obje");
    static constexpr int16_t kVersion = 1;

    Object() : animationOffset(NextRandom()) {}

    // Top-left pixel for a cell size: the cell, moved along by a slide or a flight.
    Point PixelPosition(const Point& cellSize) const;
    const ObjectType& Type() const { return ObjectTypes[size_t(type)]; }
    // Sliding or in flight: what the world moves each tick.
    bool InMotion() const { return slideTicks != 0 || thrown != 0; }

    SharedScript collectScript;
    SharedScript useScript;
    SharedScript dropScript;
    SharedScript clockScript;
    SharedScript throwKeyScript;
    SharedScript throwHitScript;
    uint8_t visible = 1;
    uint8_t carried = 0;
    Point cell;
    int32_t animationOffset;
    int32_t type = 0;
    std::string name;
    // (slideTicks beside thrown: every tick reads both of every object, so they lie together.)
    int32_t slideTick = 0;
    int32_t slideTicks = 0;
    uint8_t thrown = 0;
    uint8_t throwStarted = 0;
    Point slideOffset;
    Point throwVelocity;
    int32_t throwDistance = 0;
    int32_t throwOffset = 0;
    uint8_t hitObjects = 0;
    uint8_t hitMonsters = 0;
    uint8_t hitSurface = 0;
    uint8_t hitFloor = 0;
    Point hitTile{-1, -1};
    int32_t hitObject = -1;
    int32_t hitMonster = -1;
    int32_t wipePercent = 100;
    int32_t wipeDirection = 1;
    std::array<int32_t, 8> numberVariables{};
    std::array<std::string, 2> stringVariables;

    // Positions, offsets and speeds feed the drawing and flight arithmetic: each is checked.
    template <class F>
    void Fields(F& f) {
        using record_limits::IsCoordinate;
        f.U8(carried).Pt(cell).Require(IsCoordinate(cell));
        f.U8(visible).I32(type).Require(IsObjectType(type)).Name(name);
        f.Member(collectScript).Member(dropScript).Member(clockScript).Member(useScript);
        if constexpr (F::kLoading) {
            throwKeyScript = SharedScript();
            throwHitScript = SharedScript();
        }
        f.I32(slideTick).Pt(slideOffset).I32(slideTicks);
        f.Require(IsCoordinate(slideOffset) && record_limits::InRange(slideTicks, 0, 1 << 16) &&
                  record_limits::InRange(slideTick, 0, slideTicks));
        for (auto& v : numberVariables) f.I32(v);
        for (auto& v : stringVariables) f.Str(v);
        f.I32(wipePercent).Require(record_limits::InRange(wipePercent, 0, 100));
        f.I32(wipeDirection).I32(animationOffset);
        if constexpr (F::kLoading) thrown = 0;
        f.Since(1).Member(throwKeyScript).Member(throwHitScript).U8(thrown).Pt(throwVelocity);
        f.Require(IsCoordinate(throwVelocity));
        f.Pt(hitTile).I32(hitObject).I32(hitMonster);
        f.U8(hitFloor).U8(hitObjects).U8(hitSurface).U8(hitMonsters);
        f.I32(throwOffset).I32(throwDistance).U8(throwStarted);
        f.Require(IsCoordinate(throwOffset) && IsCoordinate(throwDistance));
    }
};
