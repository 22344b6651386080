#pragma once

// The profile menu: where a player is created, loaded, renamed and sent to the options. At
// start-up (when no profile of the last player could be loaded) it only creates or loads and
// closes as soon as there is a player, or ends the game; from the main menu it shows the
// current player's details and stays until the player goes back.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "gui/ListScroll.h"
#include "screens/LayoutDialog.h"
#include "screens/PlayerEditor.h"

enum class ProfileMenuMode { StartUp, MainMenu };

// The screens the profile menu opens in front of itself; tests put in their own.
class ProfileMenuScreens {
  public:
    virtual ~ProfileMenuScreens() = default;
    // The player editor: true when accepted.
    virtual bool EditPlayer(EditorMode mode) = 0;
    virtual void NewPlayerInformation() = 0;
    // The name of the profile chosen to load, "" when the player cancelled.
    virtual std::string ChooseProfile() = 0;
    virtual void Message(const std::string& title, const std::string& text) = 0;
    virtual void Options() = 0;
};

// The menu's real screens: the player editor, information, file selector, messages, options.
class MenuScreens : public ProfileMenuScreens {
  public:
    bool EditPlayer(EditorMode mode) override;
    void NewPlayerInformation() override;
    std::string ChooseProfile() override;
    void Message(const std::string& title, const std::string& text) override;
    void Options() override;
};

// The details of a profile as the summary lists them.
std::vector<std::string> ProfileSummaryLines(const Profile& profile);

class ProfileMenuDialog : public LayoutDialog,
                          private gui::ButtonListener,
                          private gui::ListScrollListener {
  public:
    // `screens` (not owned) default to the real ones.
    explicit ProfileMenuDialog(ProfileMenuMode mode, ProfileMenuScreens* screens = nullptr);
    ~ProfileMenuDialog() override;
    // Result 1 unless the player left by the close button (0).
    int32_t Run() override;
    int32_t Result() const { return result_; }
    // Result 0, as the close button leaves it: at start-up, the game ends without a player.
    void Close() override { OnButton(kProfileLeave); }
    void Paint(BITMAP* page) override;
    // Refills the summary from the current profile.
    void ShowSummary();
    gui::ListScroll& Summary() { return summary_; }

    // What a button does, as if it were released (the listener's own path).
    void OnButton(int id);

  private:
    void Released(gui::Dialog&, gui::ControlEntry& entry) override { OnButton(entry.id); }
    void Create();
    void Load();
    // Writes the current player before another takes its place; a failure is told.
    void SaveBeforeChange();
    bool StartUp() const { return mode_ == ProfileMenuMode::StartUp; }

    ProfileMenuMode mode_;
    int32_t result_ = 1;
    MenuScreens realScreens_;
    ProfileMenuScreens* screens_;
    std::vector<std::unique_ptr<gui::Button>> buttons_;
    gui::ListScroll summary_{this, this};
};
