// Link over the EZ-USB driver: open and close, hardware version, DMA
// requests, the driver's data buffer and the link queries.
#pragma once
#include "boardio_g_api.h"

#ifdef __cplusplus
extern "C" {
#endif

// The argument hosts of the current board pass (a window) is not read.
BOARDIO_G_API BoardHandle open_usb_board(void* unused);
// CloseHandle's result; *h is null afterwards.
BOARDIO_G_API int close_usb_board(BoardHandle* h);
BOARDIO_G_API int cpu_usb_get_hardware_version(BoardHandle* h, uint8_t* version, uint8_t* gate);

BOARDIO_G_API int cpu_usb_board_dma_begin(BoardHandle* h);
BOARDIO_G_API int cpu_usb_board_dma_end(BoardHandle* h);
// 1 when the data went into the driver's buffer; 0 when there is none or the
// size does not fit it.
BOARDIO_G_API int cpu_usb_copy_buf_to_board(BoardHandle* h, const void* data, int size);
BOARDIO_G_API void* cpu_usb_get_buf_to_board(BoardHandle* h);

BOARDIO_G_API int cpu_usb_get_port_version(BoardHandle* h);
BOARDIO_G_API int cpu_usb_get_boardio_link_type(void);

#ifdef __cplusplus
}
#endif
