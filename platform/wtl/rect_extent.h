// Width or height of a rectangle side, free of signed overflow: the default
// rectangle (CW_USEDEFAULT, CW_USEDEFAULT, 0, 0) yields CW_USEDEFAULT again,
// which is what CreateWindowEx expects for "let the system choose".
#pragma once
#include <cstdint>

namespace ATL {

inline int RectExtent(int32_t from, int32_t to)
{
    return static_cast<int>(static_cast<uint32_t>(to) - static_cast<uint32_t>(from));
}

}  // namespace ATL
