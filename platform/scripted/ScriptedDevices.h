#pragma once

// The scripted twins of the device interfaces: tests drive loops and screens through them
// without a timer, keyboard, mouse or display (the headless library has none of those).
//
//   ScriptedDevices dev;                 // in use until it goes out of scope
//   dev.At(3, [&] { dev.keyboard.Press(KEY_ENTER); });   // at the 3rd retrace wait
//   RunTheLoop();                        // every retrace wait lets one tick pass
//
// Time passes only at retrace waits (a frame lasts one tick) or by ticks.Tick(n).

#include <array>
#include <deque>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/Devices.h"

class ScriptedTickSource : public TickSource {
  public:
    bool Install() override { return installWorks; }
    bool Start(TickCallback handler, int32_t ticksPerSecond) override;
    void Stop() override { handler_ = nullptr; }

    // Lets n ticks pass: the running handler is called n times.
    void Tick(int n = 1);
    bool Running() const { return handler_ != nullptr; }

    bool installWorks = true;
    bool startWorks = true;
    std::vector<int32_t> starts;  // ticks per second of every successful start, in order
    int stops = 0;

  private:
    TickCallback handler_ = nullptr;
};

class ScriptedRetraceWait : public RetraceWait {
  public:
    explicit ScriptedRetraceWait(ScriptedTickSource& ticks) : ticks_(ticks) {}
    // Counts the wait, runs what was scheduled for it, then lets `ticksPerWait` ticks pass.
    void Wait() override;

    int waits = 0;
    int ticksPerWait = 1;
    std::multimap<int, std::function<void()>> scheduled;  // by 1-based wait number

  private:
    ScriptedTickSource& ticks_;
};

class ScriptedKeyboard : public Keyboard {
  public:
    bool Install() override { return true; }
    void Poll() override { ++polls; }
    bool IsDown(int scancode) const override { return down_.count(scancode) != 0; }
    bool HasKey() const override { return !buffer_.empty(); }
    int ReadKey() override;

    // The key goes down and its press enters the key buffer.
    void Press(int scancode, int character = 0);
    void Release(int scancode) { down_.erase(scancode); }
    void ReleaseAll() { down_.clear(); }
    int polls = 0;

  private:
    std::set<int> down_;
    std::deque<int> buffer_;
};

class ScriptedMouse : public Mouse {
  public:
    bool Install() override { return true; }
    void Poll() override { ++polls; }
    int X() const override { return x; }
    int Y() const override { return y; }
    int Buttons() const override { return buttons; }
    void ShowPointer(BITMAP* bitmap) override { pointerOn = bitmap; }
    void SetRange(int left, int top, int right, int bottom) override {
        range = {left, top, right, bottom};
    }

    int x = 0, y = 0, buttons = 0, polls = 0;
    std::array<int, 4> range{0, 0, 0, 0};  // left, top, right, bottom of the last SetRange
    BITMAP* pointerOn = nullptr;
};

class ScriptedJoystick : public Joystick {
  public:
    bool Install() override { return true; }
    void Poll() override { ++polls; }
    bool ButtonDown(int stick, int button) const override {
        return down.count({stick, button}) != 0;
    }
    bool Pointing(int stick, StickDirection direction) const override {
        return pointing.count({stick, direction}) != 0;
    }

    std::set<std::pair<int, int>> down;  // (stick, button)
    std::set<std::pair<int, StickDirection>> pointing;
    int polls = 0;
};

// Its screen is a memory bitmap of the requested size at the current colour depth.
class ScriptedDisplayDriver : public DisplayDriver {
  public:
    ~ScriptedDisplayDriver() override;
    // Tests run with the library already installed without drivers.
    bool InstallSystem() override { return systemWorks; }
    void SetWindowTitle(const std::string& t) override { title = t; }
    bool SetTextMode() override;
    bool SetMode(bool windowed, int width, int height) override;
    bool HasGraphicsMode() const override { return screen_ != nullptr; }
    std::string ErrorText() const override { return errorText; }
    BITMAP* Screen() const override { return screen_; }
    void BringToFront() override { ++broughtToFront; }
    BITMAP* CreateSystemBitmap(int, int) override { return nullptr; }
    bool EnableTripleBuffering() override { return tripleBuffering; }
    // Video pages are memory bitmaps here; at most `videoPages` of them can be made.
    BITMAP* CreateVideoPage() override;
    void RequestShow(BITMAP* page) override { shown.push_back(page); }
    void SetSwitchInCallback(TickCallback callback) override { switchIn_ = callback; }
    bool SwitchLosesVideoMemory() const override { return losesVideoMemory; }

    // The player comes back to the game's window.
    void SwitchIn();

    bool systemWorks = true;
    bool windowWorks = true;
    bool fullScreenWorks = true;
    bool textModeWorks = true;
    bool losesVideoMemory = false;
    bool tripleBuffering = false;
    int videoPages = 3;
    std::vector<BITMAP*> shown;  // every page asked to be shown, in order
    std::string errorText = "Mode refused";
    std::string title;
    std::vector<bool> requests;  // the windowed flag of every mode asked for, in order
    int textModes = 0;
    int broughtToFront = 0;

  private:
    void DropScreen();
    BITMAP* screen_ = nullptr;
    TickCallback switchIn_ = nullptr;
};

// Sound that installs with the drivers listed in `working` (-1 for autodetection).
class ScriptedSoundSystem : public SoundSystem {
  public:
    void ReserveVoices(int digital, int midi) override { voices = {digital, midi}; }
    bool Install(int32_t digitalDriver) override;
    void Remove() override { installed = false; }
    void PlayLooped(MIDI* tune, int loopStart, int loopEnd) override;
    void StopTune() override { playing = nullptr; }
    bool TunePlaying() const override { return playing != nullptr; }
    void SendMidi(const uint8_t* bytes, int count) override {
        sent.emplace_back(bytes, bytes + count);
    }

    MIDI* playing = nullptr;
    std::pair<int, int> loop{-1, -1};
    std::vector<std::vector<uint8_t>> sent;  // every SendMidi, in order
    std::set<int32_t> working{-1};
    std::vector<int32_t> tried;
    std::pair<int, int> voices{-1, -1};
    bool installed = false;
};

// A request to end the game as a caught signal makes it, set by the test.
class ScriptedQuitSignals : public QuitSignals {
  public:
    void Catch() override { ++catches; }
    bool Requested() const override { return requested; }

    bool requested = false;
    int catches = 0;
};

// All scripted twins, in use from construction to destruction.
class ScriptedDevices {
  public:
    ScriptedDevices();
    ~ScriptedDevices();
    ScriptedDevices(const ScriptedDevices&) = delete;
    ScriptedDevices& operator=(const ScriptedDevices&) = delete;

    // Runs `action` at the given (1-based) retrace wait, before that wait's ticks pass.
    void At(int wait, std::function<void()> action);
    // Holds `scancode` down from wait `from` up to (not including) wait `to`.
    void Hold(int scancode, int from, int to);

    ScriptedTickSource ticks;
    ScriptedRetraceWait retrace{ticks};
    ScriptedKeyboard keyboard;
    ScriptedMouse mouse;
    ScriptedJoystick joystick;
    ScriptedDisplayDriver display;
    ScriptedSoundSystem sound;
    ScriptedQuitSignals quit;

  private:
    DeviceSet previous_;
};
