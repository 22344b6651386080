#pragma once

// The pattern every loop of the game runs, menu screens and play alike: one update for each
// pending tick (hot keys first, then the music volume, then the loop's own update), and one
// frame whenever no tick is pending. Frames wait for the retrace when they flip.

class LoopBody {
  public:
    virtual ~LoopBody() = default;
    // One tick of the loop's logic; false ends the loop.
    virtual bool Update() = 0;
    // One frame: acquire, draw and flip TheDisplay.
    virtual void Draw() = 0;
    // Around a change of the graphics mode: give up and rebuild the video bitmaps.
    virtual void ReleaseGraphics() {}
    virtual void RestoreGraphics() {}
};

// Runs `body` until its Update returns false. Pending ticks are all worked off (no cut); the
// frame after the last update is still drawn.
void RunLoop(LoopBody& body);

// One update of any loop: the hot keys (re-setting the graphics mode around the body's release
// and restore when they ask for it) and the music volume.
void UpdateCommon(LoopBody& body);

// Returns when the key buffer is empty and Space, Enter, M, the left mouse button and the first
// joystick's first button are all up.
void FlushInput();
