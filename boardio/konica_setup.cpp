// Konica head set-up: program block, waveform byte and head count.
#include "board_registers.h"
#include "board_transfer.h"
#include "boardio_heads.h"

using namespace boardio;

namespace {

constexpr int kProgramOverhead = 5;             // bytes beyond the length field's count
constexpr int kMaxControlLength = 0xFFFF;       // wLength is 16 bits

}  // namespace

extern "C" {

// A length that one control transfer cannot carry is refused before any
// byte past the length field is read.
int cpu_usb_SetKonika_program(BoardHandle* h, const uint8_t* block)
{
    const int length = (block[2] | (block[3] << 8)) + kProgramOverhead;
    if (length > kMaxControlLength)
        return 0;
    if (!Write(h, reg::kKonicaProgram, block, length)) {
        close_usb_board(h);
        return 0;
    }
    return 1;
}

int cpu_usb_Wave_configure(BoardHandle* h, uint8_t* waveform)
{
    uint8_t v;
    if (!ReadByte(h, reg::kKonicaWaveform, v))
        return 0;
    *waveform = v;
    return 1;
}

int cpu_usb_set_head_num(BoardHandle* h, uint8_t count)
{
    return WriteByte(h, reg::kKonicaHeadCount, count) ? 1 : 0;
}

}  // extern "C"
