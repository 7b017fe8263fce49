// Machine outputs (register 0x7D), UV lamps and the machine signals of the
// ceramic-tile machine and the Z magnet.
#pragma once
#include "boardio_api.h"

#ifdef __cplusplus
extern "C" {
#endif

// One-byte read-modify-writes of 0x7D; bits 8-31 are not touched. Several
// exports, named for different machines, share a bit.
BOARDIO_API int cpu_usb_set_cizhuangji_clean(BoardHandle* h, int clean);   // bit 0, active low
BOARDIO_API int cpu_usb_set_cizhuangji_online(BoardHandle* h, int online);          // bit 1
BOARDIO_API int cpu_usb_set_hot_singal(BoardHandle* h, int value);                  // bit 1
BOARDIO_API int cpu_usb_set_cizhuangji_print_flag(BoardHandle* h, int flag);        // bit 2
BOARDIO_API int cpu_usb_set_electromagnet_singal(BoardHandle* h, int value);        // bit 2
BOARDIO_API int cpu_usb_set_zmotor_magnet_down(BoardHandle* h, int* value);         // bit 3

// Four-byte read-modify-writes of 0x7D.
BOARDIO_API int cpu_usb_set_Quorinfangzhiji_vert_move(BoardHandle* h, int value);   // bit 1
// Levels 0-6; any other level switches the lamp's code to 0.
BOARDIO_API int cpu_usb_set_uv_lamp_high_Left(BoardHandle* h, int level);    // bits 26-28
BOARDIO_API int cpu_usb_set_uv_lamp_high_right(BoardHandle* h, int level);   // bits 29-31

BOARDIO_API int cpu_usb_set_uv_1_distance(BoardHandle* h, int first, int second);
BOARDIO_API int cpu_usb_set_uv_2_distance(BoardHandle* h, int first, int second);
// Bit 0 from a1, bit 1 from a3, bit 2 from a2, bit 3 from a4.
BOARDIO_API int cpu_usb_set_uv_command(BoardHandle* h, int a1, int a2, int a3, int a4);

// Signals of the status word, as the result. A failed read gives 0, except
// for cleaning busy, where it gives 1 (busy).
BOARDIO_API int cpu_usb_get_cizhuangji_clean_busy(BoardHandle* h);
BOARDIO_API int cpu_usb_get_cizhuangji_will_print(BoardHandle* h);
BOARDIO_API int cpu_usb_get_zmotor_magnet_singal(BoardHandle* h);

#ifdef __cplusplus
}
#endif
