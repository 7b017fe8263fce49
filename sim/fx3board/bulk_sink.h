// The bulk OUT pipe of the board, served by bulk_sink.cpp.
#pragma once
#include <stdint.h>

namespace sim {

// One block on the pipe of `device`: a UsbTransferResult; error is the system
// error of a failure. A halted pipe refuses it at once.
int SinkTake(const uint8_t* data, uint32_t length, uint32_t timeoutMs, int device, uint32_t* moved,
             uint32_t* error);
void SinkAbort();
// Clears the halt of the device's pipe.
int SinkPipeReset(int device);
// A SET_INTERFACE request, taken or not; it leaves a halt as it is.
void SinkPortReset(bool taken);
void SinkDeviceOpened();

}  // namespace sim
