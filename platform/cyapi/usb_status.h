// The status codes an endpoint reports for a transfer. The system's generic
// USB driver gives only its last error; each error stands for the USBD status
// and NT status a USB stack reports for the same outcome.
#pragma once
#include <stdint.h>
#include <stdio.h>

namespace cyapi {

struct UsbStatus {
    uint32_t usbd;
    uint32_t nt;
};

inline UsbStatus StatusOfError(uint32_t error)
{
    // Win32 error numbers, kept here so that this stays free of the system headers.
    constexpr uint32_t kGenFailure = 31;          // the pipe stalled
    constexpr uint32_t kBadCommand = 22;          // the device is gone
    constexpr uint32_t kSemTimeout = 121;
    constexpr uint32_t kOperationAborted = 995;
    constexpr uint32_t kDeviceNotConnected = 1167;
    switch (error) {
    case 0: return {0, 0};
    case kGenFailure: return {0xC0000004u, 0xC0000001u};          // STALL_PID, UNSUCCESSFUL
    case kSemTimeout: return {0xC0006000u, 0xC00000B5u};          // TIMEOUT, IO_TIMEOUT
    case kOperationAborted: return {0xC0010000u, 0xC0000120u};    // CANCELED, CANCELLED
    case kBadCommand:
    case kDeviceNotConnected: return {0xC0007000u, 0xC000009Du};  // DEVICE_GONE, NOT_CONNECTED
    default:
        // An error with no USB meaning: the NT form of a Win32 error.
        return {0xC0000000u, 0xC0070000u | (error & 0xFFFFu)};
    }
}

// "[state=... status=0x...]": the state is the top two bits of the code.
inline void FormatUsbdStatus(uint32_t status, char* text, size_t size)
{
    static const char* const kStates[] = {"SUCCESS", "PENDING", "STALLED", "ERROR"};
    snprintf(text, size, "[state=%s status=0x%08lX]", kStates[status >> 30],
             static_cast<unsigned long>(status));
}

}  // namespace cyapi
