/*
 * Reads the keyboard and the first joystick for one tick of play. Steer walks a steering table in
 * an order chosen by the axis last moved along, so a key on the other axis is found first.
 * HandleKeyCommands runs the pocket keys, give up, the screen keys, throw and use (only while
 * standing still), and pick up or drop. The pocket, give-up, throw, use and drop commands set
 * gTick.keyRepeatDelay. Throw, use, pick up and drop clear the message line before any object
 * script runs, and that script may set the line again.
 */
#include "play/PlayControls.h"

#include <algorithm>
#include <array>

#include "audio/SoundEffects.h"
#include "base/Timing.h"
#include "platform/Devices.h"
#include "platform/GameKeys.h"
#include "play/ActionQueue.h"
#include "play/GameTick.h"
#include "play/PlayScripts.h"
#include "world/Adventure.h"
#include "world/LevelMap.h"
#include "world/LiveWorld.h"
#include "world/Player.h"

namespace {
constexpr int32_t kClickVolume = 255;
constexpr int32_t kScreenClickFrequency = 750;
constexpr int32_t kRobotTimeLeft = 10;
constexpr int32_t kDropFrequency = 900;
constexpr const char* kThrowRobot =
    "Throwing the control robot away would be a direct violation of your orders!";
constexpr const char* kDropRobot =
    "Dropping the control robot would be a direct violation of your orders!";
constexpr const char* kCannotThrow = "You can't throw it.";
constexpr const char* kNotEnoughSulphur = "Sorry, you haven't collected enough sulphur.";

bool Down(GameKey key) {
    return Devices().keyboard->IsDown(Scancode(key));
}

// A direction counts as held by its key or by joystick 0 pointing that way.
bool Held(GameKey key, StickDirection stick) {
    return Down(key) || Devices().joystick->Pointing(0, stick);
}

bool Button(int n) {
    return Devices().joystick->ButtonDown(0, n);
}

bool ShiftDown() {
    return Down(GameKey::LeftShift) || Down(GameKey::RightShift);
}

bool CtrlDown() {
    return Down(GameKey::LeftControl) || Down(GameKey::RightControl);
}

void Click(int32_t frequency = kRecordedFrequency) {
    QueueSound(kSoundTick, kClickVolume, frequency);
}

// One row of the steering table: the key, the velocity it gives at speed s, the new state.
struct SteerRow {
    GameKey key;
    StickDirection stick;
    Point unit;
    int32_t state;
};
// State 1 follows a horizontal move and state 2 a vertical one.
const std::array<SteerRow, 4> kHorizontalFirst = {{
    {GameKey::Left, StickDirection::Left, Point(-1, 0), 1},
    {GameKey::Right, StickDirection::Right, Point(1, 0), 1},
    {GameKey::Up, StickDirection::Up, Point(0, -1), 2},
    {GameKey::Down, StickDirection::Down, Point(0, 1), 2},
}};
// Used while state is 1. For example, moving right (state 1) with Down held as well: Down is found
// first, the velocity becomes (0, speed) and the state becomes 2.
const std::array<SteerRow, 4> kVerticalFirst = {
    {kHorizontalFirst[2], kHorizontalFirst[3], kHorizontalFirst[0], kHorizontalFirst[1]}};

bool CellBlocksPlayer(const Point& cell) {
    const MapCell& c = LiveMap.At(cell);
    // A cell blocks the player when either its floor type or its surface type does.
    return FloorTypes[c.floor].blocksPlayer || SurfaceTypes[c.surface].blocksPlayer;
}

int32_t ObjectAt(const Point& cell) {
    return LiveObjectAt(cell, CellQuery::InPlay);
}

// A cell the player may put something on: on the map, open, empty.
bool FreeCell(const Point& cell) {
    return LiveMap.Contains(cell) && !CellBlocksPlayer(cell) && ObjectAt(cell) < 0;
}

Object& Live(int32_t index) {
    return LiveObjects[size_t(index)];
}

void SelectPocket(int32_t pocket) {
    ThePlayer.pockets.selected = pocket;
    Click();
    gTick.keyRepeatDelay = kKeyRepeatTicks;
}

void PocketKeys() {
    const int32_t selected = ThePlayer.pockets.selected;
    // Z steps back: when kPocketCount is 3, (selected + 2) % 3 takes 0 to 2 and 2 to 1. X steps
    // forward.
    if (Down(GameKey::Z))
        SelectPocket((selected + 2) % kPocketCount);
    else if (Down(GameKey::X))
        SelectPocket((selected + 1) % kPocketCount);
    static constexpr std::array<GameKey, kPocketCount> kNumberKeys = {
        GameKey::Digit1, GameKey::Digit2, GameKey::Digit3};
    // A number key pressed in the same tick as Z or X wins, because its selection is made last.
    for (int32_t n = 0; n < kPocketCount; ++n) {
        if (Down(kNumberKeys[size_t(n)])) {
            SelectPocket(n);
            break;
        }
    }
}

void GiveUp() {
    ThePlayer.dying = 1;
    // Shift held with Escape also takes every remaining life.
    if (ShiftDown()) ThePlayer.lives = 0;
    gTick.keyRepeatDelay = kKeyRepeatTicks;
    PlaySoundNow(kSoundSquish);
}

void OpenScreen(void (PlayScreens::*screen)()) {
    Click(kScreenClickFrequency);
    (CurrentPlayScreens().*screen)();
    // Taken after the screen returns, so the script budget's start tick is the moment play
    // resumes.
    gScriptBudget.scriptStartTick = TickCounter.load();
}

// The keys that open a screen over play. Each opens it at its press: a key still held when the
// screen closes opens nothing until it has been let go.
struct ScreenKey {
    GameKey key;
    // A distinct bit per key in gTick.screenKeysHeld, marking a press that has already opened its
    // screen.
    uint8_t heldBit;
    void (PlayScreens::*screen)();
    bool needsMap;
};
constexpr ScreenKey kScreenKeys[] = {
    {GameKey::F1, 1, &PlayScreens::Help, false},
    {GameKey::F2, 2, &PlayScreens::Options, false},
    {GameKey::M, 4, &PlayScreens::Map, true},
};

void ScreenKeyCommand(const ScreenKey& row) {
    if (!Down(row.key)) {
        // Letting the key go clears its bit, so the next press opens the screen again.
        gTick.screenKeysHeld &= uint8_t(~row.heldBit);
        return;
    }
    if (gTick.screenKeysHeld & row.heldBit) return;
    // Without the map enabled, the bit is not set, so a key held down opens the map on the first
    // tick after it is enabled.
    if (row.needsMap && !ThePlayer.mapEnabled) return;
    gTick.screenKeysHeld |= row.heldBit;
    OpenScreen(row.screen);
}

void Throw() {
    ScriptErrorMessage.clear();
    const Point target = PlayerFacingCell();
    const int32_t o = ThePlayer.pockets.Selected();
    // An off-map target or an empty pocket ends the command silently.
    if (!LiveMap.Contains(target) || o < 0) return;
    if (Live(o).type == kObjectControlRobot) {
        ScriptErrorMessage = kThrowRobot;
        return;
    }
    // A blocked or occupied target also ends it silently, before any script runs.
    if (CellBlocksPlayer(target) || ObjectAt(target) >= 0) return;
    // Reset so the run of the ThrowKey script can be judged. If the script leaves the flag at 0
    // without setting its own message, the message line reads "You can't throw it."
    Live(o).throwStarted = 0;
    RunPlayScript(Live(o).throwKeyScript, ObjectContext(o),
                  ScriptPlace::Named(Live(o).name, "ThrowKey"));
    if (!Live(o).throwStarted && ScriptErrorMessage.empty()) ScriptErrorMessage = kCannotThrow;
}

void Use() {
    ScriptErrorMessage.clear();
    const int32_t o = ThePlayer.pockets.Selected();
    // Only types that use scripts run their Use script, but the repeat delay is set either way.
    if (o >= 0 && Live(o).Type().usesScripts)
        RunPlayScript(Live(o).useScript, ObjectContext(o), ScriptPlace::Named(Live(o).name, "Use"));
    gTick.keyRepeatDelay = kKeyRepeatTicks;
}

void CollectRobot(const Point& cell) {
    ThePlayer.escaping = 1;
    QueueSound(kSoundControlRobotCollected, 100);
    // Caps the clock: 45 seconds left becomes 10, while 7 stays 7.
    ThePlayer.timeLeft = std::min(ThePlayer.timeLeft, kRobotTimeLeft);
    ThePlayer.robotCell = cell;
    RunPlayScript(GlobalRobotScript, GlobalContext(), ScriptPlace::Global("Robot"));
}

void PickUp() {
    ScriptErrorMessage.clear();
    const Point cell = PlayerFacingCell();
    const int32_t o = ObjectAt(cell);
    // Facing nothing sets no repeat delay, so the key is read again on the next tick.
    if (o < 0) return;
    gTick.keyRepeatDelay = kKeyRepeatTicks;
    if (!Live(o).Type().pickUp) return;
    const bool robot = Live(o).type == kObjectControlRobot;
    // The robot refuses to be collected until the level's sulphur target is met.
    if (robot && ThePlayer.sulphur < PlayedLevel().sulphurNeeded) {
        QueueSound(kSoundMetalSweep, 255);
        ScriptErrorMessage = kNotEnoughSulphur;
        return;
    }
    // When Take refuses the object, no sound is queued and no script runs.
    if (!ThePlayer.pockets.Take(o)) return;
    QueueSound(kSoundBleepShort, 100);
    RunPlayScript(Live(o).collectScript, ObjectContext(o),
                  ScriptPlace::Named(Live(o).name, "Collect"));
    // The robot's global script runs after the object's own Collect script.
    if (robot) CollectRobot(cell);
}

void Drop() {
    ScriptErrorMessage.clear();
    gTick.keyRepeatDelay = kKeyRepeatTicks;
    const Point cell = PlayerFacingCell();
    const int32_t pocket = ThePlayer.pockets.selected;
    const int32_t o = ThePlayer.pockets.Slot(pocket);
    if (!LiveMap.Contains(cell) || o < 0) return;
    if (Live(o).type == kObjectControlRobot) {
        ScriptErrorMessage = kDropRobot;
        return;
    }
    if (CellBlocksPlayer(cell) || ObjectAt(cell) >= 0) return;
    QueueSound(kSoundBleepShort, 100, kDropFrequency);
    // The pocket slot is emptied before the object is moved and its Drop script runs.
    ThePlayer.pockets.DropSlot(pocket);
    MoveLiveObject(o, cell);
    RunPlayScript(Live(o).dropScript, ObjectContext(o), ScriptPlace::Named(Live(o).name, "Drop"));
}

void PickUpOrDrop() {
    const bool inPipe = ThePlayer.inPipe != 0;
    // The P and D keys and buttons 1 and 2 do nothing while in a pipe. With Ctrl held, facing a
    // pick-up object picks it up, and a selected pocket with a free cell ahead drops.
    bool pick = (Down(GameKey::P) || Button(1)) && !inPipe;
    bool drop = (Down(GameKey::D) || Button(2)) && !inPipe;
    if (CtrlDown()) {
        const Point cell = PlayerFacingCell();
        const int32_t o = LiveMap.Contains(cell) ? ObjectAt(cell) : -1;
        pick = pick || (o >= 0 && Live(o).Type().pickUp);
        drop = drop || (ThePlayer.pockets.Selected() >= 0 && FreeCell(cell));
    }
    // When both apply, picking up wins.
    if (pick)
        PickUp();
    else if (drop)
        Drop();
}
}  // namespace

void Steer() {
    // While controls are reversed, the speed is negated, so Left moves the player right.
    const int32_t speed = gTick.controlsReversedFlag == 1 ? -kWalkSpeed : kWalkSpeed;
    const auto& rows = gTick.playerMoveKeyState == 1 ? kVerticalFirst : kHorizontalFirst;
    for (const SteerRow& row : rows) {
        if (!Held(row.key, row.stick)) continue;
        ThePlayer.SetVelocity(row.unit.Scale(speed));
        gTick.playerMoveKeyState = row.state;
        return;
    }
    // With no direction held, the player stops and state 0 makes the next search start with the
    // horizontal keys.
    ThePlayer.SetVelocity(Point(0, 0));
    gTick.playerMoveKeyState = 0;
}

void HandleKeyCommands() {
    PocketKeys();
    if (Down(GameKey::Escape)) GiveUp();
    for (const ScreenKey& row : kScreenKeys) ScreenKeyCommand(row);
    // Throw and use are read only while the player stands still.
    if (ThePlayer.velocity == Point(0, 0)) {
        if (Down(GameKey::T)) {
            Throw();
            gTick.keyRepeatDelay = kKeyRepeatTicks;
        }
        if (Down(GameKey::Enter) || Button(0)) Use();
    }
    PickUpOrDrop();
}
