// The operator panel of the simulated board: the text lines as they reached
// it, with the time they came, and the key byte.
#pragma once
#include "fx3sim.h"

#ifdef __cplusplus
extern "C" {
#endif

typedef struct Fx3SimPanelLine {
    int line;            // 1 to 4
    uint8_t text[16];
    double ms;           // arrival, on a steady clock with an arbitrary origin
} Fx3SimPanelLine;

// Lines that went through since the last reset or clear; failed writes are
// not shown by the panel and not logged.
FX3SIM_API int  fx3sim_panel_line_count(void);
FX3SIM_API int  fx3sim_panel_line_get(int i, Fx3SimPanelLine* out);
FX3SIM_API void fx3sim_panel_line_clear(void);

// A key press: the key register reads this until the host writes 0.
FX3SIM_API void fx3sim_press_key(uint8_t key);

#ifdef __cplusplus
}
#endif
