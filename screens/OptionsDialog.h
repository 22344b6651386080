#pragma once

// The options: music, spot effects, footsteps and object names on or off, the three volumes and
// the sound driver. Every change reaches the player's profile (or, for the driver, the audio
// settings) at once; there is nothing to cancel, and the dialog writes no file.

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "audio/SoundDrivers.h"
#include "gui/ListScroll.h"
#include "gui/Slider.h"
#include "screens/LayoutDialog.h"

inline constexpr int kSliderThumbColour = gui::Rgb565(31, 40, 20);

// What the player is told when the chosen sound driver does not start: its name, and the
// driver sound uses instead (empty: none started, the game is silent and the settings are back
// on autodetection).
inline constexpr const char* kDriverFailedTitle = "Sound Driver";
std::string DriverFailedText(const std::string& chosen, const std::string& inUse);

class OptionsDialog : public LayoutDialog,
                      private gui::ButtonListener,
                      private gui::CheckBoxListener,
                      private gui::SliderListener,
                      private gui::ListScrollListener {
  public:
    // Offers `drivers` (autodetection first): the sound library's, unless a test has its own.
    explicit OptionsDialog(std::vector<SoundDriverChoice> drivers = ListSoundDrivers());
    ~OptionsDialog() override;

    gui::CheckBox& Box(OptionsId id);
    gui::Slider& VolumeSlider(OptionsId id);
    gui::ListScroll& Drivers() { return drivers_; }
    const std::vector<SoundDriverChoice>& DriverChoices() const { return driverChoices_; }

    // Shows a message in front of the options, which give up their graphics meanwhile.
    std::function<void(const std::string& title, const std::string& text)> tell;

  private:
    using gui::SliderListener::Released;  // a slider let go: nothing to do beyond Changed
    void Released(gui::Dialog&, gui::ControlEntry& entry) override;
    void Changed(gui::Dialog&, gui::ControlEntry& entry, uint8_t state) override;
    void Changed(gui::Dialog&, gui::ControlEntry& entry, int32_t value) override;
    void Selected(gui::Dialog&, gui::ControlEntry& entry, int32_t row) override;
    void ShowCurrentSettings();
    // Selects the first row of driver `id` (row 0 when none has it) without reporting it.
    void SelectDriver(int32_t id);

    bool initialising_ = true;
    std::vector<std::unique_ptr<gui::Button>> buttons_;
    std::array<std::unique_ptr<gui::CheckBox>, 4> boxes_;
    std::array<std::unique_ptr<gui::Slider>, 3> sliders_;
    gui::ListScroll drivers_{this, this};
    std::vector<SoundDriverChoice> driverChoices_;
};
