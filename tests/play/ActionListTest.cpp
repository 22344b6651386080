#include <gtest/gtest.h>

#include <vector>

#include "play/ActionList.h"

namespace {

std::vector<int> Contents(const ActionList<int>& list) {
    return std::vector<int>(list.begin(), list.end());
}

// Played actions leave room that later ones reuse: the order stays, and the storage stops
// growing once it holds the most the queue ever held at once.
TEST(ActionList, KeepsOrderWhileReusingItsRoom) {
    ActionList<int> list;
    for (int i = 0; i < 4; ++i) list.push_back(i);
    list.pop_front();
    list.pop_front();
    for (int i = 4; i < 9; ++i) list.push_back(i);
    EXPECT_EQ(Contents(list), (std::vector<int>{2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(list.front(), 2);
    EXPECT_EQ(list[1], 3);
    EXPECT_EQ(list.size(), 7u);
    while (!list.empty()) list.pop_front();
    const int* storage = nullptr;
    for (int round = 0; round < 100; ++round) {
        list.push_back(round);
        if (!storage) storage = &list.front();
        EXPECT_EQ(&list.front(), storage);
        list.pop_front();
    }
}

TEST(ActionList, EraseIfKeepsTheRestInOrder) {
    ActionList<int> list;
    for (int i = 0; i < 6; ++i) list.push_back(i);
    list.pop_front();
    list.EraseIf([](int v) { return v % 2 == 0; });
    EXPECT_EQ(Contents(list), (std::vector<int>{1, 3, 5}));
    list.clear();
    EXPECT_TRUE(list.empty());
}

}  // namespace
