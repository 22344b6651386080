#pragma once

// The status panel of the play screen as a list of single drawing steps: the score, the sulphur
// count, the clock, the life icons, the pockets with their names and the selection mark, the
// objective, the message line along the bottom and the large notices over the play area. Each step
// knows where it lands, so that a frame can tell which steps changed since the last one and draw
// only those places again; the whole panel is the steps in order.

#include <string>
#include <vector>

#include "base/Geometry.h"

struct BITMAP;
struct FONT;
struct GameScreenArt;
class TileBitmap;

struct PanelStep {
    enum class Kind { Text, Picture, Line };
    Kind kind = Kind::Text;
    const FONT* font = nullptr;  // Text: `text` from `at`, in `colour` (-1: the font's own)
    std::string text;
    int colour = 0;                       // Text and Line
    const TileBitmap* picture = nullptr;  // Picture: `source` masked at `at`
    Rect source;
    Point at;  // Line: from `at` to x `lineEnd`
    int lineEnd = 0;
    Rect bounds;  // every pixel the step may touch
    bool operator==(const PanelStep&) const = default;
};

// The steps of this moment in drawing order for a page `pageHeight` pixels high, replacing
// `out`'s content.
void ListStatusPanel(const GameScreenArt& art, int pageHeight, std::vector<PanelStep>& out);
// The message line's steps appended to `out`: its lines centred and stacked up from the bottom
// of a page of `pageSize`.
void ListMessageLine(const GameScreenArt& art, const Point& pageSize, std::vector<PanelStep>& out);
// The large notice's steps appended to `out` (paused, game over, the level's name): drawn last,
// over the play area.
void ListNotice(const GameScreenArt& art, std::vector<PanelStep>& out);
// Draws one step; text steps see the grey palette the caller selected.
void DrawPanelStep(BITMAP* to, const PanelStep& step);
