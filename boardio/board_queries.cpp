// Board-wide queries and generic register access.
#include <cstring>
#include "board_registers.h"
#include "board_transfer.h"

using namespace boardio;

namespace {

constexpr int kPortVersion = 20170908;
constexpr int kLinkTypeFx3 = 3;
constexpr uint8_t kFirstErrorFlag = 0x80;   // byte 0; byte i gives 0x80 >> i

}  // namespace

extern "C" {

// The status byte is thrown away; the call only shows whether a one-byte read gets through.
int cpu_usb_adjust_device_in(BoardHandle* h)
{
    uint8_t ignored;
    if (!ReadByte(h, reg::kXStatus, ignored))
        return Fail(h);
    return 1;
}

int cpu_usb_get_hardware_version(BoardHandle* h, char* first, char* second)
{
    char b[width::kHardwareVersion] = {};
    if (!Read(h, reg::kHardwareVersion, b, sizeof b))
        return Fail(h);
    *first = b[0];
    *second = b[1];
    return 1;
}

int cpu_usb_get_board_version(BoardHandle* h, char* text)
{
    // The register is the one cpu_usb_get_hardware_version reads; the length of 32 asks for the
    // text. No terminator is added, so text needs room for 32 bytes and may not end in a zero.
    char b[width::kBoardVersion] = {};
    if (!Read(h, reg::kHardwareVersion, b, sizeof b))
        return Fail(h);
    std::memcpy(text, b, sizeof b);
    return 1;
}

int cpu_usb_get_board_last_error(BoardHandle* h, uint8_t* flags)
{
    uint8_t b[width::kLastError] = {};
    if (!Read(h, reg::kLastError, b, sizeof b))
        return Fail(h);
    // Packs eight bytes into one, first byte highest: if only b[0] and b[3] are non-zero, f
    // becomes 0x80 | 0x10 = 0x90.
    uint8_t f = 0;
    for (int i = 0; i < width::kLastError; ++i)
        if (b[i])
            f |= static_cast<uint8_t>(kFirstErrorFlag >> i);
    *flags = f;
    return 1;
}

int cpu_usb_get_usb_link_error_count(BoardHandle* h, int* count)
{
    uint32_t v;
    if (!ReadU32(h, reg::kUsbLinkErrorCount, v))
        return Fail(h);
    *count = static_cast<int>(v);
    return 1;
}

// The caller's buffer is the transfer buffer.
int cpu_usb_get_hardware_register_data(BoardHandle* h, int reg, void* out)
{
    if (!Read(h, reg, out, width::kRegisterData))
        return Fail(h);
    return 1;
}

int cpu_usb_set_request_word(BoardHandle* h, int* reg, uint8_t* mask, int set)
{
    // UpdateByte takes the bits to clear before the bits to set. With mask 0x04 and the register
    // at 0x05, set = 0 writes back 0x01.
    const bool ok = set ? UpdateByte(h, *reg, 0, *mask) : UpdateByte(h, *reg, *mask, 0);
    return ok ? 1 : Fail(h);
}

int cpu_usb_get_port_version(BoardHandle*) { return kPortVersion; }

int cpu_usb_get_boardio_link_type(void) { return kLinkTypeFx3; }

}  // extern "C"
