#pragma once

// The game's own file chooser: the files of one folder that carry one of a few extensions, a
// name field, OK and Cancel. In its simple mode it lists only the files (by their names without
// the extension, when there is just one); in its smart mode it also lists the folders and the
// root "/" and moves through them. In its save mode it accepts a name that does not exist yet and
// asks before it accepts an existing file.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "gui/Edit.h"
#include "gui/ListScroll.h"
#include "platform/OwnedBitmap.h"
#include "screens/LayoutDialog.h"

enum class SelectorMode { Simple, Smart };
enum class SaveMode { Off, On };

// The longest path the selector accepts; longer ones are refused with a message.
inline constexpr size_t kMaxSelectorPath = 255;

struct FileEntry {
    std::string name;  // as the folder lists it, with its extension; "/" for the root
    bool isDirectory = false;
    bool isVolume = false;
    bool hasValue = false;  // an adventure whose container header carries a value
    int32_t value = 0;
};

// How the selector shows and returns names. With exactly one extension a text ending in it
// (ignoring case) loses it; any other text is kept whole, dots and all ("Mr. T" stays).
std::string DisplayName(const std::string& text, const std::vector<std::string>& extensions);
// The row text of an entry: simple mode the name without its extension (a '"' in front of an
// adventure with a value, where the icon goes); smart mode " (Dir) " or " (Vol) " in front.
std::string ListText(const FileEntry& entry, SelectorMode mode,
                     const std::vector<std::string>& extensions);
// Adventures with values first by value, then everything else by its smart-mode text.
bool EntryBefore(const FileEntry& a, const FileEntry& b);
// A folder path ending in "./" or "../" steps, folded to the folder they name.
std::string NormalisePath(std::string path);
// Letters, digits and '_'; in smart mode also '/', ':' and '\'; with several extensions '.'.
bool AcceptsTyped(int character, SelectorMode mode, size_t extensionCount);

// The questions the selector asks in front of itself; tests answer them.
class SelectorQuestions {
  public:
    virtual ~SelectorQuestions() = default;
    // Whether an existing file may be chosen for saving.
    virtual bool ConfirmReplace() = 0;
    virtual void PathTooLong(const std::string& path) = 0;
};

class FileSelector : public LayoutDialog,
                     private gui::ButtonListener,
                     private gui::ListScrollListener,
                     private gui::EditListener {
  public:
    // `folder` ends in '/' (or is empty for the current folder); extensions carry their dot.
    FileSelector(std::string folder, std::vector<std::string> extensions, std::string initialName,
                 std::string title, SelectorMode mode, SaveMode save,
                 SelectorQuestions* questions = nullptr);
    ~FileSelector() override;

    // Lists the folder, then runs.
    int32_t Run() override;
    void Paint(BITMAP* page) override;
    void Scan();

    // The chosen name ("" when cancelled or nothing was chosen) and its folder.
    const std::string& Result() const { return result_; }
    // No choice, as the close button leaves it.
    void Close() override { OnButton(kSelectorClose); }
    const std::string& Path() const { return path_; }
    const std::vector<FileEntry>& Entries() const { return entries_; }
    std::vector<std::string> RowTexts();
    bool OkEnabled() { return EntryAt(kSelectorOk).enabled; }
    gui::Edit& NameField() { return name_; }
    gui::ListScroll& Files() { return files_; }

    // What the controls report, reachable as the listeners are.
    void OnButton(int id);
    void OnFileSelected(int32_t row);
    void OnTextChanged();
    bool AcceptChar(int key) const;

  private:
    void Released(gui::Dialog&, gui::ControlEntry& entry) override { OnButton(entry.id); }
    void Selected(gui::Dialog&, gui::ControlEntry&, int32_t row) override { OnFileSelected(row); }
    bool AcceptChar(gui::Dialog&, gui::ControlEntry&, int key) override { return AcceptChar(key); }
    void TextChanged(gui::Dialog&, gui::ControlEntry&) override { OnTextChanged(); }

    void ListFolder();
    void ShowEntries();
    void Choose();
    void MoveTo(const std::string& folder);
    // Whether the chosen name is a file already there.
    enum class Found { Missing, Exists };
    void Accept(const std::string& full, Found found);
    void ClearName();
    void UpdateOk();

    std::vector<std::string> extensions_;
    std::string path_;
    std::string title_;
    std::string result_;
    SelectorMode mode_;
    SaveMode save_;
    std::unique_ptr<SelectorQuestions> realQuestions_;
    SelectorQuestions* questions_;
    std::vector<FileEntry> entries_;
    std::vector<std::unique_ptr<gui::Button>> buttons_;
    gui::ListScroll files_{this, this};
    gui::Edit name_;
    OwnedBitmap icon_;
};
