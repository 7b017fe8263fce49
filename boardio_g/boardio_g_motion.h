// Motion of the older board: X and Y on one control register, stops, polls,
// limit signals, counters, resets and the settings that shape X moves.
#pragma once
#include "boardio_g_api.h"

#ifdef __cplusplus
extern "C" {
#endif

// axis 0: Y, 1: X; any other axis does nothing. The last argument, the
// current board's Z acceleration, is not read.
BOARDIO_G_API int cpu_usb_motor_move(BoardHandle* h, int axis, int speed, uint32_t pulses,
                                     int direction, int unused);
BOARDIO_G_API int cpu_usb_motor_stop(BoardHandle* h);
BOARDIO_G_API int cpu_usb_speed_down_stop(BoardHandle* h);

// Polls: the bit is the result, so a failure also reads as 0.
BOARDIO_G_API int cpu_usb_adjust_motor_move(BoardHandle* h);
BOARDIO_G_API int cpu_usb_adjust_x_motor_move(BoardHandle* h);
BOARDIO_G_API int cpu_usb_adjust_y_motor_move(BoardHandle* h);
BOARDIO_G_API int cpu_usb_adjust_speed_down_motor_move(BoardHandle* h);
BOARDIO_G_API int cpu_usb_adjust_device_in(BoardHandle* h);
BOARDIO_G_API int cpu_usb_get_singal_read_steps(BoardHandle* h);   // active low
BOARDIO_G_API int cpu_usb_get_inkstack_state_epson4_2Mode(BoardHandle* h);

// *out := 1 when the signal is set, 0 when clear; untouched on failure.
BOARDIO_G_API int cpu_usb_get_right_singal(BoardHandle* h, int* out);
BOARDIO_G_API int cpu_usb_get_left_singal(BoardHandle* h, int* out);

BOARDIO_G_API int cpu_usb_get_mulse_count(BoardHandle* h, uint32_t* out);
BOARDIO_G_API int cpu_usb_get_steps_count(BoardHandle* h, uint32_t* out);
BOARDIO_G_API int cpu_usb_get_vert_send_mulse(BoardHandle* h, uint32_t* out);
BOARDIO_G_API int cpu_usb_mulse_reset(BoardHandle* h);
BOARDIO_G_API int cpu_usb_steps_reset(BoardHandle* h);

BOARDIO_G_API int cpu_usb_set_use_motor_function(BoardHandle* h, int value);
BOARDIO_G_API int cpu_usb_get_freq_num(BoardHandle* h, int number);

// Settings: stored for later moves; no board needed, any value accepted. No
// move reads the vertical speed-up steps.
BOARDIO_G_API int cpu_usb_set_horz_speedup_steps(BoardHandle* h, int steps);
BOARDIO_G_API int cpu_usb_set_vert_speedup_steps(BoardHandle* h, int steps);
BOARDIO_G_API int cpu_usb_set_step_to_mulse(BoardHandle* h, float factor);

#ifdef __cplusplus
}
#endif
