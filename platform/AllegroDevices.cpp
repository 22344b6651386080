/*
 * Forwards each device interface to the game library's global drivers and state, and silences
 * ALSA's own error output before sound starts. Several methods first check that the matching
 * driver is up (keyboard_driver, mouse_driver, gfx_driver and screen, or an installed_ flag).
 * Called before the driver is ready, they do nothing or return false or nullptr instead of
 * reaching an absent driver. AllegroDevices hands out one process-wide instance of each class.
 * These are built on the first call and shared by every later call.
 */
#include "platform/AllegroDevices.h"

#include <allegro.h>
#include <alsa/asoundlib.h>

#include <cerrno>
#include <cstdlib>

#include "platform/SystemQuitSignals.h"

bool AllegroTickSource::Install() {
    return install_timer() == 0;
}

bool AllegroTickSource::Start(TickCallback handler, int32_t ticksPerSecond) {
    // A zero or negative rate is refused here because TimerRateValue divides by it.
    if (ticksPerSecond <= 0) return false;
    handler_ = handler;
    return install_int_ex(handler, TimerRateValue(ticksPerSecond)) == 0;
}

void AllegroTickSource::Stop() {
    // Stop before any Start, or a second Stop, does nothing, because handler_ is nullptr then.
    if (handler_ != nullptr) remove_int(handler_);
    handler_ = nullptr;
}

void AllegroRetraceWait::Wait() {
    vsync();
}

bool AllegroKeyboard::Install() {
    return install_keyboard() == 0;
}
void AllegroKeyboard::Poll() {
    if (keyboard_driver != nullptr) poll_keyboard();
}
bool AllegroKeyboard::IsDown(int scancode) const {
    // Zero, and anything from KEY_MAX up, lies outside the key array and reads as not pressed.
    return scancode > 0 && scancode < KEY_MAX && key[scancode] != 0;
}
bool AllegroKeyboard::HasKey() const {
    return keyboard_driver != nullptr && keypressed();
}
int AllegroKeyboard::ReadKey() {
    // Returns 0 at once when nothing is buffered, since readkey would otherwise wait for a key.
    return HasKey() ? readkey() : 0;
}

bool AllegroMouse::Install() {
    // install_mouse gives the number of buttons, or a negative value when it fails, so any
    // non-negative result counts as installed.
    return install_mouse() >= 0;
}
void AllegroMouse::Poll() {
    if (mouse_driver != nullptr) poll_mouse();
}
int AllegroMouse::X() const {
    return mouse_x;
}
int AllegroMouse::Y() const {
    return mouse_y;
}
int AllegroMouse::Buttons() const {
    return mouse_b;
}
void AllegroMouse::ShowPointer(BITMAP* bitmap) {
    if (mouse_driver != nullptr) show_mouse(bitmap);
}
void AllegroMouse::SetRange(int left, int top, int right, int bottom) {
    if (mouse_driver != nullptr) set_mouse_range(left, top, right, bottom);
}

bool AllegroJoystick::Install() {
    // Poll, ButtonDown and Pointing read this flag before touching the library's joystick state.
    installed_ = install_joystick(JOY_TYPE_AUTODETECT) == 0;
    return installed_;
}
void AllegroJoystick::Poll() {
    if (installed_) poll_joystick();
}
bool AllegroJoystick::ButtonDown(int stick, int button) const {
    // A joystick or button index out of range reads as not pressed instead of indexing past joy or
    // its button array.
    if (!installed_ || stick < 0 || stick >= num_joysticks) return false;
    if (button < 0 || button >= joy[stick].num_buttons) return false;
    return joy[stick].button[button].b != 0;
}
bool AllegroJoystick::Pointing(int stick, StickDirection direction) const {
    if (!installed_ || stick < 0 || stick >= num_joysticks) return false;
    if (joy[stick].num_sticks < 1) return false;
    const JOYSTICK_STICK_INFO& s = joy[stick].stick[0];
    // Axis 0 of the first stick is horizontal and axis 1 vertical, with d1 the negative way and d2
    // the positive way. For Up, the direction is vertical, so two axes are needed, and axis[1].d1
    // is read.
    const bool vertical = direction == StickDirection::Up || direction == StickDirection::Down;
    if (s.num_axis < (vertical ? 2 : 1)) return false;
    const JOYSTICK_AXIS_INFO& axis = s.axis[vertical ? 1 : 0];
    const bool negative = direction == StickDirection::Left || direction == StickDirection::Up;
    return (negative ? axis.d1 : axis.d2) != 0;
}

bool AllegroDisplayDriver::InstallSystem() {
    // The library reports its error number through errno's address and registers its shut-down
    // with atexit.
    return install_allegro(SYSTEM_AUTODETECT, &errno, atexit) == 0;
}
void AllegroDisplayDriver::SetWindowTitle(const std::string& title) {
    set_window_title(title.c_str());
}
bool AllegroDisplayDriver::SetTextMode() {
    return set_gfx_mode(GFX_TEXT, 0, 0, 0, 0) == 0;
}
bool AllegroDisplayDriver::SetMode(bool windowed, int width, int height) {
    const int card = windowed ? GFX_AUTODETECT_WINDOWED : GFX_AUTODETECT_FULLSCREEN;
    return set_gfx_mode(card, width, height, 0, 0) == 0;
}
bool AllegroDisplayDriver::HasGraphicsMode() const {
    // Both the driver and the screen bitmap must exist; Screen, CreateSystemBitmap and
    // CreateVideoPage rely on this check.
    return gfx_driver != nullptr && screen != nullptr;
}
std::string AllegroDisplayDriver::ErrorText() const {
    return allegro_error;
}
BITMAP* AllegroDisplayDriver::Screen() const {
    return HasGraphicsMode() ? screen : nullptr;
}
void AllegroDisplayDriver::BringToFront() {
    // The X11 driver maps its window raised and focused when the mode is set.
}
BITMAP* AllegroDisplayDriver::CreateSystemBitmap(int width, int height) {
    return HasGraphicsMode() ? create_system_bitmap(width, height) : nullptr;
}
bool AllegroDisplayDriver::EnableTripleBuffering() {
    // Asks for triple buffering only when the driver does not report it yet, then reads the
    // capability flag again, so the result tells whether it is available after the attempt.
    if (!(gfx_capabilities & GFX_CAN_TRIPLE_BUFFER)) enable_triple_buffer();
    return (gfx_capabilities & GFX_CAN_TRIPLE_BUFFER) != 0;
}
BITMAP* AllegroDisplayDriver::CreateVideoPage() {
    // The page takes the current screen size, so it has to be made after SetMode.
    return HasGraphicsMode() ? create_video_bitmap(SCREEN_W, SCREEN_H) : nullptr;
}
void AllegroDisplayDriver::RequestShow(BITMAP* page) {
    request_video_bitmap(page);
}
void AllegroDisplayDriver::SetSwitchInCallback(TickCallback callback) {
    set_display_switch_callback(SWITCH_IN, callback);
}
bool AllegroDisplayDriver::SwitchLosesVideoMemory() const {
    // Only the two amnesia switch modes count as losing video memory.
    const int mode = get_display_switch_mode();
    return mode == SWITCH_AMNESIA || mode == SWITCH_BACKAMNESIA;
}

void AllegroSoundSystem::ReserveVoices(int digital, int midi) {
    reserve_voices(digital, midi);
}

namespace {
// ALSA's own error reports: a machine without a sound card gets dozens of them on every try.
void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}
}  // namespace

bool AllegroSoundSystem::Install(int32_t digitalDriver) {
    // The library reaches the sound card through ALSA, which writes its errors to stderr by
    // itself; the game says what it has to say on its own and otherwise stays silent.
    snd_lib_error_set_handler(IgnoreAlsaError);
    // A negative id means autodetect; any other value goes to the library unchanged as a driver
    // id.
    const int digi = digitalDriver < 0 ? DIGI_AUTODETECT : digitalDriver;
    // Many Linux systems play samples but have no MIDI synthesiser: keep the effects then.
    installed_ = install_sound(digi, MIDI_AUTODETECT, nullptr) == 0 ||
                 install_sound(digi, MIDI_NONE, nullptr) == 0;
    // If both tries fail, installed_ stays false: PlayLooped, StopTune and SendMidi then do
    // nothing, and TunePlaying answers false.
    return installed_;
}

void AllegroSoundSystem::Remove() {
    remove_sound();
    // Clearing the flag keeps later tune calls away from the removed driver.
    installed_ = false;
}

void AllegroSoundSystem::PlayLooped(MIDI* tune, int loopStart, int loopEnd) {
    if (installed_ && tune != nullptr) play_looped_midi(tune, loopStart, loopEnd);
}

void AllegroSoundSystem::StopTune() {
    if (installed_) stop_midi();
}

bool AllegroSoundSystem::TunePlaying() const {
    // The library keeps midi_pos negative while no tune plays.
    return installed_ && midi_pos >= 0;
}

void AllegroSoundSystem::SendMidi(const uint8_t* bytes, int count) {
    // The cast only matches midi_out's non-const parameter.
    if (installed_) midi_out(const_cast<unsigned char*>(bytes), count);
}

DeviceSet AllegroDevices() {
    // Function-local statics are built on the first call, and the returned set points at the same
    // objects every time.
    static AllegroTickSource ticks;
    static AllegroRetraceWait retrace;
    static AllegroKeyboard keyboard;
    static AllegroMouse mouse;
    static AllegroJoystick joystick;
    static AllegroDisplayDriver display;
    static AllegroSoundSystem sound;
    static SystemQuitSignals quit;
    return {&ticks, &retrace, &keyboard, &mouse, &joystick, &display, &sound, &quit};
}
