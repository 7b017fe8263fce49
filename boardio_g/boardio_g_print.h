// Print job on the older board: FIFO, print start, picture window, flash
// frequency, abc time, kv8 flash, printer-ready and paper signals, print mode.
#pragma once
#include "boardio_g_api.h"

#ifdef __cplusplus
extern "C" {
#endif

BOARDIO_G_API int cpu_usb_reset_fifo(BoardHandle* h);
// Waits up to 10 s for FIFO ready, then starts the print; 0 when it did not
// come (nothing started, the board stays open).
BOARDIO_G_API int cpu_usb_get_fifo_prepare(BoardHandle* h);

BOARDIO_G_API int cpu_usb_set_pic_begin(BoardHandle* h, int value);
BOARDIO_G_API int cpu_usb_set_pic_end(BoardHandle* h, int value);
BOARDIO_G_API int cpu_usb_set_pic_begin_seiko(BoardHandle* h, int value);
BOARDIO_G_API int cpu_usb_set_pic_end_seiko(BoardHandle* h, int value);
BOARDIO_G_API int cpu_usb_set_flash_freq(BoardHandle* h, int value);
BOARDIO_G_API int cpu_usb_set_print_abc_time(BoardHandle* h, int* time, int* flag);
BOARDIO_G_API int cpu_usb_set_kv8_flash_begin(BoardHandle* h, int flag);

BOARDIO_G_API int cpu_usb_get_printer_ready(BoardHandle* h, uint8_t* out);
BOARDIO_G_API int cpu_usb_adjust_paper_down(BoardHandle* h, int* out);
BOARDIO_G_API int cpu_usb_get_back_paper_signal(BoardHandle* h, int* out);   // active low
BOARDIO_G_API int cpu_usb_set_epson_print_mode(BoardHandle* h, int mode);

#ifdef __cplusplus
}
#endif
