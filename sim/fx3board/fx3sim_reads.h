// Registers the board changes by itself, e.g. a motion flag that drops when
// a move has run: for tests that poll.
#pragma once
#include "fx3sim.h"

#ifdef __cplusplus
extern "C" {
#endif

// The next `reads` reads of reg return what it holds; from then on it holds
// data (the first length bytes change, as with a write).
FX3SIM_API void fx3sim_change_after_reads(uint16_t reg, int reads, const void* data, int length);

#ifdef __cplusplus
}
#endif
