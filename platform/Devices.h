#pragma once

// The devices the game's loops are paced and steered by: the tick source, the vertical retrace,
// keyboard, mouse and joystick, the display driver, sound, and the requests to end that come from
// outside the game. Each is a small interface with a real twin on the game library and the system
// (AllegroDevices.h) and a scripted twin for tests (scripted/ScriptedDevices.h). Game code
// reaches them through Devices(): the real twins unless a test installed others.

#include <cstdint>
#include <string>

struct BITMAP;
struct MIDI;

using TickCallback = void (*)();

class TickSource {
  public:
    virtual ~TickSource() = default;
    // Brings up the timer module; false when the system has none.
    virtual bool Install() = 0;
    // Calls `handler` `ticksPerSecond` times a second (from another thread) until Stop.
    virtual bool Start(TickCallback handler, int32_t ticksPerSecond) = 0;
    virtual void Stop() = 0;
};

// The library's timer rate value for n ticks a second.
constexpr int32_t TimerRateValue(int32_t ticksPerSecond) {
    return 1193181 / ticksPerSecond;
}

class RetraceWait {
  public:
    virtual ~RetraceWait() = default;
    // Returns at the next vertical retrace of the display.
    virtual void Wait() = 0;
};

class Keyboard {
  public:
    virtual ~Keyboard() = default;
    virtual bool Install() = 0;
    virtual void Poll() = 0;
    // `scancode` is one of the library's KEY_* codes; Scancode() (GameKeys.h) gives those of
    // the keys play reads.
    virtual bool IsDown(int scancode) const = 0;
    // A key press is waiting in the key buffer.
    virtual bool HasKey() const = 0;
    // Takes the next buffered key: its scancode in the high byte, its character in the low byte.
    virtual int ReadKey() = 0;
};

class Mouse {
  public:
    virtual ~Mouse() = default;
    virtual bool Install() = 0;
    virtual void Poll() = 0;
    virtual int X() const = 0;
    virtual int Y() const = 0;
    // Bit 0 the left button, bit 1 the right, bit 2 the middle.
    virtual int Buttons() const = 0;
    // Draws the pointer on `bitmap`; nullptr hides it.
    virtual void ShowPointer(BITMAP* bitmap) = 0;
    // Keeps the mouse position within (left, top)-(right, bottom), corners included.
    virtual void SetRange(int left, int top, int right, int bottom) = 0;
};

enum class StickDirection { Left, Right, Up, Down };

class Joystick {
  public:
    virtual ~Joystick() = default;
    virtual bool Install() = 0;
    virtual void Poll() = 0;
    virtual bool ButtonDown(int stick, int button) const = 0;
    // Whether the first stick of joystick `stick` is pushed that way.
    virtual bool Pointing(int stick, StickDirection direction) const = 0;
};

class DisplayDriver {
  public:
    virtual ~DisplayDriver() = default;
    // Brings up the library on the system's drivers (its shut-down runs at exit); false when it
    // can't start, as with no display to open.
    virtual bool InstallSystem() = 0;
    virtual void SetWindowTitle(const std::string& title) = 0;
    virtual bool SetTextMode() = 0;
    // A width x height mode in a window or full screen; false when refused.
    virtual bool SetMode(bool windowed, int width, int height) = 0;
    virtual bool HasGraphicsMode() const = 0;
    // The library's text for the last refusal.
    virtual std::string ErrorText() const = 0;
    // The visible screen, nullptr without a graphics mode.
    virtual BITMAP* Screen() const = 0;
    // Gives the new window or screen the keyboard focus.
    virtual void BringToFront() = 0;
    // A bitmap of the screen's format where copies to the screen are fastest; nullptr when
    // the driver has none (a memory bitmap does then).
    virtual BITMAP* CreateSystemBitmap(int width, int height) = 0;
    // Whether pages of video memory can be shown in turn (asks the driver to try).
    virtual bool EnableTripleBuffering() = 0;
    // A page of video memory the size of the screen, or nullptr.
    virtual BITMAP* CreateVideoPage() = 0;
    // Asks the driver to show a video page (or the screen) at the next retrace, without waiting.
    virtual void RequestShow(BITMAP* page) = 0;
    // Called (from another thread) when the game's window becomes active again.
    virtual void SetSwitchInCallback(TickCallback callback) = 0;
    // Whether switching away from the game loses the contents of video memory.
    virtual bool SwitchLosesVideoMemory() const = 0;
};

class SoundSystem {
  public:
    virtual ~SoundSystem() = default;
    // Voices kept for digital samples and for MIDI notes by the next Install.
    virtual void ReserveVoices(int digital, int midi) = 0;
    // Brings up sound with a digital driver id (-1: autodetect) and the MIDI driver the system
    // offers; false when it can't.
    virtual bool Install(int32_t digitalDriver) = 0;
    virtual void Remove() = 0;
    // Plays `tune` from its start to beat `loopEnd`, then again and again from beat `loopStart`.
    // Nothing happens without sound.
    virtual void PlayLooped(MIDI* tune, int loopStart, int loopEnd) = 0;
    virtual void StopTune() = 0;
    virtual bool TunePlaying() const = 0;
    // Sends raw MIDI bytes to the MIDI driver.
    virtual void SendMidi(const uint8_t* bytes, int count) = 0;
};

// The system's requests to end the game: Ctrl+C in the terminal it was started from, a kill, the
// terminal closing (SIGINT, SIGTERM, SIGHUP). Once caught, such a signal only notes the request;
// every open loop then closes as by its close button, and the game ends as it does from there.
class QuitSignals {
  public:
    virtual ~QuitSignals() = default;
    // From now on the three signals ask the game to end. The library puts in handlers of its
    // own when it starts, which would shut it down under the running game: this comes after.
    virtual void Catch() = 0;
    // Whether the game was asked to end; once asked, it stays asked.
    virtual bool Requested() const = 0;
};

struct DeviceSet {
    TickSource* ticks;
    RetraceWait* retrace;
    Keyboard* keyboard;
    Mouse* mouse;
    Joystick* joystick;
    DisplayDriver* display;
    SoundSystem* sound;
    QuitSignals* quit;
};

// The devices in use.
const DeviceSet& Devices();
// Puts `devices` in use; returns the set it replaces.
DeviceSet UseDevices(const DeviceSet& devices);
