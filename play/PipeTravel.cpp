/*
 * Classifies cells for pipe travel and picks the way on. PipeKind maps a pipe object or pipe
 * surface to kinds 1 to 3, and any other cell to stop or open by whether it blocks the player.
 * PipeTurn reads the neighbours' kinds to keep, turn or reverse a direction, and Player::PipeStep
 * applies the result at pipe speed.
 */
#include "play/PipeTravel.h"

#include "world/LevelMap.h"
#include "world/LiveWorld.h"
#include "world/Player.h"
#include "world/TypeTables.h"

int32_t PipeKind(const Point& cell) {
    if (!LiveMap.Contains(cell)) return kPipeStop;
    const int32_t surface = LiveMap.At(cell).surface;
    const int32_t s = surface >= kSurfaceFirstPipe && surface <= kSurfaceLastPipe
                          ? surface - kSurfaceFirstPipe + 1
                          : 0;
    // A pipe object outranks a pipe surface in the same cell. A surface k places past
    // kSurfaceFirstPipe gives kind k+1.
    const int32_t o = LiveObjectAt(cell, CellQuery::InPlay);
    const Object* object = o >= 0 ? &LiveObjects[size_t(o)] : nullptr;
    if (object != nullptr && object->type >= kObjectFirstPipe && object->type <= kObjectLastPipe)
        return object->type - kObjectFirstPipe + 1;
    if (s != 0) return s;
    if (surface != 0) return SurfaceTypes[size_t(surface)].blocksPlayer ? kPipeStop : kPipeOpen;
    return object != nullptr && object->Type().blocksPlayer ? kPipeStop : kPipeOpen;
}

bool IsPipeCell(const Point& cell) {
    const int32_t k = PipeKind(cell);
    return k >= kPipeHorizontal && k <= kPipeJunction;
}

int32_t StepAxis(const Point& d) {
    if (d.y != 0) return kPipeVertical;
    return d.x != 0 ? kPipeHorizontal : kPipeVertical;
}

Point PipeTurn(const Point& cell, const Point& d) {
    const Point back = d.Scale(-1);
    switch (PipeKind(cell)) {
        case kPipeHorizontal:
        case kPipeVertical:
            // A straight pipe reverses when the next cell is a stop and otherwise carries straight
            // on.
            return PipeKind(cell + d) == kPipeStop ? back : d;
        case kPipeJunction: {
            // d turned a quarter each way: d (1,0) gives d1 (0,-1) and d2 (0,1). A side pipe lying
            // along its step axis is preferred; failing that, the traveller goes straight when the
            // next cell fits, else back.
            const Point d1(d.y, -d.x);
            const Point d2(-d.y, d.x);
            if (PipeKind(cell + d1) == StepAxis(d1)) return d1;
            if (PipeKind(cell + d2) == StepAxis(d2)) return d2;
            return PipeKind(cell + d) != StepAxis(d) ? back : d;
        }
        default:
            // Off the pipes the result is zero, so PipeStep sets a zero velocity.
            return Point(0, 0);
    }
}

void Player::PipeStep() {
    SetVelocity(PipeTurn(PlayerCell(), velocity.Sign()).Scale(kPipeSpeed));
}
