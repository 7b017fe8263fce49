// Machine outputs on the shared output byte (Konica, ceramic-tile, Epson w19
// station, ink-stack pump), the ceramic-tile inputs and the UV lamps.
#pragma once
#include "boardio_g_api.h"

#ifdef __cplusplus
extern "C" {
#endif

BOARDIO_G_API int cpu_usb_set_konica_yamo(BoardHandle* h, int value);       // bit 0
BOARDIO_G_API int cpu_usb_set_cizhuangji_clean(BoardHandle* h, int value);  // bit 0
BOARDIO_G_API int cpu_usb_set_konica_xichenqi(BoardHandle* h, int value);   // bit 1
BOARDIO_G_API int cpu_usb_set_konica_ximo(BoardHandle* h, int value);       // bit 2
BOARDIO_G_API int cpu_usb_set_cizhuangji_print_flag(BoardHandle* h, int value);   // bit 2
BOARDIO_G_API int cpu_usb_set_cizhuangji_online(BoardHandle* h, int online);      // bit 1, inverted

BOARDIO_G_API int cpu_usb_set_epson_w19_Pump_to_Run(BoardHandle* h, int mask);
BOARDIO_G_API int cpu_usb_set_epson_w19_Pump_to_Run_2Mode(BoardHandle* h, int mask);
BOARDIO_G_API int cpu_usb_set_epson_w19_Pump_to_Stop(BoardHandle* h);
BOARDIO_G_API int cpu_usb_set_epson_w19_Pump_to_Stop_2Mode(BoardHandle* h);
BOARDIO_G_API int cpu_usb_set_epson_w19_gp_to_origin(BoardHandle* h);
BOARDIO_G_API int cpu_usb_set_epson_w19_gp_to_printhead_1(BoardHandle* h);
BOARDIO_G_API int cpu_usb_set_epson_w19_gp_to_printhead_2(BoardHandle* h);
BOARDIO_G_API int cpu_usb_set_epson_w19_gp_to_printhead_3(BoardHandle* h);
BOARDIO_G_API int cpu_usb_set_epson_w19_gp_to_printhead_4(BoardHandle* h);
BOARDIO_G_API int cpu_usb_set_epson_w19_gp_to_origin_2Mode(BoardHandle* h);
BOARDIO_G_API int cpu_usb_set_epson_w19_gp_to_printhead_2Mode(BoardHandle* h);
BOARDIO_G_API int cpu_usb_set_epson_w19_gp_to_inkfill_2Mode(BoardHandle* h);
BOARDIO_G_API int cpu_usb_set_ink_stack_pump(BoardHandle* h, int* mask, int* on);

// Active low: 1 while the input's bit is 0.
BOARDIO_G_API int cpu_usb_get_cizhuangji_clean_busy(BoardHandle* h);
BOARDIO_G_API int cpu_usb_get_cizhuangji_will_print(BoardHandle* h);

BOARDIO_G_API int cpu_usb_set_uv_1_distance(BoardHandle* h, int first, int second);
BOARDIO_G_API int cpu_usb_set_uv_2_distance(BoardHandle* h, int first, int second);
// Bit 0 from a1, bit 1 from a3, bit 2 from a2, bit 3 from a4.
BOARDIO_G_API int cpu_usb_set_uv_command(BoardHandle* h, int a1, int a2, int a3, int a4);

#ifdef __cplusplus
}
#endif
