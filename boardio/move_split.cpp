/*
 * Computes the numbers of a move and packs them into bytes. SplitMove yields the block, with an
 * acceleration that HorizontalAccelSteps may have supplied; Vert2RemainingPulses then adjusts the
 * pulses for the second vertical motor, and EncodeMoveBlock comes last. Nothing is stored between
 * calls.
 */
#include "move_split.h"
#include <cmath>

namespace motion {

namespace {

constexpr uint32_t kPulsesPerAccelStep = 2 * 127;
constexpr double kStepToPulseReference = 4.0;
constexpr double kAddStepsUnit = 10000.0;

}  // namespace

void EncodeMoveBlock(const MoveBlock& block, uint8_t (&out)[kMoveBlockBytes])
{
    // Shifts put the low byte first whatever the host's byte order or struct padding: 300 steps
    // become 0x2C, 0x01.
    out[0] = static_cast<uint8_t>(block.accelSteps);
    out[1] = static_cast<uint8_t>(block.accelSteps >> 8);
    for (int i = 0; i < 4; ++i)
        out[2 + i] = static_cast<uint8_t>(block.remainingPulses >> (8 * i));
    out[6] = block.speed;
}

int32_t TruncToInt32(double v)
{
    // NaN must be caught first, as it fails both comparisons below and would reach the cast.
    if (std::isnan(v))
        return 0;
    if (v <= static_cast<double>(INT32_MIN))
        return INT32_MIN;
    if (v >= static_cast<double>(INT32_MAX))
        return INT32_MAX;
    return static_cast<int32_t>(v);
}

int32_t HorizontalAccelSteps(int32_t speedupSteps, float stepToPulse, float speedFactor)
{
    // Adding 0.5 rounds a positive value to nearest: 23 steps at factor 3.0 give 17.25, then
    // 17.75, then 17.
    const int32_t base =
        TruncToInt32(speedupSteps / kStepToPulseReference * static_cast<double>(stepToPulse) + 0.5);
    // The product is formed in single precision.
    return TruncToInt32(static_cast<float>(base) * speedFactor);
}

MoveBlock SplitMove(int32_t accel, uint32_t pulses, int32_t speed, bool scaleSpeed)
{
    // 32-bit threshold, compared unsigned: a negative or huge accel wraps.
    const uint32_t threshold = static_cast<uint32_t>(accel) * kPulsesPerAccelStep;
    // With accel 60 the threshold is 15240, so 20000 pulses leave 4760.
    if (pulses > threshold)
        return {static_cast<uint16_t>(accel), pulses - threshold, static_cast<uint8_t>(speed)};

    // With accel 60, 1000 pulses at speed 100 give 3 steps, 238 pulses left and speed 100 * 3 / 60
    // = 5.
    const uint32_t steps = pulses / kPulsesPerAccelStep;
    int64_t scaled = speed;
    if (scaleSpeed)
        scaled = accel == 0 ? 0 : static_cast<int64_t>(speed) * steps / accel;
    return {static_cast<uint16_t>(steps), pulses - steps * kPulsesPerAccelStep,
            static_cast<uint8_t>(static_cast<uint64_t>(scaled))};
}

uint32_t Vert2RemainingPulses(uint32_t remaining, int32_t addSteps)
{
    const int32_t r = static_cast<int32_t>(remaining);
    // R x S in single precision, the division in double.
    const float product = static_cast<float>(r) * static_cast<float>(addSteps);
    // 10000 pulses with 25 add-steps give a correction of 25, so 10025; negative add-steps shorten
    // a positive count.
    const int32_t correction = TruncToInt32(static_cast<double>(product) / kAddStepsUnit);
    return static_cast<uint32_t>(static_cast<int64_t>(r) + correction);
}

}  // namespace motion
