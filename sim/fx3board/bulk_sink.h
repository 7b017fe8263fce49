// The bulk OUT pipe of the board, served by bulk_sink.cpp.
#pragma once
#include <stdint.h>

namespace sim {

// One block: a UsbTransferResult; error is the scripted system error of a failure.
int SinkTake(const uint8_t* data, uint32_t length, uint32_t timeoutMs, uint32_t* moved,
             uint32_t* error);
void SinkAbort();
int SinkPipeReset();
int SinkPortReset();
void SinkDeviceOpened();

}  // namespace sim
