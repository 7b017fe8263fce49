// The PLC, slave 48. Its byte-wide values map most significant bit first
// onto ascending coils.
#include "boardio_plc.h"
#include "modbus_requests.h"

using namespace modbus;

namespace {

// Slave number used for every request below.
constexpr uint8_t kSlave = 48;

constexpr uint16_t kFirstInkStateCoil = 0x4000;   // coil k: bit 7-k
constexpr uint16_t kBaoshiState = 0x400E;
constexpr uint16_t kFirstPumpCoil = 0x4080;       // coil 128+k: bit 7-k
constexpr uint16_t kProtectPrintheads = 0x4088;
constexpr uint16_t kTidyMedia = 0xC000;
constexpr uint16_t kTidyMediaFirst = 0xC001;
constexpr uint16_t kTidyMediaSecond = 0xC002;
constexpr uint16_t kBaoshi = 0xC003;
constexpr uint16_t kVertDirection = 0xC004;       // written inverted

constexpr int kBits = 8;
constexpr uint8_t kTopBit = 0x80;

}  // namespace

extern "C" {

// Reads the coils, despite its name, and returns them as one byte: if only 0x4000 and 0x4002 are
// on, the result is 0xA0.
int cpu_usb_set_PLC_ink_state(BoardHandle* h)
{
    uint8_t state = 0;
    for (int k = 0; k < kBits; ++k) {
        Reply reply;
        // After a failed read the loop ends, and the bits of the coils not yet read stay 0 in the
        // result.
        if (!Read(h, kSlave, static_cast<uint16_t>(kFirstInkStateCoil + k), reply))
            break;
        if (reply.FirstByteSet())
            state |= static_cast<uint8_t>(kTopBit >> k);
    }
    return state;
}

// A failed write ends it: later coils keep their previous state.
int cpu_usb_set_PLC_pump_ink(BoardHandle* h, uint8_t* pumps)
{
    // Copied once, so all eight writes use the same byte even if the host changes it meanwhile.
    const uint8_t bits = *pumps;
    // For 0x81, coils 0x4080 and 0x4087 go ON and the six between them OFF.
    for (int k = 0; k < kBits; ++k)
        if (!WriteCoil(h, kSlave, static_cast<uint16_t>(kFirstPumpCoil + k), bits & (kTopBit >> k)))
            return 0;
    return 1;
}

int cpu_usb_set_PLC_protect_printheads(BoardHandle* h, int* on)
{
    return WriteCoil(h, kSlave, kProtectPrintheads, *on);
}

int cpu_usb_set_PLC_tidy_media_dirction(BoardHandle* h, int* first, int* second)
{
    // These are registers, which take the value as given, so Flag has to reduce the host's ints to
    // 0 or 1. kTidyMedia is cleared first; if that fails, neither flag is written.
    return WriteSequence(h, kSlave,
                         {{kTidyMedia, 0},
                          {kTidyMediaFirst, Flag(*first)},
                          {kTidyMediaSecond, Flag(*second)}});
}

int cpu_usb_set_PLC_baoshi(BoardHandle* h, int* on)
{
    return WriteRegister(h, kSlave, kBaoshi, Flag(*on));
}

int cpu_usb_set_PLC_vert_dirction(BoardHandle* h, int* direction)
{
    // A direction of 0 writes 1; any other value writes 0.
    return WriteRegister(h, kSlave, kVertDirection, Flag(!*direction));
}

int cpu_usb_get_PLC_baoshi_state(BoardHandle* h)
{
    Reply reply;
    // A failed read and a clear state both give 0, so the result alone does not tell them apart.
    return Read(h, kSlave, kBaoshiState, reply) && reply.FirstByteSet() ? 1 : 0;
}

}  // extern "C"
