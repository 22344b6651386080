// Whole frames of the shipped adventure's first level, drawn by the real play screens while
// RunGame plays it headless (scripted devices, a memory page). Each frame is compared with a
// stored hash; on a mismatch the frame is written beside the test output as a BMP file, so a
// person can look at it and, when the change is wanted, take its new hash.
#include <allegro.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>

#include "ScreensFixture.h"
#include "audio/SoundEffects.h"
#include "base/Random.h"
#include "content/GameDatafiles.h"
#include "graphics/DatafileSource.h"
#include "graphics/LevelGraphics.h"
#include "platform/scripted/ScriptedDevices.h"
#include "play/ActionQueue.h"
#include "play/GameTick.h"
#include "play/GameTickState.h"
#include "play/RunGame.h"
#include "screens/PlayScreen.h"
#include "settings/Profile.h"
#include "system/DialogPatterns.h"
#include "system/DisplayModes.h"
#include "system/DisplayPages.h"
#include "system/GameSpeed.h"
#include "world/Adventure.h"
#include "world/Player.h"
#include "world/TypeTables.h"

namespace fs = std::filesystem;

namespace {
// Plays nothing; UseSounds in SetUp routes the game's sounds here.
class Silence : public SoundOutput {
  public:
    void Play(int32_t, int32_t, int32_t, int32_t) override {}
};

// Gathers both missing-file titles and fatal texts into one list, which the play test expects to
// stay empty.
class Notes : public LoaderNotices {
  public:
    void Missing(const std::string& title, const std::string&) override {
        missing.push_back(title);
    }
    void Fatal(const std::string& text) override { missing.push_back(text); }
    std::vector<std::string> missing;
};

// Mixes pixels row by row from a fixed start value: each pixel's low 16 bits are XORed in and the
// sum is multiplied by a fixed constant, so a changed or moved pixel changes the hash. Only 16
// bits are read because the page is created after the colour depth is set to 16.
uint64_t FrameHash(BITMAP* page) {
    uint64_t h = 1469598103934665603ull;
    for (int y = 0; y < page->h; ++y)
        for (int x = 0; x < page->w; ++x) {
            h ^= uint64_t(getpixel(page, x, y) & 0xFFFF);
            h *= 1099511628211ull;
        }
    return h;
}

std::string Hex(uint64_t h) {
    // Sixteen zero-padded hex digits and the terminating zero fit in 20 characters.
    char text[20];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(h));
    return text;
}

class ShippedLevelFrames : public ::testing::Test {
  protected:
    void SetUp() override {
        // The starting directory is kept so that frames are written there and TearDown can return
        // to it after the switch into the game's home.
        output = fs::current_path();
        const char* home = std::getenv("KORVASTE_HOME");
        // An unset KORVASTE_HOME fails the test, while a home without kvdemo.dat only skips it.
        ASSERT_NE(home, nullptr);
        if (!fs::exists(fs::path(home) / "kvdemo.dat")) GTEST_SKIP() << "no game data yet";
        fs::current_path(home);
        // The graphics datafile is loaded at 8-bit depth, and the depth is set to 16 again before
        // the page is created.
        set_color_depth(8);
        GraphicsDatafile = LoadGameDatafile(GameDatafile::Graphics);
        set_color_depth(16);
        ASSERT_NE(GraphicsDatafile, nullptr);
        FillGreyPalettes();
        InitTypeTables();
        ReserveLiveLists();
        ClearActionQueue();
        ResetGameTickGlobals();
        ASSERT_TRUE(LoadAdventure(AdventurePath(kDefaultAdventure)));
        ThePlayer = Player();
        CurrentProfile = Profile();
        CurrentProfile.showObjectNames = 1;
        CurrentLevelIndex = 0;
        // A fixed seed and the scripted devices make each run draw the same frames, which the
        // stored hashes rely on.
        SeedRandom(17);
        UseSounds(&silence);
        // The play screens in use before are kept and put back in TearDown.
        previous = UsePlayScreens(&TheGamePlayScreens());
        page = create_bitmap(640, 480);
    }
    void TearDown() override {
        UsePlayScreens(previous);
        UseSounds(nullptr);
        if (page) destroy_bitmap(page);
        ReleasePlayedWorld();
        // Returning to the starting directory takes an error_code, so a failure there does not
        // throw during teardown.
        std::error_code ignored;
        fs::current_path(output, ignored);
    }
    // Draws the frame of this moment and compares its hash with the stored one; a frame that
    // differs (or any frame, with KORVASTE_SAVE_FRAMES set) is written as frame-<name>.bmp.
    void Capture(const std::string& name) {
        TheGamePlayScreens().DrawOn(page);
        frames.push_back(name);
        const std::string hash = Hex(FrameHash(page));
        const std::string file = (output / ("frame-" + name + ".bmp")).string();
        const auto stored = kStoredHashes.find(name);
        // A name with no stored hash never counts as the same, so a new capture fails until its
        // hash is added.
        const bool same = stored != kStoredHashes.end() && stored->second == hash;
        if (!same || std::getenv("KORVASTE_SAVE_FRAMES")) save_bmp(file.c_str(), page, nullptr);
        // The message gives the new hash and the BMP's path, so a wanted change is taken by
        // copying that hash into kStoredHashes.
        if (!same) ADD_FAILURE() << "frame " << name << " has hash " << hash << "; see " << file;
    }

    static inline const std::map<std::string, std::string> kStoredHashes = {
        {"start", "94159e38ab8d55f9"},     {"walked", "7c3ce023e3ddfae5"},
        {"explosion", "eaeeb3b86809df67"}, {"lightning", "f8b2971386d8b23b"},
        {"game-over", "c5943c5c00dc756f"},
    };

    ScriptedDevices dev;
    Silence silence;
    Notes notes;
    // Members are built in declaration order, so notes exists before services takes its address.
    UseLoaderServices services{nullptr, &notes};
    PlayScreens* previous = nullptr;
    BITMAP* page = nullptr;
    fs::path output;
    std::vector<std::string> frames;
};

TEST_F(ShippedLevelFrames, PlayIsDrawnFrameByFrame) {
    // The timeline in updates: the start frame at 2 and the right arrow held from 5; the walked
    // frame at 150; an explosion and a long script message queued at 160 and drawn at 170. Then a
    // lightning flash is queued at 200 and drawn at 205, Shift+Esc is pressed at 400, and the
    // game-over frame is taken at 450.
    dev.At(2, [this] { Capture("start"); });
    dev.Hold(KEY_RIGHT, 5, 40);
    dev.At(150, [this] { Capture("walked"); });
    dev.At(160, [] {
        ScriptErrorMessage =
            "A message long enough to need more than one line of the screen, so that it is "
            "wrapped at its spaces and stacked up from the bottom edge of the screen.";
        Action boom;
        boom.kind = int32_t(ActionKind::Explosion);
        boom.area = Rect(3, 3, 0, 0);
        boom.explosionTicks = 30;
        ActionQueue.push_back(boom);
    });
    dev.At(170, [this] { Capture("explosion"); });
    dev.At(200, [] {
        Action flash;
        flash.kind = int32_t(ActionKind::VideoEffect);
        flash.effectType = int32_t(VideoEffectType::Lightning);
        flash.red = 255;
        flash.green = 200;
        flash.blue = 40;
        ActionQueue.push_back(flash);
    });
    dev.At(205, [this] { Capture("lightning"); });
    dev.At(400, [this] {
        dev.keyboard.Press(KEY_LSHIFT);
        dev.keyboard.Press(KEY_ESC);
    });
    dev.At(402, [this] {
        dev.keyboard.Release(KEY_ESC);
        dev.keyboard.Release(KEY_LSHIFT);
    });
    dev.At(450, [this] { Capture("game-over"); });
    dev.At(5000, [] { gTick.timeLimitOverruns = kMaxTimeLimitOverruns + 1; });  // a watchdog
    RunGame();
    EXPECT_TRUE(notes.missing.empty());
    // One name is recorded per capture, whether or not its hash matched.
    EXPECT_EQ(frames.size(), 5u);
    EXPECT_EQ(ThePlayer.lives, -1);
    EXPECT_EQ(TheLevelGraphics.Character(), nullptr);  // given back when play ends
}
// Tells of the replaced file in the message dialog, and notes the title.
class NotingDialogs : public DialogLoaderNotices {
  public:
    // The title is recorded first and the base class still shows the dialog, so the scripted Enter
    // below has a dialog to close.
    void Missing(const std::string& title, const std::string& text) override {
        titles.push_back(title);
        DialogLoaderNotices::Missing(title, text);
    }
    std::vector<std::string> titles;
};

TEST_F(ShippedLevelFrames, AMissingTileSetIsToldInADialogAndTheLevelPlaysWithTheStandardSet) {
    ASSERT_FALSE(SetGraphicsMode(true));
    ASSERT_TRUE(StartTickTimer(kNormalGameSpeed));
    // No tile set has this name, so loading the first level has to fall back.
    CurrentLevels[0]->tileSetName = "NoSuchTileSet";
    NotingDialogs dialogs;
    UseLoaderServices withDialogs(nullptr, &dialogs);
    dev.At(1, [this] {  // over the dialog's OK button, then Enter
        dev.mouse.x = 300;
        dev.mouse.y = 370;
    });
    dev.At(3, [this] { dev.keyboard.Press(KEY_ENTER, 13); });
    dev.At(5, [this] { dev.keyboard.Release(KEY_ENTER); });
    dev.At(60, [this] {
        // The standard set is loaded with 48 by 48 cells while play runs, before Shift+Esc ends
        // it.
        EXPECT_EQ(TheLevelGraphics.Tiles()->CellSize(), Point(48, 48));
        EXPECT_TRUE(TheLevelGraphics.Tiles()->Loaded());
        dev.keyboard.Press(KEY_LSHIFT);
        dev.keyboard.Press(KEY_ESC);
    });
    dev.At(62, [this] { dev.keyboard.ReleaseAll(); });
    dev.At(3000, [] { gTick.timeLimitOverruns = kMaxTimeLimitOverruns + 1; });  // a watchdog
    RunGame();
    // Exactly one dialog was shown, for the missing tile set.
    EXPECT_EQ(dialogs.titles, (std::vector<std::string>{"Tile Set Missing"}));
    EXPECT_EQ(ThePlayer.lives, -1);
    TheDisplay.reset();
}
}  // namespace
