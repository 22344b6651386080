#pragma once

// One frame of the play screen: the panel picture, the play area with the player at its
// centre, the status panel (score, sulphur, clock, lives, pockets, objective), the front
// action's explosion or video effect, the flames of a fire death, the message line and the
// large notices. It only reads the game, except that drawing the play area while the player
// automaps marks cells explored.

#include <array>

struct BITMAP;
struct FONT;
struct RGB;
class TileBitmap;

// What a frame is drawn with; each may be missing, and then that part is left out.
struct GameScreenArt {
    const TileBitmap* panel = nullptr;    // the whole 640 x 480 background
    const TileBitmap* overlay = nullptr;  // its top-left 16 x 16 pixels: the life icon
    std::array<const TileBitmap*, 4> lightning{};
    const FONT* smallFont = nullptr;      // pocket names
    const FONT* messageFont = nullptr;    // the message line
    const FONT* objectiveFont = nullptr;  // the objective
    const FONT* largeFont = nullptr;      // score, clock, notices (own colours)
    const FONT* normalFont = nullptr;     // sulphur
    const RGB* greyPalette = nullptr;     // what the fonts' own colours are seen through
    bool operator==(const GameScreenArt&) const = default;
};

// Draws the whole frame on `to` (a 640 x 480 page) from the game state of this moment.
void DrawGameFrame(BITMAP* to, const GameScreenArt& art);

// The play area's view centred on the player, as every frame shows it.
void CentreViewOnPlayer();
// Whether this moment's frame shows more than the panel, the view, the status, the message line
// and the notice: an explosion, flames or a video effect.
bool FrameHasOverlays();
