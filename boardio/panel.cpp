// Operator panel and keys.
#include <windows.h>
#include "board_registers.h"
#include "board_transfer.h"
#include "boardio_panel.h"
#include "machine_common.h"

using namespace boardio;

namespace {

constexpr uint8_t kCursorOff = 0;
constexpr uint8_t kKeysReset = 0;

// The screen text cache: one per process; opening and closing the board
// leave it as it is.
board_common::ScreenTextCache g_screenText;

// Hands over exactly width::kPanelLine bytes, so line must have that many readable; a terminating
// zero does not end the text early.
int WriteLine(BoardHandle* h, int reg, const char* line)
{
    return Write(h, reg, line, width::kPanelLine) ? 1 : Fail(h);
}

// Keeps the low 8 bits only: 256 is sent as 0 and -1 as 255.
int WriteLowByte(BoardHandle* h, int reg, int value)
{
    return WriteByte(h, reg, static_cast<uint8_t>(value)) ? 1 : Fail(h);
}

// Lends the cache its two ways out, sending a line and sleeping, so the cache itself needs neither
// the board handle nor Windows.
int CachedUpdate(BoardHandle* h, const char* text, int pace)
{
    const auto send = [h](int line, const uint8_t* bytes) {
        const char* b = reinterpret_cast<const char*>(bytes);
        return (line == 1 ? cpu_usb_set_screen_display_1(h, b)
                          : cpu_usb_set_screen_display_2(h, b)) != 0;
    };
    const auto pause = [](unsigned ms) { Sleep(ms); };
    // Only the pointer type changes; the text is not copied here, so it must stay valid during the
    // call.
    const auto* bytes = reinterpret_cast<const uint8_t*>(text);
    return g_screenText.Update(bytes, pace != 0, send, pause) ? 1 : 0;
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

int cpu_usb_set_screen_display_3(BoardHandle* h, const char* line)
{
    return WriteLine(h, reg::kPanelLine3, line);
}

int cpu_usb_set_screen_display_4(BoardHandle* h, const char* line)
{
    return WriteLine(h, reg::kPanelLine4, line);
}

int cpu_usb_set_screen_bright(BoardHandle* h, int value)
{
    return WriteLowByte(h, reg::kPanelBrightness, value);
}

// Brightness and dark are separate registers; setting one does not write the other.
int cpu_usb_set_screen_dark(BoardHandle* h, int value)
{
    return WriteLowByte(h, reg::kPanelDark, value);
}

int cpu_usb_set_screen_cursor_display(BoardHandle* h, int value)
{
    return WriteLowByte(h, reg::kPanelCursorOn, value);
}

// Switching the cursor off is a write of 0 to a register of its own, not a 0 in the cursor-on
// register.
int cpu_usb_set_screen_cursor_no_display(BoardHandle* h)
{
    return WriteLowByte(h, reg::kPanelCursorOff, kCursorOff);
}

// Reads into a local first, so *key keeps its old value when the read fails.
int cpu_usb_get_key_state(BoardHandle* h, uint8_t* key)
{
    uint8_t v;
    if (!ReadByte(h, reg::kPanelKeys, v))
        return Fail(h);
    *key = v;
    return 1;
}

// Writes 0 to the same register that cpu_usb_get_key_state reads.
int cpu_usb_set_reset_key_state(BoardHandle* h)
{
    return WriteLowByte(h, reg::kPanelKeys, kKeysReset);
}

int cpu_usb_set_printer_state_2(BoardHandle* h, const char* text, int pace)
{
    return CachedUpdate(h, text, pace);
}

// Does the same as cpu_usb_set_printer_state_2 and shares its cache, so calls to either export,
// with whatever handle, work on one stored text.
int cpu_usb_set_k260_printer_state(BoardHandle* h, const char* text, int pace)
{
    return CachedUpdate(h, text, pace);
}

}  // extern "C"
