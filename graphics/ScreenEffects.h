#pragma once

// The effects drawn over the play screen: the explosion of a block of cells, the flames of a
// player dying by fire, the stripes that sweep the screen and the lightning flashes.

#include <array>
#include <cstdint>

#include "base/Geometry.h"

struct BITMAP;
class Action;
class LevelGraphics;
class TileBitmap;

// The cells of an explosion with their corners in order, whichever way they were given.
Rect OrderedArea(const Rect& area);

// 250 sparks of random size and colour (XOR) inside the exploding cells, growing smaller as the
// explosion runs; `progress` is the action's tick count (-1 before it starts). Only sparks that
// lie wholly in the play area are drawn.
void DrawExplosion(BITMAP* to, const Action& explosion, int32_t progress,
                   const LevelGraphics& view);

// Sixteen flames spiralling out of the play area as the player burns (deathTicks 0-179).
void DrawFireDeath(BITMAP* to, int32_t deathTicks, const LevelGraphics& view);

// The video effect of a front action at progress `progress`; `lightning` holds the four tinted
// frames (empty ones draw nothing).
void DrawVideoEffect(BITMAP* to, const Action& effect, int32_t progress,
                     const std::array<const TileBitmap*, 4>& lightning);
