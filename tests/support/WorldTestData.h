#pragma once

// Byte builders and small worlds shared by the tests of the world records.

#include <string>

#include "support/Bytes.h"
#include "world/Adventure.h"
#include "world/Level.h"
#include "world/LiveMonsters.h"
#include "world/LiveObjects.h"
#include "world/TypeTables.h"

namespace world_test {

// The record of a script without lines.
inline std::string EmptyScript() {
    return testing_support::Bytes().Tag("KVSc").I16(0).I32(0);
}

inline Object MakeObject(int32_t type, Point cell, std::string name = "") {
    Object o;
    o.type = type;
    o.cell = cell;
    o.name = std::move(name);
    return o;
}

inline Monster MakeMonster(Point cell, std::string name = "") {
    Monster m;
    m.type = 1;
    m.cell = cell;
    m.name = std::move(name);
    return m;
}

// Every prefix shorter than the whole record must fail to load, and never crash.
template <class T>
void ExpectEveryPrefixFails(const std::string& bytes, size_t step = 1) {
    for (size_t len = 0; len < bytes.size(); len += step) {
        T record;
        EXPECT_FALSE(testing_support::LoadFromBytes(record, bytes.substr(0, len))) << len;
    }
}

// Resets the type tables, the live state and the adventure around each test.
class WorldTest : public ::testing::Test {
  protected:
    void SetUp() override {
        InitTypeTables();
        ClearLiveState();
        FreeAdventure();
    }
    void TearDown() override {
        ClearLiveState();
        FreeAdventure();
        ClearTypeTables();
    }
};

}  // namespace world_test
