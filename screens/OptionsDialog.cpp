/*
 * Binds each option row (a check box, an optional volume slider and the Profile members they edit)
 * through kRows, so one pair of Changed handlers serves every row. The constructor builds and
 * places the controls. ShowCurrentSettings then fills them from CurrentProfile and the audio
 * config while initialising_ is set, and the handlers ignore those changes. After that, every
 * toggle or slide writes straight to the profile, and music also starts, stops or changes volume
 * at once. A driver choice calls SwitchSoundDriver; on failure the list is reselected from the
 * config and the player is told through tell.
 */
#include "screens/OptionsDialog.h"

#include "audio/Music.h"
#include "gui/MessageDialogs.h"
#include "gui/Picture.h"
#include "settings/AudioConfig.h"
#include "settings/Profile.h"

namespace {
// Each switch with the volume beside it (none for object names), and the profile's members.
struct OptionRow {
    OptionsId box;
    OptionsId slider;  // kOptionsClose: none
    // This is a pointer to member, read and written as CurrentProfile.*on, so one handler reaches
    // any row's field.
    uint8_t Profile::*on;
    // The object-names row has nullptr here; its slider field then holds only a placeholder id.
    int32_t Profile::*volume;
};

constexpr OptionRow kRows[] = {
    {kOptionsMusic, kOptionsMusicVolume, &Profile::musicOn, &Profile::musicVolume},
    {kOptionsEffects, kOptionsEffectsVolume, &Profile::effectsOn, &Profile::effectsVolume},
    {kOptionsFootsteps, kOptionsFootstepsVolume, &Profile::footstepsOn, &Profile::footstepsVolume},
    {kOptionsObjectNames, kOptionsClose, &Profile::showObjectNames, nullptr},
};

// Index of the row of a box (by its id) or of a slider.
int RowOf(int id) {
    // A slider id matches only on a row that has a volume, so the placeholder kOptionsClose never
    // resolves to the object-names row. The close button, help and the driver list give -1.
    for (int i = 0; i < 4; ++i)
        if (kRows[i].box == id || (kRows[i].volume && kRows[i].slider == id)) return i;
    return -1;
}

constexpr int kVolumeLast = 109;  // with a page of 10 the value runs from 0 to 100
constexpr int kVolumePage = 10;
}  // namespace

std::string DriverFailedText(const std::string& chosen, const std::string& inUse) {
    const std::string failed = "The sound driver \"" + chosen + "\" could not be started.\n";
    // An empty name in use means no driver started, which gets the silent-game message.
    if (inUse.empty())
        return failed +
               "No other driver started either: the game is silent.\nThe next start "
               "tries Autodetect again.";
    return failed + "Sound uses \"" + inUse + "\" instead.";
}

OptionsDialog::OptionsDialog(std::vector<SoundDriverChoice> drivers)
    : LayoutDialog(ScreenId::Options, "optionsdialog"), driverChoices_(std::move(drivers)) {
    buttons_ = PlaceButtons(*this, {kOptionsClose, kOptionsHelp});
    for (int i = 0; i < 4; ++i) {
        // The cast picks the check-box listener base out of the several listener bases the dialog
        // has.
        boxes_[i] =
            std::make_unique<gui::CheckBox>(this, static_cast<gui::CheckBoxListener*>(this));
        Place(*boxes_[i], kRows[i].box);
        // Only the first three rows get a slider, which matches the three entries of sliders_.
        if (kRows[i].volume == nullptr) continue;
        auto& slider = sliders_[i] =
            std::make_unique<gui::Slider>(this, static_cast<gui::SliderListener*>(this));
        slider->SetHorizontal(true);
        slider->SetRange(0, kVolumeLast);
        slider->SetPage(kVolumePage);
        slider->normalColour = kSliderThumbColour;
        slider->draggingColour = gui::kWhite;
        // Muting around SetValue(100) keeps the starting value from being reported as a change.
        slider->muted = true;
        slider->SetValue(100);
        slider->muted = false;
        Place(*slider, kRows[i].slider);
    }
    PlaceList(drivers_, kOptionsDrivers);
    drivers_.Items().textColour = gui::kWhite;
    for (gui::ScrollBar* bar : {&drivers_.HorizontalBar(), &drivers_.VerticalBar()})
        bar->SetScrollColours(gui::kWhite, kSliderThumbColour);
    // Filled only after every control exists. It clears initialising_ on the way out, so the
    // handlers start acting only after construction.
    ShowCurrentSettings();
    tell = [this](const std::string& title, const std::string& text) {
        RunInFront([&] { gui::MessageDialog(title, text).RunPlain(); });
    };
}

OptionsDialog::~OptionsDialog() = default;

gui::CheckBox& OptionsDialog::Box(OptionsId id) {
    return *boxes_[RowOf(id)];
}

gui::Slider& OptionsDialog::VolumeSlider(OptionsId id) {
    return *sliders_[RowOf(id)];
}

void OptionsDialog::ShowCurrentSettings() {
    initialising_ = true;
    for (int i = 0; i < 4; ++i) {
        // Any nonzero stored byte shows as checked.
        boxes_[i]->SetState(CurrentProfile.*kRows[i].on ? 1 : 0);
        if (kRows[i].volume) sliders_[i]->SetValue(CurrentProfile.*kRows[i].volume);
    }
    std::vector<std::string> names;
    for (const SoundDriverChoice& d : driverChoices_) names.push_back(d.name);
    // Muted so that replacing the items does not report a selection.
    drivers_.Items().muted = true;
    drivers_.Items().SetItems(names);
    drivers_.Items().muted = false;
    drivers_.Refresh();
    SelectDriver(TheAudioConfig.digitalDriver);
    initialising_ = false;
}

void OptionsDialog::SelectDriver(int32_t id) {
    int32_t row = 0;
    for (size_t i = 0; i < driverChoices_.size(); ++i) {
        // The first matching id wins. With no match, row stays 0.
        if (driverChoices_[i].id == id) {
            row = static_cast<int32_t>(i);
            break;
        }
    }
    drivers_.Items().muted = true;
    drivers_.Items().Select(row);
    drivers_.Items().muted = false;
    drivers_.Refresh();
}

void OptionsDialog::Released(gui::Dialog&, gui::ControlEntry& entry) {
    if (entry.id == kOptionsClose) RequestClose();
    if (entry.id == kOptionsHelp) HelpInFront();
}

void OptionsDialog::Changed(gui::Dialog&, gui::ControlEntry& entry, uint8_t state) {
    const int row = RowOf(entry.id);
    // Changes during ShowCurrentSettings, and ids outside the rows, are dropped.
    if (initialising_ || row < 0) return;
    CurrentProfile.*kRows[row].on = state;
    // Only music needs action at once; effects, footsteps and object names are just stored in the
    // profile.
    if (entry.id != kOptionsMusic) return;
    if (state)
        StartMusic();
    else
        StopMusic();
}

void OptionsDialog::Changed(gui::Dialog&, gui::ControlEntry& entry, int32_t value) {
    const int row = RowOf(entry.id);
    // The object-names row has no volume, so a value reported for it changes nothing.
    if (initialising_ || row < 0 || kRows[row].volume == nullptr) return;
    CurrentProfile.*kRows[row].volume = value;
    // Only the music volume is applied at once; the other volumes are just stored.
    if (entry.id == kOptionsMusicVolume) SetMusicVolume(value);
}

void OptionsDialog::Selected(gui::Dialog&, gui::ControlEntry& entry, int32_t row) {
    // The row must index driverChoices_; anything else is ignored, as is any report during
    // initialisation.
    if (initialising_ || entry.id != kOptionsDrivers || row < 0 ||
        row >= static_cast<int32_t>(driverChoices_.size()))
        return;
    const DriverOutcome outcome = SwitchSoundDriver(TheAudioConfig, driverChoices_[row].id);
    if (outcome == DriverOutcome::Chosen) return;
    // The list shows what the settings now hold: the previous driver, or autodetection, which
    // is also what the next start tries when none came up now.
    SelectDriver(TheAudioConfig.digitalDriver);
    const std::string inUse = outcome == DriverOutcome::Silent
                                  ? ""
                                  : driverChoices_[size_t(drivers_.Items().Selected())].name;
    if (tell) tell(kDriverFailedTitle, DriverFailedText(driverChoices_[size_t(row)].name, inUse));
}
