// Machine outputs and heaters of the simulated board.
#pragma once
#include "fx3sim.h"

#ifdef __cplusplus
extern "C" {
#endif

// Output register 0x7D as a 32-bit value: a one-byte write changes bits 0-7
// and keeps the rest.
FX3SIM_API void     fx3sim_set_outputs(uint32_t value);
FX3SIM_API uint32_t fx3sim_outputs(void);

// Heater register 0x1003: the host writes the six set-point digits (bytes
// 0-5) and reads them back with the board's six measured digits (bytes 6-11).
FX3SIM_API void fx3sim_set_heater_measured(const void* digits6);

#ifdef __cplusplus
}
#endif
