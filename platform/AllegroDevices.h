/*
 * Declares the library-backed device classes, each overriding one interface from Devices.h. Three
 * of them keep state of their own: the tick source, the joystick and the sound system. That state
 * is a callback or flag telling later calls whether Start or Install took effect.
 */
#pragma once

// The real twins of the device interfaces, on the game library's drivers.

#include "platform/Devices.h"

class AllegroTickSource : public TickSource {
  public:
    bool Install() override;
    bool Start(TickCallback handler, int32_t ticksPerSecond) override;
    void Stop() override;

  private:
    // The callback last passed to Start, kept so that Stop removes that same timer; nullptr before
    // any Start and after Stop.
    TickCallback handler_ = nullptr;
};

class AllegroRetraceWait : public RetraceWait {
  public:
    void Wait() override;
};

class AllegroKeyboard : public Keyboard {
  public:
    bool Install() override;
    void Poll() override;
    bool IsDown(int scancode) const override;
    bool HasKey() const override;
    int ReadKey() override;
};

class AllegroMouse : public Mouse {
  public:
    bool Install() override;
    void Poll() override;
    int X() const override;
    int Y() const override;
    int Buttons() const override;
    void ShowPointer(BITMAP* bitmap) override;
    void SetRange(int left, int top, int right, int bottom) override;
};

class AllegroJoystick : public Joystick {
  public:
    bool Install() override;
    void Poll() override;
    bool ButtonDown(int stick, int button) const override;
    bool Pointing(int stick, StickDirection direction) const override;

  private:
    // Set by Install. While it is false, Poll does nothing and ButtonDown and Pointing answer
    // false.
    bool installed_ = false;
};

class AllegroDisplayDriver : public DisplayDriver {
  public:
    bool InstallSystem() override;
    void SetWindowTitle(const std::string& title) override;
    bool SetTextMode() override;
    bool SetMode(bool windowed, int width, int height) override;
    bool HasGraphicsMode() const override;
    std::string ErrorText() const override;
    BITMAP* Screen() const override;
    void BringToFront() override;
    BITMAP* CreateSystemBitmap(int width, int height) override;
    bool EnableTripleBuffering() override;
    BITMAP* CreateVideoPage() override;
    void RequestShow(BITMAP* page) override;
    void SetSwitchInCallback(TickCallback callback) override;
    bool SwitchLosesVideoMemory() const override;
};

class AllegroSoundSystem : public SoundSystem {
  public:
    void ReserveVoices(int digital, int midi) override;
    bool Install(int32_t digitalDriver) override;
    void Remove() override;
    void PlayLooped(MIDI* tune, int loopStart, int loopEnd) override;
    void StopTune() override;
    bool TunePlaying() const override;
    void SendMidi(const uint8_t* bytes, int count) override;

  private:
    // Set when either install try succeeds and cleared by Remove. While it is false, PlayLooped,
    // StopTune and SendMidi do nothing and TunePlaying answers false.
    bool installed_ = false;
};

// The one set of real devices (the quit signals: SystemQuitSignals.h).
DeviceSet AllegroDevices();
