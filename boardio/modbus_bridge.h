// The board's Modbus bridge (registers 0x2000 to 0x2003).
#pragma once
#include "boardio_api.h"

// One-byte write to the busy/acknowledge register that clears the bridge;
// 1, or 0 after the common error path.
int modbus_bridge_reset(BoardHandle* h);
