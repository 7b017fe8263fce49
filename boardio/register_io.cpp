// Typed register reads and writes over board_transfer, least significant
// byte first.
#include "board_transfer.h"

namespace boardio {

namespace {

template <typename T>
bool ReadValue(BoardHandle* h, int reg, T& value)
{
    uint8_t b[sizeof(T)] = {};
    if (!Read(h, reg, b, sizeof b))
        return false;
    uint32_t v = 0;
    // The test comes before the decrement, so the body sees i from the last byte down to 0. The
    // bytes 10 27 build up 0x27, then 0x2710.
    for (size_t i = sizeof b; i-- > 0;)
        v = (v << 8) | b[i];
    // Assigned only after a successful read, so a failure leaves the caller's value as it was.
    value = static_cast<T>(v);
    return true;
}

template <typename T>
bool WriteValue(BoardHandle* h, int reg, T value)
{
    uint8_t b[sizeof(T)];
    // The lowest byte goes first: a 16-bit 0x2710 is sent as 10 27.
    for (size_t i = 0; i < sizeof b; ++i)
        b[i] = static_cast<uint8_t>(static_cast<uint32_t>(value) >> (8 * i));
    return Write(h, reg, b, sizeof b);
}

}  // namespace

bool ReadByte(BoardHandle* h, int reg, uint8_t& value) { return ReadValue(h, reg, value); }
bool WriteByte(BoardHandle* h, int reg, uint8_t value) { return WriteValue(h, reg, value); }
bool ReadU16(BoardHandle* h, int reg, uint16_t& value) { return ReadValue(h, reg, value); }
bool WriteU16(BoardHandle* h, int reg, uint16_t value) { return WriteValue(h, reg, value); }
bool ReadU32(BoardHandle* h, int reg, uint32_t& value) { return ReadValue(h, reg, value); }
bool WriteU32(BoardHandle* h, int reg, uint32_t value) { return WriteValue(h, reg, value); }

int ReadU32Out(BoardHandle* h, int reg, uint32_t* out)
{
    uint32_t v;
    if (!ReadU32(h, reg, v))
        return Fail(h);
    *out = v;
    return 1;
}

// A failed read returns before the write, so no made-up value reaches the register. With 0x15
// read, clear 0x05 and set 0x04, the byte written is 0x14.
bool UpdateByte(BoardHandle* h, int reg, uint8_t clear, uint8_t set)
{
    uint8_t v;
    if (!ReadByte(h, reg, v))
        return false;
    return WriteByte(h, reg, static_cast<uint8_t>((v & ~clear) | set));
}

}  // namespace boardio
