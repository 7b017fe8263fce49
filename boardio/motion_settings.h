// Process-wide values that shape moves: set by the host at any time, with or
// without a board, and read by each move when it is called.
#pragma once
#include <stdint.h>

namespace motion {

struct Settings {
    int32_t horzSpeedupSteps;
    float stepToPulse;
    float speedFactor;
    int32_t vertSpeedupSteps;
    int32_t vertAddSteps;   // units of 1/10000
};

Settings CurrentSettings();
void ResetSpeedFactor();   // by open_usb_board and the frequency number

}  // namespace motion
