// Motion: moves, stops, polls, limit signals, counters, reset pulses, Y
// synchronising and the process-wide settings that shape moves.
#pragma once
#include "boardio_api.h"

#ifdef __cplusplus
extern "C" {
#endif

// axis 0: Y with the second vertical motor, 1: X, 2: Z.
BOARDIO_API int cpu_usb_motor_move(BoardHandle* h, int axis, int speed, uint32_t pulses,
                                   int direction, int z_acceleration);
BOARDIO_API int cpu_usb_PLC_motor_move_vert2(BoardHandle* h, int speed, uint32_t pulses,
                                             int direction);

BOARDIO_API int cpu_usb_motor_stop(BoardHandle* h);
BOARDIO_API int cpu_usb_speed_down_stop(BoardHandle* h);

// Polls: the bit is the result, so a failure also reads as 0.
BOARDIO_API int cpu_usb_adjust_motor_move(BoardHandle* h);
BOARDIO_API int cpu_usb_adjust_x_motor_move(BoardHandle* h);
BOARDIO_API int cpu_usb_adjust_y_motor_move(BoardHandle* h);
BOARDIO_API int cpu_usb_adjust_z_motor_move(BoardHandle* h);
BOARDIO_API int cpu_usb_adjust_speed_down_motor_move(BoardHandle* h);
BOARDIO_API int cpu_usb_get_singal_read_steps(BoardHandle* h);

// Signals: *out := 1 when the bit is set, 0 when clear; untouched on failure.
BOARDIO_API int cpu_usb_get_right_singal(BoardHandle* h, int* out);
BOARDIO_API int cpu_usb_get_left_singal(BoardHandle* h, int* out);
BOARDIO_API int cpu_usb_get_ymotor_right_singal(BoardHandle* h, int* out);
BOARDIO_API int cpu_usb_get_ymotor_left_singal(BoardHandle* h, int* out);
BOARDIO_API int cpu_usb_get_zmotor_up_singal(BoardHandle* h, int* out);
BOARDIO_API int cpu_usb_get_z_motor_down_singal(BoardHandle* h, int* out);
BOARDIO_API int cpu_usb_get_x_motor_move_error(BoardHandle* h, int* out);
BOARDIO_API int cpu_get_y_motor_synchronizing_error(BoardHandle* h, int* out);

BOARDIO_API int cpu_usb_get_mulse_count(BoardHandle* h, uint32_t* out);
BOARDIO_API int cpu_usb_get_mulse_count2(BoardHandle* h, uint32_t* out);
BOARDIO_API int cpu_usb_get_vert_send_mulse(BoardHandle* h, uint32_t* out);
BOARDIO_API int cpu_usb_get_zmotor_send_mulse(BoardHandle* h, uint32_t* out);
BOARDIO_API int cpu_usb_get_z_motor_send_mulse(BoardHandle* h, uint32_t* out);
BOARDIO_API int cpu_usb_get_mulse_count4(BoardHandle* h, uint32_t* out);
BOARDIO_API int cpu_usb_get_steps_count(BoardHandle* h, uint32_t* out);
BOARDIO_API int cpu_usb_get_steps_count2(BoardHandle* h, uint32_t* out);
BOARDIO_API int cpu_usb_get_steps_count3(BoardHandle* h, uint32_t* out);
BOARDIO_API int cpu_usb_get_steps_count4(BoardHandle* h, uint32_t* out);
BOARDIO_API int cpu_usb_get_vert_mulse_count(BoardHandle* h, uint32_t* out);

BOARDIO_API int cpu_usb_mulse_reset(BoardHandle* h);
BOARDIO_API int cpu_usb_steps_reset(BoardHandle* h);
BOARDIO_API int cpu_usb_y_motor_mulse_reset(BoardHandle* h);
BOARDIO_API int cpu_usb_reset_z_motor_send_mulse(BoardHandle* h);
BOARDIO_API int cpu_usb_reset_x_motor_move_error(BoardHandle* h);
BOARDIO_API int cpu_usb_z_motor_mulse_reset(BoardHandle* h);   // no effect

BOARDIO_API int cpu_set_y_motor_synchronizing(BoardHandle* h, int value);
BOARDIO_API int cpu_usb_get_freq_num(BoardHandle* h, int number);

// Settings: stored for later moves; no board needed, any value accepted.
BOARDIO_API int cpu_usb_set_horz_speedup_steps(BoardHandle* h, int steps);
BOARDIO_API int cpu_usb_set_vert_speedup_steps(BoardHandle* h, int steps);
BOARDIO_API int cpu_usb_set_step_to_mulse(BoardHandle* h, float factor);
BOARDIO_API int cpu_usb_set_vert_move_add_steps(int add_steps);
BOARDIO_API int cpu_usb_set_origin_use(BoardHandle* h, int use);   // no effect

#ifdef __cplusplus
}
#endif
