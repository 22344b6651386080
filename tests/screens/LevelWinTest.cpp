// The first level of the shipped adventure played to its end from the level select screen: the
// worker is steered cell by cell over the four sulphur drums (two of them down a pipe), opens
// the gate with the remote control, picks up the control robot and walks far enough away; the
// level select screen then shows the second level open.
#include <allegro.h>
#include <gtest/gtest.h>

#include <vector>

#include "ScreensFixture.h"
#include "play/GameTick.h"
#include "play/GameTickState.h"
#include "screens/LevelSelectDialog.h"
#include "screens/ScreenLayout.h"
#include "world/Adventure.h"
#include "world/Player.h"

namespace {
// One leg of the route: walk to `cell` (in a straight line), then press `key` there (0: none).
struct Leg {
    Point cell;
    int key;
};

// Holds the arrow key towards the next cell of the route, checked before every update.
class RouteDriver {
  public:
    // A key of the route is held this long: past the key commands' repeat delay.
    static constexpr int kKeyTicks = 25;

    RouteDriver(ScriptedDevices& dev, std::vector<Leg> route) : dev_(dev), route_(route) {}
    void Step() {
        for (int key : {KEY_LEFT, KEY_RIGHT, KEY_UP, KEY_DOWN, KEY_P, KEY_ENTER})
            dev_.keyboard.Release(key);
        if (next_ >= route_.size()) return;
        const Point cell = ThePlayer.position + Point(kCellPixels / 2, kCellPixels / 2);
        const Point at = cell.Divide(Point(kCellPixels, kCellPixels));
        const Leg& leg = route_[next_];
        if (at == leg.cell) {
            if (leg.key != 0 && held_ < kKeyTicks) {
                dev_.keyboard.Press(leg.key);
                ++held_;
                return;
            }
            held_ = 0;
            ++next_;
            return;
        }
        const int key = at.x < leg.cell.x   ? KEY_RIGHT
                        : at.x > leg.cell.x ? KEY_LEFT
                        : at.y < leg.cell.y ? KEY_DOWN
                                            : KEY_UP;
        dev_.keyboard.Press(key);
    }
    bool Done() const { return next_ >= route_.size(); }

  private:
    ScriptedDevices& dev_;
    std::vector<Leg> route_;
    size_t next_ = 0;
    int held_ = 0;
};

class LevelWin : public ScreensTest {};

TEST_F(LevelWin, WinningTheFirstLevelOpensTheSecond) {
    RouteDriver driver(dev, {
                                {Point(4, 1), 0},  // a drum
                                {Point(7, 1), 0},         {Point(7, 3), 0},
                                {Point(6, 3), KEY_P},      // the remote control, to the left
                                {Point(6, 3), KEY_ENTER},  // opens the gate
                                {Point(4, 3), 0},         {Point(4, 4), 0},
                                {Point(4, 8), 0},  // down the pipe onto a drum
                                {Point(2, 8), 0},         {Point(2, 7), 0},  // a drum
                                {Point(2, 9), 0},         {Point(7, 9), 0},
                                {Point(7, 6), 0},  // the last drum
                                {Point(7, 8), 0},         {Point(4, 8), 0},
                                {Point(4, 4), 0},                             // up the pipe
                                {Point(4, 3), 0},         {Point(12, 3), 0},  // through the gate
                                {Point(12, 2), 0},        {Point(13, 2), 0},
                                {Point(13, 3), KEY_P},                         // the robot below
                                {Point(15, 3), 0},        {Point(15, 11), 0},  // far enough away
                            });
    const Point at = AreaOf(ScreenId::LevelSelect, kLevelButton1).Area().Centre();
    ClickAt(3, at);
    for (int n = 20; n < 4000; ++n) BeforeUpdate(n, [&driver] { driver.Step(); });
    BeforeUpdate(4000, [] { gTick.timeLimitOverruns = kMaxTimeLimitOverruns + 1; });  // a watchdog
    ASSERT_TRUE(ChooseLevelAndPlay());
    EXPECT_TRUE(driver.Done());
    EXPECT_EQ(ThePlayer.sulphur, 4);
    EXPECT_EQ(CurrentLevelIndex, 4);  // the level was completed
    LevelSelectDialog next;
    EXPECT_TRUE(next.EntryAt(1).enabled);
    EXPECT_FALSE(next.EntryAt(2).enabled);
}
}  // namespace
