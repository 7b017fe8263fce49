// Test helpers over the simulator's C API.
#pragma once
#include "ezusbsim.h"
#include <vector>

namespace ezusbsim {

// The count is taken once and each entry is fetched under its own lock, so the log must not be
// cleared meanwhile.
inline std::vector<EzusbSimRequest> Requests()
{
    std::vector<EzusbSimRequest> out;
    for (int i = 0, n = ezusbsim_log_count(); i < n; ++i) {
        EzusbSimRequest r;
        ezusbsim_log_get(i, &r);
        out.push_back(r);
    }
    return out;
}

inline std::vector<uint8_t> Peek(uint16_t reg)
{
    // The first call, with no output, asks for the size; the second copies that many bytes.
    int n = ezusbsim_peek(reg, nullptr, 0);
    std::vector<uint8_t> bytes(static_cast<size_t>(n));
    if (n)
        ezusbsim_peek(reg, bytes.data(), n);
    return bytes;
}

inline void Preset(uint16_t reg, const std::vector<uint8_t>& bytes)
{
    ezusbsim_preset(reg, bytes.data(), static_cast<int>(bytes.size()));
}

}  // namespace ezusbsim
