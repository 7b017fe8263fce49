// How a move is split into acceleration steps, remaining pulses and speed
// (the board ramps over 2 x 127 pulses per acceleration step). Pure
// arithmetic, defined for every input: no division by zero, no signed
// overflow, no out-of-range float-to-int conversion.
#pragma once
#include <stdint.h>

namespace motion {

// The 7 bytes written to a motor's parameter register in one transfer.
struct MoveBlock {
    uint16_t accelSteps;
    uint32_t remainingPulses;
    uint8_t speed;
};
constexpr int kMoveBlockBytes = 7;
void EncodeMoveBlock(const MoveBlock& block, uint8_t (&out)[kMoveBlockBytes]);

// Truncation toward zero, saturated to the int32 range; NaN gives 0.
int32_t TruncToInt32(double v);

// X acceleration steps from the horizontal speed-up steps, the
// step-to-pulse factor and the speed factor.
int32_t HorizontalAccelSteps(int32_t speedupSteps, float stepToPulse, float speedFactor);

// Splits pulses for acceleration steps accel. Short moves ramp over fewer
// steps; scaleSpeed (X and Y, not Z) scales the speed down with them, and
// gives speed 0 when accel is 0.
MoveBlock SplitMove(int32_t accel, uint32_t pulses, int32_t speed, bool scaleSpeed);

// The second vertical motor's remaining pulses: R + trunc(R x S / 10000),
// with S the vertical add-steps; the sum wraps to 32 bits as the register does.
uint32_t Vert2RemainingPulses(uint32_t remaining, int32_t addSteps);

}  // namespace motion
