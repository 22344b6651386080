#include "app/StartUp.h"

#include <allegro.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include "app/MainMenuLoop.h"
#include "app/ShutDown.h"
#include "audio/Music.h"
#include "audio/SoundDrivers.h"
#include "base/Fatal.h"
#include "base/Random.h"
#include "base/records/DatafileManifest.h"
#include "content/GameDatafiles.h"
#include "graphics/PlayerCharacter.h"
#include "graphics/TileSet.h"
#include "gui/HelpHook.h"
#include "help/HelpScreen.h"
#include "platform/Devices.h"
#include "platform/GameFolder.h"
#include "platform/Paths.h"
#include "platform/Splash.h"
#include "platform/TempFile.h"
#include "play/PlayScreens.h"
#include "play/RunGame.h"
#include "screens/HelpWorldView.h"
#include "screens/LevelSelectDialog.h"
#include "screens/LoadingScreen.h"
#include "screens/PlayScreen.h"
#include "settings/AudioConfig.h"
#include "settings/Profile.h"
#include "system/DialogPatterns.h"
#include "system/DisplayModes.h"
#include "system/DisplayPages.h"
#include "system/GameLoop.h"
#include "system/GameSpeed.h"
#include "system/Hotkeys.h"
#include "world/Adventure.h"
#include "world/TypeTables.h"

namespace {
// Whether CurrentProfile is the player's: loaded at start-up or chosen in the start-up profile
// menu. Until then it is only the defaults and is neither saved nor remembered.
bool profileChosen = false;
// The last player's name while their profile file is there but failed to load: remembered
// for the next start unless another profile is chosen, so a damaged file isn't forgotten.
std::string damagedProfileName;
}  // namespace

void SaveProfileAtExit() {
    if (!profileChosen || SaveProfile(CurrentProfile)) return;
    // The file of the last good save stays; the next start tells the player.
    std::fprintf(stderr, "%s: the player profile (%s) failed to save.\n", kGameTitle,
                 CurrentProfile.name.c_str());
    NoteUnsavedProfile(CurrentProfile.name);
}

void SaveAudioConfigAtExit() {
    TheAudioConfig.lastProfileName = profileChosen ? CurrentProfile.name : damagedProfileName;
    TheAudioConfig.windowed = gDisplayModes.windowedMode;
    SaveAudioConfig();
}

namespace {
std::string MissingFileMessage(const char* file) {
    return std::string("Couldn't load \"") + file + "\" - the game cannot run without this file.";
}

void EnterGameFolder() {
    const auto folder = GameFolder();
    if (!folder || !EnterFolder(*folder))
        FatalExit("Unable to access game datafiles.", kExitFatalRunTime);
    // What a crash during a save left behind, in every folder the game writes to.
    for (const std::string& place :
         {std::string("."), std::string(kProfileFolder), std::string(kAdventureFolder),
          std::string(kScreenshotFolder), TempFolder()})
        RemoveStaleTemporaries(place);
    // A new player's progress needs somewhere to go; saving tries again if this fails.
    MakeProfileFolder();
}

void InstallLibrary() {
    const DeviceSet& d = Devices();
    // Without it (no display to open) the library has no timer: installing one would crash.
    if (!d.display->InstallSystem())
        FatalExit("Couldn't start the game library (no display?). Game cannot run.",
                  kExitFatalStartUp);
    // The library's start put in its own handlers for Ctrl+C and kills, which shut it down under
    // the running game; from here on these only ask the game to end, as its close button does.
    d.quit->Catch();
    // Registered after the library's own shut-down, so it runs before it.
    atexit(ReleaseLibraryResources);
    if (!d.ticks->Install())
        FatalExit("Couldn't install timers. Game cannot run.", kExitFatalStartUp);
    d.keyboard->Install();
    d.joystick->Install();
    d.mouse->Install();
    d.sound->ReserveVoices(8, 0);
}

void InstallSound() {
    InstallSoundFromConfig(TheAudioConfig);
}

void OpenDisplay() {
    set_color_depth(16);
    request_refresh_rate(60);
    Devices().display->SetWindowTitle(kGameTitle);
    TheDisplay.reset();
    gDisplayModes.graphicsResetPending = false;
    gDisplayModes.displaySwitchedIn = false;
    gDisplayModes.inGame = false;
    if (SetGraphicsMode(gDisplayModes.windowedMode)) {
        FatalExit("Problem setting graphics mode:-\n" + Devices().display->ErrorText(),
                  kExitFatalStartUp);
    }
    CloseSplash();  // the game's own window is up
}

// The manifest vouches for every datafile; one that is missing or damaged is named itself
// before any datafile it lists is blamed.
void CheckManifest() {
    std::vector<std::string> names;
    for (int i = 0; i < kGameDatafileCount; ++i)
        names.push_back(Datafile(GameDatafile(i)).fileName);
    if (!ManifestListsAll(names)) FatalExit(MissingFileMessage(kManifestFile), kExitFatalStartUp);
}

// The datafiles read later in the run (help on F1, the standard tile set and character when a
// level starts) are checked now as their loading will check them, against the manifest and
// object by object, so a missing or damaged one ends the start, not a game.
void CheckLaterDatafiles() {
    const struct {
        GameDatafile file;
        std::string message;
    } later[] = {
        {GameDatafile::Help, help::kHelpDatafileMissing},
        {GameDatafile::TileSet, StandardFileMissingText(kTileSetKind)},
        {GameDatafile::Character, StandardFileMissingText(kCharacterKind)},
    };
    for (const auto& file : later)
        if (!GameDatafileIsWhole(file.file)) FatalExit(file.message, kExitFatalStartUp);
}

void LoadRunData() {
    Devices().mouse->ShowPointer(nullptr);
    CheckManifest();
    if (!ShowLoadingScreen())
        FatalExit(MissingFileMessage(Datafile(GameDatafile::LoadingScreen).fileName),
                  kExitFatalStartUp);
    SeedRandomFromClock();
    set_color_depth(8);
    GraphicsDatafile = LoadGameDatafile(GameDatafile::Graphics);
    if (GraphicsDatafile != nullptr) SoundDatafile = LoadGameDatafile(GameDatafile::Sound);
    set_color_depth(16);
    if (GraphicsDatafile == nullptr)
        FatalExit(MissingFileMessage(Datafile(GameDatafile::Graphics).fileName), kExitFatalStartUp);
    if (SoundDatafile == nullptr)
        FatalExit(MissingFileMessage(Datafile(GameDatafile::Sound).fileName), kExitFatalStartUp);
    CheckLaterDatafiles();
    CreatePatternBitmap();
    ReserveLiveLists();
    NewAdventure();
    const std::string path = AdventurePath(kDefaultAdventure);
    std::string problem;
    if (!LoadAdventure(path, &problem)) {
        FatalExit(std::string("Couldn't load default adventure \"") + kDefaultAdventure +
                      "\" - the game cannot run without this file.\n(" + path + ": " + problem +
                      ")",
                  kExitFatalStartUp);
    }
    InitTypeTables();
    FillGreyPalettes();
}

void StartTimer() {
    TickCounter = 0;
    TicksPerSecond = kNormalGameSpeed;
    if (!StartTickTimer(kNormalGameSpeed)) {
        FatalExit(
            "MAJOR PROBLEM: No timers available on system; interrupt system failed. Game cannot "
            "run. Close unnecessary programs before trying again.",
            kExitFatalStartUp);
    }
    Devices().display->SetSwitchInCallback(DisplaySwitchIn);
}

// Sound comes up again from freshly read settings once the loading screen is gone. The mode
// already set stays what gDisplayModes.windowedMode says, whatever the file holds.
void ReinstallSound() {
    Devices().sound->Remove();
    LoadAudioConfig();
    InstallSound();
}

void GatherStartUpNotices() {
    if (const auto unsaved = TakeUnsavedProfileNote()) {
        const SavedBefore saved =
            ProfileFileExists(*unsaved) ? SavedBefore::FileKept : SavedBefore::NoFile;
        StartUpNotices.push_back(UnsavedProfileNotice(*unsaved, saved));
    }
}

// The last player's profile, or the profile menu; leaving that without a player ends the game.
void LoadStartProfile() {
    const std::string& name = TheAudioConfig.lastProfileName;
    profileChosen = !name.empty() && LoadProfile(CurrentProfile, name);
    // Only a name that stays in the profile folder is looked for.
    const auto file =
        ProfilePath(name) ? FindFileNoCase(kProfileFolder, name + kProfileExtension) : std::nullopt;
    if (!profileChosen && file) {
        // The file stays as it is; the player learns which one failed before the menu opens.
        damagedProfileName = name;
        StartUpNotices.push_back({name, std::string(kProfileLoadFailed) + "\n(" + *file + ")"});
    }
    if (!profileChosen) TheAudioConfig.lastProfileName.clear();
    ShowStartUpNotices();
    if (profileChosen) return;
    if (!ChoosePlayerAtStartUp()) std::exit(kExitFatalRunTime);
    profileChosen = true;
}

// For developers: KORVASTE_PLAY_LEVEL=1 to 4 plays that level of the default adventure straight
// after start-up, before the main menu; "select" runs the level select screen and the levels
// chosen on it until it is closed.
void PlayLevelFromEnvironment() {
    const char* level = std::getenv("KORVASTE_PLAY_LEVEL");
    if (level == nullptr) return;
    if (std::string(level) == "select") {
        while (ChooseLevelAndPlay()) {
        }
        return;
    }
    const int n = std::atoi(level);
    if (n < 1 || n > kLevelsPerAdventure) return;
    CurrentLevelIndex = n - 1;
    RunGame();
    SetGameSpeed(kNormalGameSpeed);
}

int Quit() {
    ReleaseScreenResources();
    FreeAdventure();
    return 0;
}
}  // namespace

int RunProgram() {
    EnterGameFolder();
    ShowSplash();
    InstallLibrary();
    LoadAudioConfig();
    gDisplayModes.windowedMode = TheAudioConfig.windowed;
    InstallSound();
    atexit(SaveAudioConfigAtExit);
    OpenDisplay();
    LoadRunData();
    UsePlayScreens(&TheGamePlayScreens());
    static DialogLoaderNotices loaderNotices;
    static UseLoaderServices loaderServices(nullptr, &loaderNotices);
    StartTimer();
    HoldLoadingScreen();
    FreeLoadingScreen();
    FlushInput();
    ReinstallSound();
    LoadMusic();
    if (MusicTune == nullptr) {
        std::fprintf(stderr, "%s: \"%s\" is missing or damaged: the game plays without music.\n",
                     kGameTitle, Datafile(GameDatafile::Music).fileName);
    }
    // F1 and the Help buttons of every screen, the start-up profile menu's too, open the help
    // screen from here on.
    GameHelpWorld helpWorld;
    help::ScopedWorld helpWorldInUse(helpWorld);
    help::HelpScreenViewer helpScreen;
    gui::HelpViewerScope helpInUse(helpScreen);
    GatherStartUpNotices();
    LoadStartProfile();
    atexit(SaveProfileAtExit);
    StartMusic();
    PlayLevelFromEnvironment();
    RunMainMenuLoop();
    return Quit();
}
