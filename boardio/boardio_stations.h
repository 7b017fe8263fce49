// Capping and wiping stations on the Modbus line: the Ricoh cleaning
// station and the ink stack (slave 1), and the second station controller
// with its lift (slave 10). Results are the request's 1 or 0 unless noted;
// a slave error or a refused value gives 0 with the board still open.
#pragma once
#include "boardio_api.h"

#ifdef __cplusplus
extern "C" {
#endif

// Ricoh cleaning station (ximo suction, guapian wiper, guamo ink scraping,
// flash spitting).
BOARDIO_API int cpu_usb_set_clean_richo_ximo(BoardHandle* h, int on);
BOARDIO_API int cpu_usb_set_clean_richo_guapian_guamo(BoardHandle* h, int value);
BOARDIO_API int cpu_usb_set_clean_richo_guapian_origin_dirction(BoardHandle* h, int direction);
BOARDIO_API int cpu_usb_set_clean_richo_guapian_origin(BoardHandle* h);
BOARDIO_API int cpu_usb_get_clean_richo_guapian_bmove(BoardHandle* h);     // 1 while moving; 0 also on failure
BOARDIO_API int cpu_usb_get_clean_richo_guapian_borigin(BoardHandle* h);   // 1 at origin; 1 also on failure
BOARDIO_API int cpu_usb_set_clean_richo_flash_state(BoardHandle* h, int on);
BOARDIO_API int cpu_usb_get_clean_richo_flash_state(BoardHandle* h, int* state);
BOARDIO_API int cpu_usb_set_clean_richo_flash_time(BoardHandle* h, int time);

// Ink stack: X and Y axes and four pumps.
BOARDIO_API int cpu_usb_set_ink_stack_x_origin_dirction(BoardHandle* h, int* direction);
BOARDIO_API int cpu_usb_set_ink_stack_x_subdivison(BoardHandle* h, uint16_t* subdivision);   // above 8: 1, nothing sent
BOARDIO_API int cpu_usb_set_ink_stack_x_move(BoardHandle* h, uint16_t* direction, uint16_t* frequency,
                                             int* pulses);
BOARDIO_API int cpu_usb_set_ink_stack_x_move_to_origin(BoardHandle* h);
BOARDIO_API int cpu_usb_get_ink_stack_x_move_state(BoardHandle* h, int* moving);
BOARDIO_API int cpu_usb_set_ink_stack_y_origin_dirction(BoardHandle* h, int* direction);
BOARDIO_API int cpu_usb_set_ink_stack_y_subdivison(BoardHandle* h, uint16_t* subdivision);   // above 8: 0
BOARDIO_API int cpu_usb_set_ink_stack_y_move(BoardHandle* h, uint16_t* direction, uint16_t* frequency,
                                             int* pulses);
BOARDIO_API int cpu_usb_set_ink_stack_y_move_to_origin(BoardHandle* h);
BOARDIO_API int cpu_usb_get_ink_stack_y_move_state(BoardHandle* h, int* moving);
BOARDIO_API int cpu_usb_set_ink_stack_pump(BoardHandle* h, uint8_t* mask, int* on);   // always 1
BOARDIO_API int cpu_usb_set_ink_stack_pump_all_stop(BoardHandle* h);
BOARDIO_API int cpu_usb_set_ink_stack_origin_all(BoardHandle* h);
BOARDIO_API int cpu_usb_set_ink_stack_move_all(BoardHandle* h, uint16_t* x_direction,
                                               uint16_t* x_frequency, uint16_t* x_pulses,
                                               uint16_t* y_direction, uint16_t* y_frequency,
                                               uint16_t* y_pulses);
BOARDIO_API int cpu_usb_get_ink_stack_origin_state(BoardHandle* h, int* state);
BOARDIO_API int cpu_usb_get_guapian_origin_state(BoardHandle* h, int* state);

// Second station controller: Y axis (the motor), pumps, magnet signal, lift.
BOARDIO_API int cpu_usb_get_ink_stack_magnet_signal_device2(BoardHandle* h, int* state);
BOARDIO_API int cpu_usb_get_ink_stack_send_musle_device2(BoardHandle* h, int* count);
BOARDIO_API int cpu_usb_set_ink_stack_y_move_device2(BoardHandle* h, uint16_t* direction,
                                                     uint16_t* frequency, int* pulses);
BOARDIO_API int cpu_usb_get_ink_stack_y_move_state_device2(BoardHandle* h, int* moving);
BOARDIO_API int cpu_usb_set_ink_stack_pump_device2(BoardHandle* h, uint8_t* mask, int* on);   // always 1
// The input's reply byte lands in the variable's first byte, which is then
// converted from network byte order (also after a failed read).
BOARDIO_API int cpu_usb_get_up_limit_sensor(BoardHandle* h, uint16_t* value);
BOARDIO_API int cpu_usb_get_down_limit_sensor(BoardHandle* h, uint16_t* value);
BOARDIO_API int cpu_usb_get_height_sensor(BoardHandle* h, uint16_t* value);
BOARDIO_API int cpu_usb_set_motor_subdivision(BoardHandle* h, uint16_t subdivision);   // above 8: 0
BOARDIO_API int cpu_usb_set_motor_move_direction(BoardHandle* h, int direction);
BOARDIO_API int cpu_usb_set_motor_move_frequency(BoardHandle* h, uint16_t frequency);   // above 5: 0
BOARDIO_API int cpu_usb_set_motor_mulses_low(BoardHandle* h, uint16_t value);
BOARDIO_API int cpu_usb_set_motor_mulses_high(BoardHandle* h, uint16_t value);
BOARDIO_API int cpu_usb_set_electromagent_valve(BoardHandle* h, int on);
// Two bytes, high byte first, as the slave sends them.
BOARDIO_API int cpu_usb_get_height_high(BoardHandle* h, uint8_t* bytes);
BOARDIO_API int cpu_usb_get_height_low(BoardHandle* h, uint8_t* bytes);
BOARDIO_API int cpu_usb_set_motor_move(BoardHandle* h, int direction, uint16_t subdivision,
                                       uint16_t frequency, uint32_t pulses);   // subdivision above 8: 0

#ifdef __cplusplus
}
#endif
