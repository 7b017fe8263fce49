// The simulated board's block store at registers 0x1100 (header) and 0x1101 (data).
#pragma once
#include "fx3sim.h"

#ifdef __cplusplus
extern "C" {
#endif

// Bytes of the last header written (or set); returns how many are held.
FX3SIM_API int  fx3sim_blockstore_header(void* out, int length);
FX3SIM_API void fx3sim_blockstore_set_header(const void* data, int length);
// Data bytes at an offset of the store.
FX3SIM_API int  fx3sim_blockstore_data(int offset, void* out, int length);
FX3SIM_API void fx3sim_blockstore_poke(int offset, uint8_t value);
// The n-th data read from now returns its first byte inverted.
FX3SIM_API void fx3sim_blockstore_corrupt_nth_read(int n);

#ifdef __cplusplus
}
#endif
