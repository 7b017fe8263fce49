// Print set-up in one call: picture window, mode byte, start bit read back.
#include "fx3link.h"
#include "no_board.h"

namespace {

constexpr int kRequest = 0xB8;
constexpr int kPictureBegin = 0x56;
constexpr int kPictureEnd = 0x57;
constexpr int kPrintMode = 0x71;
constexpr int kPrintControl = 0x72;
constexpr unsigned char kStartBit = 0x01;

// Sends value low byte first, 0x1234 as 34 12 00 00. Like WriteByte it uses FxSendCommand, so the
// log hook sees it.
int WriteDword(CUsbDevEx* h, int reg, int value)
{
    const unsigned int v = static_cast<unsigned int>(value);
    unsigned char b[4] = {static_cast<unsigned char>(v), static_cast<unsigned char>(v >> 8),
                          static_cast<unsigned char>(v >> 16), static_cast<unsigned char>(v >> 24)};
    return FxSendCommand(h, kRequest, reg, 0, b, 4);
}

int WriteByte(CUsbDevEx* h, int reg, unsigned char value)
{
    return FxSendCommand(h, kRequest, reg, 0, &value, 1);
}

}  // namespace

int FxPrnDevInit(CUsbDevEx* h, int pictureBegin, int pictureEnd, int mode)
{
    if (fx3::IsNoBoard(h))
        return 0;
    // The order counts: the chain stops at the first write that fails, and the start bit comes
    // last, so it is not sent after a window or mode write that failed.
    if (!WriteDword(h, kPictureBegin, pictureBegin) || !WriteDword(h, kPictureEnd, pictureEnd) ||
        !WriteByte(h, kPrintMode, static_cast<unsigned char>(mode & 0xFF)) ||
        !WriteByte(h, kPrintControl, kStartBit))
        return 0;
    unsigned char control = 0;
    if (!FxSendCommand(h, kRequest, kPrintControl, 1, &control, 1))
        return 0;
    // The whole byte must match: a read-back of 0x03 has the start bit set and still gives 0.
    return control == kStartBit ? 1 : 0;
}
