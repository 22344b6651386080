/*
 * Runs a file chooser dialog. Scan lists path_ into entries_, sorts them and shows their row
 * texts. Clicking a row or typing fills result_, and OK sends result_ through Choose. Choose
 * resolves it against path_ and either moves to a folder, which rescans, or accepts a file and
 * closes. After the dialog ends, callers read the chosen name and folder from result_ and path_.
 * Questions about replacing a file or an overlong path go to the caller's SelectorQuestions, or to
 * RealQuestions dialogs when none is given.
 */
#include "screens/FileSelector.h"

#include <allegro.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>

#include "base/records/FileContainer.h"
#include "gui/MessageDialogs.h"
#include "gui/Picture.h"
#include "platform/Paths.h"
#include "system/DialogPatterns.h"

namespace fs = std::filesystem;

namespace {
// Capacity of the name field in simple mode, where only a bare name can be typed.
constexpr int kSimpleNameLength = 64;
// Long enough to type a path past the limit, so that it is refused with a message, not cut.
constexpr int kSmartNameLength = 1024;
// Cell size passed with the mono font to both the list and the name field.
const Point kCell(21, 25);
const int kScrollNormal = gui::Rgb565(20, 40, 31);  // (160,160,255)
const Rect kIconSource(0, 0, 24, 24);
// Shown as the only row when nothing was listed; it has no entry behind it, so OnFileSelected
// ignores a click on it.
constexpr char kNone[] = "<none>";
constexpr char kDirPrefix[] = " (Dir) ";
constexpr char kVolPrefix[] = " (Vol) ";

std::string Lower(std::string s) {
    // The char goes through unsigned char so bytes above 127 never reach tolower as negative
    // values.
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

bool EndsWithNoCase(const std::string& text, const std::string& end) {
    // Case is ignored on both sides, so "GAME.KVLS" ends with ".kvls".
    return text.size() >= end.size() && Lower(text.substr(text.size() - end.size())) == Lower(end);
}

std::string SmartText(const FileEntry& e) {
    if (e.isVolume) return kVolPrefix + e.name;
    if (e.isDirectory) return kDirPrefix + e.name;
    return e.name;
}

// directory_iterator never yields "." or ".."; ListFolder adds those itself in smart mode.
bool Hidden(const std::string& name) {
    return !name.empty() && name[0] == '.';
}

bool ReadOnly(const fs::directory_entry& item) {
    std::error_code error;
    // If the status query fails, the permissions read perms::unknown, whose bits include
    // owner_write, so such a file counts as writable.
    return (item.status(error).permissions() & fs::perms::owner_write) == fs::perms::none;
}

std::string FolderOf(const fs::path& full) {
    std::string folder = full.parent_path().string();
    // The result always ends in '/', e.g. "/games/a.kvls" gives "/games/"; a parent that is
    // already "/" is kept as it is.
    return folder.ends_with('/') ? folder : folder + "/";
}

// The default questions, shown as dialogs in front of the selector.
class RealQuestions : public SelectorQuestions {
  public:
    explicit RealQuestions(LayoutDialog& selector) : selector_(selector) {}
    bool ConfirmReplace() override {
        bool yes = false;
        selector_.RunInFront([&] {
            gui::YesNoDialog question(gui::GraphicsBitmap(GraphicsEntry::FileQuestion),
                                      gui::GraphicsPalette(GraphicsEntry::FileQuestion + 1));
            question.Run();
            // Only an explicit yes allows the replace; any other answer refuses it.
            yes = question.GetAnswer() == gui::YesNoDialog::kYes;
        });
        return yes;
    }
    void PathTooLong(const std::string& path) override {
        selector_.RunInFront([&] {
            gui::MessageDialog("Path too long", "That path is " + std::to_string(path.size()) +
                                                    " characters long;\nthe game takes at most " +
                                                    std::to_string(kMaxSelectorPath) +
                                                    ".\nPlease choose a shorter one.")
                .RunPlain();
        });
    }

  private:
    LayoutDialog& selector_;
};
}  // namespace

// The text must be longer than the extension, so with [".kvls"] "a.kvls" gives "a", but ".kvls"
// alone stays whole and the name is never emptied.
std::string DisplayName(const std::string& text, const std::vector<std::string>& extensions) {
    if (extensions.size() != 1 || !EndsWithNoCase(text, extensions[0]) ||
        text.size() == extensions[0].size())
        return text;
    return text.substr(0, text.size() - extensions[0].size());
}

std::string ListText(const FileEntry& entry, SelectorMode mode,
                     const std::vector<std::string>& extensions) {
    if (mode == SelectorMode::Smart) return DisplayName(SmartText(entry), extensions);
    std::string text = entry.hasValue ? "\"" : "";
    text += DisplayName(entry.name, extensions);
    return text;
}

bool EntryBefore(const FileEntry& a, const FileEntry& b) {
    // Two valued entries are ordered by value; a valued entry goes before an unvalued one.
    if (a.hasValue && b.hasValue) return a.value < b.value;
    if (a.hasValue != b.hasValue) return a.hasValue;
    // The prefixes start with a space, which sorts before letters and digits, and "(D" sorts
    // before "(V". So folders come first, then volumes, then plain files.
    return SmartText(a) < SmartText(b);
}

// Each pass removes one trailing step. For "/a/b/../", the char three from the end is '.', so four
// chars go ("/a/b") and then everything after the last '/' ("/a/"). For "/a/./" only "./" is
// dropped, giving "/a/".
std::string NormalisePath(std::string p) {
    while (p.size() >= 2 && p.ends_with("./")) {
        if (p.size() > 3 && p[p.size() - 3] == '.') {
            p.erase(p.size() - 4);
            const size_t slash = p.rfind('/');
            p.erase(slash == std::string::npos ? 0 : slash + 1);
        } else {
            p.erase(p.size() - 2);
        }
    }
    return p;
}

bool AcceptsTyped(int c, SelectorMode mode, size_t extensionCount) {
    // Only ASCII codes 1 to 127 pass; zero and bytes above 127 are refused.
    if (c <= 0 || c > 127) return false;
    if (std::isalnum(c) || c == '_') return true;
    if (mode == SelectorMode::Smart && (c == '/' || c == ':' || c == '\\')) return true;
    return extensionCount > 1 && c == '.';
}

// realQuestions_ is declared before questions_, so it exists when questions_ falls back to
// realQuestions_.get().
FileSelector::FileSelector(std::string folder, std::vector<std::string> extensions,
                           std::string initialName, std::string title, SelectorMode mode,
                           SaveMode save, SelectorQuestions* questions)
    : LayoutDialog(ScreenId::FileSelector,
                   mode == SelectorMode::Smart ? "fileselsmart" : "fileseldumb"),
      extensions_(std::move(extensions)),
      path_(std::move(folder)),
      title_(std::move(title)),
      result_(std::move(initialName)),
      mode_(mode),
      save_(save),
      realQuestions_(std::make_unique<RealQuestions>(*this)),
      questions_(questions ? questions : realQuestions_.get()),
      name_(this, this, mode == SelectorMode::Smart ? kSmartNameLength : kSimpleNameLength) {
    const bool smart = mode == SelectorMode::Smart;
    buttons_ = PlaceButtons(*this, {kSelectorClose, kSelectorHelp});
    PlaceList(
        files_, kSelectorList,
        smart ? "List of files, directories and volumes" : AreaOf(screen_, kSelectorList).tooltip);
    for (auto& b : PlaceButtons(*this, {kSelectorOk, kSelectorCancel}))
        buttons_.push_back(std::move(b));
    Place(name_, kSelectorName,
          smart ? "Selected filename or path" : AreaOf(screen_, kSelectorName).tooltip);

    FONT* mono = gui::GraphicsFont(GraphicsEntry::FontMono);
    // Without the mono font, the list and the name field keep their default fonts.
    if (mono) files_.Items().SetFont(mono, kCell);
    files_.Items().textColour = -1;
    for (gui::ScrollBar* bar : {&files_.HorizontalBar(), &files_.VerticalBar()})
        bar->SetScrollColours(gui::kWhite, kScrollNormal);
    icon_ = gui::MakeScreenBitmap(gui::GraphicsBitmap(GraphicsEntry::AdventureBadge),
                                  gui::GraphicsPalette(GraphicsEntry::AdventureBadge + 1));
    if (icon_) files_.Items().SetIcon(icon_.get(), kIconSource);
    if (mono) name_.SetFont(mono, kCell);
    name_.textColour = -1;
    name_.caretColour = kScrollNormal;
    name_.muted = true;
    // result_ already holds the initial name, so UpdateOk enables OK when that name is not empty.
    name_.SetText(result_);
    name_.muted = false;
    UpdateOk();
}

FileSelector::~FileSelector() = default;

int32_t FileSelector::Run() {
    // Scan must fill the list from path_ before the dialog loop starts.
    Scan();
    return Dialog::Run();
}

void FileSelector::Paint(BITMAP* page) {
    set_palette_range(GreyPalette, 0, PAL_SIZE - 1, FALSE);
    FONT* large = gui::GraphicsFont(GraphicsEntry::FontLarge);
    textout_centre_ex(page, large ? large : ::font, title_.c_str(), 320, 26, -1, -1);
    if (mode_ != SelectorMode::Smart) return;
    FONT* normal = gui::GraphicsFont(GraphicsEntry::FontNormal);
    textout_centre_ex(page, normal ? normal : ::font, path_.c_str(), 320, 64, gui::kWhite, -1);
}

void FileSelector::Scan() {
    entries_.clear();
    ListFolder();
    // stable_sort keeps the folder's listing order among entries that compare equal, such as two
    // with the same value.
    std::stable_sort(entries_.begin(), entries_.end(), EntryBefore);
    ShowEntries();
}

void FileSelector::ListFolder() {
    const bool smart = mode_ == SelectorMode::Smart;
    std::error_code error;
    // An empty path lists the current folder.
    fs::directory_iterator it(path_.empty() ? "." : path_, error);
    // A folder that can't be listed shows nothing.
    for (; !error && it != fs::directory_iterator(); it.increment(error)) {
        const std::string name = it->path().filename().string();
        if (Hidden(name)) continue;
        // An error here also ends the loop, because the loop condition checks the same error code.
        if (it->is_directory(error)) {
            if (smart) entries_.push_back({.name = name, .isDirectory = true});
            continue;
        }
        const bool wanted = std::any_of(extensions_.begin(), extensions_.end(),
                                        [&](const auto& ext) { return EndsWithNoCase(name, ext); });
        // In save mode, files without owner write permission are left out.
        if (!wanted || (save_ == SaveMode::On && ReadOnly(*it))) continue;
        FileEntry entry{.name = name};
        // Header values are read only in simple mode, and only when the first extension is
        // ".kvls".
        if (!smart && Lower(extensions_[0]) == ".kvls") {
            if (const auto value = ContainerHeaderValue(it->path().string())) {
                entry.hasValue = true;
                entry.value = static_cast<int32_t>(*value);
            }
        }
        entries_.push_back(entry);
    }
    if (!smart) return;
    entries_.push_back({.name = ".", .isDirectory = true});
    entries_.push_back({.name = "..", .isDirectory = true});
    for (const std::string& drive : DriveList())
        entries_.push_back({.name = drive, .isVolume = true});
}

std::vector<std::string> FileSelector::RowTexts() {
    std::vector<std::string> texts;
    for (const gui::ListItem& item : files_.Items().Items()) texts.push_back(item.text);
    return texts;
}

void FileSelector::ShowEntries() {
    std::vector<std::string> texts;
    for (const FileEntry& e : entries_) texts.push_back(ListText(e, mode_, extensions_));
    if (texts.empty()) texts.push_back(kNone);
    // Every rescan, including one after MoveTo, clears the name, so OK starts disabled.
    result_.clear();
    gui::List& list = files_.Items();
    list.muted = true;
    list.SetItems(texts);
    files_.Refresh();
    list.ClearSelection();
    files_.Refresh();
    list.SetScroll(Point(0, 0));
    files_.Refresh();
    list.muted = false;
    UpdateOk();
}

void FileSelector::UpdateOk() {
    EnableControl(kSelectorOk, !result_.empty());
}

bool FileSelector::AcceptChar(int key) const {
    // Only the low byte of the key code is tested.
    return AcceptsTyped(key & 0xFF, mode_, extensions_.size());
}

void FileSelector::OnTextChanged() {
    // Typing replaces result_ with the first line and drops the list selection. A following click
    // on a row whose name equals the typed text is then taken as OK.
    result_ = name_.GetLine(0);
    files_.Items().muted = true;
    files_.Items().ClearSelection();
    files_.Items().muted = false;
    UpdateOk();
}

void FileSelector::OnFileSelected(int32_t row) {
    // Rows past entries_, such as the kNone row, are ignored.
    if (row < 0 || row >= static_cast<int32_t>(entries_.size())) return;
    const std::string name = DisplayName(entries_[row].name, extensions_);
    if (name == result_) {  // chosen twice in a row
        OnButton(kSelectorOk);
        return;
    }
    result_ = name;
    name_.muted = true;
    name_.SetText(name);
    name_.muted = false;
    UpdateOk();
}

void FileSelector::OnButton(int id) {
    switch (id) {
        case kSelectorClose:
        case kSelectorCancel:
            // Cancel and close clear result_, so Result() reports "".
            result_.clear();
            RequestClose();
            break;
        case kSelectorHelp:
            HelpInFront();
            break;
        case kSelectorOk:
            if (!result_.empty()) Choose();
            break;
    }
}

void FileSelector::Choose() {
    path_ = NormalisePath(path_);
    std::string typed = result_;
    // Backslashes become '/'. A name starting with '/' is taken as absolute; any other name is
    // joined to path_.
    std::replace(typed.begin(), typed.end(), '\\', '/');
    const fs::path joined = typed.starts_with('/') ? fs::path(typed) : fs::path(path_) / typed;
    std::error_code error;
    // The error is not checked; lexically_normal folds "." and ".." steps in the text alone.
    std::string full = fs::absolute(joined, error).lexically_normal().string();
    // A trailing slash is dropped, except on the root "/".
    if (full.size() > 1 && full.ends_with('/')) full.pop_back();
    // Both the normalised and the joined text must fit, and the longer one is reported. A joined
    // text with many "../" steps is refused even when it folds to a short path.
    if (full.size() > kMaxSelectorPath || joined.string().size() > kMaxSelectorPath) {
        questions_->PathTooLong(full.size() > joined.string().size() ? full : joined.string());
        return;
    }
    if (fs::is_directory(full, error)) return MoveTo(full);
    if (fs::is_regular_file(full, error)) return Accept(full, Found::Exists);
    const fs::path where(full);
    // When nothing exists under the typed name, each extension is tried with a case-insensitive
    // search in the parent folder, so "castle" with ".kvls" can find "Castle.KVLS".
    for (const std::string& ext : extensions_) {
        const auto found =
            FindFileNoCase(where.parent_path().string(), where.filename().string() + ext);
        if (!found) continue;
        if (fs::is_directory(*found, error)) return MoveTo(*found);
        // Accept gets the typed full path, not *found, so the result keeps the typed spelling.
        return Accept(full, Found::Exists);
    }
    Accept(full, Found::Missing);
}

void FileSelector::MoveTo(const std::string& folder) {
    // A trailing slash is added before normalising so NormalisePath can fold "./" and "../"
    // endings. Scan then clears result_.
    path_ = NormalisePath(folder.ends_with('/') ? folder : folder + "/");
    Scan();
}

void FileSelector::Accept(const std::string& full, Found found) {
    const bool exists = found == Found::Exists;
    // When opening (save off), a name that does not exist clears the field and the dialog stays
    // open.
    if (!exists && save_ == SaveMode::Off) return ClearName();
    const fs::path chosen(full);
    result_ = DisplayName(chosen.filename().string(), extensions_);
    path_ = FolderOf(chosen);
    // result_ and path_ are already updated, so a refused replace leaves the dialog open with them
    // changed.
    if (exists && save_ == SaveMode::On && !questions_->ConfirmReplace()) return;
    RequestClose();
}

void FileSelector::ClearName() {
    result_.clear();
    name_.muted = true;
    name_.SetText("");
    name_.muted = false;
    files_.Items().muted = true;
    files_.Items().ClearSelection();
    files_.Items().muted = false;
    UpdateOk();
}
