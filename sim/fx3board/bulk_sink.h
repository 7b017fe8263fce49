// The bulk side of the device port, served by bulk_sink.cpp.
#pragma once
#include <stdint.h>

namespace sim {

int SinkTake(const uint8_t* data, uint32_t length, uint32_t timeoutMs, uint32_t* moved,
            uint32_t* usbdStatus, uint32_t* ntStatus);
void SinkAbort();
int SinkPipeReset();
int SinkPortReset();
void SinkDeviceOpened();

}  // namespace sim
