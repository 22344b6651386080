#include "play/RunGame.h"

#include "base/Timing.h"
#include "play/ActionQueue.h"
#include "play/GameTick.h"
#include "play/LevelUnlocks.h"
#include "play/PlayScripts.h"
#include "play/ReplayKeyboard.h"
#include "script/core/ScriptRun.h"
#include "system/DisplayModes.h"
#include "system/GameLoop.h"
#include "system/GameSpeed.h"
#include "system/MessageLine.h"
#include "world/Adventure.h"
#include "world/LiveWorld.h"
#include "world/Player.h"

namespace {
// The room the message line and the scripts' scratch text are given at level start: more than
// play's messages and texts take, so showing one asks for no memory.
constexpr size_t kMessageLineRoom = 256;
constexpr size_t kScratchTextRoom = 1024;

class PlayLevelHooks : public LevelStartHooks {
  public:
    void CannotPlay(const std::string& title, const std::string& text) override {
        CurrentPlayScreens().Message(title, text);
    }
    void Prepare(const Level& level, const Point& startCell, const Point& cellSize) override {
        ThePlayer.Reset(startCell);
        CurrentPlayScreens().LoadLevelGraphics(level, cellSize);
        ThePlayer.autocontrols = ThePlayer.mapEnabled = ThePlayer.automapping = 0;
        ThePlayer.timeLeft = level.timeLimit;
        SetGameSpeed(kNormalGameSpeed);
        gTick.StartLevel();
        ActionQueue.reserve(kActionQueueRoom);
        ActionProgress = -1;
    }
};

class PlayLoop : public LoopBody {
  public:
    explicit PlayLoop(ReplayFromEnvironment& replay) : replay_(replay) {}
    bool Update() override {
        replay_.NextTick();
        GameTick();
        return !(gTick.levelCompleted || gTick.timeLimitOverruns > kMaxTimeLimitOverruns ||
                 DeathFinished());
    }
    void Draw() override { CurrentPlayScreens().Draw(); }
    void ReleaseGraphics() override { CurrentPlayScreens().ReleaseGraphics(); }
    void RestoreGraphics() override { CurrentPlayScreens().RestoreGraphics(); }
    // The game is ending: no life follows this one.
    void Close() override { closed_ = true; }
    bool Closed() const { return closed_; }

  private:
    ReplayFromEnvironment& replay_;
    bool closed_ = false;
};

void RunLifeScript() {
    RunPlayScript(GlobalLifeScript, GlobalContext(), ScriptPlace::Global("Life"));
}

void RunCreateScripts() {
    for (size_t i = 0; i < LiveMonsters.size(); ++i) {
        const int32_t entry = FindMonsterScript(LiveMonsters[i]);
        if (entry < 0) continue;
        const Script& script = LiveMonsterScriptTable.entries[size_t(entry)].createScript;
        RunPlayScript(script, MonsterContext(int32_t(i)),
                      ScriptPlace::Named(LiveMonsters[i].name, "Create", "\nin Monster \""));
    }
}

void StartNextLife() {
    for (const Object& o : LiveObjects) {
        if (o.type != kObjectPlayerStart) continue;
        ThePlayer.position = o.cell.Scale(kCellPixels);
        ThePlayer.velocity = Point(0, 0);
        break;
    }
    RunLifeScript();
    Player& p = ThePlayer;
    p.dying = p.fireDeath = p.escaping = p.inPipe = p.wasInPipe = 0;
    p.deathTicks = 0;
    p.timeLeft = PlayedLevel().timeLimit;
    SetGameSpeed(kNormalGameSpeed);
    gTick.StartLife();
}

// After the loop of a life: true when play goes on with another life.
bool EndLife() {
    const bool died = ThePlayer.dying != 0;
    if (died) {
        --ThePlayer.lives;
        ThePlayer.dying = 0;
        ThePlayer.deathTicks = 0;
        if (ThePlayer.escaping) ReturnRobot();
        // A life lost in the tick of the escape is lost: the level is not completed as well.
        gTick.levelCompleted = 0;
    }
    if (gTick.levelCompleted) {
        RecordLevelCompleted(CurrentAccess(), CurrentLevelIndex);
        CurrentLevelIndex = kLevelsPerAdventure;
        return false;
    }
    return !(CurrentLevelIndex >= kLevelsPerAdventure || ThePlayer.lives < 0 ||
             gTick.timeLimitOverruns > kMaxTimeLimitOverruns);
}

GameEnd EndOfGame(bool started, bool quit) {
    if (!started) return GameEnd::NotStarted;
    if (quit) return GameEnd::Quit;
    if (gTick.levelCompleted) return GameEnd::Completed;
    if (gTick.timeLimitOverruns > kMaxTimeLimitOverruns) return GameEnd::TimeLimits;
    return GameEnd::GameOver;
}
}  // namespace

bool StartLevelForPlay() {
    ScriptErrorMessage.clear();
    ScriptErrorMessage.reserve(kMessageLineRoom);
    ScratchText::Reserve(kScratchTextRoom);
    PlayLevelHooks hooks;
    if (!StartLevel(CurrentLevelIndex, Point(kCellPixels, kCellPixels), hooks)) return false;
    LiveMap.ClearExplored();
    RunCreateScripts();
    RunLifeScript();
    return true;
}

bool DeathFinished() {
    if (!ThePlayer.dying) return false;
    const int32_t length = ThePlayer.lives > 0 ? kDeathTicksWithLives : kDeathTicksLastLife;
    return ThePlayer.deathTicks >= length;
}

void ReturnRobot() {
    CarriedObjects& pockets = ThePlayer.pockets;
    for (int32_t n = 0; n < kPocketCount; ++n) {
        const int32_t o = pockets.Slot(n);
        const Object* robot = ConstLiveObject(o);
        if (!robot || robot->type != kObjectControlRobot) continue;
        const Point cell = ThePlayer.robotCell;
        // Whatever was pushed or dropped there meanwhile gives way: the robot must be the
        // object found there, or it could never be collected again.
        for (int32_t other = LiveObjectAt(cell, CellQuery::InPlay); other >= 0;
             other = LiveObjectAt(cell, CellQuery::InPlay))
            LiveObject(other)->visible = 0;
        pockets.DropSlot(n);
        MoveLiveObject(o, cell);
        break;
    }
    ThePlayer.escaping = 0;
}

GameResult RunGame() {
    const int level = CurrentLevelIndex;
    gDisplayModes.inGame = true;
    gDisplayModes.drawingMapView = false;
    gTick.StartGame();
    // A recording steers the whole run, across its lives, from its first tick.
    ReplayFromEnvironment replay;
    PlayScreens& screens = CurrentPlayScreens();
    screens.Open();
    bool newLevel = true;
    bool started = false;
    bool playing = true;
    bool quit = false;
    while (playing) {
        if (newLevel) {
            if (!StartLevelForPlay()) break;
            newLevel = false;
            started = true;
        } else {
            StartNextLife();
        }
        screens.StartView();
        // Ticks still pending from the life or game before, or from the time this one took to
        // prepare, are not played: each life starts at its first tick, which its first frame
        // shows.
        TickCounter.store(0);
        PlayLoop loop(replay);
        RunLoop(loop);
        quit = loop.Closed();
        playing = EndLife() && !quit;
    }
    screens.Close();
    if (gTick.timeLimitOverruns > kMaxTimeLimitOverruns)
        screens.Message(kTimeLimitsTitle, kTimeLimitsText);
    FlushInput();
    gDisplayModes.inGame = false;
    return {EndOfGame(started, quit), level, ThePlayer.score};
}
