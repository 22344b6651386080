#pragma once

// The pattern every loop of the game runs, menu screens and play alike: one update for each
// pending tick (hot keys first, then the music volume, then the loop's own update), and one
// frame whenever no tick is pending. Frames wait for the retrace when they flip. Once the game is
// asked to end from outside (QuitSignals), every loop closes at its next tick instead.

#include <vector>

class LoopBody {
  public:
    virtual ~LoopBody() = default;
    // One tick of the loop's logic; false ends the loop.
    virtual bool Update() = 0;
    // One frame: acquire, draw and flip TheDisplay.
    virtual void Draw() = 0;
    // The game was asked to end: the loop leaves the answer its close button gives (the run ends
    // after it without another update).
    virtual void Close() {}
    // Around a change of the graphics mode: give up and rebuild the video bitmaps.
    virtual void ReleaseGraphics() {}
    virtual void RestoreGraphics() {}
};

// Runs `body` until its Update returns false, or until a tick finds the game asked to end, which
// closes it in place of that tick's update. Pending ticks are all worked off (no cut); the frame
// after the last update is still drawn. While it runs, the body is one of the open loops.
void RunLoop(LoopBody& body);

// One update of any loop: the hot keys and the music volume. When the hot keys ask for the
// graphics mode to be set again, every open loop gives up its graphics (the innermost first,
// `body` among them), the mode is set, and all rebuild theirs (the outermost first): a help
// screen opened inside a dialog inside play leaves none of the three with lost bitmaps.
void UpdateCommon(LoopBody& body);

// The loops running now, the outermost first: play, a dialog opened from it, help opened from
// that dialog...
const std::vector<LoopBody*>& OpenLoops();

// Returns when the key buffer is empty and Space, Enter, M, the left mouse button and the first
// joystick's first button are all up, or the game is asked to end.
void FlushInput();
