// The program's start-up run headless on the scripted devices, in a child process each time
// (start-up ends the process and leaves its exit handlers behind).
#include "app/StartUp.h"

#include <allegro.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <random>
#include <string_view>
#include <thread>
#include <vector>

#include "base/ReplaceFile.h"
#include "base/records/DatafileManifest.h"
#include "gui/MessageDialogs.h"
#include "platform/scripted/RecordingFileSteps.h"
#include "platform/scripted/ScriptedDevices.h"
#include "settings/AudioConfig.h"
#include "settings/Profile.h"
#include "support/Bytes.h"
#include "support/HostileFiles.h"
#include "support/ScopedVariable.h"
#include "support/ScratchFolder.h"
#include "system/DisplayModes.h"

using testing_support::Bytes;
using testing_support::Hex;
using testing_support::ScratchFolder;

namespace {
std::string Describe(const gui::Screen* screen) {
    if (const auto* message = dynamic_cast<const gui::MessageDialog*>(screen)) {
        std::string text = message->Text();
        std::replace(text.begin(), text.end(), '\n', '|');
        return "message \"" + message->Title() + "\": " + text;
    }
    if (const auto* dialog = dynamic_cast<const gui::Dialog*>(screen))
        return "dialog " + dialog->HelpKey();
    return screen ? "screen" : "none";
}

class StartUpTest : public ::testing::Test {
  protected:
    void SetUp() override {
        const char* home = std::getenv("KORVASTE_HOME");
        savedHome_ = home ? home : "";
        setenv("KORVASTE_HOME", game.Path().c_str(), 1);
    }
    void TearDown() override { setenv("KORVASTE_HOME", savedHome_.c_str(), 1); }
    bool Exists(const char* name) const { return std::filesystem::exists(game.File(name)); }
    // The left button clicked at (x, y) every 10 retrace waits from wait `from` on: whatever
    // screen is up by then gets the clicks.
    static void ClickEvery10From(ScriptedDevices& d, int from, int x, int y) {
        for (int wait = from; wait < from + 2000; wait += 10) {
            d.At(wait, [&d, x, y] {
                d.mouse.x = x;
                d.mouse.y = y;
                d.mouse.buttons = 1;
            });
            d.At(wait + 4, [&d] { d.mouse.buttons = 0; });
        }
    }
    static void LeaveLoadingScreenAt(ScriptedDevices& d, int wait) {
        d.At(wait, [&d] { d.keyboard.Press(KEY_ENTER); });
        d.At(wait + 2, [&d] { d.keyboard.Release(KEY_ENTER); });
    }
    std::string ReadFile(const char* name) const {
        std::ifstream in(game.File(name), std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), {});
    }
    const std::string& SavedHome() const { return savedHome_; }
    // From wait `from` on, writes a line to the error output whenever another screen shows:
    // "showing: " and the message dialog's title and text (its lines joined by '|') or the
    // dialog's help key. The run happens in a child process; its error output is what is seen.
    static void ReportScreensFrom(ScriptedDevices& d, int from) {
        const auto last = std::make_shared<const gui::Screen*>(nullptr);
        for (int wait = from; wait < from + 2000; ++wait) {
            d.At(wait, [last] {
                const gui::Screen* now = gui::Screen::Showing();
                if (now == *last) return;
                *last = now;
                std::fprintf(stderr, "showing: %s\n", Describe(now).c_str());
            });
        }
    }
    // A pattern matching `text` literally.
    static std::string Literally(const std::string& text) {
        std::string pattern;
        for (char c : text) {
            if (std::string_view("\\^$.|?*+()[]{}").find(c) != std::string_view::npos)
                pattern += '\\';
            pattern += c;
        }
        return pattern;
    }

    ScratchFolder game;
    ScriptedDevices dev;

  private:
    std::string savedHome_;
};
}  // namespace

TEST_F(StartUpTest, NoGameFolderEndsWithCode20) {
    setenv("KORVASTE_HOME", game.File("missing").c_str(), 1);
    EXPECT_EXIT(RunProgram(), ::testing::ExitedWithCode(20),
                "^Korvaste: Unable to access game datafiles.\n$");
}

// Without the library's system (no display to open) or its timer the start ends at once with
// its message (a timer installed without the system would crash), before any settings are saved.
TEST_F(StartUpTest, NoSystemOrTimerEndsBeforeAnySettingsAreSaved) {
    const struct {
        bool systemWorks;
        bool timerWorks;
        const char* message;
    } cases[] = {
        {false, true,
         "Korvaste: Couldn't start the game library \\(no display\\?\\)\\. Game cannot run\\."},
        {true, false, "Korvaste: Couldn't install timers\\. Game cannot run\\."},
    };
    for (const auto& c : cases) {
        dev.display.systemWorks = c.systemWorks;
        dev.ticks.installWorks = c.timerWorks;
        EXPECT_EXIT(RunProgram(), ::testing::ExitedWithCode(1), c.message) << c.message;
        EXPECT_FALSE(Exists("kvaudio.cfg"));
    }
}

TEST_F(StartUpTest, NoGraphicsModeEndsWithTheDriversReason) {
    dev.display.windowWorks = false;
    dev.display.fullScreenWorks = false;
    dev.display.errorText = "Unsupported screen size";
    EXPECT_EXIT(RunProgram(), ::testing::ExitedWithCode(1),
                "Korvaste: Problem setting graphics mode:-\nUnsupported screen size");
    EXPECT_TRUE(Exists("kvaudio.cfg"));  // the audio settings handler was already registered
}

// An empty game folder: the manifest is the first file missed.
TEST_F(StartUpTest, MissingDataEndsWithCode1AndSavesTheSettings) {
    EXPECT_EXIT(RunProgram(), ::testing::ExitedWithCode(1),
                "Korvaste: Couldn't load \"datafiles.sum\" - the game cannot run without this "
                "file.");
    ASSERT_TRUE(Exists("kvaudio.cfg"));
    // A refused full screen fell back to a window, and the settings say so.
    std::ifstream in(game.File("kvaudio.cfg"), std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_GE(bytes.size(), 11u);
    EXPECT_EQ(bytes.substr(0, 6), std::string("CuAR\x02\x00", 6));
    EXPECT_EQ(bytes[10], 0);  // full screen worked on the scripted display
}

namespace {
// The built game folder (KORVASTE_HOME of the test run) copied into `to`; false when its data
// (with the default adventure) is not built yet.
bool CopyBuiltGame(const std::string& from, const std::string& to) {
    for (const char* required :
         {"kvloadscr.dat", "kvdemo.dat", "sound.dat", "levelset/Duzadazu.kvls"})
        if (!std::filesystem::exists(std::filesystem::path(from) / required)) return false;
    std::filesystem::copy(from, to,
                          std::filesystem::copy_options::recursive |
                              std::filesystem::copy_options::overwrite_existing);
    std::filesystem::remove(std::filesystem::path(to) / "kvaudio.cfg");
    std::filesystem::remove_all(std::filesystem::path(to) / "Screenshots");
    return true;
}
}  // namespace

TEST_F(StartUpTest, FullRunSavesTheProfileAndSettingsAndEndsWithCode0) {
    if (!CopyBuiltGame(SavedHome(), game.Path())) GTEST_SKIP() << "game data not built yet";
    CurrentProfile = Profile();
    CurrentProfile.name = "Tess";
    CurrentProfile.musicVolume = 30;
    std::filesystem::create_directories(game.File("profiles"));
    ASSERT_TRUE(SaveProfile(CurrentProfile, game.File("profiles")));
    {
        std::ofstream cfg(game.File("kvaudio.cfg"), std::ios::binary);
        cfg << Bytes().Tag("RAuC").I16(2).I32(-1).U8(1).Str("tess").str();
    }
    // Dated back, so that the save at exit shows.
    const auto before =
        std::filesystem::last_write_time(game.File("profiles/Tess.kvprf")) - std::chrono::hours(24);
    std::filesystem::last_write_time(game.File("profiles/Tess.kvprf"), before);
    dev.At(3, [&] { dev.keyboard.Press(KEY_F9); });
    dev.At(4, [&] { dev.keyboard.Release(KEY_F9); });
    LeaveLoadingScreenAt(dev, 6);
    // Credits, then the corner: it closes the credits, then the main menu's exit button quits.
    dev.At(20, [&] {
        dev.mouse.x = 560;
        dev.mouse.y = 455;
        dev.mouse.buttons = 1;
    });
    dev.At(24, [&] { dev.mouse.buttons = 0; });
    ClickEvery10From(dev, 40, 620, 10);
    const mode_t mask = umask(022);
    EXPECT_EXIT(std::exit(RunProgram()), ::testing::ExitedWithCode(0), "");
    umask(mask);

    EXPECT_TRUE(Exists("Screenshots/1.bmp"));
    EXPECT_FALSE(Exists("Screenshots/2.bmp"));
    // Under the usual umask every file the game saved is the player's to read and write and
    // everyone's to read, as any new file of theirs.
    for (const char* saved : {"profiles/Tess.kvprf", "kvaudio.cfg", "Screenshots/1.bmp"})
        EXPECT_EQ(std::filesystem::status(game.File(saved)).permissions(),
                  std::filesystem::perms(0644))
            << saved;
    std::ifstream in(game.File("kvaudio.cfg"), std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), {});
    // The window stays (windowed byte 1); the loaded profile's own name is remembered.
    EXPECT_EQ(Hex(bytes), Hex(Bytes().Tag("RAuC").I16(2).I32(-1).U8(1).Str("Tess").str()));
    EXPECT_GT(std::filesystem::last_write_time(game.File("profiles/Tess.kvprf")), before);
}

TEST_F(StartUpTest, LeavingTheStartUpProfileMenuEndsWithCode20AndSavesNoProfile) {
    if (!CopyBuiltGame(SavedHome(), game.Path())) GTEST_SKIP() << "game data not built yet";
    std::filesystem::remove_all(game.File("profiles"));
    std::filesystem::create_directories(game.File("profiles"));
    LeaveLoadingScreenAt(dev, 6);
    ClickEvery10From(dev, 20, 620, 10);  // the profile menu's close button: leave the game
    EXPECT_EXIT(std::exit(RunProgram()), ::testing::ExitedWithCode(20), "");
    EXPECT_TRUE(std::filesystem::is_empty(game.File("profiles")));
    // The settings were saved, remembering no player.
    EXPECT_EQ(Hex(ReadFile("kvaudio.cfg")),
              Hex(Bytes().Tag("RAuC").I16(2).I32(-1).U8(0).Str("").str()));
}

// Asked to end (Ctrl+C, a kill, the terminal gone), the game ends as the close button of the
// screen that is up ends it: from the loading screen, the main menu and play with code 0, the
// profile and the settings saved; from the start-up profile menu of a new folder with code 20,
// the settings saved and no profile.
TEST_F(StartUpTest, AskedToEndTheGameEndsAsItsCloseButtonEndsIt) {
    if (!CopyBuiltGame(SavedHome(), game.Path())) GTEST_SKIP() << "game data not built yet";
    struct Case {
        const char* where;
        std::vector<Point> clicks;  // 30 waits apart from wait 20 on
        int askedAt;                // the wait of the request
        const char* shown;          // what is up then
        bool player;                // Tess's profile is there to load
        int wantCode;
    };
    const Case cases[] = {
        {"loading screen", {}, 4, "none", true, 0},
        {"main menu", {}, 30, "dialog mainmenu", true, 0},
        {"in a level", {{167, 231}, {215, 175}}, 200, "none in play", true, 0},
        {"start-up profile menu", {}, 30, "dialog profilemenuonload", false, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        std::filesystem::remove_all(game.File("profiles"));
        std::filesystem::create_directories(game.File("profiles"));
        CurrentProfile = Profile();
        CurrentProfile.name = "Tess";
        if (c.player) {
            ASSERT_TRUE(SaveProfile(CurrentProfile, game.File("profiles")));
        }
        {
            std::ofstream cfg(game.File("kvaudio.cfg"), std::ios::binary);
            cfg << Bytes().Tag("RAuC").I16(2).I32(-1).U8(1).Str(c.player ? "Tess" : "").str();
        }
        // Dated back, so that the saves at exit show.
        const auto before =
            std::filesystem::last_write_time(game.File("kvaudio.cfg")) - std::chrono::hours(24);
        std::filesystem::last_write_time(game.File("kvaudio.cfg"), before);
        if (c.player) std::filesystem::last_write_time(game.File("profiles/Tess.kvprf"), before);
        ScriptedDevices d;
        LeaveLoadingScreenAt(d, 6);
        int wait = 20;
        for (const Point& at : c.clicks) {
            d.At(wait, [&d, at] {
                d.mouse.x = at.x;
                d.mouse.y = at.y;
            });
            d.At(wait + 2, [&d] { d.mouse.buttons = 1; });
            d.At(wait + 6, [&d] { d.mouse.buttons = 0; });
            wait += 30;
        }
        d.At(c.askedAt, [&d] {
            std::fprintf(stderr, "asked on: %s%s, the signals caught %d time(s)\n",
                         Describe(gui::Screen::Showing()).c_str(),
                         gDisplayModes.inGame ? " in play" : "", d.quit.catches);
            d.quit.requested = true;
        });
        ReportScreensFrom(d, 1);
        EXPECT_EXIT(std::exit(RunProgram()), ::testing::ExitedWithCode(c.wantCode),
                    std::string("asked on: ") + c.shown + ", the signals caught 1 time");
        EXPECT_GT(std::filesystem::last_write_time(game.File("kvaudio.cfg")), before);
        EXPECT_EQ(Hex(ReadFile("kvaudio.cfg")),
                  Hex(Bytes().Tag("RAuC").I16(2).I32(-1).U8(1).Str(c.player ? "Tess" : "").str()));
        if (c.player) {
            EXPECT_GT(std::filesystem::last_write_time(game.File("profiles/Tess.kvprf")), before);
        } else {
            EXPECT_TRUE(std::filesystem::is_empty(game.File("profiles")));
        }
    }
}

TEST_F(StartUpTest, AProfileThatFailsToSaveAtExitIsToldNowAndAtTheNextStart) {
    if (!CopyBuiltGame(SavedHome(), game.Path())) GTEST_SKIP() << "game data not built yet";
    CurrentProfile = Profile();
    CurrentProfile.name = "Tess";
    std::filesystem::create_directories(game.File("profiles"));
    ASSERT_TRUE(SaveProfile(CurrentProfile, game.File("profiles")));
    {
        std::ofstream cfg(game.File("kvaudio.cfg"), std::ios::binary);
        cfg << Bytes().Tag("RAuC").I16(2).I32(-1).U8(1).Str("Tess").str();
    }
    // The profile's file can't be replaced: a folder stands in its way.
    LeaveLoadingScreenAt(dev, 6);
    dev.At(20, [&] {
        std::filesystem::remove(game.File("profiles/Tess.kvprf"));
        std::filesystem::create_directories(game.File("profiles/Tess.kvprf/in the way"));
    });
    ClickEvery10From(dev, 30, 620, 10);
    EXPECT_EXIT(std::exit(RunProgram()), ::testing::ExitedWithCode(0),
                "Korvaste: the player profile \\(Tess\\) failed to save.");
    EXPECT_EQ(ReadFile("kvunsaved.txt"), "Tess");
    EXPECT_TRUE(std::filesystem::is_directory(game.File("profiles/Tess.kvprf")));

    // The next start tells it in a message (closed by its corner), then the menu quits.
    std::filesystem::remove_all(game.File("profiles/Tess.kvprf"));
    ASSERT_TRUE(SaveProfile(CurrentProfile, game.File("profiles")));
    ScriptedDevices next;
    LeaveLoadingScreenAt(next, 6);
    ClickEvery10From(next, 30, 620, 10);
    EXPECT_EXIT(std::exit(RunProgram()), ::testing::ExitedWithCode(0), "");
    EXPECT_FALSE(Exists("kvunsaved.txt"));
}

// Every datafile the run needs is checked at start: missing, cut short or changed in one byte,
// it ends the start with its own message before the library's loader sees it, even those read
// only later in a game (help, the standard tile set and character). So does one cut short behind
// a manifest line rewritten to match it: its objects no longer hold together. The manifest that
// vouches for them is named itself when it is missing or cut.
TEST_F(StartUpTest, AMissingOrDamagedDatafileEndsTheStartWithItsMessage) {
    if (!CopyBuiltGame(SavedHome(), game.Path())) GTEST_SKIP() << "game data not built yet";
    const auto couldnt = [](const std::string& name) {
        return "Couldn't load \"" + name + "\" - the game cannot run without this file.";
    };
    enum Damage { Missing = 1, Cut = 2, Flipped = 4, CutAndListed = 8 };
    constexpr int kEvery = Missing | Cut | Flipped | CutAndListed;
    const struct {
        const char* name;
        std::string message;
        int damages;
    } files[] = {
        {"kvloadscr.dat", couldnt("kvloadscr.dat"), kEvery},
        {"kvdemo.dat", couldnt("kvdemo.dat"), kEvery},
        {"sound.dat", couldnt("sound.dat"), kEvery},
        {"help.dat", "Couldn't load \"help.dat\" - the help system cannot run without this file.",
         kEvery},
        {"tileset/MainTileSet.dat",
         "Default tile set (MainTileSet) not found.\n\nThe game cannot run without this file.",
         kEvery},
        {"chr.dat", "Default character (chr) not found.\n\nThe game cannot run without this file.",
         kEvery},
        // A changed byte may still read as a manifest; it then blames the file it no longer fits.
        {"datafiles.sum", couldnt("datafiles.sum"), Missing | Cut},
    };
    const std::string manifest = ReadFile(kManifestFile);
    for (const auto& file : files) {
        const std::string path = game.File(file.name);
        const std::string bytes = ReadFile(file.name);
        ASSERT_GT(bytes.size(), 12u) << file.name;
        std::string flipped = bytes;
        flipped[flipped.size() / 2] = char(flipped[flipped.size() / 2] ^ 0x04);
        const std::pair<Damage, std::string> damages[] = {
            {Missing, ""},
            {Cut, bytes.substr(0, 12)},
            {Flipped, flipped},
            {CutAndListed, bytes.substr(0, bytes.size() / 2)}};
        for (const auto& [damage, damaged] : damages) {
            if ((file.damages & damage) == 0) continue;
            std::filesystem::remove(path);
            if (damage != Missing) std::ofstream(path, std::ios::binary) << damaged;
            if (damage == CutAndListed) {
                const std::string line = ManifestLine(file.name, bytes);
                const size_t at = manifest.find(line);
                ASSERT_NE(at, std::string::npos) << file.name;
                std::string listed = manifest;
                listed.replace(at, line.size(), ManifestLine(file.name, damaged));
                std::ofstream(game.File(kManifestFile), std::ios::binary | std::ios::trunc)
                    << listed;
            }
            // A start that passed the file by would go on past the loading screen and close
            // the profile menu, ending with its own code.
            ScriptedDevices d;
            LeaveLoadingScreenAt(d, 6);
            ClickEvery10From(d, 30, 620, 10);
            EXPECT_EXIT(RunProgram(), ::testing::ExitedWithCode(1),
                        "^Korvaste: " + Literally(file.message) + "\n$")
                << file.name << " damage " << damage;
        }
        std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
        std::ofstream(game.File(kManifestFile), std::ios::binary | std::ios::trunc) << manifest;
    }
}

// Music is the one datafile the game runs without: missing or damaged, one line says so and
// the game goes on, silent.
TEST_F(StartUpTest, WithoutItsMusicTheGameRunsSilentSayingSoOnce) {
    if (!CopyBuiltGame(SavedHome(), game.Path())) GTEST_SKIP() << "game data not built yet";
    std::filesystem::remove_all(game.File("profiles"));
    std::filesystem::create_directories(game.File("profiles"));
    const std::string tune = ReadFile("kvmidi.dat");
    const std::string line = Literally(
        "Korvaste: \"kvmidi.dat\" is missing or damaged: the game plays without "
        "music.\n");
    for (const std::string& damaged : {std::string(), tune.substr(0, tune.size() / 2)}) {
        std::filesystem::remove(game.File("kvmidi.dat"));
        if (!damaged.empty()) std::ofstream(game.File("kvmidi.dat"), std::ios::binary) << damaged;
        ScriptedDevices d;
        LeaveLoadingScreenAt(d, 6);
        ClickEvery10From(d, 20, 620, 10);  // the start-up profile menu's close button
        EXPECT_EXIT(std::exit(RunProgram()), ::testing::ExitedWithCode(20), "^" + line + "$")
            << damaged.size();
    }
}

// The default adventure cut short or with a bit of its check value changed ends the start with a
// message naming its file and why it failed.
TEST_F(StartUpTest, ADamagedDefaultAdventureEndsWithAMessageNamingItsFile) {
    if (!CopyBuiltGame(SavedHome(), game.Path())) GTEST_SKIP() << "game data not built yet";
    const std::string adventure = ReadFile("levelset/Duzadazu.kvls");
    ASSERT_GT(adventure.size(), 16u);
    std::string flipped = adventure;
    flipped[8] = char(flipped[8] ^ 0x10);  // the stored CRC
    for (const std::string& damaged : {adventure.substr(0, adventure.size() - 1), flipped}) {
        std::ofstream(game.File("levelset/Duzadazu.kvls"), std::ios::binary | std::ios::trunc)
            << damaged;
        LeaveLoadingScreenAt(dev, 6);
        EXPECT_EXIT(RunProgram(), ::testing::ExitedWithCode(1),
                    Literally("Korvaste: Couldn't load default adventure \"Duzadazu\" - the game "
                              "cannot run without this file.\n(levelset/Duzadazu.kvls: the file "
                              "is missing or damaged)"))
            << damaged.size();
    }
}

// A last profile whose file is damaged: a message names the file before the start-up profile
// menu opens, the file stays as it was, and the next start still knows whose it was. What a
// killed save left is cleared first.
TEST_F(StartUpTest, ADamagedProfileIsKeptAndThePlayerIsTold) {
    if (!CopyBuiltGame(SavedHome(), game.Path())) GTEST_SKIP() << "game data not built yet";
    Profile tess;
    tess.name = "Tess";
    std::filesystem::create_directories(game.File("profiles"));
    ASSERT_TRUE(SaveProfile(tess, game.File("profiles")));
    std::string damaged;
    {
        std::ifstream in(game.File("profiles/Tess.kvprf"), std::ios::binary);
        damaged.assign(std::istreambuf_iterator<char>(in), {});
    }
    damaged[8] = char(damaged[8] ^ 0x01);  // the stored CRC
    std::ofstream(game.File("profiles/Tess.kvprf"), std::ios::binary | std::ios::trunc) << damaged;
    {
        std::ofstream cfg(game.File("kvaudio.cfg"), std::ios::binary);
        cfg << Bytes().Tag("RAuC").I16(2).I32(-1).U8(1).Str("Tess").str();
    }
    // Left by a save killed in a process long gone.
    const char* leftovers[] = {"kvaudio.cfg.kvtmp-4194305-Ab12Cd",
                               "profiles/Tess.kvprf.kvtmp-4194305-Ab12Cd"};
    for (const char* name : leftovers) std::ofstream(game.File(name)) << "half";
    // The notice, then the start-up profile menu: both closed by their corner, which leaves.
    LeaveLoadingScreenAt(dev, 6);
    ClickEvery10From(dev, 30, 620, 10);
    ReportScreensFrom(dev, 7);
    const std::string notice =
        "showing: message \"Tess\": Profile failed to load.|The file might "
        "not be a player profile,|or might have been damaged.|"
        "(profiles/Tess.kvprf)\n";
    EXPECT_EXIT(std::exit(RunProgram()), ::testing::ExitedWithCode(20),
                Literally(notice) + "(.*\n)?showing: dialog profilemenuonload\n");

    for (const char* name : leftovers) EXPECT_FALSE(Exists(name)) << name;
    std::ifstream in(game.File("profiles/Tess.kvprf"), std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), damaged);
    EXPECT_EQ(Hex(ReadFile("kvaudio.cfg")),
              Hex(Bytes().Tag("RAuC").I16(2).I32(-1).U8(1).Str("Tess").str()));
}

namespace {

// What the start does when one of the files it reads is a pipe, a link to /dev/zero or a folder:
// refused at once (a start that waited would end the run as stuck), with the file's message.
struct HostileStartCase {
    const char* file;
    int exitCode;
    const char* output;  // a pattern of the error output
};

const HostileStartCase kHostileStartCases[] = {
    // Settings that can't be read are damaged ones: the start goes on to the profile menu.
    {"kvaudio.cfg", 20, "^showing: dialog profilemenuonload\n"},
    {"datafiles.sum", 1,
     "Korvaste: Couldn't load \"datafiles.sum\" - the game cannot run without this file."},
    {"kvloadscr.dat", 1,
     "Korvaste: Couldn't load \"kvloadscr.dat\" - the game cannot run without this file."},
    {"kvdemo.dat", 1,
     "Korvaste: Couldn't load \"kvdemo.dat\" - the game cannot run without this file."},
    {"levelset/Duzadazu.kvls", 1,
     "Korvaste: Couldn't load default adventure \"Duzadazu\" - the game cannot run without this "
     "file.\n\\(levelset/Duzadazu.kvls: it is a pipe, a device or a folder, not a file\\)"},
    {"profiles/Tess.kvprf", 20,
     "^showing: message \"Tess\": Profile failed to load.\\|The file might not be a player "
     "profile,\\|or might have been damaged.\\|\\(profiles/Tess.kvprf\\)\n(.*\n)?showing: dialog "
     "profilemenuonload\n"},
    {"kvunsaved.txt", 20, "^showing: dialog profilemenuonload\n"},
    // The splash is only a picture: without it the game starts all the same.
    {"kvsplash.bmp", 20, "^showing: dialog profilemenuonload\n"},
};

void PrintTo(const HostileStartCase& c, std::ostream* out) {
    *out << c.file;
}

class HostileStartFile : public StartUpTest,
                         public ::testing::WithParamInterface<HostileStartCase> {};

}  // namespace

TEST_P(HostileStartFile, IsRefusedAtOnceWithItsMessage) {
    if (!CopyBuiltGame(SavedHome(), game.Path())) GTEST_SKIP() << "game data not built yet";
    const HostileStartCase& c = GetParam();
    const bool lastPlayerNamed = std::string_view(c.file) == "profiles/Tess.kvprf";
    for (const auto& hostile : testing_support::kHostileKinds) {
        if (std::string_view(c.file) != "kvaudio.cfg") {
            std::ofstream cfg(game.File("kvaudio.cfg"), std::ios::binary | std::ios::trunc);
            cfg << Bytes()
                       .Tag("RAuC")
                       .I16(2)
                       .I32(-1)
                       .U8(1)
                       .Str(lastPlayerNamed ? "Tess" : "")
                       .str();
        }
        ASSERT_TRUE(testing_support::PlaceHostile(game.File(c.file), hostile.kind));
        ScriptedDevices d;
        LeaveLoadingScreenAt(d, 6);
        ClickEvery10From(d, 30, 620, 10);
        ReportScreensFrom(d, 7);
        EXPECT_EXIT(
            {
                testing_support::EndIfStuckAfter(120);
                std::exit(RunProgram());
            },
            ::testing::ExitedWithCode(c.exitCode), c.output)
            << c.file << " as " << hostile.name;
    }
}

INSTANTIATE_TEST_SUITE_P(EveryFileTheStartReads, HostileStartFile,
                         ::testing::ValuesIn(kHostileStartCases), [](const auto& info) {
                             std::string name;
                             for (const char* p = info.param.file; *p; ++p)
                                 name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
                             return name;
                         });

// A game folder without a profile folder: the start makes it, and a player whose folder went
// missing during play is still saved at the end.
TEST_F(StartUpTest, AMissingProfileFolderIsMadeAndTheProfileSaved) {
    if (!CopyBuiltGame(SavedHome(), game.Path())) GTEST_SKIP() << "game data not built yet";
    CurrentProfile = Profile();
    CurrentProfile.name = "Tess";
    ASSERT_TRUE(SaveProfile(CurrentProfile, game.File("profiles")));
    {
        std::ofstream cfg(game.File("kvaudio.cfg"), std::ios::binary);
        cfg << Bytes().Tag("RAuC").I16(2).I32(-1).U8(1).Str("Tess").str();
    }
    LeaveLoadingScreenAt(dev, 6);
    dev.At(20, [&] { std::filesystem::remove_all(game.File("profiles")); });
    ClickEvery10From(dev, 30, 620, 10);
    EXPECT_EXIT(std::exit(RunProgram()), ::testing::ExitedWithCode(0), "^$");
    EXPECT_TRUE(Exists("profiles/Tess.kvprf"));
    EXPECT_FALSE(Exists("kvunsaved.txt"));

    // With no profile folder at all, the start makes one before the profile menu asks.
    std::filesystem::remove_all(game.File("profiles"));
    ScriptedDevices next;
    LeaveLoadingScreenAt(next, 6);
    ClickEvery10From(next, 30, 620, 10);
    EXPECT_EXIT(std::exit(RunProgram()), ::testing::ExitedWithCode(20), "");
    EXPECT_TRUE(std::filesystem::is_directory(game.File("profiles")));
}

// The warning about a profile that failed to save says whether an earlier file of it was kept.
TEST_F(StartUpTest, TheUnsavedProfileWarningSaysWhetherAFileWasKept) {
    if (!CopyBuiltGame(SavedHome(), game.Path())) GTEST_SKIP() << "game data not built yet";
    const struct {
        bool fileThere;
        const char* ending;
    } cases[] = {
        {true, "Its file was kept as it was before."},
        {false, "It had no earlier file,|so its progress is lost."},
    };
    for (const auto& c : cases) {
        std::filesystem::remove_all(game.File("profiles"));
        Profile tess;
        tess.name = "Tess";
        if (c.fileThere) {
            ASSERT_TRUE(SaveProfile(tess, game.File("profiles")));
        }
        std::ofstream(game.File("kvunsaved.txt")) << "Tess";
        ScriptedDevices d;
        LeaveLoadingScreenAt(d, 6);
        ClickEvery10From(d, 30, 620, 10);
        ReportScreensFrom(d, 7);
        EXPECT_EXIT(std::exit(RunProgram()), ::testing::ExitedWithCode(20),
                    Literally("showing: message \"Warning\": The player profile|(Tess)|failed to "
                              "save when the game last ended.|" +
                              std::string(c.ending) + "\n"))
            << c.fileThere;
    }
}

namespace {
// Every temporary of ours under `folder`, its sub-folders included.
std::vector<std::string> TemporariesUnder(const std::string& folder) {
    std::vector<std::string> found;
    for (const auto& e : std::filesystem::recursive_directory_iterator(folder))
        if (e.path().filename().string().find(".kvtmp-") != std::string::npos)
            found.push_back(e.path().string());
    return found;
}
}  // namespace

// The file steps of a save that stops for good before its rename, as a save killed there would.
class StallingRename : public RecordingFileSteps {
  public:
    bool Rename(const std::string&, const std::string&) override {
        for (;;) pause();
    }
};

// The game's saves (the profile, a screenshot, the settings) killed at random moments in a child
// process leave half-written temporaries in the profile folder, the screenshot folder and the
// game folder (and maybe the temporary folder); the next start clears every one of them.
TEST_F(StartUpTest, WhatAKilledSaveLeftIsGoneAfterTheNextStart) {
    if (!CopyBuiltGame(SavedHome(), game.Path())) GTEST_SKIP() << "game data not built yet";
    ScratchFolder temp;
    testing_support::ScopedVariable tmpdir("TMPDIR", temp.Path().c_str());
    Profile tess;
    tess.name = "Tess";
    tess.AccessFor("Duzadazu").levelPasswords[0] = std::string(20000, 'p');
    ASSERT_TRUE(SaveProfile(tess, game.File("profiles")));
    std::filesystem::create_directory(game.File("Screenshots"));
    const std::string picture(900 * 1024, 'b');
    std::mt19937 rng(17);
    const auto leftIn = [&](const std::string& folder) {
        for (const auto& e : std::filesystem::directory_iterator(folder))
            if (e.path().filename().string().find(".kvtmp-") != std::string::npos) return true;
        return false;
    };
    // The settings are saved as the game saves them: into the current folder, the game folder.
    const std::string settings =
        Bytes().Tag("RAuC").I16(2).I32(-1).U8(1).Str("Tess").str() + std::string(200000, 's');
    const struct {
        std::string folder;
        std::function<void()> save;
    } saves[] = {
        {game.File("profiles"), [&] { SaveProfile(tess, game.File("profiles")); }},
        {game.File("Screenshots"),
         [&] { ReplaceFileContents(game.File("Screenshots/1.bmp"), picture); }},
        {game.Path(), [&] { ReplaceFileContents(kAudioConfigFile, settings); }},
    };
    // Each save is killed, again and again, until it has left a temporary behind.
    for (const auto& save : saves) {
        for (int round = 0; round < 200 && !leftIn(save.folder); ++round) {
            const pid_t child = fork();
            ASSERT_GE(child, 0);
            if (child == 0) {
                std::filesystem::current_path(game.Path());
                for (;;) save.save();
            }
            std::this_thread::sleep_for(std::chrono::microseconds(500 + rng() % 20000));
            kill(child, SIGKILL);
            waitpid(child, nullptr, 0);
        }
    }
    // On a busy machine the random kills may all miss a save's short window: such a save is then
    // killed where it waits to rename its finished temporary.
    for (const auto& save : saves) {
        if (leftIn(save.folder)) continue;
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            std::filesystem::current_path(game.Path());
            StallingRename stall;
            ScopedFileSteps inUse(stall);
            save.save();
            _exit(0);
        }
        for (int wait = 0; wait < 3000 && !leftIn(save.folder); ++wait)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
    }
    for (const auto& save : saves) ASSERT_TRUE(leftIn(save.folder)) << save.folder;
    {
        std::ofstream cfg(game.File("kvaudio.cfg"), std::ios::binary);
        cfg << Bytes().Tag("RAuC").I16(2).I32(-1).U8(1).Str("Tess").str();
    }
    LeaveLoadingScreenAt(dev, 6);
    ClickEvery10From(dev, 30, 620, 10);
    EXPECT_EXIT(std::exit(RunProgram()), ::testing::ExitedWithCode(0), "");
    EXPECT_EQ(TemporariesUnder(game.Path()), std::vector<std::string>());
    EXPECT_EQ(TemporariesUnder(temp.Path()), std::vector<std::string>());
    Profile back;
    EXPECT_TRUE(LoadProfile(back, "Tess", game.File("profiles")));
}
