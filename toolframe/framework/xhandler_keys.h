// Keys of the handler tables. Kept free of windows.h so that they are also
// checked natively.
#pragma once
#include <cstdint>

// A command is known by the low word of its identifier, so every
// notification code of one control (the high word) reaches the same handler.
inline uint32_t CommandKey(uint32_t id)
{
    return id & 0xFFFFu;
}

// Control identifier in the high half, notification code in the low half,
// each taken as 32 unsigned bits: a negative code (NM_DBLCLK is -3) fills the
// low half alone and cannot reach into the identifier.
inline uint64_t NotifyKey(uint32_t idCtrl, uint32_t code)
{
    return (static_cast<uint64_t>(idCtrl) << 32) | code;
}
