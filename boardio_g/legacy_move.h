// The older board's move blocks: X ramps over acceleration steps worked out
// from the motion settings, Y always over 60. Pure arithmetic, defined for
// every input.
#pragma once
#include <stdint.h>
#include "move_split.h"

namespace legacy {

constexpr int32_t kYAccelSteps = 60;

// X acceleration steps: trunc(H x 0.25 x F + 0.5) x the speed factor.
int32_t XAccelSteps(int32_t speedupSteps, float stepToPulse, int32_t speedFactor);

// A short X move scales its speed down with its steps, to no less than 2.
motion::MoveBlock XMoveBlock(int32_t accel, uint32_t pulses, int32_t speed);

// Y speeds are never scaled.
motion::MoveBlock YMoveBlock(uint32_t pulses, int32_t speed);

}  // namespace legacy
