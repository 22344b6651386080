// The file selector on temporary folders: what it lists and how, what typing takes, choosing
// and accepting names, moving through folders, and the questions of its save mode.
#include "screens/FileSelector.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "base/records/FileContainer.h"
#include "settings/Profile.h"
#include "support/GuiFixture.h"

namespace fs = std::filesystem;

namespace {
// Scripted answers to the selector's questions: it counts replace questions and answers each with
// `yes`, and keeps every path reported as too long.
class Answers : public SelectorQuestions {
  public:
    bool ConfirmReplace() override {
        ++asked;
        return yes;
    }
    void PathTooLong(const std::string& path) override { tooLong.push_back(path); }
    bool yes = true;
    int asked = 0;
    std::vector<std::string> tooLong;
};

class FileSelectorTest : public GuiTest {
  protected:
    // Creates the parent folders first ("." when the path has none), then writes a one-byte file,
    // so the selector sees a real file.
    void Touch(const std::string& path) {
        fs::create_directories(fs::path(path).parent_path().empty() ? "."
                                                                    : fs::path(path).parent_path());
        std::ofstream(path) << "x";
    }
    std::unique_ptr<FileSelector> Open(const std::string& folder, std::vector<std::string> ext,
                                       SelectorMode mode = SelectorMode::Simple,
                                       SaveMode save = SaveMode::Off) {
        // The selector lists nothing until Scan, so Open scans before returning.
        auto s = std::make_unique<FileSelector>(folder, std::move(ext), "", "Title", mode, save,
                                                &answers);
        s->Scan();
        return s;
    }
    void Type(FileSelector& s, const std::string& text) {
        s.NameField().SetText(text);
        // Setting the text alone does not react as typing does; OnTextChanged is what updates OK
        // and the result.
        s.OnTextChanged();
    }
    Answers answers;
};

// An adventure file whose container header carries `value`.
void AdventureWithValue(const std::string& path, uint32_t value) {
    // The plain file is written in the current folder and wrapped into a container at `path` whose
    // header carries `value`. The ASSERT returns only from this helper.
    std::ofstream("plain.tmp") << "level";
    ASSERT_TRUE(SaveContainerFileAs("plain.tmp", path, 2, value));
}
}  // namespace

// Only a single listed extension is dropped, matched in any case. With two extensions or none, the
// name stays whole, and ".kvprf" alone stays, because dropping it would leave nothing.
TEST(FileSelectorRules, DisplayNameDropsOnlyTheOneExtension) {
    const std::vector<std::string> one = {".kvprf"};
    const std::tuple<std::string, std::vector<std::string>, std::string> cases[] = {
        {"Anna.kvprf", one, "Anna"},
        {"Anna.KVPRF", one, "Anna"},
        {"Mr. T.kvprf", one, "Mr. T"},
        {"Mr. T", one, "Mr. T"},  // a typed name keeps its dot
        {"Anna", one, "Anna"},
        {"..", one, ".."},
        {".kvprf", one, ".kvprf"},
        {"Anna.kvprf", {".kvprf", ".bak"}, "Anna.kvprf"},
        {"Anna.kvprf", {}, "Anna.kvprf"},
    };
    for (const auto& [text, ext, want] : cases) EXPECT_EQ(DisplayName(text, ext), want) << text;
}

TEST(FileSelectorRules, TypingTakesWhatTheModeAllows) {
    struct Case {
        char c;
        bool simpleOne, smartOne, simpleTwo;
    };
    const Case cases[] = {
        {'a', true, true, true},    {'Z', true, true, true},    {'7', true, true, true},
        {'_', true, true, true},    {'.', false, false, true},  {'/', false, true, false},
        {'\\', false, true, false}, {':', false, true, false},  {' ', false, false, false},
        {'*', false, false, false}, {'"', false, false, false},
    };
    // A dot is taken only when the last argument is 2. "/", "\\" and ":" are taken only in Smart
    // mode. Space, "*" and '"' are never taken.
    for (const Case& c : cases) {
        EXPECT_EQ(AcceptsTyped(c.c, SelectorMode::Simple, 1), c.simpleOne) << c.c;
        EXPECT_EQ(AcceptsTyped(c.c, SelectorMode::Smart, 1), c.smartOne) << c.c;
        EXPECT_EQ(AcceptsTyped(c.c, SelectorMode::Simple, 2), c.simpleTwo) << c.c;
    }
}

TEST(FileSelectorRules, PathsFoldTheirDotSteps) {
    // ".." removes the step before it and "." is dropped: "/a/b/c/.././" goes c, up to b, stays,
    // giving "/a/b/". A relative path without dot steps is unchanged.
    EXPECT_EQ(NormalisePath("/a/b/../"), "/a/");
    EXPECT_EQ(NormalisePath("/a/b/./"), "/a/b/");
    EXPECT_EQ(NormalisePath("/a/b/c/.././"), "/a/b/");
    EXPECT_EQ(NormalisePath("profiles/"), "profiles/");
}

TEST_F(FileSelectorTest, SimpleModeListsTheFilesOfItsExtensionSortedWithoutIt) {
    for (const char* f : {"profiles/Bert.kvprf", "profiles/anna.KVPRF", "profiles/Mr. T.kvprf",
                          "profiles/notes.txt", "profiles/.hidden.kvprf", "profiles/sub/x.kvprf"})
        Touch(f);
    auto s = Open("profiles/", {".kvprf"});
    // The extension matches in any case. Hidden files and files in subfolders are left out, and
    // the sort puts capitals before lower case, so "anna" comes last.
    EXPECT_EQ(s->RowTexts(), (std::vector<std::string>{"Bert", "Mr. T", "anna"}));
    EXPECT_FALSE(s->OkEnabled());
    EXPECT_EQ(s->Files().Items().Selected(), -1);
}

TEST_F(FileSelectorTest, AnEmptyFolderShowsNoneAndOnlyATypedNameEnablesOk) {
    fs::create_directory("empty");
    auto s = Open("empty/", {".kvprf"});
    EXPECT_EQ(s->RowTexts(), std::vector<std::string>{"<none>"});
    s->OnFileSelected(0);  // the "<none>" row chooses nothing
    EXPECT_EQ(s->Result(), "");
    EXPECT_FALSE(s->OkEnabled());
    Type(*s, "Anna");
    EXPECT_TRUE(s->OkEnabled());
    // In this mode, OK on a name with no file clears the field and keeps the selector open.
    s->OnButton(kSelectorOk);  // nothing of that name: the name goes, the selector stays
    EXPECT_FALSE(s->CloseRequested());
    EXPECT_EQ(s->Result(), "");
    EXPECT_EQ(s->NameField().GetLine(0), "");
    EXPECT_FALSE(s->OkEnabled());
}

TEST_F(FileSelectorTest, ChoosingARowTwiceAcceptsItAndCancelGivesNothing) {
    Touch("profiles/Anna.kvprf");
    Touch("profiles/Bert.kvprf");
    auto s = Open("profiles/", {".kvprf"});
    // A first choice of a row only fills the name; choosing the same row again accepts it.
    s->OnFileSelected(1);
    EXPECT_EQ(s->Result(), "Bert");
    EXPECT_EQ(s->NameField().GetLine(0), "Bert");
    s->OnFileSelected(0);  // another row only changes the name
    EXPECT_EQ(s->Result(), "Anna");
    EXPECT_FALSE(s->CloseRequested());
    s->OnFileSelected(0);
    EXPECT_TRUE(s->CloseRequested());
    EXPECT_EQ(s->Result(), "Anna");
    // The path comes back absolute, with a trailing slash.
    EXPECT_EQ(s->Path(), fs::absolute("profiles").string() + "/");

    // Cancel and Close both close with an empty result, even after a row was chosen.
    for (int id : {kSelectorCancel, kSelectorClose}) {
        auto again = Open("profiles/", {".kvprf"});
        again->OnFileSelected(0);
        again->OnButton(id);
        EXPECT_TRUE(again->CloseRequested());
        EXPECT_EQ(again->Result(), "");
    }
}

TEST_F(FileSelectorTest, ANameWithADotIsReturnedWholeAndLoads) {
    fs::create_directory("profiles");
    Profile saved;
    saved.name = "Mr. T";
    // The profile is written by the real save, so the listed name comes from an actual profile
    // file whose name holds a dot.
    ASSERT_TRUE(SaveProfile(saved));
    auto s = Open("profiles/", {".kvprf"});
    EXPECT_EQ(s->RowTexts(), std::vector<std::string>{"Mr. T"});
    s->OnFileSelected(0);
    s->OnButton(kSelectorOk);
    EXPECT_TRUE(s->CloseRequested());
    EXPECT_EQ(s->Result(), "Mr. T");
    Profile loaded;
    EXPECT_TRUE(LoadProfile(loaded, s->Result()));
}

TEST_F(FileSelectorTest, ATypedNameFindsItsFileWhateverTheCase) {
    Touch("profiles/Anna.kvprf");
    auto s = Open("profiles/", {".kvprf"});
    Type(*s, "anna");
    s->OnButton(kSelectorOk);
    EXPECT_TRUE(s->CloseRequested());
    // The file is found despite the case difference, but the result keeps the case as typed.
    EXPECT_EQ(s->Result(), "anna");
}

TEST_F(FileSelectorTest, AdventuresWithValuesComeFirstInValueOrderWithTheirIcon) {
    fs::create_directory("levelset");
    AdventureWithValue("levelset/Late.kvls", 9);
    AdventureWithValue("levelset/Early.kvls", 2);
    Touch("levelset/Plain.kvls");
    Touch("levelset/Another.kvls");
    auto s = Open("levelset/", {".kvls"});
    // Files whose headers carry values come first, ordered by value (2 before 9) and marked by a
    // leading quote; the plain files follow alphabetically.
    EXPECT_EQ(s->RowTexts(), (std::vector<std::string>{"\"Early", "\"Late", "Another", "Plain"}));
    EXPECT_EQ(s->Entries()[1].value, 9);
}

TEST_F(FileSelectorTest, SmartModeListsFoldersAndTheRootAndMovesThroughThem) {
    Touch("top/inner/deep.kvls");
    Touch("top/here.kvls");
    auto s = Open(fs::absolute("top").string() + "/", {".kvls"}, SelectorMode::Smart);
    // In Smart mode the rows are ".", "..", the subfolders, the root volume, and then the files.
    EXPECT_EQ(s->RowTexts(), (std::vector<std::string>{" (Dir) .", " (Dir) ..", " (Dir) inner",
                                                       " (Vol) /", "here"}));
    s->OnFileSelected(2);
    s->OnFileSelected(2);  // into "inner"
    EXPECT_EQ(s->Path(), fs::absolute("top/inner").string() + "/");
    EXPECT_EQ(s->RowTexts().back(), "deep");
    EXPECT_FALSE(s->CloseRequested());
    s->OnFileSelected(1);
    s->OnButton(kSelectorOk);  // ".." and OK: back up
    EXPECT_EQ(s->Path(), fs::absolute("top").string() + "/");
    // Typing a folder name and pressing OK enters that folder without returning a result, and OK
    // is disabled afterwards.
    Type(*s, "inner");
    s->OnButton(kSelectorOk);
    EXPECT_EQ(s->Path(), fs::absolute("top/inner").string() + "/");
    EXPECT_EQ(s->NameField().GetLine(0), "inner");  // the field keeps what was typed
    EXPECT_EQ(s->Result(), "");
    EXPECT_FALSE(s->OkEnabled());
    s->OnFileSelected(2);
    // Inside "inner" there is no subfolder, so row 2 is now the root volume.
    s->OnFileSelected(2);  // the root
    EXPECT_EQ(s->Path(), "/");
}

TEST_F(FileSelectorTest, AnOverlongPathIsRefusedWithAMessageNotCut) {
    fs::create_directory("top");
    auto s = Open(fs::absolute("top").string() + "/", {".kvls"}, SelectorMode::Smart, SaveMode::On);
    const std::string name(300, 'n');
    Type(*s, name);
    EXPECT_EQ(s->NameField().GetLine(0), name);
    s->OnButton(kSelectorOk);
    EXPECT_FALSE(s->CloseRequested());
    ASSERT_EQ(answers.tooLong.size(), 1u);
    // The full path is reported once, not shortened, and the field keeps all 300 characters.
    EXPECT_GT(answers.tooLong[0].size(), kMaxSelectorPath);
    EXPECT_EQ(s->Result(), name);  // kept for the player to shorten
}

TEST_F(FileSelectorTest, SaveModeTakesNewNamesAndAsksBeforeAnExistingFile) {
    Touch("saves/Old.kvls");
    Touch("saves/Locked.kvls");
    fs::permissions("saves/Locked.kvls",
                    fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
    auto s = Open("saves/", {".kvls"}, SelectorMode::Simple, SaveMode::On);
    // A file without write permission cannot be saved over, so it is not listed.
    EXPECT_EQ(s->RowTexts(), std::vector<std::string>{"Old"});  // read-only files aren't offered
    Type(*s, "Fresh");
    s->OnButton(kSelectorOk);
    EXPECT_TRUE(s->CloseRequested());
    EXPECT_EQ(answers.asked, 0);
    EXPECT_EQ(s->Result(), "Fresh");

    // An existing name asks once per try, and the selector closes only on yes; the result stays
    // "Old" either way.
    for (bool yes : {false, true}) {
        answers.yes = yes;
        auto again = Open("saves/", {".kvls"}, SelectorMode::Simple, SaveMode::On);
        Type(*again, "Old");
        again->OnButton(kSelectorOk);
        EXPECT_EQ(again->CloseRequested(), yes);
        EXPECT_EQ(again->Result(), "Old");
    }
    EXPECT_EQ(answers.asked, 2);
}
