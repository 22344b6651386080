#pragma once

// One level of an adventure: its rules (sulphur quota, escape distance, time limit), the tile set
// it is drawn with, its map, objects, monsters, monster scripts and four global scripts. Stored
// as "KVLv" version 1; version 0 lacks the colour scheme.

#include <cstdint>
#include <string>
#include <vector>

#include "base/records/RecordFields.h"
#include "base/records/Storable.h"
#include "script/core/Script.h"
#include "world/LevelMap.h"
#include "world/LiveMonsters.h"
#include "world/LiveObjects.h"
#include "world/Monster.h"
#include "world/Object.h"

class Level : public FieldRecord<Level> {
  public:
    static constexpr uint32_t kTag = MakeTag("KVLv");
    static constexpr int16_t kVersion = 1;

    // A 16 x 16 map of "Grid" floor.
    Level();

    std::string name = "Untitled";
    std::string tileSetName = "MainTileSet";
    int32_t sulphurNeeded = 0;
    int32_t escapeDistance = 8;
    int32_t timeLimit = 250;
    int32_t colourScheme = 0;  // hue rotation of the tile palettes, 360 a full turn
    LevelMap map;
    std::vector<Object> objects;
    std::vector<Monster> monsters;
    MonsterScriptTable monsterScripts;
    Script moveScript;
    Script treasureScript;
    Script robotScript;
    Script lifeScript;
    std::string password;
    int32_t editCode = 0;

    // The longest level clock: a day, in seconds.
    static constexpr int32_t kMaxTimeLimit = 24 * 60 * 60;

    template <class F>
    void Fields(F& f) {
        using namespace record_limits;
        f.Name(tileSetName).Name(name).Str(password).I32(editCode);
        f.I32(sulphurNeeded).Require(sulphurNeeded >= 0);
        f.I32(escapeDistance).Require(InRange(escapeDistance, 0, kMaxCoordinate));
        f.I32(timeLimit).Require(InRange(timeLimit, 0, kMaxTimeLimit)).Member(map);
        // Level start copies these into the live lists, whose room must never grow.
        f.List(objects, uint32_t(kObjectCapacity), "objects in a level");
        f.List(monsters, uint32_t(kMonsterCapacity), "monsters in a level");
        if constexpr (F::kLoading) f.Require(MonsterPositionsInRange());
        f.Member(monsterScripts);
        f.Member(moveScript).Member(treasureScript).Member(robotScript).Member(lifeScript);
        if constexpr (F::kLoading) colourScheme = 0;
        f.Since(1).I32(colourScheme);
    }

  private:
    // Monster cells, pixel positions and steps feed the movement arithmetic.
    bool MonsterPositionsInRange() const;
};
