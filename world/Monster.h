#pragma once

// A monster on a level, and the named sets of monster scripts that monsters share. Stored as
// "Mnst" (version 4), "MSEn" and "MSTa".

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "base/Geometry.h"
#include "base/Random.h"
#include "base/records/RecordFields.h"
#include "base/records/Storable.h"
#include "world/SharedScript.h"
#include "world/TypeTables.h"

class MonsterScriptEntry : public FieldRecord<MonsterScriptEntry> {
  public:
    static constexpr uint32_t kTag = MakeTag("MSEn");
    static constexpr int16_t kVersion = 0;

    MonsterScriptEntry() = default;
    explicit MonsterScriptEntry(std::string entryName) : name(std::move(entryName)) {}

    template <class F>
    void Fields(F& f) {
        f.Name(name).Member(moveScript).Member(hitScript).Member(createScript);
        f.Member(destroyScript);
    }

    std::string name = "Unnamed";
    SharedScript moveScript;
    SharedScript hitScript;
    SharedScript createScript;
    SharedScript destroyScript;
};

class MonsterScriptTable : public FieldRecord<MonsterScriptTable> {
  public:
    static constexpr uint32_t kTag = MakeTag("MSTa");
    static constexpr int16_t kVersion = 0;

    template <class F>
    void Fields(F& f) {
        f.List(entries);
    }

    // The index of the first entry named so exactly, or -1.
    int32_t Find(const std::string& entryName) const;

    std::vector<MonsterScriptEntry> entries;
};

// The movement patterns. A stored pattern outside these is kept: such a monster makes no choice
// of its own and only goes straight on or stands when blocked.
enum class MonsterPattern : int32_t {
    BackForth = 0,
    LeftHandRule = 1,
    RightHandRule = 2,
    FollowEdges = 3,
    Special = 4,
    Scripted = 5,
};

class Monster : public FieldRecord<Monster> {
  public:
    static constexpr uint32_t kTag = MakeTag("Mnst");
    static constexpr int16_t kVersion = 4;

    Monster() : animationOffset(NextRandom()) {}

    int32_t dyingTicks = 0;
    int32_t turnPause = 0;
    int32_t speed = 100;
    int32_t moveTicks = 0;
    uint8_t visible = 1;
    int32_t animationOffset;
    int32_t type = 0;
    Point cell;
    std::string name;
    Point pixelPosition;
    Point velocity{1, 0};
    Point resumeVelocity{1, 0};
    Point decisionCell;
    Point nextDirection;
    Point decisionPosition{-100, -100};
    int32_t pattern = int32_t(MonsterPattern::LeftHandRule);
    std::array<int32_t, 4> priorities = {0, 1, 2, 3};
    int32_t scriptIndex = -1;
    std::string scriptName = "Empty";
    int32_t hitObject = -1;
    uint8_t unblock = 0;
    std::array<int32_t, 8> numberVariables{};
    std::array<std::string, 2> stringVariables;

    template <class F>
    void Fields(F& f) {
        f.I32(moveTicks).I32(turnPause).I32(dyingTicks).Pt(cell).Str(name);
        f.I32(pattern);
        f.Pt(pixelPosition).Pt(decisionCell).Pt(nextDirection).I32(hitObject);
        if constexpr (F::kLoading) {
            int32_t unused = 0;
            if (f.Version() <= 2) f.I32(unused).I32(unused);
        }
        f.I32(scriptIndex).Str(scriptName);
        // Priorities outside 0-3 name no direction and any speed is kept: the movement step
        // gives both their meaning.
        for (auto& p : priorities) f.I32(p);
        f.I32(speed).I32(type).Require(IsMonsterType(type)).Pt(velocity).U8(visible);
        f.I32(animationOffset);
        if constexpr (F::kLoading) {
            decisionPosition = Point(-100, -100);
            resumeVelocity = velocity;
            unblock = 0;
        }
        f.Since(1).Pt(decisionPosition).Since(2).Pt(resumeVelocity).Since(4).U8(unblock);
    }
};
