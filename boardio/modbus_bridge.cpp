// The Modbus bridge: request frame, reply status and data, busy flag.
#include "modbus_bridge.h"
#include "board_registers.h"
#include "board_transfer.h"

namespace {

constexpr uint8_t kBridgeResetValue = 0x00;

}  // namespace

int modbus_bridge_reset(BoardHandle* h)
{
    if (!boardio::WriteByte(h, reg::kModbusBusy, kBridgeResetValue))
        return boardio::Fail(h);
    return 1;
}
