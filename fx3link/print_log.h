// Per-print debug log: fed by the command stream and by the bulk path.
#pragma once

class CCyUSBDevice;
class CUsbDevEx;

namespace fx3 {

// Sees every FxSendCommand before it is sent, even with a null handle: print
// start and end on 0x1005, a pass mark (with a read of the DMA counters) on 0x40.
void PrintLogOnCommand(CUsbDevEx* h, int request, int reg, int direction,
                       const unsigned char* buffer, int length);
// Reads the debug switch; called after every successful open.
void PrintLogReadSwitch();

// Lines of the bulk path, dropped unless a print is being logged. The bulk
// path calls them outside its transfer lock.
void PrintLogBlockSent(int total);
void PrintLogResumed(int endpointResets, int deviceResets);
// The block-failed line, the status text of usbdStatus and the partial-data line.
void PrintLogBlockFailed(CCyUSBDevice* device, int total, int tries, int left, int moved,
                         unsigned int usbdStatus, unsigned int ntStatus);
void PrintLogDeviceReset(int deviceResets, unsigned int resetMs);
void PrintLogHardReset(int deviceResets, int state, unsigned int resetMs, unsigned int reopenMs);
void PrintLogDmaReset(int left, int step, int leftAfter, unsigned int p, unsigned int c,
                      unsigned int s, unsigned int resume, unsigned int readMs);
void PrintLogPipeReset(int endpointResets);

}  // namespace fx3
