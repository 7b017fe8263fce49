/*
 * Wraps modbus_transfer into reads and writes of bits and registers. Reads pass a value of 0 and a
 * buffer, either a zeroed Reply or the host's own memory; writes pass a value and no buffer. The
 * transfer's result goes back as it is, except in WriteSequence, which reduces it to 0 or 1.
 */
#include "modbus_requests.h"
#include <cstring>
#include "modbus_frame.h"

namespace modbus {

namespace {

constexpr int kRead = 1;
constexpr int kWrite = 0;
constexpr size_t kBitReply = 1;

constexpr size_t kRegisterReply = 2;

// What the host's bytes hold: one byte for a bit, two for a register.
size_t ItemSize(uint16_t address)
{
    // Mapped as a read because only reads need a reply size.
    const ModbusRegion region = modbus_map_address(address, true).region;
    return region == ModbusRegion::InputRegisters || region == ModbusRegion::HoldingRegisters
               ? kRegisterReply
               : kBitReply;
}

}  // namespace

void Reply::Clear() { std::memset(bytes, 0, sizeof bytes); }

bool Reply::AnyOfFirstFourSet() const { return bytes[0] || bytes[1] || bytes[2] || bytes[3]; }

// Bytes 0x12, 0x34 give 0x1234.
uint16_t Reply::Word() const { return static_cast<uint16_t>((bytes[0] << 8) | bytes[1]); }

int Read(BoardHandle* h, uint8_t slave, uint16_t address, Reply& reply)
{
    return modbus_transfer(h, slave, address, 0, kRead, reply.bytes, sizeof reply.bytes);
}

int ReadState(BoardHandle* h, uint8_t slave, uint16_t address, int* state)
{
    Reply reply;
    const int r = Read(h, slave, address, reply);
    *state = reply.FirstByteSet() ? 1 : 0;
    return r;
}

int ReadRaw(BoardHandle* h, uint8_t slave, uint16_t address, uint8_t* out)
{
    return modbus_transfer(h, slave, address, 0, kRead, out, ItemSize(address));
}

int ReadHostWord(BoardHandle* h, uint8_t slave, uint16_t address, uint16_t* word)
{
    uint8_t* bytes = reinterpret_cast<uint8_t*>(word);
    // The word's own two bytes are the receive buffer; both are fetched before the assignment
    // overwrites them, so a reply of 0x01, 0x2C gives 300.
    const int r = modbus_transfer(h, slave, address, 0, kRead, bytes, sizeof *word);
    *word = static_cast<uint16_t>((bytes[0] << 8) | bytes[1]);
    return r;
}

int WriteCoil(BoardHandle* h, uint8_t slave, uint16_t address, int on)
{
    // Flag tests the whole int before it is narrowed to 16 bits, so 0x10000 still means ON.
    return modbus_transfer(h, slave, address, Flag(on), kWrite, nullptr, 0);
}

int WriteRegister(BoardHandle* h, uint8_t slave, uint16_t address, uint16_t value)
{
    return modbus_transfer(h, slave, address, value, kWrite, nullptr, 0);
}

int WriteSequence(BoardHandle* h, uint8_t slave, std::initializer_list<Write> writes)
{
    // Writes made before a failure are not undone; an empty list gives 1.
    for (const Write& w : writes)
        if (!modbus_transfer(h, slave, w.address, w.value, kWrite, nullptr, 0))
            return 0;
    return 1;
}

}  // namespace modbus
