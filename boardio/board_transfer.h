// The register transfer every family function is made of, and the helpers
// that give those functions their common shape: each transfer is one
// board_transfer, and at the first that fails the function returns
// close_usb_board_errorcode (0) and sends nothing more.
#pragma once
#include "boardio_link.h"

constexpr int kRegisterRequest = 0xB8;
constexpr int kDirectionWrite = 0;
constexpr int kDirectionRead = 1;

// Open flag test, then one FxSendCommand under board_lock; 1 or 0.
int board_transfer(BoardHandle* h, int request, int reg, int direction, void* buffer, int length);

namespace boardio {

inline bool Read(BoardHandle* h, int reg, void* buffer, int length)
{
    return board_transfer(h, kRegisterRequest, reg, kDirectionRead, buffer, length) != 0;
}

inline bool Write(BoardHandle* h, int reg, const void* buffer, int length)
{
    return board_transfer(h, kRegisterRequest, reg, kDirectionWrite, const_cast<void*>(buffer),
                          length) != 0;
}

// Reads go into zeroed buffers: the transport's log hook looks at what is
// passed in, in either direction.
bool ReadByte(BoardHandle* h, int reg, uint8_t& value);
bool WriteByte(BoardHandle* h, int reg, uint8_t value);
bool ReadU16(BoardHandle* h, int reg, uint16_t& value);
bool WriteU16(BoardHandle* h, int reg, uint16_t value);
bool ReadU32(BoardHandle* h, int reg, uint32_t& value);
bool WriteU32(BoardHandle* h, int reg, uint32_t value);

// One 4-byte read into *out, written only after it succeeded: 1, or the
// error path.
int ReadU32Out(BoardHandle* h, int reg, uint32_t* out);

// One-byte read-modify-write: the other bits go back as read.
bool UpdateByte(BoardHandle* h, int reg, uint8_t clear, uint8_t set);

// Ends a family function at its failed transfer.
inline int Fail(BoardHandle* h) { return close_usb_board_errorcode(h); }

}  // namespace boardio
