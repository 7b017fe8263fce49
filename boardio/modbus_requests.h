// The requests the peripheral exports are made of, over modbus_transfer.
// None of them runs the common error path itself: a failed transfer inside
// the exchange already has.
#pragma once
#include <stddef.h>
#include <stdint.h>
#include <initializer_list>
#include "modbus_bridge.h"

namespace modbus {

// A zero-filled destination that holds any reply the bridge accepts, so
// that bytes beyond a short reply, and all of it after a failed read, are 0.
struct Reply {
    uint8_t bytes[kModbusExchangeBuffer] = {};
    void Clear();
    bool FirstByteSet() const { return bytes[0] != 0; }
    bool AnyOfFirstFourSet() const;
    uint16_t Word() const;   // the first two bytes, high byte first
};

int Read(BoardHandle* h, uint8_t slave, uint16_t address, Reply& reply);

// *state := 1 when the first reply byte is non-zero, else 0, also after a
// failed read; returns the read's result.
int ReadState(BoardHandle* h, uint8_t slave, uint16_t address, int* state);

// Copies the reply into the host's bytes as it comes: one byte for a bit,
// two (high byte first) for a register.
int ReadRaw(BoardHandle* h, uint8_t slave, uint16_t address, uint8_t* out);

// Copies the reply into the host's 16-bit variable, then converts the
// variable from network byte order, also after a failed read.
int ReadHostWord(BoardHandle* h, uint8_t slave, uint16_t address, uint16_t* word);

// Coil := ON for any non-zero on, else OFF.
int WriteCoil(BoardHandle* h, uint8_t slave, uint16_t address, int on);
constexpr int kOn = 1;

int WriteRegister(BoardHandle* h, uint8_t slave, uint16_t address, uint16_t value);

struct Write {
    uint16_t address;
    uint16_t value;   // coils: non-zero is ON
};

// Writes in order; stops at the first that fails (0), else 1.
int WriteSequence(BoardHandle* h, uint8_t slave, std::initializer_list<Write> writes);

inline uint16_t Flag(int value) { return value ? 1 : 0; }

// Controllers of one kind sit on consecutive slaves from first on: runs
// request(slave) for the index-th; an index outside 0..count-1 is refused
// (0) before any traffic.
template <typename Request>
int OnIndexedSlave(int index, int count, uint8_t first, Request request)
{
    if (index < 0 || index >= count)
        return 0;
    return request(static_cast<uint8_t>(first + index));
}

}  // namespace modbus
