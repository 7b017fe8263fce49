// Register store of the simulated board: bytes keyed by register number.
#pragma once
#include <stdint.h>
#include <stddef.h>
#include <map>
#include <vector>

namespace sim {

class RegisterStore {
public:
    // A write of L bytes changes bytes 0..L-1 and keeps the rest.
    void Write(uint16_t reg, const uint8_t* data, size_t length);
    // A read returns the stored bytes, zero-padded to the length.
    void Read(uint16_t reg, uint8_t* out, size_t length) const;
    const std::vector<uint8_t>* Find(uint16_t reg) const;
    // For tests: copies up to length stored bytes to out (may be null) and
    // returns how many the register holds.
    int Peek(uint16_t reg, void* out, int length) const;
    void Clear() { regs_.clear(); }

private:
    std::map<uint16_t, std::vector<uint8_t>> regs_;
};

}  // namespace sim
