#pragma once

// Travel through pipes: what a cell is for the pipes (a surface pipe, a pipe object, open
// ground or a stop) and the way on from a pipe cell.

#include <cstdint>

#include "base/Geometry.h"

enum PipeKindValue : int32_t {
    kPipeStop = 0,        // off the map, or something that blocks the player
    kPipeHorizontal = 1,  // a horizontal pipe
    kPipeVertical = 2,    // a vertical pipe
    kPipeJunction = 3,
    kPipeOpen = 4,  // open ground: travel leaves the pipes here
};

int32_t PipeKind(const Point& cell);
bool IsPipeCell(const Point& cell);
// The pipe kind a step along `d` needs: 2 for a vertical step, else 1 for a horizontal one.
int32_t StepAxis(const Point& d);
// The direction in which a traveller moving along `d` leaves pipe cell `cell`.
Point PipeTurn(const Point& cell, const Point& d);
