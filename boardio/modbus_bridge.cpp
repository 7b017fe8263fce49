// The Modbus bridge: busy flag, request frame, reply status, reply data.
#include "modbus_bridge.h"
#include <cstring>
#include "board_registers.h"
#include "board_transfer.h"
#include "modbus_frame.h"

using namespace boardio;

namespace {

constexpr uint8_t kBridgeResetValue = 0x00;
constexpr uint8_t kBusy = 1;
constexpr uint8_t kStatusReady = 0x00;
constexpr uint8_t kStatusPending = 0x21;
constexpr size_t kMaxReplyLength = 0xFFFF;   // the status gives 16 bits

enum class Poll { Done, GaveUp, Failed };

// Reads reg until done(bytes) holds; every read but the first is followed
// by the pause.
template <typename Done>
Poll PollUntil(BoardHandle* h, int reg, uint8_t* bytes, int length, Done done)
{
    for (int i = 0; i < kModbusMaxPolls; ++i) {
        if (!Read(h, reg, bytes, length))
            return Poll::Failed;
        if (i > 0)
            modbus_poll_pause();
        if (done(bytes))
            return Poll::Done;
    }
    return Poll::GaveUp;
}

// The failure a slave reports, and a bridge that never answers, end the
// same way: the acknowledge frees the bridge for the next request.
int Acknowledge(BoardHandle* h, uint8_t slave)
{
    return Write(h, reg::kModbusBusy, &slave, 1) ? 0 : Fail(h);
}

// Reads a reply too long for the exchange buffer in full, so that the
// bridge ends the request, and drops it.
__attribute__((noinline)) int Drain(BoardHandle* h, uint16_t length)
{
    uint8_t discard[kMaxReplyLength];
    if (!Read(h, reg::kModbusReplyData, discard, length))
        return Fail(h);
    return 0;
}

}  // namespace

int modbus_exchange(BoardHandle* h, uint8_t buffer[kModbusExchangeBuffer], uint16_t& replyLength)
{
    const uint8_t slave = buffer[0];
    uint8_t busy = 0;
    switch (PollUntil(h, reg::kModbusBusy, &busy, 1, [](const uint8_t* b) { return b[0] != kBusy; })) {
    case Poll::Failed: return Fail(h);
    case Poll::GaveUp: return Acknowledge(h, slave);
    case Poll::Done: break;
    }

    if (!Write(h, reg::kModbusRequest, buffer, width::kModbusRequest))
        return Fail(h);

    uint8_t status[width::kModbusReplyStatus] = {kStatusReady};
    switch (PollUntil(h, reg::kModbusReplyStatus, status, sizeof status,
                      [](const uint8_t* b) { return b[0] != kStatusPending; })) {
    case Poll::Failed: return Fail(h);
    case Poll::GaveUp: return Acknowledge(h, slave);
    case Poll::Done: break;
    }
    if (status[0] != kStatusReady)
        return Acknowledge(h, slave);

    uint16_t length = static_cast<uint16_t>(status[1] | (status[2] << 8));
    if (length == 0)
        length = 1;
    if (length > kModbusExchangeBuffer)
        return Drain(h, length);
    if (!Read(h, reg::kModbusReplyData, buffer, length))
        return Fail(h);
    replyLength = length;
    return 1;
}

int modbus_transfer(BoardHandle* h, uint8_t slave, uint16_t address, uint16_t value, int read,
                    void* destination, size_t destinationSize)
{
    const ModbusMapping m = modbus_map_address(address, read != 0);
    if (m.function == 0)
        return 0;
    uint8_t buffer[kModbusExchangeBuffer] = {};
    modbus_encode_frame(buffer, slave, m.function, m.dataAddress,
                        modbus_value_field(m, read != 0, value));
    uint16_t length = 0;
    if (!modbus_exchange(h, buffer, length))
        return 0;
    if (!read)
        return 1;
    if (length > destinationSize || !destination)
        return 0;
    std::memcpy(destination, buffer, length);
    return 1;
}

int modbus_bridge_reset(BoardHandle* h)
{
    if (!Write(h, reg::kModbusBusy, &kBridgeResetValue, 1))
        return Fail(h);
    return 1;
}
