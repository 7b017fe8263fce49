// Print job and data path: raster hand-over, FIFO, print control, the
// picture window and frequency, data checks, paper and roll signals.
#pragma once
#include "boardio_api.h"

#ifdef __cplusplus
extern "C" {
#endif

// Straight to the transport's bulk path: no lock, no open flag, no error path.
BOARDIO_API int cpu_usb_copy_buf_to_board(BoardHandle* h, void* data, int length);
BOARDIO_API int cpu_usb_reset_fifo(BoardHandle* h);
// Up to 10 s for FIFO ready; 0 when it did not come. Never the error path.
BOARDIO_API int cpu_usb_check_fifo(BoardHandle* h);
// The same wait, then start print whatever came of it.
BOARDIO_API int cpu_usb_get_fifo_prepare(BoardHandle* h);

BOARDIO_API int cpu_usb_board_dma_begin(BoardHandle* h);
BOARDIO_API int cpu_usb_set_start_print(BoardHandle* h);
BOARDIO_API int cpu_usb_board_dma_end(BoardHandle* h);
BOARDIO_API int cpu_usb_set_kv8_flash_begin(BoardHandle* h, int flag);
BOARDIO_API int cpu_usb_set_auto_adjust_paper_singal(BoardHandle* h, int flag);
BOARDIO_API int cpu_usb_set_board_sort_data_high2low_2(BoardHandle* h, int* flag);
BOARDIO_API int cpu_usb_set_k260_auto_stop(BoardHandle* h, int* flag);
BOARDIO_API int cpu_usb_set_board_sort_data_high2low(BoardHandle* h, int* flag);

BOARDIO_API int cpu_usb_set_pic_begin(BoardHandle* h, int value);
BOARDIO_API int cpu_usb_set_pic_end(BoardHandle* h, int value);
BOARDIO_API int cpu_usb_set_pic_begin_seiko(BoardHandle* h, int value);   // register 0x57
BOARDIO_API int cpu_usb_set_pic_end_seiko(BoardHandle* h, int value);     // register 0x56
BOARDIO_API int cpu_usb_set_flash_freq(BoardHandle* h, int value);
BOARDIO_API int cpu_usb_set_printer_online(BoardHandle* h);
BOARDIO_API int cpu_usb_set_printer_state(BoardHandle* h, int state);
BOARDIO_API int cpu_usb_set_print_abc_time(BoardHandle* h, int* time, int* flag);

// read non-zero reads from the board, 0 writes to it.
BOARDIO_API int cpu_usb_dma_data_check(BoardHandle* h, int read, void* word);   // 4 bytes
BOARDIO_API int cpu_usb3_data_error(BoardHandle* h, int read, void* word);      // 4 bytes
BOARDIO_API int cpu_usb3_data_check(BoardHandle* h, int read, int* value);      // its low byte

BOARDIO_API int cpu_usb_auto_edge_begin(BoardHandle* h, uint32_t* out);
BOARDIO_API int cpu_usb_auto_edge_end(BoardHandle* h, uint32_t* out);

// *out := 1 or 0 after a successful read of the status word; untouched otherwise.
BOARDIO_API int cpu_usb_adjust_paper_down(BoardHandle* h, int* out);
BOARDIO_API int cpu_usb_get_k260_paper_singal_Y(BoardHandle* h, int* out);
BOARDIO_API int cpu_usb_get_back_paper_signal(BoardHandle* h, int* out);
BOARDIO_API int cpu_usb_get_juanbanji_signal(BoardHandle* h, int* out);
BOARDIO_API int cpu_usb_get_k260_paper_singal(BoardHandle* h, int* out);

// No effect on this board; 1.
BOARDIO_API int cpu_usb_get_paper_singal(BoardHandle* h, int* out);   // *out := 0
BOARDIO_API int cpu_usb_get_printer_ready(BoardHandle* h, void* out);
BOARDIO_API int cpu_usb_set_cut_down(BoardHandle* h, int value);

#ifdef __cplusplus
}
#endif
