// Control API of the simulated older board, for tests. Once attached, the
// board answers as the EZ-USB driver's only device, "EZUSB-0": the system
// calls through which the library opens it, sends it requests and closes it,
// in this process only.
#pragma once
#include <stdint.h>
#include <windows.h>

#ifdef EZUSBSIM_BUILD
#define EZUSBSIM_API __declspec(dllexport)
#else
#define EZUSBSIM_API __declspec(dllimport)
#endif

#ifdef __cplusplus
extern "C" {
#endif

#define EZUSBSIM_MAX_DATA 64   // the longest register of the board

// One device-control request as the driver got it.
typedef struct EzusbSimRequest {
    uint32_t code;
    uint32_t inLength;
    uint8_t  in[16];           // the first bytes of the input: the request record
    uint32_t outLength;
    uint32_t dataLength;       // bytes kept in data: written, or read back
    uint8_t  data[EZUSBSIM_MAX_DATA];
    int32_t  result;           // 1 ok, 0 failed
} EzusbSimRequest;

// Puts the board in place of CreateFileA, DeviceIoControl and CloseHandle as
// a loaded library (the module of Boardio3-G-64BIT.dll) imports them: its
// import table is rewritten in memory, the file stays as it is. Other paths
// and handles go on to the system. 1 on success.
EZUSBSIM_API int ezusbsim_attach(HMODULE library);

// Power-on state: board present, register 0x00 = 01 01 (version 1, gate 1),
// nothing else stored, no faults, no mapped buffer, empty log and counts.
EZUSBSIM_API void ezusbsim_reset(void);

// Device.
EZUSBSIM_API void ezusbsim_fail_open(int fail);
EZUSBSIM_API int  ezusbsim_is_open(void);
EZUSBSIM_API int  ezusbsim_open_count(void);
EZUSBSIM_API int  ezusbsim_close_count(void);

// Registers: the store that writes change, and read-back overrides.
EZUSBSIM_API void ezusbsim_preset(uint16_t reg, const void* data, int length);
EZUSBSIM_API int  ezusbsim_peek(uint16_t reg, void* out, int length);   // bytes the store holds
EZUSBSIM_API void ezusbsim_override_read(uint16_t reg, const void* data, int length);
EZUSBSIM_API void ezusbsim_zero_reads(uint16_t reg, int count);  // the next count reads give zeros

// Fault script.
EZUSBSIM_API void ezusbsim_fail_nth_request(int n);   // the n-th request from now fails
EZUSBSIM_API void ezusbsim_fail_register(uint16_t reg, int fail);   // every request on it
EZUSBSIM_API void ezusbsim_fail_code(uint32_t code, int fail);      // every request with it

// The most register requests that were in the driver at the same time since
// the reset.
EZUSBSIM_API int  ezusbsim_max_overlapping_requests(void);

// DMA requests taken.
EZUSBSIM_API int  ezusbsim_dma_begin_count(void);
EZUSBSIM_API int  ezusbsim_dma_end_count(void);

// The driver's data buffer, mapped below 4 GiB; size 0 removes it, so the
// driver hands out 0. Returns its address.
EZUSBSIM_API void* ezusbsim_map_buffer(uint32_t size);
EZUSBSIM_API uint32_t ezusbsim_buffer_size(void);

// Log of every device-control request, up to the first 65536 since cleared.
EZUSBSIM_API int  ezusbsim_log_count(void);
EZUSBSIM_API int  ezusbsim_log_get(int i, EzusbSimRequest* out);
EZUSBSIM_API void ezusbsim_log_clear(void);

#ifdef __cplusplus
}
#endif
