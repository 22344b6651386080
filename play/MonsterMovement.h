#pragma once

// How monsters move: pixel by pixel along rows and columns, choosing their way whenever their
// leading edge reaches a new cell. A turn snaps the monster onto whole cells and holds it two
// ticks. The step itself is RunMonsterMoveScript (declared with the object motion); the
// blocking test is MonsterIsBlocked.

#include <cstdint>
#include <string>

#include "base/Geometry.h"
#include "play/PlayScripts.h"

inline constexpr int32_t kMonsterCellPixels = 48;
// A step must stay below a cell, or a monster could pass a cell without testing it.
inline constexpr int32_t kMaxMonsterStep = kMonsterCellPixels - 1;

// Pixels per tick at `speed` percent: speed × 5 / 100, kept within 0 and kMaxMonsterStep.
int32_t MonsterStep(int32_t speed);

// The cell of a pixel coordinate (below 0: the truncated quotient minus 1).
int32_t PixelToCell(int32_t pixel);
Point PixelToCell(const Point& pixel);

// The direction `turn` (0 forward, 1 backward, 2 left, 3 right) relative to `velocity`;
// (0,0) for any other value.
Point RelativeDirection(const Point& velocity, int32_t turn);

// The place appended to a failed monster script: "\nin monster \"<name>\" <script> script".
ScriptPlace MonsterScriptPlace(const std::string& name, const char* scriptName);

// What a monster finds on its way into cell + direction: free; blocked (off the map, a floor
// or surface that blocks monsters, or an object that does); or an object whose Hit script may
// not start now. With HitScript::Run a blocking object starts the monster's Hit script, run as
// that monster, which may Unblock the way. A Hit script may ask about another object: that
// object's Hit script runs inside it, and afterwards the outer script's object and Unblock are
// as they were. The object a Hit script of the monster is already running for, or a Hit script
// beyond the tenth in progress (of any monster; Hit scripts nest as deep as calls), is refused:
// HitRefused, and nothing runs.
enum class HitScript { Skip, Run };
enum class WayAhead { Free, Blocked, HitRefused };
WayAhead MonsterWayAhead(int32_t index, const Point& cell, const Point& direction,
                         HitScript hitScript);
// True when the way is not free (a refused Hit script leaves it blocked). An index that names
// no monster is blocked.
bool MonsterIsBlocked(int32_t index, const Point& cell, const Point& direction,
                      HitScript hitScript);

// One movement step of live monster `index`.
void StepMonster(int32_t index);
