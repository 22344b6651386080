// The level view: its geometry, and what it draws in play, on the in-game map and outside play,
// probed pixel by pixel on a memory bitmap with a fixture tile set whose every tile has a colour
// of its own.
#include <allegro.h>
#include <gtest/gtest.h>

#include "GraphicsFixtures.h"
#include "graphics/GamePanelLayout.h"
#include "graphics/GameScreen.h"
#include "graphics/LevelGraphics.h"
#include "graphics/StatusPanel.h"
#include "settings/Profile.h"
#include "system/DisplayModes.h"
#include "world/LevelMap.h"
#include "world/LiveMonsters.h"
#include "world/LiveObjects.h"
#include "world/Player.h"
#include "world/TypeTables.h"

using namespace graphics_fixtures;

namespace {
// One viewport case. The inputs are the view's screen rectangle, its centre in map pixels and the
// cell size. The outputs are the map-pixel rectangle shown and the range of cells it touches.
struct ViewportCase {
    const char* name;
    Rect viewRect;
    Point centre, cellSize;
    Rect viewport, cells;
};

class Viewport : public ::testing::TestWithParam<ViewportCase> {};

// For WholeScreen, the 640-pixel width puts the centre 319 pixels from the left. The viewport runs
// from 24 − 319 = −295 to 24 + 320 = 344, and the cells from floor(−295 / 48) = −7 to floor(344 /
// 48) + 1 = 8. The last cell is always one past the cell of the last pixel: in LastPixelOfAColumn,
// pixel 95 lies in cell 1 yet the range ends at 2.
TEST_P(Viewport, FollowsTheCentreAndRoundsTheCellsOutwards) {
    const ViewportCase& c = GetParam();
    NoteNotices notices;
    FixtureSource source;
    // No picture of this tile set is masked; only geometry is read.
    source.Add("tileset/Mine.dat", "", [] {
        return MakePictureDatafile(kTileSetKind, Point(48, 48), [](int) { return false; });
    });
    UseLoaderServices services(&source, &notices);
    LevelGraphics view;
    view.LoadScaledTileSet("Mine", c.cellSize, 0);
    view.viewRect = c.viewRect;
    view.viewCentre = c.centre;
    view.UpdateViewport();
    EXPECT_EQ(view.ViewportRect(), c.viewport);
    EXPECT_EQ(view.VisibleCells(), c.cells);
}

// In EmptyRect the right and bottom come before the left and top, and both results must then be
// all-zero rectangles.
INSTANTIATE_TEST_SUITE_P(
    Edges, Viewport,
    ::testing::Values(ViewportCase{"WholeScreen", Rect(0, 0, 639, 479), Point(24, 24),
                                   Point(48, 48), Rect(-295, -215, 344, 264), Rect(-7, -5, 8, 6)},
                      ViewportCase{"PlayArea", Rect(32, 32, 415, 415), Point(24, 24), Point(48, 48),
                                   Rect(-167, -167, 216, 216), Rect(-4, -4, 5, 5)},
                      ViewportCase{"LastPixelOfAColumn", Rect(0, 0, 95, 95), Point(47, 47),
                                   Point(48, 48), Rect(0, 0, 95, 95), Rect(0, 0, 2, 2)},
                      ViewportCase{"MapCells", Rect(0, 0, 639, 479), Point(100, 50), Point(16, 16),
                                   Rect(-219, -189, 420, 290), Rect(-14, -12, 27, 19)},
                      ViewportCase{"EmptyRect", Rect(10, 10, 5, 5), Point(100, 100), Point(48, 48),
                                   Rect(0, 0, 0, 0), Rect(0, 0, 0, 0)}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CellOfPixel, CountsNegativePixelsOneCellFurtherOut) {
    // Each pair is a pixel and its expected cell on both axes. Pixels −1 to −47 fall in cell −1,
    // but −48 already lies in cell −2, one further out than floor(−48 / 48) = −1.
    const std::vector<std::pair<int, int>> pixelCell = {{0, 0},    {47, 0},   {48, 1},  {-1, -1},
                                                        {-47, -1}, {-48, -2}, {-49, -2}};
    for (const auto& [pixel, cell] : pixelCell)
        EXPECT_EQ(CellOfPixel(Point(pixel, pixel), Point(48, 48)), Point(cell, cell)) << pixel;
}

TEST(PartInPixels, CutsAndClipsToTheCell) {
    // The expectations fit a part given in hundredths of the cell, rounded down: 50 × 48 / 100 =
    // 24, 49 × 48 / 100 = 23.52 and 99 × 48 / 100 = 47.52. A bottom of −6 must yield a rectangle
    // whose bottom lies above its top.
    EXPECT_EQ(PartInPixels(kWholePicture, Point(48, 48)), Rect(0, 0, 47, 47));
    EXPECT_EQ(PartInPixels(Rect(50, 0, 99, 49), Point(48, 48)), Rect(24, 0, 47, 23));
    const Rect none = PartInPixels(Rect(0, 0, 99, -6), Point(48, 48));
    EXPECT_LT(none.Bottom(), none.Top());
}

class LevelViewTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Every tile-set picture but number 1 is masked, and no character picture is. The map is 4
        // columns by 3 rows, so columns −1 and 4 lie off it.
        InitTypeTables();
        source.Add("tileset/Mine.dat", "", [] {
            return MakePictureDatafile(kTileSetKind, Point(48, 48), [](int n) { return n != 1; });
        });
        source.Add("chr.dat", "", [] {
            return MakePictureDatafile(kCharacterKind, Point(48, 48), [](int) { return false; });
        });
        ResetLevelGraphics();
        TheLevelGraphics.LoadScaledTileSet("Mine", Point(48, 48), 0);
        TheLevelGraphics.LoadCharacter("chr");
        LiveMap.Resize(4, 3);
        LiveObjects.clear();
        LiveMonsters.clear();
        ThePlayer = Player();
        gDisplayModes.inGame = true;
        gDisplayModes.drawingMapView = false;
        // The page starts in kBackground, so a pixel nothing drew on keeps that colour. Tests
        // compare such pixels with an untouched one such as (0, 0).
        page = create_bitmap(640, 480);
        clear_to_color(page, kBackground());
        view().viewRect = Rect(32, 32, 415, 415);
        view().viewCentre = Point(24, 24);  // cell (0, 0) at screen (199, 199)
        view().UpdateViewport();
    }
    // The level graphics, live lists, map and display modes are globals shared by every test, so
    // each setting from SetUp is undone here.
    void TearDown() override {
        destroy_bitmap(page);
        ResetLevelGraphics();
        LiveObjects.clear();
        LiveMonsters.clear();
        LiveMap.Resize(0, 0);
        gDisplayModes.inGame = false;
        gDisplayModes.drawingMapView = false;
    }
    static LevelGraphics& view() { return TheLevelGraphics; }
    static int kBackground() { return makecol(10, 200, 30); }
    // The screen's top-left pixel of a cell.
    static Point Screen(int column, int row) { return Point(199 + 48 * column, 199 + 48 * row); }
    // The colour fields of the page pixel at p, moved by (dx, dy), usually a point inside a cell
    // found with Screen.
    PaletteColour At(const Point& p, int dx = 0, int dy = 0) const {
        return Fields(page, p.x + dx, p.y + dy);
    }
    static PaletteColour TileColour(int tile) { return FieldsOf(PictureColour(tile)); }
    static PaletteColour Black() { return PaletteColour{0, 0, 0}; }
    // The first animation frame of a floor type, the tile drawn for that floor.
    static int FloorTile(int floor) { return FloorTypes[size_t(floor)].frames[0]; }
    // The returned reference stays valid only until the next push_back into LiveObjects.
    Object& AddObject(int type, Point cell) {
        Object o;
        o.type = type;
        o.cell = cell;
        o.animationOffset = 0;
        LiveObjects.push_back(o);
        return LiveObjects.back();
    }

    FixtureSource source;
    NoteNotices notices;
    UseLoaderServices services{&source, &notices};
    BITMAP* page = nullptr;
};

TEST_F(LevelViewTest, CellsOnTheMapShowTheirFloorAndCellsOffItAreBlack) {
    view().DrawLevelView(page);
    // Cell (2, 1) lies on the 4-by-3 map, while columns −1 and 4 are off it on either side.
    EXPECT_EQ(At(Screen(2, 1), 10, 10), TileColour(FloorTile(MapCell::kDefaultFloor)));
    EXPECT_EQ(At(Screen(-1, 0), 10, 10), Black());
    EXPECT_EQ(At(Screen(4, 0), 10, 10), Black());
    // Clipped to the play area: the panel around it stays.
    EXPECT_EQ(Fields(page, 31, 100), Fields(page, 0, 0));
    // (416, 416) is one pixel past the play area's bottom-right corner. (32, 32) is its first
    // pixel, which shows an off-map cell.
    EXPECT_EQ(Fields(page, 416, 416), Fields(page, 0, 0));
    EXPECT_EQ(Fields(page, 32, 32), Black());
}

TEST_F(LevelViewTest, MapAndScreenPixelsConvertBothWays) {
    const ViewPoint s = view().MapToScreen(Point(0, 0));
    EXPECT_EQ(s.point, Point(199, 199));
    EXPECT_TRUE(s.inside);
    // Map x −200 would be screen x −1, left of the page.
    EXPECT_FALSE(view().MapToScreen(Point(-200, 0)).inside);
    EXPECT_EQ(view().ScreenToMap(Point(199, 199)).point, Point(0, 0));
    EXPECT_TRUE(view().ScreenToMap(Point(199, 199)).inside);
    // Screen (198, 199) maps to x −1, left of the map.
    EXPECT_FALSE(view().ScreenToMap(Point(198, 199)).inside);
    EXPECT_EQ(view().ScreenToMapClamped(Point(0, 0)), Point(0, 0));
    // The clamped form pulls (0, 0) to the map's first pixel and (639, 479) to its last, (4 × 48 −
    // 1, 3 × 48 − 1) = (191, 143).
    EXPECT_EQ(view().ScreenToMapClamped(Point(639, 479)), Point(4 * 48 - 1, 3 * 48 - 1));
}

TEST_F(LevelViewTest, ThePlayerStandsInTheMiddleAndObjectsShowWhereTheyLie) {
    AddObject(kObjectFirstSulphurDrum, Point(1, 0));
    view().DrawLevelView(page);
    // The object is drawn with the first frame of its type's animation.
    const int drumTile = ObjectTypes[kObjectFirstSulphurDrum].frames[0];
    EXPECT_EQ(At(Screen(1, 0), 20, 20), TileColour(drumTile));
    // The player's picture (facing up: picture 8) at the centre of the play area.
    EXPECT_EQ(Fields(page, 223 - 24 + 5, 223 - 24 + 5), FieldsOf(PictureColour(8)));
}

TEST_F(LevelViewTest, TheMapViewHidesWhatIsNotExploredButNotThePlayer) {
    view().LoadScaledTileSet("Mine", Point(16, 16), 0);
    view().LoadScaledCharacter("chr", Point(16, 16));
    view().viewRect = Rect(0, 0, 639, 479);
    view().viewCentre = Point(0, 0);
    view().UpdateViewport();  // cell (c, r) at (320 + 16c, 240 + 16r)
    gDisplayModes.drawingMapView = true;
    LiveMap.At(0, 0).explored = 1;
    AddObject(kObjectFirstSulphurDrum, Point(0, 0));
    AddObject(kObjectFirstSulphurDrum, Point(2, 1));
    Monster m;
    m.type = 1;
    m.animationOffset = 0;
    m.pixelPosition = Point(96, 96);  // cell (2, 2): not explored
    LiveMonsters.push_back(m);
    ThePlayer.position = Point(3 * 48, 2 * 48);  // on an unexplored cell
    view().DrawLevelView(page);
    const int drumTile = ObjectTypes[kObjectFirstSulphurDrum].frames[0];
    // Only cell (0, 0) is explored, so only the drum there shows. Each cell is probed at its
    // middle, 8 pixels in.
    EXPECT_EQ(Fields(page, 320 + 8, 240 + 8), TileColour(drumTile));
    EXPECT_EQ(Fields(page, 320 + 32 + 8, 240 + 16 + 8), Black());  // the hidden drum
    EXPECT_EQ(Fields(page, 320 + 32 + 8, 240 + 32 + 8), Black());  // the hidden monster
    // The player at (144, 96) is cell (3, 2), drawn at (320 + 48, 240 + 32), and shows with
    // picture 8 though that cell is unexplored.
    EXPECT_EQ(Fields(page, 320 + 48 + 8, 240 + 32 + 8), FieldsOf(PictureColour(8)));
    // Drawing the map view explores nothing, even with automapping on.
    EXPECT_EQ(LiveMap.At(1, 1).explored, 0);
}

TEST_F(LevelViewTest, ThePlayViewMarksCellsExploredWhileThePlayerAutomaps) {
    view().DrawLevelView(page);
    // Without automapping, a play-view draw explores nothing.
    EXPECT_EQ(LiveMap.At(1, 1).explored, 0);
    ThePlayer.automapping = 1;
    view().DrawLevelView(page);
    // With automapping on, the cells in view are marked, including the far corner (3, 2), since
    // the visible cells run from −4 to 5.
    EXPECT_EQ(LiveMap.At(3, 2).explored, 1);
}

TEST_F(LevelViewTest, InvisibleObjectsHideInPlayAndAreOutlinedOutsideIt) {
    Object& hidden = AddObject(kObjectFirstSulphurDrum, Point(1, 1));
    hidden.visible = 0;
    view().DrawLevelView(page);
    EXPECT_EQ(At(Screen(1, 1), 20, 20), TileColour(FloorTile(MapCell::kDefaultFloor)));
    // Half-way through a wipe from the left it shows its right half, where it lies.
    LiveObjects[0].wipePercent = 50;
    LiveObjects[0].wipeDirection = 1;
    view().DrawLevelView(page);
    const int drumTile = ObjectTypes[kObjectFirstSulphurDrum].frames[0];
    EXPECT_EQ(At(Screen(1, 1), 10, 20), TileColour(FloorTile(MapCell::kDefaultFloor)));
    EXPECT_EQ(At(Screen(1, 1), 40, 20), TileColour(drumTile));
    // Outside play the invisible object is drawn after all, and a wipe of 100 draws it whole.
    gDisplayModes.inGame = false;
    LiveObjects[0].wipePercent = 100;
    view().DrawLevelView(page);
    EXPECT_EQ(At(Screen(1, 1), 20, 20), TileColour(drumTile));
    EXPECT_EQ(At(Screen(1, 1), 48, 20), (PaletteColour{0, 0, 31}));  // one pixel wider
}

TEST_F(LevelViewTest, ScriptMarkersShowOnlyOutsidePlayAndOnlyForScriptsThatDoSomething) {
    // The Enter script of (1, 1) does something. That of (2, 1) holds only blank lines, so that
    // cell must get no marker.
    ASSERT_EQ(LiveMap.At(1, 1).enterScript.ParseText("Stop", 0).status, 0);
    ASSERT_EQ(LiveMap.At(2, 1).enterScript.ParseText("\n\n", 0).status, 0);
    // The Enter triangle's tip: (X + 3u, Y + 3v) with u = v = 4.
    view().DrawLevelView(page);
    const PaletteColour floor = TileColour(FloorTile(MapCell::kDefaultFloor));
    // In play the marker's tip pixel still shows the floor.
    EXPECT_EQ(At(Screen(1, 1), 12, 12), floor);
    gDisplayModes.inGame = false;
    view().DrawLevelView(page);
    EXPECT_NE(At(Screen(1, 1), 12, 12), floor);
    EXPECT_EQ(At(Screen(2, 1), 12, 12), floor);
}

TEST_F(LevelViewTest, ADyingMonsterSinksToItsTopRow) {
    Monster m;
    m.type = 1;
    m.animationOffset = 0;
    // Pixel (48, 0) is cell (1, 0). After 15 dying ticks only the picture's top row is left, on
    // the cell's bottom row 47, with the floor just above it.
    m.pixelPosition = Point(48, 0);
    m.dyingTicks = 15;
    LiveMonsters.push_back(m);
    view().DrawLevelView(page);
    const int tile = MonsterTypes[1].frames[0];
    EXPECT_EQ(At(Screen(1, 0), 20, 47), TileColour(tile));
    EXPECT_EQ(At(Screen(1, 0), 20, 46), TileColour(FloorTile(MapCell::kDefaultFloor)));
}

TEST_F(LevelViewTest, TheDyingPlayerSinksAndIsGoneAfter118Ticks) {
    ThePlayer.dying = 1;
    ThePlayer.deathTicks = 60;  // k = 24: rows 0-22 of the picture drawn 24 lower
    const Point at(100, 100);
    view().DrawPlayerImage(page, 8, at, kWholePicture);
    // The picture sits at (100, 100). With 24 rows of sinking, row 123 keeps the background, rows
    // 124 to 146 show the picture, and row 147 is background again.
    EXPECT_EQ(Fields(page, 110, 100 + 23), Fields(page, 0, 0));
    EXPECT_EQ(Fields(page, 110, 100 + 24), FieldsOf(PictureColour(8)));
    EXPECT_EQ(Fields(page, 110, 100 + 46), FieldsOf(PictureColour(8)));
    EXPECT_EQ(Fields(page, 110, 100 + 47), Fields(page, 0, 0));
    clear_to_color(page, kBackground());
    // At 118 ticks the picture has sunk out entirely, so every probed row from 95 to 159 keeps the
    // background.
    ThePlayer.deathTicks = 118;
    view().DrawPlayerImage(page, 8, at, kWholePicture);
    for (int y = 95; y < 160; ++y) EXPECT_EQ(Fields(page, 110, y), Fields(page, 0, 0)) << y;
}

TEST_F(LevelViewTest, DrawingWithoutATileSetOrCharacterDrawsNothing) {
    view().FreeTileSet();
    view().FreeCharacter();
    AddObject(kObjectFirstSulphurDrum, Point(0, 0));
    view().DrawLevelView(page);
    view().DrawObjectTile(page, 3, Point(0, 0), nullptr, Backdrop::Black, kWholePicture, 0);
    view().DrawMonsterTile(page, 1, Point(0, 0), view().Tiles(), Backdrop::Black, kWholePicture, 0);
    view().DrawSurfaceTile(page, 1, Point(0, 0), nullptr, 0);
    view().DrawFloorTile(page, 1, Point(0, 0), nullptr, 0);
    view().DrawPlayerImage(page, 0, Point(0, 0), kWholePicture);
    // With neither tile set nor character loaded, each call, direct or through DrawLevelView, must
    // leave the page alone. Pixel (5, 5) lies inside the spot the direct calls aim at.
    EXPECT_EQ(Fields(page, 5, 5), Fields(page, 639, 479));
}

TEST_F(LevelViewTest, AWholeFrameWithoutTileSetOrArtDrawsWithoutThem) {
    view().FreeTileSet();
    view().FreeCharacter();
    AddObject(8, Point(0, 0));
    ThePlayer.pockets.Take(0);
    ThePlayer.dying = ThePlayer.fireDeath = 1;
    ThePlayer.deathTicks = 20;
    // The frame is drawn with a filled pocket and a fire death under way, but with no tile set,
    // character or art. The pocket area must stay as plain as the panel's top-right corner.
    DrawGameFrame(page, GameScreenArt{});
    EXPECT_EQ(Fields(page, 470, 380), Fields(page, 639, 0));  // no pocket picture
}

// The panel's text steps at or below `top`, as "text@x,y".
std::vector<std::string> TextsFrom(const std::vector<PanelStep>& steps, int top) {
    std::vector<std::string> texts;
    for (const PanelStep& s : steps) {
        if (s.kind != PanelStep::Kind::Text || s.at.y < top) continue;
        texts.push_back(s.text + "@" + std::to_string(s.at.x) + "," + std::to_string(s.at.y));
        // Every text line collected must fit the pocket-name column. text_length takes a non-const
        // FONT pointer, hence the cast.
        EXPECT_LE(text_length(const_cast<FONT*>(s.font), s.text.c_str()),
                  GamePanelLayout::PocketNameWidth)
            << s.text;
    }
    return texts;
}

TEST_F(LevelViewTest, APocketNameTooWideForItsColumnTakesTwoLines) {
    // The library's font is 8 pixels a character: "Control Robot" is 104 wide, "Spanner" 56.
    AddObject(FindObjectType("Control Robot"), Point(0, 0));
    AddObject(FindObjectType("Spanner"), Point(1, 0));
    ThePlayer.pockets.Take(0);
    ThePlayer.pockets.Take(1);
    // The profile setting is global, so it is put back right after listing, before the
    // expectations.
    const uint8_t shown = CurrentProfile.showObjectNames;
    CurrentProfile.showObjectNames = 1;
    GameScreenArt art;
    art.smallFont = font;
    std::vector<PanelStep> steps;
    ListStatusPanel(art, 480, steps);
    CurrentProfile.showObjectNames = shown;
    EXPECT_EQ(TextsFrom(steps, GamePanelLayout::PocketNameY),
              (std::vector<std::string>{"Control@444,418", "Robot@452,428", "Spanner@508,418"}));
}

TEST_F(LevelViewTest, GameOverIsOneLineAboveThePlayer) {
    ThePlayer.lives = 0;
    ThePlayer.deathTicks = 5;
    GameScreenArt art;
    art.largeFont = font;
    std::vector<PanelStep> steps;
    // With no lives left and a death under way, the notice list holds just the Game Over text.
    ListNotice(art, steps);
    ASSERT_EQ(steps.size(), 1u);
    EXPECT_EQ(steps[0].text, "Game Over");
    // The view is centred on the player, whose 48-pixel square ends the play area's middle.
    EXPECT_LT(steps[0].bounds.Bottom(), 200);
    // The player's picture starts at screen row 199, so the text must end before row 200 yet start
    // inside the play area.
    EXPECT_GT(steps[0].bounds.Top(), GamePanelLayout::PlayTop);
}

TEST_F(LevelViewTest, ReleasedAndRestoredBitmapsKeepTheScaledSizeAndHue) {
    // The tile set is loaded at 16 pixels with a hue shift of 200. Restoring must rebuild the
    // tiles at that size and with that shift, so pixel (5, 5) of tile 9 keeps its shifted colour.
    view().LoadScaledTileSet("Mine", Point(16, 16), 200);
    const PaletteColour before =
        Fields(const_cast<BITMAP*>(view().Tiles()->Tile(9).Bitmap()), 5, 5);
    view().ReleaseBitmaps();
    EXPECT_TRUE(view().Tiles()->Tile(9).Empty());
    view().RestoreBitmaps();
    EXPECT_EQ(view().Tiles()->Tile(9).Size(), Point(16, 16));
    EXPECT_EQ(Fields(const_cast<BITMAP*>(view().Tiles()->Tile(9).Bitmap()), 5, 5), before);
    // The character loaded in SetUp comes back as well.
    EXPECT_FALSE(view().Character()->Picture(0).Empty());
}
}  // namespace
