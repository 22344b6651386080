#pragma once

// The player editor, which names a new player or renames the current one, and the information
// screen a new player sees next. A name becomes a file name, so the editor takes only letters,
// digits and a few harmless marks, and never lets one player's name take another's file; and it
// takes no more of them than the menus' name bars hold whole.

#include <cstdint>
#include <string>

#include "gui/Edit.h"
#include "screens/LayoutDialog.h"
#include "screens/NameBars.h"
#include "settings/Profile.h"

enum class EditorMode { Create, Edit };

// Letters, digits, and _ ' - space + . ( ).
bool IsPlayerNameChar(int character);

enum class NameOutcome {
    Unchanged,   // nothing typed: the name stays
    Applied,     // the profile has the name (and, renamed, its file)
    Taken,       // another player's file has that name: nothing changed
    SaveFailed,  // renamed, but the file under the new name could not be written
};

// What accepting `typed` in the editor does to `profile`. Creating refuses any name whose file
// exists (the name kept on an empty field included); renaming refuses another player's name
// and writes the new file before removing the old.
NameOutcome ApplyPlayerName(Profile& profile, const std::string& typed, EditorMode mode,
                            const std::string& folder = kProfileFolder);

class PlayerEditorDialog : public LayoutDialog,
                           private gui::ButtonListener,
                           private gui::EditListener {
  public:
    explicit PlayerEditorDialog(EditorMode mode);
    ~PlayerEditorDialog() override;
    // Accepted unless cancelled.
    int32_t Run() override;
    bool Accepted() const { return accepted_; }
    // Not accepted, as the close button leaves it.
    void Close() override;
    void Paint(BITMAP* page) override;
    gui::Edit& NameField() { return name_; }

  private:
    void Released(gui::Dialog&, gui::ControlEntry& entry) override;
    bool AcceptChar(gui::Dialog&, gui::ControlEntry&, int key) override;
    void Accept();

    EditorMode mode_;
    // What the field showed at first: a name from a file may be longer than the field takes.
    std::string shown_;
    bool accepted_ = true;
    gui::Edit name_{this, this, kPlayerNameMaxLength};
    std::vector<std::unique_ptr<gui::Button>> buttons_;
};

class NewPlayerInfoDialog : public LayoutDialog, private gui::ButtonListener {
  public:
    NewPlayerInfoDialog();
    ~NewPlayerInfoDialog() override;

  private:
    void Released(gui::Dialog&, gui::ControlEntry&) override { RequestClose(); }

    std::vector<std::unique_ptr<gui::Button>> buttons_;
};
