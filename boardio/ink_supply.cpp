// Ink pressure controllers (slaves 2, 3), main ink tanks (4, 5) and
// secondary ink tanks (6, 7).
#include "boardio_ink_supply.h"
#include "modbus_requests.h"

using namespace modbus;

namespace {

// Serves three pairs of Modbus slaves through one set of helpers. An export names the pair by its
// first slave and gives a bridge address; ReadWord, ReadBytes and SetRegister build the request,
// and OnController turns the index into a slave number. Index 1 with first slave 4, for example,
// is slave 5.
constexpr int kControllers = 2;
constexpr uint8_t kFirstPressureSlave = 2;
constexpr uint8_t kFirstMainTankSlave = 4;
constexpr uint8_t kFirstSecondaryTankSlave = 6;

// Holding registers 0 to 2 in modbus_map_address. The pressure is set at a different address from
// the two that are read.
constexpr uint16_t kRealtimePressure = 0xC000;
constexpr uint16_t kPressure = 0xC001;
constexpr uint16_t kPressureToSet = 0xC002;

// These two lie in the discrete input region, which has a read function but no write function.
constexpr uint16_t kLevelInput = 0x0000;
constexpr uint16_t kKeysInput = 0x0001;
// The valves take nine coils in a row, 0x4000 to 0x4008, and the state address follows directly.
// Raising kValves would run into it.
constexpr uint16_t kFirstValve = 0x4000;
constexpr int kValves = 9;
constexpr uint16_t kValveState = 0x4009;
constexpr uint16_t kSpecialValveState = 0x400A;
// One quantity with two addresses: a write to 0xC001 is not what a read of 0xC000 addresses.
constexpr uint16_t kAddInkTimeRead = 0xC000;
constexpr uint16_t kAddInkTimeWrite = 0xC001;

// All three pairs have the same size, so only the first slave varies between callers.
template <typename Request>
int OnController(int index, uint8_t first, Request request)
{
    return OnIndexedSlave(index, kControllers, first, request);
}

int ReadWord(BoardHandle* h, int index, uint8_t first, uint16_t address, uint16_t* value)
{
    return OnController(index, first,
                        [&](uint8_t slave) { return ReadHostWord(h, slave, address, value); });
}

int ReadBytes(BoardHandle* h, int index, uint8_t first, uint16_t address, uint8_t* bytes)
{
    return OnController(index, first,
                        [&](uint8_t slave) { return ReadRaw(h, slave, address, bytes); });
}

int SetRegister(BoardHandle* h, int index, uint8_t first, uint16_t address, uint16_t value)
{
    return OnController(index, first,
                        [&](uint8_t slave) { return WriteRegister(h, slave, address, value); });
}

}  // namespace

extern "C" {

int cpu_usb_get_realtime_pressure(BoardHandle* h, int index, uint16_t* value)
{
    return ReadWord(h, index, kFirstPressureSlave, kRealtimePressure, value);
}

int cpu_usb_get_pressure(BoardHandle* h, int index, uint16_t* value)
{
    return ReadWord(h, index, kFirstPressureSlave, kPressure, value);
}

int cpu_usb_set_pressure(BoardHandle* h, int index, uint16_t value)
{
    return SetRegister(h, index, kFirstPressureSlave, kPressureToSet, value);
}

// Uses the same input address as the secondary tanks; only the slave differs, 4 or 5 here against
// 6 or 7.
int cpu_usb_get_major_high_low_liquid_location(BoardHandle* h, int index, uint16_t* value)
{
    return ReadWord(h, index, kFirstMainTankSlave, kLevelInput, value);
}

int cpu_usb_get_secondary_high_low_liquid_location(BoardHandle* h, int index, uint16_t* value)
{
    return ReadWord(h, index, kFirstSecondaryTankSlave, kLevelInput, value);
}

int cpu_usb_get_secondary_keys_states(BoardHandle* h, int index, uint8_t* bytes)
{
    return ReadBytes(h, index, kFirstSecondaryTankSlave, kKeysInput, bytes);
}

int cpu_usb_set_secondary_electromagent_valve(BoardHandle* h, int index, int valve, int on)
{
    // Checked before the address is formed. Valve 9 would address the valve state at 0x4009, and
    // valve -1 would give 0x3FFF, which is in the discrete input region. A bad valve returns 0
    // with no request sent.
    if (valve < 0 || valve >= kValves)
        return 0;
    return OnController(index, kFirstSecondaryTankSlave, [&](uint8_t slave) {
        return WriteCoil(h, slave, static_cast<uint16_t>(kFirstValve + valve), on);
    });
}

// Takes no valve number: one read at the state address, with the reply bytes passed to the host by
// ReadRaw.
int cpu_usb_get_secondary_electromagent_valve(BoardHandle* h, int index, uint8_t* bytes)
{
    return ReadBytes(h, index, kFirstSecondaryTankSlave, kValveState, bytes);
}

int cpu_usb_get_secondary_sp_electromagent_valve(BoardHandle* h, int index, uint8_t* bytes)
{
    return ReadBytes(h, index, kFirstSecondaryTankSlave, kSpecialValveState, bytes);
}

int cpu_usb_set_add_ink_time(BoardHandle* h, int index, uint16_t time)
{
    return SetRegister(h, index, kFirstSecondaryTankSlave, kAddInkTimeWrite, time);
}

int cpu_usb_get_add_ink_time(BoardHandle* h, int index, uint16_t* value)
{
    return ReadWord(h, index, kFirstSecondaryTankSlave, kAddInkTimeRead, value);
}

}  // extern "C"
