// Operator panel: text lines, brightness, cursor, keys, and the two-line
// status text that is not sent again while it stays the same.
#pragma once
#include "boardio_api.h"

#ifdef __cplusplus
extern "C" {
#endif

// Each line is 16 raw bytes, sent as given.
BOARDIO_API int cpu_usb_set_screen_display_1(BoardHandle* h, const char* line);
BOARDIO_API int cpu_usb_set_screen_display_2(BoardHandle* h, const char* line);
BOARDIO_API int cpu_usb_set_screen_display_3(BoardHandle* h, const char* line);
BOARDIO_API int cpu_usb_set_screen_display_4(BoardHandle* h, const char* line);

// The low byte of value is sent.
BOARDIO_API int cpu_usb_set_screen_bright(BoardHandle* h, int value);
BOARDIO_API int cpu_usb_set_screen_dark(BoardHandle* h, int value);
BOARDIO_API int cpu_usb_set_screen_cursor_display(BoardHandle* h, int value);
BOARDIO_API int cpu_usb_set_screen_cursor_no_display(BoardHandle* h);

BOARDIO_API int cpu_usb_get_key_state(BoardHandle* h, uint8_t* key);   // untouched on failure
BOARDIO_API int cpu_usb_set_reset_key_state(BoardHandle* h);

// 32 bytes: lines 1 and 2. Nothing is sent while the text equals the last one
// that went through; with pace non-zero each line is followed by 300 ms.
// Both exports share one cache.
BOARDIO_API int cpu_usb_set_printer_state_2(BoardHandle* h, const char* text, int pace);
BOARDIO_API int cpu_usb_set_k260_printer_state(BoardHandle* h, const char* text, int pace);

#ifdef __cplusplus
}
#endif
