// Bridge addresses and the request frame of the board's Modbus bridge. A
// 16-bit bridge address names one item: its top two bits pick the Modbus
// table, and so the function code. Pure computation, no Windows header.
#pragma once
#include <stddef.h>
#include <stdint.h>

enum class ModbusRegion { DiscreteInputs, Coils, InputRegisters, HoldingRegisters };

struct ModbusMapping {
    ModbusRegion region;
    uint8_t function;        // 0: refused (a write to a read-only table)
    uint16_t dataAddress;    // bridge address minus the region's base
};

ModbusMapping modbus_map_address(uint16_t address, bool read);

// Request frame written to the bridge in one transfer.
constexpr size_t kModbusFrameSize = 8;
constexpr uint16_t kModbusFrameDataBytes = 4;   // address and value

// The value field: quantity 1 for any read, 0xFF00/0x0000 for a coil write,
// the value itself for a register write.
uint16_t modbus_value_field(const ModbusMapping& mapping, bool read, uint16_t value);

// Fills the whole frame; 16-bit Modbus fields go high byte first, the byte
// count low byte first.
void modbus_encode_frame(uint8_t frame[kModbusFrameSize], uint8_t slave, uint8_t function,
                         uint16_t dataAddress, uint16_t value);
