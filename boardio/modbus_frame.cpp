/*
 * Translates a 16-bit bridge address into Modbus terms and packs the request frame.
 * modbus_map_address gives the function code and the address within its region, modbus_value_field
 * gives the last field, and modbus_encode_frame lays them out.
 */
#include "modbus_frame.h"

namespace {

// A quarter of the 16-bit range, so the index into kRegions is at most 3.
constexpr uint16_t kRegionSize = 0x4000;
constexpr uint16_t kCoilOn = 0xFF00;
constexpr uint16_t kCoilOff = 0x0000;
constexpr uint16_t kReadQuantity = 1;

// A write code of 0 marks a region that has only a read function.
struct RegionCodes {
    ModbusRegion region;
    uint8_t read;
    uint8_t write;
};

// Indexed by the top two bits of the bridge address.
constexpr RegionCodes kRegions[] = {
    {ModbusRegion::DiscreteInputs, 2, 0},
    {ModbusRegion::Coils, 1, 5},
    {ModbusRegion::InputRegisters, 4, 0},
    {ModbusRegion::HoldingRegisters, 3, 6},
};

}  // namespace

ModbusMapping modbus_map_address(uint16_t address, bool read)
{
    // A write to 0xC002 gives function 6 and address 2; a read of 0x4009 gives function 1 and
    // address 9.
    const RegionCodes& r = kRegions[address / kRegionSize];
    return {r.region, read ? r.read : r.write, static_cast<uint16_t>(address % kRegionSize)};
}

uint16_t modbus_value_field(const ModbusMapping& mapping, bool read, uint16_t value)
{
    // A read carries the quantity in this field, so the value passed in is ignored.
    if (read)
        return kReadQuantity;
    if (mapping.region == ModbusRegion::Coils)
        return value ? kCoilOn : kCoilOff;
    return value;
}

void modbus_encode_frame(uint8_t frame[kModbusFrameSize], uint8_t slave, uint8_t function,
                         uint16_t dataAddress, uint16_t value)
{
    frame[0] = slave;
    frame[1] = function;
    // The byte count goes low byte first, unlike the address and value after it, which go high
    // byte first.
    frame[2] = static_cast<uint8_t>(kModbusFrameDataBytes & 0xFF);
    frame[3] = static_cast<uint8_t>(kModbusFrameDataBytes >> 8);
    frame[4] = static_cast<uint8_t>(dataAddress >> 8);
    frame[5] = static_cast<uint8_t>(dataAddress & 0xFF);
    frame[6] = static_cast<uint8_t>(value >> 8);
    frame[7] = static_cast<uint8_t>(value & 0xFF);
}
