// The PLC on the Modbus line (slave 48): ink state, ink pumps, print-head
// protection, media tidying, moisturising (baoshi), vertical direction.
#pragma once
#include "boardio_api.h"

#ifdef __cplusplus
extern "C" {
#endif

// Reads despite its name: coils 0 to 7 as bits 7 to 0; a failed read ends
// it with the bits gathered so far.
BOARDIO_API int cpu_usb_set_PLC_ink_state(BoardHandle* h);
BOARDIO_API int cpu_usb_set_PLC_pump_ink(BoardHandle* h, uint8_t* pumps);
BOARDIO_API int cpu_usb_set_PLC_protect_printheads(BoardHandle* h, int* on);
BOARDIO_API int cpu_usb_set_PLC_tidy_media_dirction(BoardHandle* h, int* first, int* second);
BOARDIO_API int cpu_usb_set_PLC_baoshi(BoardHandle* h, int* on);
BOARDIO_API int cpu_usb_set_PLC_vert_dirction(BoardHandle* h, int* direction);
BOARDIO_API int cpu_usb_get_PLC_baoshi_state(BoardHandle* h);   // 0 also on failure

#ifdef __cplusplus
}
#endif
