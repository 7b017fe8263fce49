// Handle values that stand for no board.
#pragma once
#include <stdint.h>

class CUsbDevEx;

namespace fx3 {

// Null, or all bits set: the value a host gets from the board library for a
// board it did not open, and may pass back like any handle.
inline bool IsNoBoard(const CUsbDevEx* h)
{
    return !h || reinterpret_cast<uintptr_t>(h) == ~static_cast<uintptr_t>(0);
}

}  // namespace fx3
