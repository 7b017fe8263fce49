/*
 * Keeps each register as a byte vector that writes create and grow but do not shorten. Read and
 * Peek both look registers up through Find, so asking for an unknown one adds no entry.
 */
#include "register_store.h"
#include <algorithm>
#include <cstring>

namespace sim {

void RegisterStore::Write(uint16_t reg, const uint8_t* data, size_t length)
{
    // Even a write of length 0 creates the register, which Find then reports as present but empty.
    std::vector<uint8_t>& bytes = regs_[reg];
    if (bytes.size() < length)
        bytes.resize(length, 0);
    if (length)
        std::memcpy(bytes.data(), data, length);
}

void RegisterStore::Read(uint16_t reg, uint8_t* out, size_t length) const
{
    if (!length)
        return;
    std::memset(out, 0, length);
    if (const std::vector<uint8_t>* bytes = Find(reg))
        std::memcpy(out, bytes->data(), std::min(length, bytes->size()));
}

const std::vector<uint8_t>* RegisterStore::Find(uint16_t reg) const
{
    auto it = regs_.find(reg);
    return it == regs_.end() ? nullptr : &it->second;
}

int RegisterStore::Peek(uint16_t reg, void* out, int length) const
{
    const std::vector<uint8_t>* bytes = Find(reg);
    if (!bytes)
        return 0;
    // The full size is returned even when fewer bytes were copied.
    const int n = static_cast<int>(bytes->size());
    if (out && length > 0)
        std::memcpy(out, bytes->data(), static_cast<size_t>(std::min(length, n)));
    return n;
}

}  // namespace sim
