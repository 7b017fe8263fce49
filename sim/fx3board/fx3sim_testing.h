// Test helpers over the simulator's C API.
#pragma once
#include "fx3sim.h"
#include <vector>

namespace fx3sim {

struct Transfer {
    uint8_t requestType;
    uint8_t request;
    uint16_t value;
    uint16_t index;
    uint16_t length;
    int result;
    std::vector<uint8_t> data;
    int device;
};

inline std::vector<Transfer> Traffic()
{
    std::vector<Transfer> out;
    for (int i = 0, n = fx3sim_log_count(); i < n; ++i) {
        Fx3SimTransfer t;
        fx3sim_log_get(i, &t);
        out.push_back({t.bmRequestType, t.bRequest, t.wValue, t.wIndex, t.wLength, t.result,
                       std::vector<uint8_t>(t.data, t.data + t.dataLength), t.device});
    }
    return out;
}

inline std::vector<uint8_t> Peek(uint16_t reg)
{
    // The first call copies nothing and asks for the size; the second fills a buffer of that size.
    // A register without bytes gives an empty vector.
    int n = fx3sim_peek(reg, nullptr, 0);
    std::vector<uint8_t> bytes(static_cast<size_t>(n));
    if (n)
        fx3sim_peek(reg, bytes.data(), n);
    return bytes;
}

}  // namespace fx3sim
