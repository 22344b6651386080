/*
 * Drives the profile menu, which opens every other screen through screens_, so tests can put in
 * their own. MenuScreens runs each real screen modally and hands back its answer. Start-up mode
 * places four buttons and no summary, and closes once a player is created or loaded. Main-menu
 * mode adds edit, options and back buttons plus a summary list, which is refilled after each
 * change. Before create or load replaces CurrentProfile, the old profile is saved in main-menu
 * mode, and a failed save is reported.
 */
#include "screens/ProfileMenu.h"

#include "gui/MessageDialogs.h"
#include "gui/Picture.h"
#include "screens/FileSelector.h"
#include "screens/OptionsDialog.h"
#include "settings/Profile.h"

namespace {
const char* const kLoadFailed = kProfileLoadFailed;

void AddAccessLines(std::vector<std::string>& lines, const AdventureAccess& a) {
    lines.push_back("  " + a.adventureName);
    // Each adventure holds four levels, indexed 0 to 3 and shown as 1 to 4. An empty password
    // reads "No password" and an edit code of 0 reads "No edit code".
    for (int level = 0; level < 4; ++level) {
        lines.push_back("    Level " + std::to_string(level + 1) + ":");
        const std::string& password = a.levelPasswords[level];
        lines.push_back(password.empty() ? "      No password" : "      Password " + password);
        const int32_t code = a.editCodes[level];
        lines.push_back(code == 0 ? "      No edit code"
                                  : "      Edit code " + std::to_string(code));
    }
}
}  // namespace

bool MenuScreens::EditPlayer(EditorMode mode) {
    PlayerEditorDialog editor(mode);
    // The Run result is ignored; Accepted reads the flag that Accept or Close set.
    editor.Run();
    return editor.Accepted();
}

void MenuScreens::NewPlayerInformation() {
    NewPlayerInfoDialog().RunPlain();
}

std::string MenuScreens::ChooseProfile() {
    FileSelector selector(std::string(kProfileFolder) + "/", {kProfileExtension}, "",
                          "Choose Profile to Load", SelectorMode::Simple, SaveMode::Off);
    selector.Run();
    return selector.Result();
}

void MenuScreens::Message(const std::string& title, const std::string& text) {
    gui::MessageDialog(title, text).RunPlain();
}

void MenuScreens::Options() {
    OptionsDialog().RunPlain();
}

std::vector<std::string> ProfileSummaryLines(const Profile& profile) {
    std::vector<std::string> lines = {"Name: " + profile.name, "Adventure Access:"};
    if (profile.adventures.empty()) lines.push_back("  <none>");
    for (const AdventureAccess& a : profile.adventures) AddAccessLines(lines, a);
    return lines;
}

ProfileMenuDialog::ProfileMenuDialog(ProfileMenuMode mode, ProfileMenuScreens* screens)
    : LayoutDialog(
          mode == ProfileMenuMode::StartUp ? ScreenId::ProfileMenuStartUp : ScreenId::ProfileMenu,
          mode == ProfileMenuMode::StartUp ? "profilemenuonload" : "profilemenu"),
      mode_(mode),
      screens_(screens ? screens : &realScreens_) {
    // Start-up places no summary list, so ShowSummary and Paint both check StartUp before touching
    // it.
    if (StartUp()) {
        buttons_ = PlaceButtons(*this, {kProfileCreate, kProfileLoad, kProfileLeave, kProfileHelp});
        return;
    }
    buttons_ = PlaceButtons(*this, {kProfileCreate, kProfileLoad, kProfileLeave, kProfileHelp,
                                    kProfileEdit, kProfileOptions, kProfileBack});
    PlaceList(summary_, kProfileSummary);
    summary_.Items().textColour = gui::Rgb565(31, 63, 31);
    for (gui::ScrollBar* bar : {&summary_.HorizontalBar(), &summary_.VerticalBar()})
        bar->SetScrollColours(gui::kWhite, kSliderThumbColour);
    ShowSummary();
}

ProfileMenuDialog::~ProfileMenuDialog() = default;

int32_t ProfileMenuDialog::Run() {
    // Reset on every run, so only the leave button of this run can make the result 0.
    result_ = 1;
    return Dialog::Run();
}

void ProfileMenuDialog::Paint(BITMAP* page) {
    // Only the main-menu profile screen has a name bar in the layout tables; start-up draws none.
    if (!StartUp()) DrawNameBar(page, CurrentProfile.name);
}

void ProfileMenuDialog::ShowSummary() {
    if (StartUp()) return;
    gui::List& items = summary_.Items();
    // The list is muted while it is refilled and scrolled back to its first line and column, with
    // a refresh after each step, so a changed profile never opens mid-scroll.
    items.muted = true;
    items.SetItems(ProfileSummaryLines(CurrentProfile));
    summary_.Refresh();
    items.SetScroll(Point(0, 0));
    summary_.Refresh();
    items.muted = false;
}

void ProfileMenuDialog::OnButton(int id) {
    switch (id) {
        case kProfileCreate:
            Create();
            break;
        case kProfileLoad:
            Load();
            break;
        case kProfileLeave:
            result_ = 0;
            RequestClose();
            break;
        case kProfileHelp:
            HelpInFront();
            break;
        case kProfileEdit:
            // Refreshed whether or not the edit was accepted, since a rename changes the name
            // shown.
            RunInFront([this] { screens_->EditPlayer(EditorMode::Edit); });
            ShowSummary();
            break;
        case kProfileOptions:
            RunInFront([this] { screens_->Options(); });
            break;
        case kProfileBack:
            result_ = 1;
            RequestClose();
            break;
    }
}

void ProfileMenuDialog::SaveBeforeChange() {
    // At start-up there is no loaded player to keep, so nothing is saved.
    if (StartUp() || SaveProfile(CurrentProfile)) return;
    RunInFront([this] {
        screens_->Message("Warning", "The previous player profile\n(" + CurrentProfile.name +
                                         ")\nfailed to save.");
    });
}

void ProfileMenuDialog::Create() {
    SaveBeforeChange();
    bool accepted = false;
    RunInFront([&] { accepted = screens_->EditPlayer(EditorMode::Create); });
    if (accepted) {
        // The editor has already set the new name; an accepted creation also drops every adventure
        // the previous player had.
        CurrentProfile.adventures.clear();
        RunInFront([this] { screens_->NewPlayerInformation(); });
        // Start-up closes with result_ still 1 once a player exists.
        if (StartUp()) RequestClose();
    }
    ShowSummary();
}

void ProfileMenuDialog::Load() {
    SaveBeforeChange();
    std::string name;
    RunInFront([&] { name = screens_->ChooseProfile(); });
    // An empty name means the selector was cancelled; the current profile stays untouched.
    if (name.empty()) return;
    if (!LoadProfile(CurrentProfile, name)) {
        // The chosen name is the message's title; the menu stays open for another try.
        RunInFront([&] { screens_->Message(name, kLoadFailed); });
        return;
    }
    if (StartUp()) RequestClose();
    ShowSummary();
}
