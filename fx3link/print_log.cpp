#include "print_log.h"

namespace fx3 {

void PrintLogOnCommand(int, int, int, const unsigned char*, int) {}

void PrintLogReadSwitch() {}

void PrintLogBlockSent(int) {}

void PrintLogResumed(int, int) {}

void PrintLogBlockFailed(CCyUSBDevice*, int, int, int, int, unsigned int, unsigned int) {}

void PrintLogDeviceReset(int, unsigned int) {}

void PrintLogHardReset(int, int, unsigned int, unsigned int) {}

void PrintLogDmaReset(int, int, int, unsigned int, unsigned int, unsigned int, unsigned int,
                      unsigned int) {}

void PrintLogPipeReset(int) {}

}  // namespace fx3
