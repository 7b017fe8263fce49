// Reading one item of slave 1 by bridge address.
#include "boardio_modbus.h"
#include "modbus_requests.h"

namespace {
constexpr uint8_t kSlave = 1;
}

extern "C" int cpu_usb_get_modbus_sensor_state(BoardHandle* h, int address, int* state)
{
    return modbus::ReadState(h, kSlave, static_cast<uint16_t>(address), state);
}
