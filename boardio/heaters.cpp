// Heater controllers, slaves 11 to 26.
#include "boardio_heaters.h"
#include "modbus_requests.h"

using namespace modbus;

namespace {

// Runs one Modbus request per call on the heater controller that an index selects. The exports
// wrap their request in a lambda, and OnHeater supplies the slave number, so the index range and
// first slave are stated once. Index 0 is slave 11 and index 15 is slave 26.
constexpr int kHeaters = 16;
constexpr uint8_t kFirstSlave = 11;

// The top two bits of an address select the region in modbus_map_address: 0x4000 and 0x4001 are
// coils, 0xC000 to 0xC002 holding registers.
constexpr uint16_t kHeating = 0x4000;
constexpr uint16_t kHeatingState = 0x4001;
constexpr uint16_t kRealtimeTemperature = 0xC000;
constexpr uint16_t kTemperature = 0xC001;
constexpr uint16_t kTemperatureToSet = 0xC002;

template <typename Request>
int OnHeater(int index, Request request)
{
    return OnIndexedSlave(index, kHeaters, kFirstSlave, request);
}

}  // namespace

extern "C" {

int cpu_usb_set_heating_state(BoardHandle* h, int index, int on)
{
    return OnHeater(index, [&](uint8_t slave) { return WriteCoil(h, slave, kHeating, on); });
}

int cpu_usb_get_heating_state(BoardHandle* h, int index, uint8_t* bytes)
{
    return OnHeater(index, [&](uint8_t slave) { return ReadRaw(h, slave, kHeatingState, bytes); });
}

int cpu_usb_get_realtime_temperature(BoardHandle* h, int index, uint16_t* value)
{
    return OnHeater(index, [&](uint8_t slave) {
        return ReadHostWord(h, slave, kRealtimeTemperature, value);
    });
}

int cpu_usb_get_temperature(BoardHandle* h, int index, uint16_t* value)
{
    return OnHeater(index,
                    [&](uint8_t slave) { return ReadHostWord(h, slave, kTemperature, value); });
}

// Writes 0xC002, while cpu_usb_get_temperature reads 0xC001, so reading that back does not confirm
// this write.
int cpu_usb_set_temperature(BoardHandle* h, int index, uint16_t value)
{
    return OnHeater(index, [&](uint8_t slave) {
        return WriteRegister(h, slave, kTemperatureToSet, value);
    });
}

}  // extern "C"
