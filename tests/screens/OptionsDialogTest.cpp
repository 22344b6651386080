// The options dialog headless: it opens on the profile's settings, its controls change the
// profile at once, and a driver that won't install falls back in the list too.
#include "screens/OptionsDialog.h"

#include <gtest/gtest.h>

#include <set>

#include "gui/MessageDialogs.h"
#include "settings/AudioConfig.h"
#include "settings/Profile.h"
#include "support/GuiFixture.h"

namespace {
// Row 0 is Autodetect with id -1, and ids 3 and 5 sit in rows 1 and 2. The driver tests below use
// 3 as the stored driver and 5 as the one chosen.
const std::vector<SoundDriverChoice> kDrivers = {
    {-1, "Autodetect"}, {3, "Fake ALSA"}, {5, "Fake OSS"}};

class OptionsTest : public GuiTest {
  protected:
    void SetUp() override {
        GuiTest::SetUp();
        // The driver tests write TheAudioConfig.digitalDriver, so it is saved here and put back in
        // TearDown before the GUI fixture's own teardown runs.
        savedConfig_ = TheAudioConfig;
    }
    void TearDown() override {
        TheAudioConfig = savedConfig_;
        GuiTest::TearDown();
    }
    // Finds the dialog's row for a driver id by a linear search over its choices, or gives -1 when
    // no choice has it; with kDrivers, id 5 gives 2.
    int RowOfDriver(const OptionsDialog& d, int32_t id) {
        for (size_t i = 0; i < d.DriverChoices().size(); ++i)
            if (d.DriverChoices()[i].id == id) return static_cast<int>(i);
        return -1;
    }

  private:
    AudioConfig savedConfig_;
};
}  // namespace

TEST_F(OptionsTest, OpensOnTheProfilesSwitchesAndVolumes) {
    CurrentProfile.musicOn = 1;
    CurrentProfile.effectsOn = 0;
    CurrentProfile.footstepsOn = 1;
    CurrentProfile.showObjectNames = 0;
    CurrentProfile.musicVolume = 150;  // stored above the top: shown at 100, kept at 150
    CurrentProfile.effectsVolume = 20;
    CurrentProfile.footstepsVolume = 0;
    OptionsDialog d;
    EXPECT_EQ(d.Box(kOptionsMusic).State(), 1);
    EXPECT_EQ(d.Box(kOptionsEffects).State(), 0);
    EXPECT_EQ(d.Box(kOptionsFootsteps).State(), 1);
    EXPECT_EQ(d.Box(kOptionsObjectNames).State(), 0);
    // The slider is capped at 100 while the profile keeps its stored 150, as the later check
    // shows: opening the dialog writes nothing back.
    EXPECT_EQ(d.VolumeSlider(kOptionsMusicVolume).Value(), 100);
    EXPECT_EQ(d.VolumeSlider(kOptionsEffectsVolume).Value(), 20);
    EXPECT_EQ(d.VolumeSlider(kOptionsFootstepsVolume).Value(), 0);
    EXPECT_EQ(CurrentProfile.musicVolume, 150);
    EXPECT_EQ(CurrentProfile.effectsOn, 0);
}

TEST_F(OptionsTest, EveryControlChangesTheProfileAtOnce) {
    OptionsDialog d;
    // No OK or close step follows, so each SetState and SetValue must already have reached
    // CurrentProfile by the checks below.
    d.Box(kOptionsMusic).SetState(0);
    d.Box(kOptionsEffects).SetState(0);
    d.Box(kOptionsFootsteps).SetState(0);
    d.Box(kOptionsObjectNames).SetState(1);
    d.VolumeSlider(kOptionsMusicVolume).SetValue(10);
    d.VolumeSlider(kOptionsEffectsVolume).SetValue(30);
    d.VolumeSlider(kOptionsFootstepsVolume).SetValue(60);
    EXPECT_EQ(CurrentProfile.musicOn, 0);
    EXPECT_EQ(CurrentProfile.effectsOn, 0);
    EXPECT_EQ(CurrentProfile.footstepsOn, 0);
    EXPECT_EQ(CurrentProfile.showObjectNames, 1);
    EXPECT_EQ(CurrentProfile.musicVolume, 10);
    EXPECT_EQ(CurrentProfile.effectsVolume, 30);
    EXPECT_EQ(CurrentProfile.footstepsVolume, 60);
}

TEST_F(OptionsTest, TheMusicBoxClickedInTheDialogTurnsMusicOff) {
    OptionsDialog d;
    const Rect box = AreaOf(ScreenId::Options, kOptionsMusic).Area();
    // This ClickAt takes the update number and a point 5 pixels inside the box; the dialog is
    // closed at update 6, and RunPlain drives the loop until then.
    ClickAt(1, box.Left() + 5, box.Top() + 5);
    CloseAt(6, d);
    d.RunPlain();
    EXPECT_EQ(CurrentProfile.musicOn, 0);
}

TEST_F(OptionsTest, DriverListSelectsTheStoredDriverOrAutodetect) {
    TheAudioConfig.digitalDriver = 12345;  // no driver has it
    OptionsDialog unknown(kDrivers);
    // An id that no choice has selects row 0, Autodetect, while the list keeps the order of
    // kDrivers.
    EXPECT_EQ(unknown.Drivers().Items().Selected(), 0);
    EXPECT_EQ(unknown.Drivers().Items().Items()[2].text, "Fake OSS");
    TheAudioConfig.digitalDriver = 5;
    OptionsDialog known(kDrivers);
    EXPECT_EQ(known.Drivers().Items().Selected(), 2);
}

// The player is told which driver failed and which one sound uses instead.
TEST_F(OptionsTest, ADriverThatFailsIsToldAndThePreviousOneSelected) {
    const int32_t previous = 3, chosen = 5;
    struct Case {
        const char* what;
        std::set<int32_t> working;
        int32_t wantStored;
        int32_t wantSelectedId;
        std::string wantTold;  // empty: nothing
    };
    const std::string failed = "The sound driver \"Fake OSS\" could not be started.\n";
    const Case cases[] = {
        {"chosen works", {chosen}, chosen, chosen, ""},
        {"previous again",
         {previous},
         previous,
         previous,
         failed + "Sound uses \"Fake ALSA\" instead."},
        {"autodetection", {-1}, -1, -1, failed + "Sound uses \"Autodetect\" instead."},
        {"none",
         {},
         -1,
         -1,
         failed + "No other driver started either: the game is silent.\nThe next start tries "
                  "Autodetect again."},
    };
    // Each case starts from driver 3 stored and its own set of drivers that install. E.g. in
    // "previous again", 5 fails and 3 starts, so 3 stays stored, row 1 is selected and one message
    // names Fake ALSA. When nothing works, the stored id becomes -1 and row 0 is shown.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TheAudioConfig.digitalDriver = previous;
        dev.sound.working = c.working;
        OptionsDialog d(kDrivers);
        std::vector<std::string> told;
        // Collects each message the dialog tells as "title: text", so the number of calls is
        // checked as well as their text.
        d.tell = [&told](const std::string& title, const std::string& text) {
            told.push_back(title + ": " + text);
        };
        d.Drivers().Items().Select(RowOfDriver(d, chosen));  // as a click on the row reports
        EXPECT_EQ(TheAudioConfig.digitalDriver, c.wantStored);
        EXPECT_EQ(d.Drivers().Items().Selected(), RowOfDriver(d, c.wantSelectedId));
        // An empty wantTold means no message at all, not one empty message.
        const std::vector<std::string> want =
            c.wantTold.empty() ? std::vector<std::string>{}
                               : std::vector<std::string>{kDriverFailedTitle + (": " + c.wantTold)};
        EXPECT_EQ(told, want);
    }
}

// In the running dialog the message comes in front, and its OK brings the options back.
TEST_F(OptionsTest, TheDriverMessageShowsInFrontOfTheOptions) {
    TheAudioConfig.digitalDriver = 3;
    dev.sound.working = {3};
    OptionsDialog d(kDrivers);
    std::string shown;
    const Rect list = AreaOf(ScreenId::Options, kOptionsDrivers).Area();
    // The third row, "Fake OSS": rows of 8 pixels from 8 below the list's top.
    ClickAt(1, list.Left() + 20, list.Top() + 8 + 2 * 8 + 4);
    // At update 8, between the click on the row and the click on OK, notes the title of the
    // showing screen if it is a message dialog.
    BeforeUpdate(8, [&shown] {
        if (auto* m = dynamic_cast<gui::MessageDialog*>(gui::Screen::Showing())) shown = m->Title();
    });
    const Rect ok = AreaOf(ScreenId::Message, gui::kMessageOk).Area();
    // OK is clicked at update 10, after the message has come up, and the options close at 20.
    ClickAt(10, ok.Left() + 5, ok.Top() + 5);
    CloseAt(20, d);
    d.RunPlain();
    EXPECT_EQ(shown, kDriverFailedTitle);
    // Fake OSS, id 5, does not install, so 3 stays stored.
    EXPECT_EQ(TheAudioConfig.digitalDriver, 3);
}
