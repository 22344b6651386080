// The first level of the shipped adventure played to its end from the level select screen: the
// worker is steered cell by cell over the four sulphur drums (two of them down a pipe), opens
// the gate with the remote control, picks up the control robot and walks far enough away; a
// message tells the win and the level select screen comes again with the second level open,
// which one click plays.
#include <allegro.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ScreensFixture.h"
#include "gui/MessageDialogs.h"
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

// Answers the screens that follow the win, one update at a time: notes the message and clicks
// its OK, notes whether the level select screen that comes next has level 2 open and clicks it,
// and gives up every life once level 2 is played.
class AfterTheWin {
  public:
    explicit AfterTheWin(ScriptedDevices& dev) : dev_(dev) {}
    void Step() {
        if (clickSteps_ > 0) return ContinueClick();
        if (giveUpSteps_ > 0 && --giveUpSteps_ == 0) dev_.keyboard.ReleaseAll();
        gui::Screen* showing = gui::Screen::Showing();
        if (auto* message = dynamic_cast<gui::MessageDialog*>(showing); message && title.empty()) {
            title = message->Title();
            text = message->Text();
            score = ThePlayer.score;  // the first level's, before the second starts
            sulphur = ThePlayer.sulphur;
            Click(AreaOf(ScreenId::Message, gui::kMessageOk).Area().Centre());
        } else if (auto* select = dynamic_cast<LevelSelectDialog*>(showing);
                   select && !title.empty() && !selectSeen) {
            selectSeen = true;
            secondOpen = select->EntryAt(1).enabled;
            Click(select->EntryAt(1).hit.Centre());
        } else if (showing == nullptr && selectSeen && CurrentLevelIndex == 1 && !playedSecond) {
            playedSecond = true;
            dev_.keyboard.Press(KEY_LSHIFT);
            dev_.keyboard.Press(KEY_ESC);
            giveUpSteps_ = 3;  // held for three updates
        }
    }

    std::string title;
    std::string text;
    int32_t score = 0;
    int32_t sulphur = 0;
    bool selectSeen = false;
    bool secondOpen = false;
    bool playedSecond = false;

  private:
    // The mouse moved to `at`, pressed in the next update and released in the one after.
    void Click(Point at) {
        dev_.mouse.x = at.x;
        dev_.mouse.y = at.y;
        clickSteps_ = 2;
    }
    void ContinueClick() { dev_.mouse.buttons = --clickSteps_ == 1 ? 1 : 0; }

    ScriptedDevices& dev_;
    int clickSteps_ = 0;
    int giveUpSteps_ = 0;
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
    AfterTheWin after(dev);
    const Point at = AreaOf(ScreenId::LevelSelect, kLevelButton1).Area().Centre();
    ClickAt(3, at);
    for (int n = 20; n < 6000; ++n)
        BeforeUpdate(n, [&] {
            driver.Step();
            after.Step();
        });
    // A watchdog: whatever runs then is ended.
    for (int n = 6000; n < 6100; n += 10)
        BeforeUpdate(n, [] {
            gTick.timeLimitOverruns = kMaxTimeLimitOverruns + 1;
            if (auto* dialog = dynamic_cast<gui::Dialog*>(gui::Screen::Showing()))
                dialog->RequestClose();
        });
    // Level 2 given up: play ended without a win, and the main menu would follow.
    EXPECT_TRUE(ChooseLevelAndPlay());
    EXPECT_TRUE(driver.Done());
    EXPECT_EQ(after.sulphur, 4);
    EXPECT_GE(after.score, 104);  // the drums and the escape
    EXPECT_EQ(after.title, "Level 1 Complete");
    EXPECT_EQ(after.text, LevelCompletedNotice(0, after.score).text);
    EXPECT_TRUE(after.secondOpen);
    EXPECT_TRUE(after.playedSecond);
    EXPECT_EQ(ThePlayer.lives, -1);
    EXPECT_LE(gTick.timeLimitOverruns, kMaxTimeLimitOverruns);
    LevelSelectDialog next;
    EXPECT_TRUE(next.EntryAt(1).enabled);
    EXPECT_FALSE(next.EntryAt(2).enabled);
}
}  // namespace
