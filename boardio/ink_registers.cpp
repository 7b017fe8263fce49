// Ink parameters and the secondary ink tank state: board registers, not
// the Modbus line, so a failed transfer takes the common error path.
#include <cstring>
#include "board_registers.h"
#include "board_transfer.h"
#include "boardio_ink_supply.h"

using namespace boardio;

namespace {
constexpr uint8_t kTrigger = 0;
constexpr int kSecondaryTankStateWidth = 4;
}

extern "C" {

// Register and length are the host's; board_transfer sends the register's
// low 16 bits.
int cpu_usb_set_ink_param(BoardHandle* h, int reg, int length, void* data)
{
    return Write(h, reg, data, length) ? 1 : Fail(h);
}

int cpu_usb_get_ink_param(BoardHandle* h, int reg, int length, void* data)
{
    return Read(h, reg, data, length) ? 1 : Fail(h);
}

int cpu_usb_read_all_ink_param(BoardHandle* h)
{
    return WriteByte(h, reg::kInkReadAll, kTrigger) ? 1 : Fail(h);
}

int cpu_usb_write_all_ink_param(BoardHandle* h)
{
    return WriteByte(h, reg::kInkWriteAll, kTrigger) ? 1 : Fail(h);
}

int cpu_usb_get_secondary_ink_tank_state(BoardHandle* h, uint8_t* state)
{
    uint8_t b[kSecondaryTankStateWidth] = {};
    if (!Read(h, reg::kSecondaryInkTank, b, sizeof b))
        return Fail(h);
    std::memcpy(state, b, sizeof b);
    return 1;
}

}  // extern "C"
