// Typed register reads and writes over board_transfer, least significant
// byte first.
#include "board_transfer.h"

namespace boardio {

namespace {

template <int N>
uint32_t Unpack(const uint8_t (&b)[N])
{
    uint32_t v = 0;
    for (int i = N - 1; i >= 0; --i)
        v = (v << 8) | b[i];
    return v;
}

template <int N>
void Pack(uint32_t v, uint8_t (&b)[N])
{
    for (int i = 0; i < N; ++i)
        b[i] = static_cast<uint8_t>(v >> (8 * i));
}

template <int N>
bool ReadValue(BoardHandle* h, int reg, uint32_t& value)
{
    uint8_t b[N] = {};
    if (!Read(h, reg, b, N))
        return false;
    value = Unpack(b);
    return true;
}

template <int N>
bool WriteValue(BoardHandle* h, int reg, uint32_t value)
{
    uint8_t b[N];
    Pack(value, b);
    return Write(h, reg, b, N);
}

}  // namespace

bool ReadByte(BoardHandle* h, int reg, uint8_t& value)
{
    uint32_t v;
    if (!ReadValue<1>(h, reg, v))
        return false;
    value = static_cast<uint8_t>(v);
    return true;
}

bool WriteByte(BoardHandle* h, int reg, uint8_t value) { return WriteValue<1>(h, reg, value); }

bool ReadU16(BoardHandle* h, int reg, uint16_t& value)
{
    uint32_t v;
    if (!ReadValue<2>(h, reg, v))
        return false;
    value = static_cast<uint16_t>(v);
    return true;
}

bool WriteU16(BoardHandle* h, int reg, uint16_t value) { return WriteValue<2>(h, reg, value); }

bool ReadU32(BoardHandle* h, int reg, uint32_t& value) { return ReadValue<4>(h, reg, value); }

bool WriteU32(BoardHandle* h, int reg, uint32_t value) { return WriteValue<4>(h, reg, value); }

bool UpdateByte(BoardHandle* h, int reg, uint8_t clear, uint8_t set)
{
    uint8_t v;
    if (!ReadByte(h, reg, v))
        return false;
    return WriteByte(h, reg, static_cast<uint8_t>((v & ~clear) | set));
}

}  // namespace boardio
