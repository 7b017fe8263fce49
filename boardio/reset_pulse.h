// Pulses of single bits of the 16-bit reset register 0x40.
#pragma once
#include "boardio_api.h"

namespace boardio {

// Read, then write with the bit clear, set, clear, the other bits as read:
// 1, or the error path at the first failed transfer.
int PulseReset(BoardHandle* h, uint16_t bit);

}  // namespace boardio
