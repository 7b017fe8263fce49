// Operator panel on 0x80 to 0x82 and the board information byte.
#include <windows.h>
#include "boardio_g_panel.h"
#include "ezusb_transfer.h"
#include "machine_common.h"
#include "older_registers.h"

using namespace legacy;

namespace {

// Written to the register that cpu_usb_get_key_state reads.
constexpr uint8_t kKeysReset = 0;
constexpr uint8_t kLanguageBits = 0x03;
constexpr int kPicChangeShift = 4;
constexpr int kMachineVersionShift = 5;

// This library's own: one per process, kept across opening and closing.
board_common::ScreenTextCache g_screenText;

// Sends kLineBytes bytes whatever the text holds, so line must point at that many readable bytes.
// A terminating zero does not shorten the transfer.
int WriteLine(BoardHandle* h, uint16_t reg, const char* line)
{
    if (GateClosed())
        return 1;
    return Done(h, Write(h, reg, line, board_common::ScreenTextCache::kLineBytes));
}

// Reads the information byte afresh on each call and lets pick cut out one field. *out is written
// after a successful read, so a closed gate returns 1 with *out unchanged.
template <typename Pick>
int BoardInfo(BoardHandle* h, uint8_t* out, Pick pick)
{
    if (GateClosed())
        return 1;
    uint8_t v;
    if (!ReadByte(h, reg::kBoardInfo, v))
        return Fail(h);
    *out = static_cast<uint8_t>(pick(v));
    return 1;
}

}  // namespace

extern "C" {

int cpu_usb_set_screen_display_1(BoardHandle* h, const char* line)
{
    return WriteLine(h, reg::kPanelLine1, line);
}

int cpu_usb_set_screen_display_2(BoardHandle* h, const char* line)
{
    return WriteLine(h, reg::kPanelLine2, line);
}

int cpu_usb_set_printer_state_2(BoardHandle* h, const char* text, int pace)
{
    // Checked before the cache is touched. WriteLine also answers 1 with the gate closed, so
    // Update would otherwise be told that unsent lines had gone out.
    if (GateClosed())
        return 1;
    // A 0 from either display call means that the transfer failed and the board is already closed,
    // which is why the final return does not go through Fail.
    const auto send = [h](int line, const uint8_t* bytes) {
        const char* b = reinterpret_cast<const char*>(bytes);
        return (line == 1 ? cpu_usb_set_screen_display_1(h, b)
                          : cpu_usb_set_screen_display_2(h, b)) != 0;
    };
    const auto pause = [](unsigned ms) { Sleep(ms); };
    return g_screenText.Update(reinterpret_cast<const uint8_t*>(text), pace != 0, send, pause) ? 1
                                                                                            : 0;
}

int cpu_usb_get_key_state(BoardHandle* h, uint8_t* key)
{
    if (GateClosed())
        return 1;
    uint8_t v;
    if (!ReadByte(h, reg::kKeys, v))
        return Fail(h);
    *key = v;
    return 1;
}

int cpu_usb_set_reset_key_state(BoardHandle* h)
{
    if (GateClosed())
        return 1;
    return Done(h, WriteByte(h, reg::kKeys, kKeysReset));
}

// Takes bits 0-1. An information byte of 0x52 gives language 2 here, change flag 1 from bit 4, and
// machine version 2 from bits 5-7.
int cpu_usb_get_language_mode(BoardHandle* h, uint8_t* out)
{
    return BoardInfo(h, out, [](uint8_t v) { return v & kLanguageBits; });
}

int cpu_usb_get_board_picbegin_picend_change(BoardHandle* h, uint8_t* out)
{
    return BoardInfo(h, out, [](uint8_t v) { return (v >> kPicChangeShift) & 1; });
}

int cpu_usb_get_board_machine_version(BoardHandle* h, uint8_t* out)
{
    return BoardInfo(h, out, [](uint8_t v) { return v >> kMachineVersionShift; });
}

// The older board does not report its length: read, then 0.
int cpu_usb_get_board_machine_length(BoardHandle* h, uint8_t* out)
{
    // The byte is still read although its value is dropped, so a failed transfer closes the board
    // and returns 0 as in the other information calls.
    return BoardInfo(h, out, [](uint8_t) { return 0; });
}

}  // extern "C"
