// Composition of a control setup packet from the endpoint's fields.
#pragma once
#include <stdint.h>

namespace cyapi {

inline uint8_t RequestType(uint8_t direction, uint8_t reqType, uint8_t target)
{
    return static_cast<uint8_t>(((direction & 1) << 7) | ((reqType & 3) << 5) | (target & 0x1F));
}

}  // namespace cyapi
