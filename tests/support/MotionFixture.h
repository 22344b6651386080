#pragma once

// Small maps for the motion tests, drawn as text rows, one character a cell:
//   .  open floor     #  wall (a surface that blocks monsters)    ~  boiling sulphur floor
//   C  crate (an object that blocks monsters)                    n  an object in play that
//                                                                   blocks nothing
// Objects are named after their cell ("C3_1"). The live lists and the type tables are reset
// around each test.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "script/core/Script.h"
#include "system/MessageLine.h"
#include "world/Adventure.h"
#include "world/LevelMap.h"
#include "world/LiveWorld.h"
#include "world/TypeTables.h"

class MotionTest : public ::testing::Test {
  protected:
    void SetUp() override {
        InitTypeTables();
        ClearLiveState();
        ReserveLiveLists();
        LiveMonsterScriptTable.entries.emplace_back("Empty");
        ScriptErrorMessage.clear();
    }
    void TearDown() override {
        ScriptErrorMessage.clear();
        ClearLiveState();
        ClearTypeTables();
    }

    void Map(const std::vector<std::string>& rows) {
        const Point size(int32_t(rows.front().size()), int32_t(rows.size()));
        LiveMap.Resize(size);
        RebuildLiveTables();
        for (int32_t y = 0; y < size.y; ++y) {
            for (int32_t x = 0; x < size.x; ++x) {
                const char c = rows[size_t(y)][size_t(x)];
                MapCell& cell = LiveMap.At(Point(x, y));
                if (c == '#') cell.surface = kWall;
                if (c == '~') cell.floor = kSulphur;
                if (c == 'C') AddObject(kObjectCrate, Point(x, y));
                if (c == 'n') AddObject(kPlainObject, Point(x, y));
            }
        }
    }

    int32_t AddObject(int32_t type, const Point& cell) {
        Object o;
        o.type = type;
        o.cell = cell;
        o.name = std::string(type == kObjectCrate ? "C" : "n") + std::to_string(cell.x) + "_" +
                 std::to_string(cell.y);
        return AppendLiveObject(o);
    }

    // A monster on `cell` as level start leaves it; a standing one resumes to the right.
    int32_t AddMonster(const Point& cell, const Point& velocity, int32_t pattern,
                       const std::string& name = "M") {
        Monster m;
        m.type = 1;
        m.name = name;
        m.cell = cell;
        m.pixelPosition = cell.Scale(48);
        m.decisionPosition = m.pixelPosition;
        m.velocity = velocity;
        if (!(velocity == Point(0, 0))) m.resumeVelocity = velocity;
        m.pattern = pattern;
        return AppendLiveMonster(m);
    }

    static Script Parsed(const char* text, ScriptKindFlags flags) {
        Script s;
        EXPECT_EQ(s.ParseText(text, flags).status, 0) << text;
        return s;
    }

    static constexpr uint8_t kWall = 1;         // "Wall 1"
    static constexpr uint8_t kSulphur = 1;      // "Boiling Sulphur" floor
    static constexpr int32_t kPlainObject = 0;  // "No Object": in play, blocks nothing
};
