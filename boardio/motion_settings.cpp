// The motion settings and the exports that set them.
#include "motion_settings.h"
#include <atomic>
#include "board_registers.h"
#include "board_transfer.h"
#include "boardio_motion.h"

namespace motion {

namespace {

// Plain values, no lock: atomics keep concurrent host calls well defined.
std::atomic<int32_t> g_horzSpeedupSteps{23};
std::atomic<float> g_stepToPulse{4.0f};
std::atomic<float> g_speedFactor{1.0f};
std::atomic<int32_t> g_vertSpeedupSteps{60};
std::atomic<int32_t> g_vertAddSteps{0};

}  // namespace

Settings CurrentSettings()
{
    return {g_horzSpeedupSteps.load(), g_stepToPulse.load(), g_speedFactor.load(),
            g_vertSpeedupSteps.load(), g_vertAddSteps.load()};
}

void ResetSpeedFactor() { g_speedFactor = 1.0f; }

}  // namespace motion

extern "C" {

int cpu_usb_set_horz_speedup_steps(BoardHandle*, int steps)
{
    motion::g_horzSpeedupSteps = steps;
    return 1;
}

int cpu_usb_set_vert_speedup_steps(BoardHandle*, int steps)
{
    motion::g_vertSpeedupSteps = steps;
    return 1;
}

int cpu_usb_set_step_to_mulse(BoardHandle*, float factor)
{
    motion::g_stepToPulse = factor;
    return 1;
}

int cpu_usb_set_vert_move_add_steps(int add_steps)
{
    motion::g_vertAddSteps = add_steps;
    return 1;
}

int cpu_usb_set_origin_use(BoardHandle*, int) { return 1; }

// Bits 0-2 of the print mode byte; the speed factor goes back to 1.0.
int cpu_usb_get_freq_num(BoardHandle* h, int number)
{
    const uint8_t bits = static_cast<uint8_t>(number) & print_mode::kFrequencyNumber;
    if (!boardio::UpdateByte(h, reg::kPrintMode, print_mode::kFrequencyNumber, bits))
        return boardio::Fail(h);
    motion::ResetSpeedFactor();
    return 1;
}

}  // extern "C"
