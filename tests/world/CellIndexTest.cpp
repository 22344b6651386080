// The tables beside the live lists, on their own: the objects of every cell in the order they
// came, whatever is added, taken out or moved meanwhile, and the name buckets kept the same way.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "world/LiveTables.h"
#include "world/NamedList.h"

namespace {

// A 4 by 3 map, so cells run from 0,0 to 3,2.
const Point kMapSize(4, 3);
const Point kA(0, 0);
const Point kB(3, 2);  // the last cell
const Point kC(1, 1);

// Walks a chain in its linked order into a vector that can be compared.
std::vector<int32_t> Listed(LinkedBuckets::Chain chain) {
    std::vector<int32_t> indices;
    for (int32_t i : chain) indices.push_back(i);
    return indices;
}

enum class Op { Add, Remove };

struct Step {
    Op op;
    int32_t index;
    Point cell;
};

// Moving is leaving one cell and coming to another.
std::vector<Step> Move(int32_t index, Point from, Point to) {
    // The removal comes first, so a moved object always joins the far end of its new cell.
    return {{Op::Remove, index, from}, {Op::Add, index, to}};
}

std::vector<Step> AddAll(std::vector<int32_t> indices, Point cell) {
    std::vector<Step> steps;
    for (int32_t i : indices) steps.push_back({Op::Add, i, cell});
    return steps;
}

// Takes the first list by value and appends the second, so cases can be built in one expression.
std::vector<Step> Then(std::vector<Step> first, const std::vector<Step>& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

struct CellHolds {
    Point cell;
    std::vector<int32_t> indices;
};

struct Case {
    const char* what;
    std::vector<Step> steps;
    std::vector<CellHolds> expected;  // every other cell holds nothing
};

void Apply(CellIndex& index, const std::vector<Step>& steps) {
    for (const Step& s : steps) {
        if (s.op == Op::Add)
            index.Add(s.index, s.cell);
        else
            index.Remove(s.index, s.cell);
    }
}

// Every cell of the map is checked. A cell not named in expected must be empty, and if a cell is
// named twice, the last entry counts.
void ExpectCells(const CellIndex& index, const std::vector<CellHolds>& expected) {
    for (int32_t y = 0; y < kMapSize.y; ++y) {
        for (int32_t x = 0; x < kMapSize.x; ++x) {
            std::vector<int32_t> want;
            for (const CellHolds& h : expected)
                if (h.cell == Point(x, y)) want = h.indices;
            EXPECT_EQ(Listed(index.At(Point(x, y))), want) << "cell " << x << "," << y;
        }
    }
}

TEST(CellIndex, KeepsEveryCellInTheOrderItsObjectsCame) {
    const Case cases[] = {
        {"first come first, whatever the indices", AddAll({3, 0, 7}, kA), {{kA, {3, 0, 7}}}},
        {"cells apart keep apart",
         Then(AddAll({1, 3}, kA), AddAll({2, 4}, kB)),
         {{kA, {1, 3}}, {kB, {2, 4}}}},
        {"out of the middle", Then(AddAll({1, 2, 3}, kA), {{Op::Remove, 2, kA}}), {{kA, {1, 3}}}},
        {"the first out", Then(AddAll({1, 2, 3}, kA), {{Op::Remove, 1, kA}}), {{kA, {2, 3}}}},
        {"the last out, and a newcomer after the one before it",
         Then(AddAll({1, 2, 3}, kA), {{Op::Remove, 3, kA}, {Op::Add, 4, kA}}),
         {{kA, {1, 2, 4}}}},
        {"the first out, and a newcomer at the end",
         Then(AddAll({1, 2}, kA), {{Op::Remove, 1, kA}, {Op::Add, 5, kA}}),
         {{kA, {2, 5}}}},
        {"the only one out, then another in",
         {{Op::Add, 5, kC}, {Op::Remove, 5, kC}, {Op::Add, 6, kC}},
         {{kC, {6}}}},
        {"all out from the middle outwards, then one in",
         Then(AddAll({1, 2, 3, 4}, kA), {{Op::Remove, 2, kA},
                                         {Op::Remove, 3, kA},
                                         {Op::Remove, 1, kA},
                                         {Op::Remove, 4, kA},
                                         {Op::Add, 9, kA}}),
         {{kA, {9}}}},
        {"a move from the middle comes last on the other cell",
         Then(Then(AddAll({1, 2, 3}, kA), AddAll({4}, kB)), Move(2, kA, kB)),
         {{kA, {1, 3}}, {kB, {4, 2}}}},
        {"a move there and back comes last",
         Then(AddAll({1, 2}, kA), Then(Move(1, kA, kB), Move(1, kB, kA))),
         {{kA, {2, 1}}}},
        {"every one moved, the order of the moves kept",
         Then(AddAll({1, 2, 3}, kA), Then(Move(3, kA, kC), Then(Move(1, kA, kC), Move(2, kA, kC)))),
         {{kC, {3, 1, 2}}}},
        {"a removal from a cell the object is not on does nothing",
         {{Op::Add, 1, kA}, {Op::Remove, 1, kB}, {Op::Remove, 2, kA}},
         {{kA, {1}}}},
        {"an object already on a cell stays there",
         {{Op::Add, 1, kA}, {Op::Add, 1, kB}},
         {{kA, {1}}}},
        {"an object added twice is listed once", {{Op::Add, 1, kA}, {Op::Add, 1, kA}}, {{kA, {1}}}},
        {"off the map nothing is added or removed",
         {{Op::Add, 1, Point(-1, 0)},
          {Op::Add, 2, Point(4, 0)},
          {Op::Add, 3, Point(0, 3)},
          {Op::Add, 1, kA},
          {Op::Remove, 1, Point(-1, 0)}},
         {{kA, {1}}}},
        {"a negative index is never listed", {{Op::Add, -1, kA}, {Op::Add, 2, kA}}, {{kA, {2}}}},
        {"an index past the room made at the start is linked all the same",
         AddAll({5000, 2, 4999}, kB),
         {{kB, {5000, 2, 4999}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh index per case, sized by Reset to the map before any Add.
        CellIndex index;
        index.Reset(kMapSize);
        Apply(index, c.steps);
        ExpectCells(index, c.expected);
    }
}

TEST(CellIndex, OffTheMapHoldsNothing) {
    CellIndex index;
    index.Reset(kMapSize);
    index.Add(1, kA);
    // Each point lies just off one edge or past a corner, and each gives an empty chain.
    for (Point off : {Point(-1, 0), Point(0, -1), Point(4, 0), Point(0, 3), Point(-5, -5)})
        EXPECT_TRUE(index.At(off).empty()) << off.x << "," << off.y;
}

TEST(CellIndex, AResetEmptiesEveryCellForTheNewMap) {
    CellIndex index;
    index.Reset(kMapSize);
    Apply(index, Then(AddAll({1, 2}, kA), AddAll({3}, kB)));
    // Shrinking to 2 by 2 puts kB, at 3,2, off the new map.
    index.Reset(Point(2, 2));
    EXPECT_TRUE(index.At(kA).empty());
    EXPECT_TRUE(index.At(kB).empty()) << "no longer on the map";
    index.Add(3, Point(1, 1));
    index.Add(1, Point(1, 1));
    EXPECT_EQ(Listed(index.At(Point(1, 1))), (std::vector<int32_t>{3, 1}))
        << "what was on a cell before the reset can come to another";
    // A negative width leaves no cells, so an Add anywhere is dropped.
    index.Reset(Point(-3, 2));
    index.Add(0, Point(0, 0));
    EXPECT_TRUE(index.At(Point(0, 0)).empty()) << "a map of no width has no cells";
}

// "AB" and "BA" share a bucket; "AC" has its own.
TEST(NameBuckets, KeepTheirOrderThroughRemovalsAndRenames) {
    NameBuckets buckets;
    buckets.Reset(4);
    buckets.Add(0, "AB");
    buckets.Add(1, "BA");
    buckets.Add(2, "AB");
    buckets.Add(3, "AC");
    // A bucket lists every index in it regardless of the name asked with, so "BA" returns the two
    // "AB" objects too.
    EXPECT_EQ(Listed(buckets.Bucket("BA")), (std::vector<int32_t>{0, 1, 2}));
    buckets.Remove(1, "AC");
    EXPECT_EQ(Listed(buckets.Bucket("AB")), (std::vector<int32_t>{0, 1, 2}))
        << "a removal under a name of another bucket does nothing";
    // A rename: out under the old name, in under the new one, last in its new bucket.
    buckets.Remove(0, "AB");
    buckets.Add(0, "AC");
    EXPECT_EQ(Listed(buckets.Bucket("AB")), (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(Listed(buckets.Bucket("AC")), (std::vector<int32_t>{3, 0}));
    // Clear empties the buckets, but the Add after it still files "BA" where "AB" is looked up.
    buckets.Clear();
    EXPECT_TRUE(buckets.Bucket("AB").empty());
    EXPECT_TRUE(buckets.Bucket("AC").empty());
    buckets.Add(3, "BA");
    EXPECT_EQ(Listed(buckets.Bucket("AB")), (std::vector<int32_t>{3}));
}

}  // namespace
