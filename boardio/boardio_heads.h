// Print-head tables (one value per head), heater temperatures, the Epson mode
// bit, the Konica head set-up, and the head exports without board function.
#pragma once
#include "boardio_api.h"

#ifdef __cplusplus
extern "C" {
#endif

// Tables: values[32] for _48, values[64] for _64, values[128] for _128. A
// failed read leaves the values as they were.
BOARDIO_API int cpu_usb_set_printhead_param_48(BoardHandle* h, const int* values);
BOARDIO_API int cpu_usb_set_printhead_tempreture_48(BoardHandle* h, const int* values);
BOARDIO_API int cpu_usb_get_printhead_tempreture_48(BoardHandle* h, int* values);
BOARDIO_API int cpu_usb_get_printhead_pressure_48(BoardHandle* h, int* values);
BOARDIO_API int cpu_usb_set_printhead_param_64(BoardHandle* h, const int* values);
BOARDIO_API int cpu_usb_set_printhead_tempreture_64(BoardHandle* h, const int* values);
BOARDIO_API int cpu_usb_set_printhead_param_128(BoardHandle* h, const int* values);
BOARDIO_API int cpu_usb_set_printhead_tempreture_128(BoardHandle* h, const int* values);
// Null values: 0 after the first transfer, without the error path.
BOARDIO_API int cpu_usb_get_printhead_tempreture_64(BoardHandle* h, int* values);
BOARDIO_API int cpu_usb_get_printhead_pressure_64(BoardHandle* h, int* values);
BOARDIO_API int cpu_usb_get_printhead_tempreture_128(BoardHandle* h, int* values);
BOARDIO_API int cpu_usb_get_printhead_pressure_128(BoardHandle* h, int* values);

// Set-points 25 to 50, or 0 for off: the caller's variables are clamped in
// place before anything is sent, and keep the clamped values.
BOARDIO_API int cpu_usb_set_heat_tempreture(BoardHandle* h, int* setPoint1, int* setPoint2,
                                            int* setPoint3);
// Temperatures 0 to 50 and set-points as above; nothing written on failure.
BOARDIO_API int cpu_usb_get_heat_tempreture(BoardHandle* h, int* temperature1, int* temperature2,
                                            int* temperature3, int* setPoint1, int* setPoint2,
                                            int* setPoint3);

// The one Epson bit of the print mode register: set when mode > 0 (VSD), or
// when mode < 2 (print mode).
BOARDIO_API int cpu_usb_set_epson_vsd_mode(BoardHandle* h, int mode);
BOARDIO_API int cpu_usb_set_epson_print_mode(BoardHandle* h, int mode);

// The block's bytes 2-3 (low byte first) plus 5 give its length; a failed
// write closes the board, as close_usb_board does. A block longer than one
// control transfer carries is refused (0) and nothing is sent.
BOARDIO_API int cpu_usb_SetKonika_program(BoardHandle* h, const uint8_t* block);
// The transfer's own result; the board stays open after a failure.
BOARDIO_API int cpu_usb_Wave_configure(BoardHandle* h, uint8_t* waveform);
BOARDIO_API int cpu_usb_set_head_num(BoardHandle* h, uint8_t count);

// No board function: each returns 1 and touches nothing.
BOARDIO_API int cpu_usb_get_printhead_param_48(BoardHandle* h, int* values);
BOARDIO_API int cpu_usb_get_printhead_param_64(BoardHandle* h, int* values);
BOARDIO_API int cpu_usb_get_printhead_param_128(BoardHandle* h, int* values);
BOARDIO_API int cpu_usb_set_printhead_param_12(BoardHandle* h, int* values);
BOARDIO_API int cpu_usb_get_printhead_param_12(BoardHandle* h, int* values);
BOARDIO_API int cpu_usb_get_printhead_pressure_12(BoardHandle* h, int* values);
BOARDIO_API int cpu_usb_get_printhead_tempreture_12(BoardHandle* h, int* values);
BOARDIO_API int cpu_usb_set_printhead_param_24(BoardHandle* h, int* values);
BOARDIO_API int cpu_usb_get_printhead_param_24(BoardHandle* h, int* values);
BOARDIO_API int cpu_usb_get_printhead_pressure_24(BoardHandle* h, int* values);
BOARDIO_API int cpu_usb_get_printhead_tempreture_24(BoardHandle* h, int* values);
BOARDIO_API int cpu_usb_set_printhead_tempreture(BoardHandle* h, int* values);
BOARDIO_API int cpu_usb_set_kv8_print_dpi(BoardHandle* h, uint8_t value);
BOARDIO_API int cpu_usb_set_kv8_print_mode(BoardHandle* h, uint8_t value);
BOARDIO_API int cpu_usb_set_kv8_machine_type(BoardHandle* h, uint8_t value);

#ifdef __cplusplus
}
#endif
