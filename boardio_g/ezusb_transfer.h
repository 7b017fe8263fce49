// The register transfer every command is made of, the hardware gate, and the
// helpers that give commands their common shape: each transfer is one
// ezusb_vendor_request, and at the first that fails the command closes the
// board (close_usb_board) and returns 0.
#pragma once
#include "boardio_g_link.h"

constexpr uint8_t kRegisterRequest = 0xB8;
constexpr uint8_t kDirectionWrite = 0;
constexpr uint8_t kDirectionRead = 1;

// One vendor request under board_lock; 0 at once when *h is null.
int ezusb_vendor_request(BoardHandle* h, uint8_t request, uint16_t reg, uint8_t direction,
                         void* data, int length);

namespace legacy {

// Byte 1 of register 0x00 as the last successful open read it (1 at load).
uint8_t HardwareGate();
// Most commands drive the board only while the gate is 1.
inline bool GateClosed() { return HardwareGate() != 1; }

void ResetSpeedFactor();
int SpeedFactor();

inline bool Read(BoardHandle* h, uint16_t reg, void* data, int length)
{
    return ezusb_vendor_request(h, kRegisterRequest, reg, kDirectionRead, data, length) != 0;
}

inline bool Write(BoardHandle* h, uint16_t reg, const void* data, int length)
{
    return ezusb_vendor_request(h, kRegisterRequest, reg, kDirectionWrite,
                                const_cast<void*>(data), length) != 0;
}

inline bool ReadByte(BoardHandle* h, uint16_t reg, uint8_t& value)
{
    value = 0;
    return Read(h, reg, &value, 1);
}

inline bool WriteByte(BoardHandle* h, uint16_t reg, uint8_t value)
{
    return Write(h, reg, &value, 1);
}

bool WriteU32(BoardHandle* h, uint16_t reg, uint32_t value);
bool ReadU32(BoardHandle* h, uint16_t reg, uint32_t& value);

// One-byte read-modify-write: change gets the byte as read.
template <typename Change>
bool UpdateByte(BoardHandle* h, uint16_t reg, Change change)
{
    uint8_t v;
    return ReadByte(h, reg, v) && WriteByte(h, reg, static_cast<uint8_t>(change(v)));
}

// Ends a command at its failed transfer.
inline int Fail(BoardHandle* h)
{
    close_usb_board(h);
    return 0;
}

// A gated poll of an active-low input of 0x0C: 1 while its bit is 0, so a
// failure also reads as 0.
int ActiveLowInput(BoardHandle* h, uint8_t mask);

// 1, or the failure path.
inline int Done(BoardHandle* h, bool ok) { return ok ? 1 : Fail(h); }

}  // namespace legacy
