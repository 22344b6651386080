// Tile sets and characters: the fall-back chain when a file is missing or damaged, the entry
// layout, the hue a tile set keeps through a change of the graphics mode, and scaling.
#include <allegro.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>

#include "GraphicsFixtures.h"
#include "base/ReplaceFile.h"
#include "base/records/DatafileCheck.h"
#include "platform/RegularFile.h"
#include "base/records/DatafileManifest.h"
#include "graphics/PlayerCharacter.h"
#include "graphics/TileSet.h"
#include "support/ScratchFolder.h"
#include "world/TypeTables.h"

using namespace graphics_fixtures;

namespace {
// The passwords the loaders must try first for tile sets and for characters. In the recorded
// attempts each one follows the file name after a bar.
const std::string kTilePassword = "fomwir71.sys";
const std::string kCharacterPassword = "vqx417.bin";
// Which picture numbers the fixture gives a transparent column: none, or every even one.
const auto kNoneMasked = [](int) { return false; };
const auto kEvenMasked = [](int n) { return n % 2 == 0; };

// Returns a maker for FixtureSource to call. entries is passed on unchanged, which lets the damage
// cases cut the entry count.
std::function<DATAFILE*()> TileSetFile(Point size = Point(48, 48), int entries = -1) {
    return
        [size, entries] { return MakePictureDatafile(kTileSetKind, size, kEvenMasked, entries); };
}
std::function<DATAFILE*()> CharacterFile(Point size = Point(48, 48)) {
    return [size] { return MakePictureDatafile(kCharacterKind, size, kNoneMasked); };
}

class PictureSetTest : public ::testing::Test {
  protected:
    FixtureSource source;
    NoteNotices notices;
    // Members are built in declaration order and destroyed in reverse. services therefore comes
    // after, and goes before, the source and notices whose addresses it holds.
    UseLoaderServices services{&source, &notices};
};

// One fallback case. It gives which of the wanted and standard files exist and under what
// password, and the attempts expected in order as path|password, with - for a try without one. It
// also says whether the missing or the fatal notice comes.
struct ChainCase {
    const char* name;
    const char* wantedPassword;    // nullptr: the wanted file is missing
    const char* standardPassword;  // nullptr: the standard file is missing
    std::vector<std::string> attempts;
    bool message;
    bool fatal;
};

class TileSetChain : public PictureSetTest, public ::testing::WithParamInterface<ChainCase> {};

TEST_P(TileSetChain, TriesPasswordThenNoneThenTheStandardSet) {
    const ChainCase& c = GetParam();
    // A file added with an empty password is found only on the try without one, as the two
    // attempts of WithoutPassword show.
    if (c.wantedPassword) source.Add("tileset/Mine.dat", c.wantedPassword, TileSetFile());
    if (c.standardPassword)
        source.Add("tileset/MainTileSet.dat", c.standardPassword, TileSetFile(Point(32, 32)));
    TileSet tiles(TileSetPath("Mine"), 0);
    EXPECT_EQ(source.attempts, c.attempts);
    EXPECT_EQ(notices.missing.size(), c.message ? 1u : 0u);
    if (c.message) {
        EXPECT_EQ(notices.missing[0],
                  "Tile Set Missing|The tile set (file \"tileset/Mine.dat\")\ncould not be "
                  "found.\n\nThe standard tile set will be\nloaded instead.");
    }
    ASSERT_EQ(notices.fatal.size(), c.fatal ? 1u : 0u);
    if (c.fatal) {
        EXPECT_EQ(notices.fatal[0],
                  "Default tile set (MainTileSet) not found.\n\nThe game cannot run without this "
                  "file.");
    }
    EXPECT_EQ(tiles.Loaded(), !c.fatal);
    if (!c.fatal) {
        // The standard file is built at 32 pixels, so the cell size tells which file was loaded.
        EXPECT_EQ(tiles.CellSize(), c.message ? Point(32, 32) : Point(48, 48));
    }
}

const std::string kWanted = "tileset/Mine.dat";
const std::string kStandard = "tileset/MainTileSet.dat";
// In StandardWithPassword the wanted file is tried both ways, and the standard one then loads on
// its first try. In NeitherThere all four tries fail and only the fatal notice is raised, not the
// missing one.
INSTANTIATE_TEST_SUITE_P(
    Fallbacks, TileSetChain,
    ::testing::Values(ChainCase{"WithPassword",
                                "fomwir71.sys",
                                "fomwir71.sys",
                                {kWanted + "|" + kTilePassword},
                                false,
                                false},
                      ChainCase{"WithoutPassword",
                                "",
                                "fomwir71.sys",
                                {kWanted + "|" + kTilePassword, kWanted + "|-"},
                                false,
                                false},
                      ChainCase{"StandardWithPassword",
                                nullptr,
                                "fomwir71.sys",
                                {kWanted + "|" + kTilePassword, kWanted + "|-",
                                 kStandard + "|" + kTilePassword},
                                true,
                                false},
                      ChainCase{"StandardWithoutPassword",
                                nullptr,
                                "",
                                {kWanted + "|" + kTilePassword, kWanted + "|-",
                                 kStandard + "|" + kTilePassword, kStandard + "|-"},
                                true,
                                false},
                      ChainCase{"NeitherThere",
                                nullptr,
                                nullptr,
                                {kWanted + "|" + kTilePassword, kWanted + "|-",
                                 kStandard + "|" + kTilePassword, kStandard + "|-"},
                                false,
                                true}),
    [](const auto& info) { return std::string(info.param.name); });

// A damaged wanted file: its maker, and the reason expected inside the notice's parentheses.
struct DamageCase {
    const char* name;
    std::function<DATAFILE*()> make;
    const char* problem;
};

class DamagedTileSet : public PictureSetTest, public ::testing::WithParamInterface<DamageCase> {};

// Only the reason is checked, as a substring. The standard set must then supply a picture for
// every tile.
TEST_P(DamagedTileSet, IsRefusedWithItsReasonAndTheStandardSetPlays) {
    source.Add("tileset/Mine.dat", "", GetParam().make);
    source.Add("tileset/MainTileSet.dat", "", TileSetFile());
    TileSet tiles(TileSetPath("Mine"), 0);
    ASSERT_EQ(notices.missing.size(), 1u);
    EXPECT_NE(
        notices.missing[0].find(std::string("could not be used (") + GetParam().problem + ")."),
        std::string::npos)
        << notices.missing[0];
    EXPECT_TRUE(tiles.Loaded());
    for (int n = 0; n < kTileCount; ++n) EXPECT_FALSE(tiles.Tile(n).Empty()) << n;
}

// A tile set must hold 150 entries. Entries 58 and 0, the sources of tiles 0 and 57, must be 8-bit
// pictures.
INSTANTIATE_TEST_SUITE_P(
    Refusals, DamagedTileSet,
    ::testing::Values(
        DamageCase{"TooFewEntries", TileSetFile(Point(48, 48), 12), "it holds 12 entries, not 150"},
        DamageCase{"NoEntries", TileSetFile(Point(48, 48), 0), "it holds 0 entries, not 150"},
        DamageCase{"PaletteForPicture", [] { return MakeDatafileWithWrongEntry(kTileSetKind, 58); },
                   "entry 58 is not an 8-bit picture"},
        DamageCase{"PictureForPalette", [] { return MakeDatafileWithWrongEntry(kTileSetKind, 0); },
                   "entry 0 is not an 8-bit picture"}),
    [](const auto& info) { return std::string(info.param.name); });

// With no set left to fall back on, a damaged standard set gives the fatal notice with its reason.
// The set stays unloaded and its tiles empty.
TEST_F(PictureSetTest, ADamagedStandardSetIsFatalWithItsReason) {
    source.Add("tileset/MainTileSet.dat", "", TileSetFile(Point(48, 48), 149));
    TileSet tiles(TileSetPath("MainTileSet"), 0);
    ASSERT_EQ(notices.fatal.size(), 1u);
    EXPECT_EQ(notices.fatal[0],
              "Default tile set (MainTileSet) could not be used (it holds 149 entries, not "
              "150).\n\nThe game cannot run without this file.");
    EXPECT_FALSE(tiles.Loaded());
    EXPECT_TRUE(tiles.Tile(0).Empty());
}

TEST_F(PictureSetTest, TilesTakeThePictureTheCatalogueNamesAndTheSizeOfWallOne) {
    source.Add("tileset/Mine.dat", kTilePassword, [] {
        DATAFILE* d = MakePictureDatafile(kTileSetKind, Point(48, 48), kEvenMasked);
        // Entry 122 (tile 30, "Wall 1") alone decides the cell size.
        destroy_bitmap(static_cast<BITMAP*>(d[122].dat));
        // The replacement is 40 by 36 and filled with colour 1, while every other picture stays 48
        // by 48.
        d[122].dat = create_bitmap_ex(8, 40, 36);
        clear_to_color(static_cast<BITMAP*>(d[122].dat), 1);
        return d;
    });
    TileSet tiles(TileSetPath("Mine"), 0);
    EXPECT_EQ(tiles.CellSize(), Point(40, 36));
    // Tile 0 ("Monster A 1") comes from entry 58, tile 57 ("Blueprints") from entry 0: each
    // picture n of the fixture is drawn in its own colour, so the colour tells the entry.
    for (int tile : {0, 57, 74}) {
        BITMAP* image = const_cast<BITMAP*>(tiles.Tile(tile).Bitmap());
        ASSERT_NE(image, nullptr);
        EXPECT_EQ(Fields(image, 5, 5), FieldsOf(PictureColour(tile))) << tile;
    }
    // Masked tiles turn their transparent column into the mask colour.
    BITMAP* masked = const_cast<BITMAP*>(tiles.Tile(2).Bitmap());
    EXPECT_EQ(getpixel(masked, 0, 3), bitmap_mask_color(masked));
    // Tile 3 is odd, so kEvenMasked left its column opaque.
    BITMAP* plain = const_cast<BITMAP*>(tiles.Tile(3).Bitmap());
    EXPECT_NE(getpixel(plain, 0, 3), bitmap_mask_color(plain));
}

TEST_F(PictureSetTest, RebuiltTilesKeepTheLevelsHue) {
    source.Add("tileset/Mine.dat", kTilePassword, TileSetFile());
    // A hue shift of 120 must move tile 9 off its fixture colour. After the pictures are released
    // the set stays loaded, and Build must redo the same shift, which the set keeps as HueShift.
    TileSet tiles(TileSetPath("Mine"), 120);
    BITMAP* before = const_cast<BITMAP*>(tiles.Tile(9).Bitmap());
    const PaletteColour turned = Fields(before, 5, 5);
    EXPECT_NE(turned, FieldsOf(PictureColour(9)));
    tiles.ReleasePictures();
    EXPECT_TRUE(tiles.Tile(9).Empty());
    EXPECT_TRUE(tiles.Loaded());
    tiles.Build();
    EXPECT_EQ(Fields(const_cast<BITMAP*>(tiles.Tile(9).Bitmap()), 5, 5), turned);
    EXPECT_EQ(tiles.HueShift(), 120);
}

// The fixture picture size, the requested cell size and the size the tiles must come out at.
struct ScaleCase {
    const char* name;
    Point pictures, requested, built;
};

class ScaledTiles : public PictureSetTest, public ::testing::WithParamInterface<ScaleCase> {};

TEST_P(ScaledTiles, StretchEveryTileToTheRequestedSizeAndKeepItThroughARebuild) {
    const ScaleCase& c = GetParam();
    source.Add("tileset/Mine.dat", kTilePassword, TileSetFile(c.pictures));
    ScaledTileSet tiles(TileSetPath("Mine"), c.requested, 0);
    EXPECT_EQ(tiles.CellSize(), c.built);
    tiles.ReleasePictures();
    TileSet& base = tiles;
    base.Build();  // through the virtual slot, as the level view rebuilds it
    EXPECT_EQ(tiles.CellSize(), c.built);
    for (int tile : {0, 30, 74}) EXPECT_EQ(tiles.Tile(tile).Size(), c.built) << tile;
    // Stretching copies palette indices: colours stay exact, the transparent column stays.
    BITMAP* b = const_cast<BITMAP*>(tiles.Tile(4).Bitmap());
    // At a width of 1 the only column is the transparent one, so the picture's own colour is
    // probed only on wider tiles. Tile 4 is even, hence masked at column 0.
    if (c.built.x > 1) {
        EXPECT_EQ(Fields(b, c.built.x - 1, c.built.y - 1), FieldsOf(PictureColour(4)));
    }
    EXPECT_EQ(getpixel(b, 0, 0), bitmap_mask_color(b));
}

// A zero or negative axis is built as 1 pixel, and a positive one is kept as asked: (−5, 3)
// becomes (1, 3).
INSTANTIATE_TEST_SUITE_P(
    Sizes, ScaledTiles,
    ::testing::Values(ScaleCase{"Down", Point(48, 48), Point(16, 16), Point(16, 16)},
                      ScaleCase{"Up", Point(32, 32), Point(48, 48), Point(48, 48)},
                      ScaleCase{"Zero", Point(48, 48), Point(0, 0), Point(1, 1)},
                      ScaleCase{"Negative", Point(48, 48), Point(-5, 3), Point(1, 3)}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PictureSetTest, CharacterPicturesFollowTheirEntriesNotEntryOrder) {
    source.Add("chr.dat", kCharacterPassword, CharacterFile());
    PlayerCharacter character(CharacterPath("chr"));
    EXPECT_TRUE(notices.missing.empty());
    EXPECT_EQ(character.CellSize(), Point(48, 48));
    // Picture 12 is the first frame of walking down (entry 0), picture 0 walking left (entry 8),
    // picture 8 walking up (entry 25).
    const std::vector<std::pair<int, int>> pictureEntry = {{12, 0}, {0, 8}, {8, 25}, {15, 6}};
    // Each fixture picture is coloured by its number, so a matching colour shows that the picture
    // came from the listed entry.
    for (const auto& [picture, entry] : pictureEntry) {
        EXPECT_EQ(kCharacterKind.imageEntry(picture), entry);
        BITMAP* b = const_cast<BITMAP*>(character.Picture(picture).Bitmap());
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(Fields(b, 3, 3), FieldsOf(PictureColour(picture)));
    }
    // Without a transparent entry the pictures are opaque rectangles.
    BITMAP* b = const_cast<BITMAP*>(character.Picture(0).Bitmap());
    EXPECT_NE(getpixel(b, 0, 0), bitmap_mask_color(b));
    // Releasing and rebuilding must bring back the 48-pixel size and the pictures.
    character.ReleasePictures();
    character.Build();
    EXPECT_EQ(character.CellSize(), Point(48, 48));
    EXPECT_FALSE(character.Picture(5).Empty());
}

TEST_F(PictureSetTest, AMissingCharacterFallsBackToChrWithItsMessage) {
    // chr.dat is stored without a password, so its first try fails as well. The fall-back
    // character is then scaled from 40 to the requested 16 pixels.
    source.Add("chr.dat", "", CharacterFile(Point(40, 40)));
    ScaledPlayerCharacter character(CharacterPath("hero"), Point(16, 16));
    EXPECT_EQ(source.attempts,
              (std::vector<std::string>{"hero.dat|" + kCharacterPassword, "hero.dat|-",
                                        "chr.dat|" + kCharacterPassword, "chr.dat|-"}));
    ASSERT_EQ(notices.missing.size(), 1u);
    EXPECT_EQ(notices.missing[0],
              "Character Missing|The character\n(file \"hero.dat\")\nselected by the player "
              "could\nnot be found.\n\nThe character of chr\nwill be used instead.");
    EXPECT_EQ(character.CellSize(), Point(16, 16));
    EXPECT_EQ(character.Picture(3).Size(), Point(16, 16));
}

TEST_F(PictureSetTest, NoCharacterAtAllIsFatal) {
    // chr is itself the fall-back, so with no file present the fatal notice comes and the pictures
    // stay empty.
    PlayerCharacter character(CharacterPath("chr"));
    ASSERT_EQ(notices.fatal.size(), 1u);
    EXPECT_EQ(notices.fatal[0],
              "Default character (chr) not found.\n\nThe game cannot run without this file.");
    EXPECT_TRUE(character.Picture(0).Empty());
}

TEST_F(PictureSetTest, DamagedCharacterIsRefused) {
    // Entry 25, which holds picture 8, is the damaged one, and the notice must carry that reason.
    source.Add("hero.dat", "", [] { return MakeDatafileWithWrongEntry(kCharacterKind, 25); });
    source.Add("chr.dat", "", CharacterFile());
    PlayerCharacter character(CharacterPath("hero"));
    ASSERT_EQ(notices.missing.size(), 1u);
    EXPECT_NE(notices.missing[0].find("not be used (entry 25 is not an 8-bit picture)"),
              std::string::npos);
}

// The shipped files, through the game's own source.
class ShippedFiles : public ::testing::Test {
  protected:
    NoteNotices notices;
    UseLoaderServices services{nullptr, &notices};
};

TEST_F(ShippedFiles, TheStandardTileSetAndCharacterLoadWithoutAMessage) {
    InGameFolder folder;
    TileSet tiles(TileSetPath("MainTileSet"), 0);
    PlayerCharacter character(CharacterPath("chr"));
    // The shipped files must load with no notice of either kind, every tile present at 48 pixels.
    EXPECT_TRUE(notices.missing.empty());
    EXPECT_TRUE(notices.fatal.empty());
    EXPECT_EQ(tiles.CellSize(), Point(48, 48));
    EXPECT_EQ(character.CellSize(), Point(48, 48));
    for (int n = 0; n < kTileCount; ++n) EXPECT_FALSE(tiles.Tile(n).Empty()) << n;
}

TEST_F(ShippedFiles, NamesResolveWhateverTheirCaseAndNeverLeaveTheFolder) {
    testing_support::ScratchFolder scratch;
    std::filesystem::create_directories(scratch.File("TileSet"));
    // The copy's folder and file names differ in case from the name asked for. The second copy
    // sits beside the tileset folder, where the escaping names below would reach it.
    std::filesystem::copy_file(GameFolderPath() + "/tileset/MainTileSet.dat",
                               scratch.File("TileSet/MAINTILESET.DAT"));
    std::filesystem::copy_file(GameFolderPath() + "/tileset/MainTileSet.dat",
                               scratch.File("Outside.dat"));
    InGameFolder folder(scratch.Path());
    TileSet tiles(TileSetPath("maintileset"), 0);
    EXPECT_TRUE(notices.missing.empty());
    EXPECT_TRUE(tiles.Loaded());
    // Each name that climbs out, is empty or holds a backslash is refused. Each costs one missing
    // notice before the standard set loads from the scratch folder.
    for (const char* name : {"../Outside", "..", "a/../../Outside", "a\\b", ""}) {
        notices.missing.clear();
        TileSet escaped(TileSetPath(name), 0);
        EXPECT_EQ(notices.missing.size(), 1u) << name;  // refused, then the standard set
    }
    // Parent steps, absolute paths, empty segments, backslashes and a path ending in a folder all
    // count as leaving.
    for (const char* path : {"tileset/../Outside.dat", "../x.dat", "/etc/x.dat", "a//b.dat",
                             "tileset/a\\b.dat", "tileset/"})
        EXPECT_FALSE(StaysInGameFolder(path)) << path;
    EXPECT_TRUE(StaysInGameFolder("tileset/Mine.dat"));
}

// A player's tile set or character cut short (a level naming it, or the player choosing it) is
// refused by the game's check before the library reads it, and the standard one plays after
// the message of a missing file. A shipped file cut with its manifest line rewritten to match
// is refused the same way: without the standard file, the game cannot run.
TEST_F(ShippedFiles, CutFilesAreRefusedAsMissing) {
    testing_support::ScratchFolder scratch;
    std::filesystem::create_directories(scratch.File("tileset"));
    for (const char* file : {"tileset/MainTileSet.dat", "chr.dat"})
        std::filesystem::copy_file(GameFolderPath() + "/" + file, scratch.File(file));
    std::string tiles;
    std::string figure;
    ASSERT_TRUE(ReadWholeFile(scratch.File("tileset/MainTileSet.dat"), tiles, datafile_format::kMaxFileBytes));
    ASSERT_TRUE(ReadWholeFile(scratch.File("chr.dat"), figure, datafile_format::kMaxFileBytes));
    InGameFolder folder(scratch.Path());
    for (const size_t cut : {size_t(16), size_t(1000), size_t(50000), size_t(100000)}) {
        notices.missing.clear();
        ASSERT_TRUE(WriteWholeFile(scratch.File("tileset/Mine.dat"), tiles.substr(0, cut)));
        ASSERT_TRUE(WriteWholeFile(scratch.File("Mine.dat"),
                                   figure.substr(0, std::min(cut, figure.size() - 1))));
        TileSet tileSet(TileSetPath("Mine"), 0);
        PlayerCharacter character(CharacterPath("Mine"));
        ASSERT_EQ(notices.missing.size(), 2u) << cut;
        EXPECT_EQ(notices.missing[0].rfind("Tile Set Missing|", 0), 0u) << cut;
        // A cut file is reported as not found, not with the could-not-be-used wording of a damaged
        // one.
        EXPECT_NE(notices.missing[0].find("could not be found"), std::string::npos) << cut;
        EXPECT_EQ(notices.missing[1].rfind("Character Missing|", 0), 0u) << cut;
        EXPECT_TRUE(tileSet.Loaded() && character.Loaded()) << cut;
    }
    const std::string cut = figure.substr(0, 1000);
    ASSERT_TRUE(WriteWholeFile(scratch.File("chr.dat"), cut));
    ASSERT_TRUE(WriteWholeFile(scratch.File(kManifestFile), ManifestLine("chr.dat", cut)));
    // chr.dat is the fall-back itself, so refusing it leaves only the fatal notice.
    PlayerCharacter character(CharacterPath("chr"));
    ASSERT_EQ(notices.fatal.size(), 1u);
    EXPECT_NE(notices.fatal[0].find("Default character (chr) not found"), std::string::npos);
}

TEST(TileSetDeath, NoStandardTileSetEndsTheGameWithCode20) {
    testing_support::ScratchFolder scratch;
    // EXPECT_EXIT runs the block in a child process, so the exit with code 20 ends only that
    // process. The message is matched as a regular expression, hence the escaped parentheses. The
    // empty scratch folder holds no standard tile set.
    EXPECT_EXIT(
        {
            InGameFolder folder(scratch.Path());
            TileSet tiles(TileSetPath("Anything"), 0);
        },
        ::testing::ExitedWithCode(20), "Default tile set \\(MainTileSet\\) not found");
}
}  // namespace
