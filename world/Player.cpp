/*
 * Holds the single player and its level reset, the snapping of its pixel position to the nearest
 * cell corner, steering that only takes effect near a corner, and the choice of picture.
 * SetVelocity snaps before changing direction, so a turn starts from a corner. Standing is
 * recomputed from the velocity after a load and after each steering call.
 */
#include "world/Player.h"

#include <array>

Player ThePlayer;

namespace {
// Rounds to the nearest multiple of 48, with a remainder of 24 or more going up: 70 gives 48 and
// 72 gives 96.
int32_t SnapCoordinate(int32_t p) {
    const int32_t r = p % kCellPixels;
    return r >= kHalfCell ? (p + kCellPixels - 1) / kCellPixels * kCellPixels : p - r;
}

// True when the offset within a cell is too far from a corner to turn; walking allows 0-4 and
// 44-47, and pipes allow 0-6 and 42-47.
bool BetweenCells(int32_t m, bool inPipe) {
    const int32_t lo = inPipe ? 7 : 5;
    const int32_t hi = inPipe ? 41 : 43;
    return m >= lo && m <= hi;
}

// The walking pictures of each facing, and the facing whose first picture shows a spin step.
constexpr std::array<std::array<int32_t, 8>, 4> kWalkPictures = {{
    {8, 9, 10, 11, 11, 10, 9, 8},
    {12, 13, 14, 15, 15, 14, 13, 12},
    {0, 1, 2, 3, 3, 2, 1, 0},
    {4, 5, 6, 7, 7, 6, 5, 4},
}};
constexpr std::array<int32_t, 4> kSpin = {kFacingUp, kFacingLeft, kFacingDown, kFacingRight};
}  // namespace

bool Player::Load(std::istream& in) {
    // This is preset before loading because a version 0 record does not store it, so it stays
    // unlimited.
    cratePushes = -1;
    if (!LoadRecord(*this, in)) return false;
    standing = velocity == Point(0, 0) ? 1 : 0;
    return true;
}

void Player::Reset(const Point& cell) {
    timeLeft = score = sulphur = 0;
    strong = 0;
    position = cell.Scale(kCellPixels);
    velocity = Point(0, 0);
    facing = kFacingUp;
    tickCount = 0;
    lives = kStartLives;
    cellsEntered = 0;
    escaping = pipeTurnTaken = dying = 0;
    deathTicks = 0;
    pockets.Clear();
    inPipe = wasInPipe = haltedAtDeadlyCell = haltedAtDeadlyObject = 0;
    fireDeath = sulphurAnnounced = 0;
    cratePushes = -1;
    standing = 1;
}

Point Player::SnappedPosition() const {
    return Point(SnapCoordinate(position.x), SnapCoordinate(position.y));
}

Rect Player::BoundingRect() const {
    return Rect(position, Point(kCellPixels, kCellPixels));
}

void Player::SetVelocity(const Point& v) {
    const Point m = position.Modulo(Point(kCellPixels, kCellPixels));
    if (BetweenCells(m.x, inPipe) || BetweenCells(m.y, inPipe)) return;
    // Inside a pipe, the first call sets the flag; while it stays set, later calls leave the
    // velocity unchanged.
    const bool turnWaits = inPipe && pipeTurnTaken;
    if (inPipe) pipeTurnTaken = 1;
    if (!turnWaits) {
        Snap();
        velocity = v;
        FaceAlong(v);
    }
    standing = velocity == Point(0, 0) ? 1 : 0;
}

void Player::FaceAlong(const Point& v) {
    if (v.y == 0 && v.x != 0) facing = v.x < 0 ? kFacingLeft : kFacingRight;
    if (v.x == 0 && v.y != 0) facing = v.y < 0 ? kFacingUp : kFacingDown;
}

int32_t Player::CurrentImage() const {
    // A dying player spins through the four facings, one every three ticks; for example,
    // deathTicks 7 gives spin step 2, which faces down.
    if (dying) return kWalkPictures[size_t(kSpin[size_t(deathTicks / 3 % 4)])][0];
    int32_t direction = facing;
    // Vertical movement decides the facing over horizontal, and a standing player keeps the stored
    // facing.
    if (velocity.y != 0)
        direction = velocity.y > 0 ? kFacingDown : kFacingUp;
    else if (velocity.x != 0)
        direction = velocity.x < 0 ? kFacingLeft : kFacingRight;
    const auto& pictures = kWalkPictures[size_t(direction & 3)];
    if (velocity == Point(0, 0)) return pictures[0];
    // The picture changes every four ticks over an eight-step cycle; for example, tickCount 20
    // shows step 5.
    return pictures[size_t(tickCount / 4 % 8)];
}

Point PlayerCell() {
    return ThePlayer.SnappedPosition().Divide(Point(kCellPixels, kCellPixels));
}

Point PlayerFacingCell() {
    // The steps are ordered as the Facing values: up, down, left, right.
    static const std::array<Point, 4> kStep = {Point(0, -1), Point(0, 1), Point(-1, 0),
                                               Point(1, 0)};
    return PlayerCell() + kStep[size_t(ThePlayer.facing & 3)];
}
