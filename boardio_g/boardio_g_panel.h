// Operator panel, keys and the board information byte of the older board.
#pragma once
#include "boardio_g_api.h"

#ifdef __cplusplus
extern "C" {
#endif

BOARDIO_G_API int cpu_usb_set_screen_display_1(BoardHandle* h, const char* line);   // 16 bytes
BOARDIO_G_API int cpu_usb_set_screen_display_2(BoardHandle* h, const char* line);
// 32 bytes, both lines; sent only when they differ from the last text shown.
// With pace, 300 ms after each line.
BOARDIO_G_API int cpu_usb_set_printer_state_2(BoardHandle* h, const char* text, int pace);

BOARDIO_G_API int cpu_usb_get_key_state(BoardHandle* h, uint8_t* key);
BOARDIO_G_API int cpu_usb_set_reset_key_state(BoardHandle* h);

BOARDIO_G_API int cpu_usb_get_language_mode(BoardHandle* h, uint8_t* out);
BOARDIO_G_API int cpu_usb_get_board_picbegin_picend_change(BoardHandle* h, uint8_t* out);
BOARDIO_G_API int cpu_usb_get_board_machine_version(BoardHandle* h, uint8_t* out);
BOARDIO_G_API int cpu_usb_get_board_machine_length(BoardHandle* h, uint8_t* out);   // always 0

#ifdef __cplusplus
}
#endif
