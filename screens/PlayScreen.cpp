/*
 * Implements the play screens on the screen-graphics datafile. Panel and overlay pictures are
 * built from a bitmap entry and the palette in the entry after it, the lightning frames are tinted
 * from their palettes, and the fonts are looked up each time Art is built. Frames go through
 * kept_, which draws over the last frame and is forgotten whenever anything else may have touched
 * the pages or the art. Help, options and map each snapshot the level view, free the panel
 * pictures and run between input flushes. ReturnToPlay then reloads the play graphics, and the
 * view is restored.
 */
#include "screens/PlayScreen.h"

#include <allegro.h>

#include <optional>

#include "audio/Music.h"
#include "content/GameDatafiles.h"
#include "graphics/LevelGraphics.h"
#include "gui/HelpHook.h"
#include "gui/MessageDialogs.h"
#include "platform/Devices.h"
#include "play/GameTick.h"
#include "screens/MapDialog.h"
#include "screens/OptionsDialog.h"
#include "screens/ScreenLayout.h"
#include "system/DialogPatterns.h"
#include "system/DisplayModes.h"
#include "system/DisplayPages.h"
#include "system/GameLoop.h"
#include "world/Level.h"

namespace {
// What entry `entry` of the screen-graphics datafile holds, when it is of `type`.
const void* GraphicsEntryOf(int entry, int type) {
    if (GraphicsDatafile == nullptr) return nullptr;
    // Entries 0 to entry are scanned for DAT_END, so an index past the end yields nullptr. For
    // example, with DAT_END at index 5, asking for entry 7 stops at i = 5.
    for (int i = 0; i <= entry; ++i)
        if (GraphicsDatafile[i].type == DAT_END) return nullptr;
    return GraphicsDatafile[entry].type == type ? GraphicsDatafile[entry].dat : nullptr;
}

std::optional<Palette256> PaletteAt(int entry) {
    const void* palette = GraphicsEntryOf(entry, DAT_PALETTE);
    if (palette == nullptr) return std::nullopt;
    return ToPalette(static_cast<const RGB*>(palette));
}

// The picture at `entry` of the screen-graphics datafile through `palette`, or nothing when
// either is missing.
std::unique_ptr<TileBitmap> GraphicsPicture(int entry, const std::optional<Palette256>& palette,
                                            Masking masking, Storage storage) {
    const void* image = GraphicsEntryOf(entry, DAT_BITMAP);
    // A missing bitmap or palette gives a null picture, and Art then carries a null pointer for
    // it.
    if (image == nullptr || !palette) return nullptr;
    return std::make_unique<TileBitmap>(static_cast<const BITMAP*>(image), *palette, masking,
                                        storage, 0);
}

const FONT* FontAt(int entry) {
    return static_cast<const FONT*>(GraphicsEntryOf(entry, DAT_FONT));
}
}  // namespace

void GamePlayScreens::CreatePanelBitmaps() {
    // The kept frame was drawn with the old pictures, so it is forgotten before they are replaced.
    kept_.Forget();
    using namespace GraphicsEntry;
    // The panel is opaque in system memory; the overlay is masked and prefers video memory.
    panel_ = GraphicsPicture(GamePanel, PaletteAt(GamePanel + 1), Masking::Opaque, Storage::System);
    overlay_ =
        GraphicsPicture(Overlay, PaletteAt(Overlay + 1), Masking::Masked, Storage::PreferVideo);
}

void GamePlayScreens::DestroyPanelBitmaps() {
    kept_.Forget();
    panel_.reset();
    overlay_.reset();
}

void GamePlayScreens::Open() {
    CreatePanelBitmaps();
}

void GamePlayScreens::Close() {
    // Close frees the effect sprites and the character too. ReleaseGraphics frees only what
    // RestoreGraphics rebuilds: the panel pictures and the level bitmaps.
    DestroyPanelBitmaps();
    TheLevelGraphics.ReleaseBitmaps();
    FreeEffectSprites();
    TheLevelGraphics.FreeCharacter();
}

void GamePlayScreens::ReleaseGraphics() {
    DestroyPanelBitmaps();
    TheLevelGraphics.ReleaseBitmaps();
}

void GamePlayScreens::RestoreGraphics() {
    CreatePanelBitmaps();
    TheLevelGraphics.RestoreBitmaps();
}

GamePlayScreens::GamePlayScreens()
    : runOptions([] { OptionsDialog().Run(); }), runMap([] { MapDialog().Run(); }) {}

void GamePlayScreens::LoadLevelGraphics(const Level& level, const Point& cellSize) {
    kept_.Forget();
    // Stored so that ReturnToPlay can reload at this size and Map can convert the centre from it.
    playCellSize_ = cellSize;
    UpdateMusicVolume();
    TheLevelGraphics.LoadScaledTileSet(level.tileSetName, cellSize, level.colourScheme);
    UpdateMusicVolume();
    TheLevelGraphics.LoadCharacter(kStandardCharacter);
}

void GamePlayScreens::StartView() {
    kept_.Forget();
    LevelGraphics& view = TheLevelGraphics;
    // Animation restarts at tick 0, and the view is set to the panel's play area.
    view.animationTick = 0;
    view.viewRect = Rect(GamePanelLayout::PlayLeft, GamePanelLayout::PlayTop,
                         GamePanelLayout::PlayRight, GamePanelLayout::PlayBottom);
    view.UpdateViewport();
}

GameScreenArt GamePlayScreens::Art() const {
    GameScreenArt art;
    art.panel = panel_.get();
    art.overlay = overlay_.get();
    for (size_t i = 0; i < effectSprites_.size(); ++i) art.lightning[i] = effectSprites_[i].get();
    art.smallFont = FontAt(GraphicsEntry::FontSmall);
    art.messageFont = FontAt(GraphicsEntry::FontMessage);
    art.objectiveFont = FontAt(GraphicsEntry::FontObjective);
    art.largeFont = FontAt(GraphicsEntry::FontLarge);
    art.normalFont = FontAt(GraphicsEntry::FontNormal);
    art.greyPalette = GreyPalette;
    return art;
}

void GamePlayScreens::DrawOn(BITMAP* page) {
    kept_.Forget();
    DrawGameFrame(page, Art());
}

bool GamePlayScreens::DrawKept(BITMAP* page) {
    return kept_.Draw(page, Art());
}

void GamePlayScreens::Draw() {
    // Without a display page, the base class draws instead.
    if (!TheDisplay || TheDisplay->Page() == nullptr) {
        PlayScreens::Draw();
        return;
    }
    TheDisplay->Acquire();
    // The result is not needed here: a whole or partial frame is flipped the same way.
    DrawKept(TheDisplay->Page());
    TheDisplay->Flip();
}

void GamePlayScreens::AdvanceAnimation() {
    TheLevelGraphics.AdvanceAnimation();
}

void GamePlayScreens::MakeEffectSprites(int32_t red, int32_t green, int32_t blue) {
    for (int f = 0; f < GraphicsEntry::LightningFrames; ++f) {
        // Each frame takes two entries, a bitmap and then its palette. Frame 2, for example, has
        // its bitmap at LightningFirst + 4 and its palette at LightningFirst + 5.
        const int entry = GraphicsEntry::LightningFirst + 2 * f;
        std::optional<Palette256> palette = PaletteAt(entry + 1);
        // Only a palette that is present is tinted. A missing one leaves the sprite null.
        if (palette) palette = TintPalette(*palette, red, green, blue);
        effectSprites_[size_t(f)] =
            GraphicsPicture(entry, palette, Masking::Masked, Storage::System);
    }
}

void GamePlayScreens::FreeEffectSprites() {
    for (auto& sprite : effectSprites_) sprite.reset();
}

void GamePlayScreens::Message(const std::string& title, const std::string& text) {
    // The dialog draws on the pages, so the kept frame is no longer what they show.
    kept_.Forget();
    gui::MessageDialog(title, text).RunPlain();
}

void GamePlayScreens::ReturnToPlay() {
    gDisplayModes.inGame = true;
    gDisplayModes.drawingMapView = false;
    // The tile set is reloaded at the cell size play last used, whatever size the screen before
    // loaded.
    LoadLevelGraphics(PlayedLevel(), playCellSize_);
    CreatePanelBitmaps();
}

// The help screen loads pictures of its own into the level view, gives them back on closing and
// leaves play's flags as they are outside play.
void GamePlayScreens::Help() {
    // The help key is swapped to "game" only for this page and then put back.
    const KeptView kept;
    DestroyPanelBitmaps();
    // Flushing before and after keeps the key that opened or closed the screen from reaching it or
    // play.
    FlushInput();
    const std::string previousKey = gui::CurrentHelpKey;
    gui::CurrentHelpKey = "game";
    gui::ShowHelpPage();
    gui::CurrentHelpKey = previousKey;
    FlushInput();
    ReturnToPlay();
    kept.Restore();
}

// The options screen has a Help button of its own: play comes back as after help.
void GamePlayScreens::Options() {
    const KeptView kept;
    DestroyPanelBitmaps();
    // Unlike help, the level bitmaps are also released while the options run.
    TheLevelGraphics.ReleaseBitmaps();
    FlushInput();
    if (runOptions) runOptions();
    FlushInput();
    ReturnToPlay();
    kept.Restore();
}

// The map opens on the part of the level that play shows, at the map's cell size.
void GamePlayScreens::Map() {
    const KeptView kept;
    DestroyPanelBitmaps();
    LoadMapGraphics(PlayedLevel());
    // The centre play showed is converted from play cells to map cells, so the map opens on the
    // same spot.
    TheLevelGraphics.viewCentre =
        kept.centre.Scale(kMapCellPixels).Divide(Point(playCellSize_.x, playCellSize_.y));
    TheLevelGraphics.UpdateViewport();
    FlushInput();
    // A null runner skips the map, but play's graphics and view are still rebuilt.
    if (runMap) runMap();
    FlushInput();
    ReturnToPlay();
    kept.Restore();
}

void DialogLoaderNotices::Missing(const std::string& title, const std::string& text) {
    gui::MessageDialog(title, text).RunPlain();
}

GamePlayScreens& TheGamePlayScreens() {
    // A function-local static: one instance, built on the first call.
    static GamePlayScreens screens;
    return screens;
}
