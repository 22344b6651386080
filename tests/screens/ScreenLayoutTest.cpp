/*
 * Checks the static screen layouts: for every screen, its areas come in rising id order, lie
 * within 640 by 480 and don't overlap, and each screen has its own picture. It then checks a few
 * fixed entries, and the two helpers that cut a scroller into its view and bars against worked
 * rectangles.
 */
#include <gtest/gtest.h>

#include <set>

#include "screens/ScreenLayout.h"

namespace {
// Edges are inclusive, so two areas that share a single row or column count as overlapping.
bool Overlap(const Rect& a, const Rect& b) {
    return a.Left() <= b.Right() && b.Left() <= a.Right() && a.Top() <= b.Bottom() &&
           b.Top() <= a.Bottom();
}
}  // namespace

TEST(ScreenLayout, AreasLieOnScreenInIdOrderWithoutOverlap) {
    std::set<int> pictures;
    for (int s = 0; s < ScreenCount; ++s) {
        const ScreenLayout& layout = LayoutOf(static_cast<ScreenId>(s));
        SCOPED_TRACE(layout.name);
        EXPECT_EQ(static_cast<int>(layout.screen), s);
        // insert reports false for an image entry already seen, so no two screens share a picture;
        // the count after the loop then pins the number of distinct pictures at 13.
        EXPECT_TRUE(pictures.insert(layout.imageEntry).second);
        int lastId = -1;
        for (size_t i = 0; i < layout.areas.size(); ++i) {
            const HotArea& a = layout.areas[i];
            EXPECT_GT(a.id, lastId);
            lastId = a.id;
            // Both corners must lie within 0..639 by 0..479, which keeps the whole rectangle on
            // screen.
            EXPECT_TRUE(Rect(0, 0, 639, 479).Contains(a.Area().topLeft));
            EXPECT_TRUE(Rect(0, 0, 639, 479).Contains(a.Area().bottomRight));
            for (size_t j = i + 1; j < layout.areas.size(); ++j)
                EXPECT_FALSE(Overlap(a.Area(), layout.areas[j].Area()))
                    << a.id << " " << layout.areas[j].id;
        }
    }
    EXPECT_EQ(pictures.size(), 13u);
}

TEST(ScreenLayout, ProfileMenuPicturesPairCrosswise) {
    EXPECT_EQ(LayoutOf(ScreenId::ProfileMenu).imageEntry, 50);
    EXPECT_EQ(LayoutOf(ScreenId::ProfileMenu).paletteEntry, 53);
    EXPECT_EQ(LayoutOf(ScreenId::ProfileMenuStartUp).imageEntry, 51);
    EXPECT_EQ(LayoutOf(ScreenId::ProfileMenuStartUp).paletteEntry, 52);
}

TEST(ScreenLayout, PlayerEditorHasNoEntryOne) {
    EXPECT_EQ(AreaOf(ScreenId::PlayerEditor, 0).kind, HotAreaKind::Edit);
    EXPECT_EQ(AreaOf(ScreenId::PlayerEditor, 2).Area(), Rect(144, 416, 303, 463));
    for (const HotArea& a : LayoutOf(ScreenId::PlayerEditor).areas) EXPECT_NE(a.id, 1);
}

TEST(ScreenLayout, MapScrollerSplitsIntoViewAndBars) {
    LevelScrollerParts p = SplitLevelScroller(AreaOf(ScreenId::Map, kMapScroller).Area(), 32, 32);
    // With bars 32 thick, the horizontal bar spans y 367 to 399 and stops at x 575, where the
    // vertical bar begins. The view lies 4 pixels inside the outer edge and inside both bars, e.g.
    // 575 - 4 = 571 and 367 - 4 = 363.
    EXPECT_EQ(p.view, Rect(36, 68, 571, 363));
    EXPECT_EQ(p.horizontalBar, Rect(32, 367, 575, 399));
    EXPECT_EQ(p.verticalBar, Rect(575, 64, 607, 367));
}

TEST(ScreenLayout, ListScrollSplitsIntoListAndBars) {
    ListScrollParts p = SplitListScroll(Rect(16, 80, 623, 351), 25);
    // Bars 25 thick are cut at 351 - 25 = 326 and 623 - 25 = 598, and the list is inset 4 from
    // those and from the outer edge. With 16, the cuts fall at 431 and 255.
    EXPECT_EQ(p.list, Rect(20, 84, 594, 322));
    EXPECT_EQ(p.horizontalBar, Rect(16, 326, 598, 351));
    EXPECT_EQ(p.verticalBar, Rect(598, 80, 623, 326));
    p = SplitListScroll(Rect(32, 336, 271, 447), 16);
    EXPECT_EQ(p.list, Rect(36, 340, 251, 427));
    EXPECT_EQ(p.horizontalBar, Rect(32, 431, 255, 447));
    EXPECT_EQ(p.verticalBar, Rect(255, 336, 271, 431));
}
