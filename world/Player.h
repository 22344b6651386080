#pragma once

// The one player: position and velocity in pixels, the three pockets, the level clock, score,
// sulphur, lives, strength, death and escape state, pipe travel and the switches scripts set.
// Stored as "KVPy" version 1 (version 0 lacks the crate pushes: unlimited).

#include <cstdint>

#include "base/Geometry.h"
#include "base/records/RecordFields.h"
#include "base/records/Storable.h"
#include "world/CarriedObjects.h"

inline constexpr int32_t kCellPixels = 48;
inline constexpr int32_t kHalfCell = 24;
inline constexpr int32_t kWalkSpeed = 5;
inline constexpr int32_t kPipeSpeed = 7;
inline constexpr int32_t kStartLives = 3;

enum Facing : int32_t { kFacingUp = 0, kFacingDown = 1, kFacingLeft = 2, kFacingRight = 3 };

class Player : public Storable {
  public:
    static constexpr uint32_t kTag = MakeTag("KVPy");
    static constexpr int16_t kVersion = 1;

    Player() { Reset(Point(0, 0)); }
    Player(const Player&) = default;
    Player& operator=(const Player&) = default;
    virtual ~Player() = default;

    bool Load(std::istream& in) override;
    bool Save(std::ostream& out) const override { return SaveRecord(*this, out); }

    // Level start: the player stands on `cell` with a fresh clock, score, pockets and lives.
    // The script switches (autocontrols, map, automapping) and the robot cell stay.
    void Reset(const Point& cell);
    // The position rounded to the nearest cell corner (half a cell rounds up).
    Point SnappedPosition() const;
    void Snap() { position = SnappedPosition(); }
    Rect BoundingRect() const;
    // Changes the velocity only near a cell corner; inside pipes once per cell.
    void SetVelocity(const Point& v);
    // Faces the way `v` goes along one axis; a standing or slanting `v` keeps the facing.
    void FaceAlong(const Point& v);
    // The tick's steering inside pipes.
    void PipeStep();
    // Which of the character's sixteen pictures shows the player now.
    int32_t CurrentImage() const;
    int32_t Score() const { return score; }

    // One tick of the player's own rules: movement, clock, pick-ups, cell scripts, the end.
    void Update();

    Point position;
    Point velocity;
    CarriedObjects pockets;
    int32_t timeLeft = 0;
    int32_t score = 0;
    int32_t sulphur = 0;
    uint8_t strong = 0;
    int32_t cratePushes = -1;  // pushes left while strong; -1 unlimited
    uint8_t dying = 0;
    uint8_t escaping = 0;
    uint8_t fireDeath = 0;
    uint8_t sulphurAnnounced = 0;
    Point robotCell;
    int32_t deathTicks = 0;
    int32_t lives = kStartLives;
    uint8_t inPipe = 0;
    uint8_t wasInPipe = 0;
    uint8_t pipeTurnTaken = 0;
    Point reservedCell;
    uint8_t standing = 1;
    uint8_t autocontrols = 0;
    uint8_t mapEnabled = 0;
    uint8_t automapping = 0;
    uint8_t haltedAtDeadlyCell = 0;
    uint8_t haltedAtDeadlyObject = 0;
    int32_t tickCount = 0;
    int32_t cellsEntered = 0;
    int32_t facing = kFacingUp;

    template <class F>
    void Fields(F& f) {
        f.U8(autocontrols).U8(automapping).I32(deathTicks).U8(dying).U8(fireDeath);
        f.I32(score).I32(timeLeft).U8(escaping).Member(pockets).I32(lives).I32(tickCount);
        f.I32(facing).U8(haltedAtDeadlyCell).I32(cellsEntered).Pt(position).Pt(robotCell);
        f.U8(mapEnabled).I32(sulphur).Pt(velocity).U8(haltedAtDeadlyObject).U8(strong);
        f.U8(inPipe).U8(wasInPipe).U8(pipeTurnTaken).Pt(reservedCell).U8(sulphurAnnounced);
        f.Since(1).I32(cratePushes);
    }
};

extern Player ThePlayer;

// The cell the player is in.
Point PlayerCell();
// The cell next to the player in the direction it faces.
Point PlayerFacingCell();
