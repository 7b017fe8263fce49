// Machine signals in the low byte of the status word.
#include "board_registers.h"
#include "board_transfer.h"
#include "boardio_machine.h"

using namespace boardio;

namespace {

// Bits of the status word's low byte that these machines give a meaning of their own.
constexpr uint32_t kCleaningIdle = status_word::kXMoveError;   // bit 4: cleaning busy while clear
constexpr uint32_t kWillPrint = status_word::kBackPaper;       // bit 3

// The signal is the result. A failed read runs the error path and then
// gives onFailure.
int ReadSignal(BoardHandle* h, uint32_t bit, bool activeLow, int onFailure)
{
    uint8_t v;
    if (!ReadByte(h, reg::kStatusWord, v)) {
        Fail(h);
        return onFailure;
    }
    const bool set = (v & bit) != 0;
    return set != activeLow ? 1 : 0;
}

constexpr int kReadsAsZero = 0;
constexpr int kReadsAsBusy = 1;   // a host must not go on as if cleaning had ended

}  // namespace

extern "C" {

int cpu_usb_get_cizhuangji_clean_busy(BoardHandle* h)
{
    return ReadSignal(h, kCleaningIdle, true, kReadsAsBusy);
}

int cpu_usb_get_cizhuangji_will_print(BoardHandle* h)
{
    return ReadSignal(h, kWillPrint, false, kReadsAsZero);
}

int cpu_usb_get_zmotor_magnet_singal(BoardHandle* h)
{
    return ReadSignal(h, status_word::kZMagnet, false, kReadsAsZero);
}

}  // extern "C"
