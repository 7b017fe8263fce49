// Helpers of the bulk path tests: raster data, scripted block faults and the
// blocks as the simulated board saw them.
#pragma once
#include "fx3sim_bulk.h"
#include <stdint.h>
#include <string.h>
#include <vector>

namespace bulk {

constexpr int kMiB = 1024 * 1024;

// Bytes that differ from call to call, so stale board memory cannot pass.
inline void Fill(std::vector<uint8_t>& data, uint64_t seed)
{
    uint64_t x = seed * 0x9E3779B97F4A7C15ull + 1;
    size_t i = 0;
    for (; i + 8 <= data.size(); i += 8) {
        x ^= x << 13, x ^= x >> 7, x ^= x << 17;
        memcpy(&data[i], &x, 8);
    }
    for (; i < data.size(); ++i)
        data[i] = static_cast<uint8_t>(x >> (8 * (i % 8)));
}

inline std::vector<uint8_t> Raster(size_t size, uint64_t seed = 1)
{
    std::vector<uint8_t> data(size);
    Fill(data, seed);
    return data;
}

// A block that fails after the board took `moved` of its bytes.
inline Fx3SimBulkFault Fail(uint32_t moved = 0)
{
    Fx3SimBulkFault f = {};
    f.result = 1;
    f.moved = moved;
    return f;
}

inline void FailBlock(int n, Fx3SimBulkFault f) { fx3sim_bulk_fault(n, &f); }

// Where a block started in the caller's buffer, and how it went.
struct Block {
    long long offset;
    uint32_t length;
    uint32_t moved;
    uint32_t position;
    uint32_t timeoutMs;
    int result;
    int device;
};

inline std::vector<Block> Blocks(const uint8_t* base)
{
    std::vector<Block> out;
    for (int i = 0, n = fx3sim_bulk_log_count(); i < n; ++i) {
        Fx3SimBulkTransfer t;
        fx3sim_bulk_log_get(i, &t);
        out.push_back({static_cast<long long>(t.data - base), t.length, t.moved, t.position,
                       t.timeoutMs, t.result, t.device});
    }
    return out;
}

// The call's bytes lie whole in board memory at `at`.
inline bool ImageHolds(const std::vector<uint8_t>& data, uint64_t at, size_t length)
{
    uint64_t size = 0;
    const uint8_t* image = fx3sim_bulk_image(&size);
    return at + length <= size && memcmp(image + at, data.data(), length) == 0;
}

inline Fx3SimBulkCounts Counts()
{
    Fx3SimBulkCounts c;
    fx3sim_bulk_counts(&c);
    return c;
}

}  // namespace bulk
