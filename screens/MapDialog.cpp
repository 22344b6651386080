/*
 * Builds the full-screen map dialog from the map's pictures and hot-area table, then runs it with
 * drawingMapView set. Close keys are polled every frame, and the back and close buttons end the
 * dialog as well. KeptView snapshots the shared level view's rectangle and centre. Help loads
 * other graphics into TheLevelGraphics, so afterwards the 16-pixel map graphics are reloaded and
 * the snapshot is put back.
 */
#include "screens/MapDialog.h"

#include <allegro.h>

#include "graphics/LevelGraphics.h"
#include "gui/MessageDialogs.h"
#include "gui/Picture.h"
#include "platform/Devices.h"
#include "play/GameTick.h"
#include "screens/ScreenLayout.h"
#include "system/DisplayModes.h"
#include "world/Level.h"

namespace {
// The thumbs' colour while not dragged: red 160, green 160, blue 255.
constexpr int kThumbColour = gui::Rgb565(20, 40, 31);
// Held down, each of these closes the map.
constexpr int kCloseKeys[] = {KEY_SPACE, KEY_M, KEY_ENTER};

// Each control takes its rectangle and tooltip from the map's hot-area entry with the same id.
gui::ControlEntry MapEntry(gui::Control* control, int id) {
    const HotArea& area = AreaOf(ScreenId::Map, id);
    return gui::ControlEntry(control, id, area.Area(), area.tooltip);
}

bool CloseHeld() {
    const DeviceSet& devices = Devices();
    for (int key : kCloseKeys)
        if (devices.keyboard->IsDown(key)) return true;
    // Either of the first two buttons of joystick 0 closes the map as well as the keys.
    return devices.joystick->ButtonDown(0, 0) || devices.joystick->ButtonDown(0, 1);
}
}  // namespace

KeptView::KeptView() : rect(TheLevelGraphics.ViewRect()), centre(TheLevelGraphics.viewCentre) {}

// The rectangle goes in and the viewport is updated before the centre is set, so the centre is
// applied against the restored rectangle. A second update then takes in the centre.
void KeptView::Restore() const {
    TheLevelGraphics.viewRect = rect;
    TheLevelGraphics.UpdateViewport();
    TheLevelGraphics.viewCentre = centre;
    TheLevelGraphics.UpdateViewport();
}

void LoadMapGraphics(const Level& level) {
    const Point size(kMapCellPixels, kMapCellPixels);
    TheLevelGraphics.LoadScaledTileSet(level.tileSetName, size, level.colourScheme);
    TheLevelGraphics.LoadScaledCharacter(kStandardCharacter, size);
}

MapDialog::MapDialog()
    : Dialog(gui::GraphicsBitmap(GraphicsEntry::Map), gui::GraphicsPalette(GraphicsEntry::Map + 1),
             gui::GraphicsBitmap(GraphicsEntry::Pointer),
             gui::GraphicsPalette(GraphicsEntry::Pointer + 1), {}, gui::FullScreen(), "map") {
    font = gui::GraphicsFont(GraphicsEntry::FontNormal);
    scroller_.mode = ScrollerMode::Cell;
    // Both bars take their thickness from the scroller's own hot-area entry.
    scroller_.horizontalBarHeight = scroller_.verticalBarWidth =
        AreaOf(ScreenId::Map, kMapScroller).bars;
    for (auto id : {LevelScroller::kHorizontalBar, LevelScroller::kVerticalBar})
        scroller_.Bar(id).SetScrollColours(gui::kWhite, kThumbColour);
    AddEntry(MapEntry(&scroller_, kMapScroller));
    AddEntry(MapEntry(&back_, kMapBack));
    AddEntry(MapEntry(&close_, kMapClose));
    AddEntry(MapEntry(&help_, kMapHelp));
}

int32_t MapDialog::Run() {
    // Layout and bar sync happen before running, so the bars match the centre a caller set before
    // Run.
    scroller_.Layout();
    scroller_.SyncScrollBars();
    // The flag is raised only for the dialog's run and lowered when Run returns.
    gDisplayModes.drawingMapView = true;
    const int32_t result = Dialog::Run();
    gDisplayModes.drawingMapView = false;
    return result;
}

void MapDialog::ReleaseGraphics() {
    Dialog::ReleaseGraphics();
    // The map's cells live in TheLevelGraphics, so they are released and restored together with
    // the dialog's own pictures.
    TheLevelGraphics.ReleaseBitmaps();
}

void MapDialog::RestoreGraphics() {
    Dialog::RestoreGraphics();
    TheLevelGraphics.RestoreBitmaps();
}

void MapDialog::Poll() {
    TheLevelGraphics.AdvanceAnimation();
    if (CloseHeld()) RequestClose();
}

void MapDialog::Released(gui::Dialog&, gui::ControlEntry& e) {
    switch (e.id) {
        case kMapBack:
        case kMapClose:
            RequestClose();
            break;
        case kMapHelp:
            ShowHelp();
            break;
        default:
            break;
    }
}

// Help loads the running level's own graphics and gives them back: the map's 16-pixel set
// comes back afterwards, and the map shows the same cells as before.
void MapDialog::ShowHelp() {
    // The snapshot is taken before help can move the view.
    const KeptView kept;
    gDisplayModes.inGame = true;
    gDisplayModes.drawingMapView = false;
    Dialog::ShowHelp();
    // The map-view flag comes back on only after help returns, because help runs with it off.
    gDisplayModes.drawingMapView = true;
    gDisplayModes.inGame = true;
    // Help replaced the level graphics, so the 16-pixel set is loaded again before the view is
    // restored.
    LoadMapGraphics(PlayedLevel());
    kept.Restore();
    // The bars are resynced because the view was restored after help.
    scroller_.SyncScrollBars();
}
