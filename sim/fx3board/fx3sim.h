// Control API of the simulated FX3 board, for tests and the demo. Once
// attached, the board answers the system calls through which the transport
// reaches a board (SetupAPI, WinUSB, the device file), in this process only.
#pragma once
#include <stdint.h>
#include <windows.h>

#ifdef FX3SIM_BUILD
#define FX3SIM_API __declspec(dllexport)
#else
#define FX3SIM_API __declspec(dllimport)
#endif

#ifdef __cplusplus
extern "C" {
#endif

typedef struct Fx3SimTransfer {
    uint8_t  bmRequestType;
    uint8_t  bRequest;
    uint16_t wValue;
    uint16_t wIndex;
    uint16_t wLength;
    int32_t  result;      // 0 ok, 1 failed, 2 timed out
    uint32_t dataLength;  // bytes kept in data (what was written, or what a read returned)
    const uint8_t* data;
    int32_t  device;      // number of the device whose file carried it, -1 from fx3sim_control
} Fx3SimTransfer;

// Puts the board in place of the USB system calls of a loaded transport
// (the module of Fx3Link-64BIT.dll): its import table is rewritten in memory,
// the file stays as it is. Calls that are not for the board go on to the
// system. 1 on success.
FX3SIM_API int fx3sim_attach(HMODULE transport);

// Back to the power-on state: one SuperSpeed board, empty registers, no
// faults, empty log. With more than one device, each device has a number and
// an interface path of its own, and its own bulk pipe (halt, DMA counters and
// memory); the devices share one register store otherwise, and the logs tell
// which device each open and transfer reached.
FX3SIM_API void fx3sim_reset(void);

// Devices. fx3sim_set_device_count plugs in devices 0 to count - 1, at the
// indices of their numbers. A device unplugged leaves its index to the ones
// after it, as the system's enumeration does, while each keeps its path;
// transfers through a file of a device that is gone fail.
FX3SIM_API void fx3sim_set_device_count(int count);
FX3SIM_API void fx3sim_unplug_device(int device);
FX3SIM_API void fx3sim_set_super_speed(int super);     // 0: high speed
FX3SIM_API void fx3sim_fail_open(int fail);        // the device file does not open
// The board bound to the vendor's driver: its interface opens as a file,
// but WinUSB refuses it.
FX3SIM_API void fx3sim_bind_vendor_driver(int vendor);
FX3SIM_API int  fx3sim_open_count(void);
FX3SIM_API int  fx3sim_close_count(void);
FX3SIM_API int  fx3sim_is_open(void);
FX3SIM_API void* fx3sim_driver_handle(void);        // the open device file, null when closed
FX3SIM_API int  fx3sim_opened_device(int i);        // device number of the i-th open since reset, -1 beyond
// Registrations for arrival and removal notifications of the board's
// interface class not yet cancelled, and the window of the last one made.
FX3SIM_API int  fx3sim_notifications(HWND* lastWindow);

// Registers: the store that writes change, and read-back overrides.
FX3SIM_API void fx3sim_preset(uint16_t reg, const void* data, int length);
FX3SIM_API int  fx3sim_peek(uint16_t reg, void* out, int length);   // bytes the store holds
FX3SIM_API void fx3sim_override_read(uint16_t reg, const void* data, int length);
FX3SIM_API void fx3sim_clear_override(uint16_t reg);

// Class init request (0x21/0xB8/wValue 0x40), kept apart from register 0x40.
FX3SIM_API int  fx3sim_init_count(void);
FX3SIM_API int  fx3sim_init_value(int i);   // i-th 16-bit value, -1 when absent

// Fault script.
FX3SIM_API void fx3sim_fail_nth_control(int n);   // the n-th control transfer from now fails
FX3SIM_API void fx3sim_fail_register(uint16_t reg, int direction, int fail); // every transfer; direction 0 write, 1 read
FX3SIM_API void fx3sim_timeout_nth_control(int n); // the n-th control transfer from now stays pending
FX3SIM_API int  fx3sim_pending_control(void);     // timed-out requests not yet cancelled
FX3SIM_API int  fx3sim_cancelled_control(void);   // timed-out requests cancelled
// The next read of reg moves only `moved` bytes (fewer than asked).
FX3SIM_API void fx3sim_short_read(uint16_t reg, int moved);
// SET_INTERFACE answered with a STALL, as a device with one setting may.
FX3SIM_API void fx3sim_fail_set_interface(int fail);
// Control transfers WinUSB refused before they reached the board (above 4 KiB).
FX3SIM_API int  fx3sim_refused_control(void);

// Overlapped requests, as the system runs them. A cancelled request completes
// shortly after the cancel returns; while held, cancelled requests do not
// complete at all, and releasing the hold completes them.
FX3SIM_API void fx3sim_hold_cancellations(int hold);
// Waits with WinUsb_GetOverlappedResult(bWait TRUE) that the system would
// never have ended (the request's event signalled to another waiter, or a
// request nothing will complete); the simulator gives them up and counts them.
FX3SIM_API int  fx3sim_hung_waits(void);
// Completions into an OVERLAPPED that no longer held its pending request: the
// caller had let the memory go while the system could still write into it.
// The simulator counts them and writes nothing.
FX3SIM_API int  fx3sim_stale_completions(void);

// Traffic log of every control transfer, up to the first 65536 since cleared.
FX3SIM_API int  fx3sim_log_count(void);
FX3SIM_API int  fx3sim_log_get(int i, Fx3SimTransfer* out);
FX3SIM_API void fx3sim_log_clear(void);

// Bulk OUT.
FX3SIM_API uint64_t fx3sim_bulk_bytes(void);

// The board's own answer to one control transfer (8 setup bytes), without the
// system calls around it: for the benchmark. 0 ok, 1 failed, 2 timed out.
FX3SIM_API int  fx3sim_control(const uint8_t setup[8], uint8_t* data, uint32_t* moved);

#ifdef __cplusplus
}
#endif
