/*
 * Drives the play action queue on a two-row level and checks how each kind of action runs out, and
 * how one action is saved and loaded. The fixture's Step does what the tick does with the queue:
 * it advances the front action until one is still running, so several actions can end in one step
 * and the next starts at once. Sprites, sounds and the player are read back from the fixture's
 * recorders and the live world.
 */
#include <gtest/gtest.h>

#include "play/ActionQueue.h"
#include "settings/Profile.h"
#include "support/Bytes.h"
#include "support/PlayFixture.h"
#include "world/LiveWorld.h"
#include "world/Player.h"

using testing_support::Bytes;
using testing_support::LoadFromBytes;
using testing_support::SaveToBytes;

class ActionQueueTest : public PlayTest {
  protected:
    void SetUp() override {
        PlayTest::SetUp();
        Build({"Sk.", "R.."});
        ASSERT_TRUE(Start());
    }
    // Advances the queue as the tick does; returns how many actions finished.
    int Step() {
        // A finished front action leaves the queue and the next starts in the same call, which is
        // why the count can be above 1.
        int finished = 0;
        while (!ActionQueue.empty() && AdvanceFrontAction()) ++finished;
        return finished;
    }
};

// Two steps leave the player at 0 before it moves 10 pixels a step, reaching 100 on the twelfth
// step, when the slide ends.
TEST_F(ActionQueueTest, APlayerSlideOfTenTicksTakesTwelve) {
    ActionQueue.push_back(Action::PlayerSlide(Point(0, 0), Point(100, 0), 10));
    std::vector<int32_t> xs;
    int ticks = 0;
    while (!ActionQueue.empty()) {
        Step();
        xs.push_back(ThePlayer.position.x);
        ++ticks;
    }
    EXPECT_EQ(ticks, 12);
    EXPECT_EQ(xs, (std::vector<int32_t>{0, 0, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100}));
}

// The first step frees the frames and makes them tinted 255,0,40; the last frees them again, 122
// steps in all.
TEST_F(ActionQueueTest, LightningTintsItsFramesWhenItStartsAndGivesThemBackAtItsEnd) {
    ActionQueue.push_back(Action::VideoEffect(VideoEffectType::Lightning, 255, 0, 40));
    Step();
    EXPECT_EQ(screens.sprites, (std::vector<std::string>{"free", "make 255,0,40"}));
    int ticks = 1;
    while (!ActionQueue.empty()) {
        Step();
        ++ticks;
    }
    EXPECT_EQ(ticks, 122);
    EXPECT_EQ(screens.sprites, (std::vector<std::string>{"free", "make 255,0,40", "free"}));
}

// With 4 wipe ticks the percent moves 25 a step, down from 75 when hiding and up from 0 when
// showing; the object stays visible throughout, and only the fifth step gives it its final
// visibility and a percent of 100.
TEST_F(ActionQueueTest, WipesCountTheirPercentInTheirDirection) {
    struct Case {
        uint8_t visibleBefore;
        bool appear;
        std::vector<int32_t> percents;
        int32_t direction;
        uint8_t visibleAfter;
    };
    const Case cases[] = {
        {1, false, {75, 50, 25, 0}, 2, 0},
        {0, true, {0, 25, 50, 75}, 1, 1},
    };
    for (const Case& c : cases) {
        Object& o = LiveObjects[1];
        o.visible = c.visibleBefore;
        ActionQueue.push_back(Action::Wipe(1, c.appear, 1, 4));
        std::vector<int32_t> percents;
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(Step(), 0);
            percents.push_back(o.wipePercent);
            EXPECT_EQ(o.visible, 1);
        }
        EXPECT_EQ(percents, c.percents);
        EXPECT_EQ(o.wipeDirection, c.direction);
        EXPECT_EQ(Step(), 1);
        EXPECT_EQ(o.visible, c.visibleAfter);
        EXPECT_EQ(o.wipePercent, 100);
    }
}

TEST_F(ActionQueueTest, SoundsPlayCentredAtTheProfileVolumeAndSilentOnesPass) {
    // Volumes scale by the profile: 100 at an effects volume of 50 plays at 50, and the footstep
    // at 150 with a footsteps volume of 20 plays at 150 * 20 / 100 = 30, its sample without
    // kFootstepBit.
    CurrentProfile.effectsVolume = 50;
    CurrentProfile.footstepsVolume = 20;
    ActionQueue.push_back(Action::Sound(4, 100, kCentrePan, 900));
    ActionQueue.push_back(Action::Sound(18 | kFootstepBit, 150, kCentrePan, 1000));
    ActionQueue.push_back(Action::Explosion(Rect(0, 0, 1, 1), 2));
    EXPECT_EQ(Step(), 2);
    ASSERT_EQ(sounds.played.size(), 2u);
    EXPECT_EQ(sounds.played[0].volume, 50);
    EXPECT_EQ(sounds.played[0].frequency, 900);
    EXPECT_EQ(sounds.played[1].sample, 18);
    EXPECT_EQ(sounds.played[1].volume, 30);
    EXPECT_EQ(Step(), 0);
    EXPECT_EQ(Step(), 1);  // an explosion of 2 ticks lasts 3

    // With effects off, a sound ends without anything played.
    CurrentProfile.effectsOn = 0;
    ActionQueue.push_back(Action::Sound(4, 100, kCentrePan, 1000));
    ActionQueue.push_back(Action::VideoEffect(VideoEffectType::VerticalStripes, 0, 0, 0));
    EXPECT_EQ(Step(), 1);  // the silent sound goes and the stripes start in the same tick
    EXPECT_EQ(ActionProgress, 60);
    EXPECT_EQ(sounds.played.size(), 2u);
}

TEST_F(ActionQueueTest, AnObjectSlideMovesItOnItsLastTick) {
    // The slide goes to the object on the first step and ends on the seventh, only then putting it
    // in its new cell.
    ActionQueue.push_back(Action::ObjectSlide(1, Point(0, 1), 6));
    EXPECT_EQ(Step(), 0);  // handed to the object
    for (int i = 0; i < 5; ++i) EXPECT_EQ(Step(), 0);
    EXPECT_EQ(LiveObjects[1].cell, Point(1, 0));
    EXPECT_EQ(Step(), 1);
    EXPECT_EQ(LiveObjects[1].cell, Point(1, 1));
    EXPECT_EQ(LiveObjectAt(Point(1, 1), CellQuery::InPlay), 1);
}

TEST_F(ActionQueueTest, ActionRecordBytes) {
    Action a = Action::Wipe(7, true, 3, 12);
    // kind, area, explosion ticks, slide offset, object, its slide ticks, then the wipe fields,
    // and zeros for sample, slide to, slide from, slide ticks, blue, green, red, effect type.
    Bytes bytes;
    // The tag, a 16-bit 0 and 4 for the wipe kind, then nine zero fields before the wipe's object
    // 7, its appear byte, 3 and 12.
    bytes.Tag("Acti").I16(0).I32(4);
    for (int i = 0; i < 9; ++i) bytes.I32(0);
    bytes.I32(7).U8(1).I32(3).I32(12);
    for (int i = 0; i < 10; ++i) bytes.I32(0);
    const std::string golden = bytes;
    EXPECT_EQ(SaveToBytes(a), golden);
    Action loaded;
    ASSERT_TRUE(LoadFromBytes(loaded, golden));
    EXPECT_EQ(loaded.Kind(), ActionKind::Wipe);
    EXPECT_EQ(loaded.wipeObject, 7);
    EXPECT_EQ(loaded.appear, 1);
    EXPECT_EQ(loaded.wipeTicks, 12);
    // Every prefix of the record, down to empty, must be refused.
    for (size_t len = 0; len < golden.size(); ++len) {
        Action b;
        EXPECT_FALSE(LoadFromBytes(b, golden.substr(0, len))) << len;
    }
    std::string badKind = golden;
    // Byte 6 lies in the kind field, after the four tag bytes and the 16-bit field; 9 there is
    // refused.
    badKind[6] = 9;
    EXPECT_FALSE(LoadFromBytes(loaded, badKind));
}
