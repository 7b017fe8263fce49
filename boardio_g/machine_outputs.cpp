// The output byte 0x0D that the machine families share, the ceramic-tile
// inputs and the UV lamps.
#include "boardio_g_machine.h"
#include "ezusb_transfer.h"
#include "machine_common.h"
#include "older_registers.h"

using namespace legacy;

namespace {

// The two nibbles are changed separately, so a wiper move made through WiperTo leaves the pumps
// running and a pump stop leaves the wiper where it is.
constexpr uint8_t kPumpBits = 0x0F;      // Epson w19 station: pumps in the low nibble,
constexpr uint8_t kWiperBits = 0xF0;     // the wiper position in the high one
constexpr uint8_t kWiperPrinthead3 = 0x40;
constexpr uint8_t kWiperPrinthead4 = 0x80;
constexpr uint8_t kWiperPrinthead2Mode = 0x20;
constexpr uint8_t kWiperInkfill2Mode = 0x10;
constexpr uint8_t kStationOrigin = 0x00;
constexpr uint8_t kStationPrinthead1 = 0x01;
constexpr uint8_t kStationPrinthead2 = 0x04;
constexpr uint8_t kInkStackPump1 = 0x02;
constexpr uint8_t kInkStackPump2 = 0x20;
constexpr uint8_t kInkStackAllOff = 0x33;

// Read-modify-write of 0x0D for commands that own some of its bits. With the gate closed it
// returns 1 without a transfer, so a 1 does not prove that the output changed.
template <typename Change>
int ChangeOutputs(BoardHandle* h, Change change)
{
    if (GateClosed())
        return 1;
    return Done(h, UpdateByte(h, reg::kOutputs, change));
}

int SetOutputBit(BoardHandle* h, uint8_t bit, bool on)
{
    return ChangeOutputs(h, [bit, on](uint8_t v) { return on ? v | bit : v & ~bit; });
}

// Replaces the whole byte without reading it, so bits set earlier by other commands are lost.
int WriteOutputs(BoardHandle* h, uint8_t value)
{
    if (GateClosed())
        return 1;
    return Done(h, WriteByte(h, reg::kOutputs, value));
}

// Keeps the low nibble and replaces the high one: 0x45 moved to position 0x80 becomes 0x85. The
// position must have an empty low nibble, or it would switch pumps on.
int WiperTo(BoardHandle* h, uint8_t position)
{
    return ChangeOutputs(h, [position](uint8_t v) { return (v & kPumpBits) | position; });
}

// The second register is written after the first succeeds. If the second write fails, the first
// distance has already reached the board.
int UvDistances(BoardHandle* h, uint16_t firstReg, uint16_t secondReg, int first, int second)
{
    if (GateClosed())
        return 1;
    return Done(h, WriteU32(h, firstReg, static_cast<uint32_t>(first)) &&
                       WriteU32(h, secondReg, static_cast<uint32_t>(second)));
}

}  // namespace

extern "C" {

int cpu_usb_set_konica_yamo(BoardHandle* h, int value) { return SetOutputBit(h, 0x01, value != 0); }

// Drives the same bit 0x01 as cpu_usb_set_konica_yamo, so the two commands overwrite each other's
// state.
int cpu_usb_set_cizhuangji_clean(BoardHandle* h, int value)
{
    return cpu_usb_set_konica_yamo(h, value);
}

int cpu_usb_set_konica_xichenqi(BoardHandle* h, int value)
{
    return SetOutputBit(h, 0x02, value != 0);
}

int cpu_usb_set_konica_ximo(BoardHandle* h, int value) { return SetOutputBit(h, 0x04, value != 0); }

int cpu_usb_set_cizhuangji_print_flag(BoardHandle* h, int value)
{
    return cpu_usb_set_konica_ximo(h, value);
}

// Inverted: a non-zero online clears bit 0x02 and zero sets it. cpu_usb_set_konica_xichenqi uses
// the same bit the other way round.
int cpu_usb_set_cizhuangji_online(BoardHandle* h, int online)
{
    return SetOutputBit(h, 0x02, online == 0);
}

// Adds pumps to those already running; a zero bit in mask stops nothing. With 0x41 on the outputs
// and mask 0x16, the masked 0x06 is added and 0x47 is written.
int cpu_usb_set_epson_w19_Pump_to_Run(BoardHandle* h, int mask)
{
    return ChangeOutputs(h, [mask](uint8_t v) { return v | (mask & kPumpBits); });
}

int cpu_usb_set_epson_w19_Pump_to_Run_2Mode(BoardHandle* h, int mask)
{
    return cpu_usb_set_epson_w19_Pump_to_Run(h, mask);
}

int cpu_usb_set_epson_w19_Pump_to_Stop(BoardHandle* h)
{
    return ChangeOutputs(h, [](uint8_t v) { return v & kWiperBits; });
}

int cpu_usb_set_epson_w19_Pump_to_Stop_2Mode(BoardHandle* h)
{
    return cpu_usb_set_epson_w19_Pump_to_Stop(h);
}

// Writes the full byte, which also clears the pump nibble. The 2Mode variant goes through WiperTo
// and keeps it.
int cpu_usb_set_epson_w19_gp_to_origin(BoardHandle* h) { return WriteOutputs(h, kStationOrigin); }

int cpu_usb_set_epson_w19_gp_to_printhead_1(BoardHandle* h)
{
    return WriteOutputs(h, kStationPrinthead1);
}

int cpu_usb_set_epson_w19_gp_to_printhead_2(BoardHandle* h)
{
    return WriteOutputs(h, kStationPrinthead2);
}

int cpu_usb_set_epson_w19_gp_to_printhead_3(BoardHandle* h) { return WiperTo(h, kWiperPrinthead3); }

int cpu_usb_set_epson_w19_gp_to_printhead_4(BoardHandle* h) { return WiperTo(h, kWiperPrinthead4); }

int cpu_usb_set_epson_w19_gp_to_origin_2Mode(BoardHandle* h) { return WiperTo(h, 0); }

int cpu_usb_set_epson_w19_gp_to_printhead_2Mode(BoardHandle* h)
{
    return WiperTo(h, kWiperPrinthead2Mode);
}

int cpu_usb_set_epson_w19_gp_to_inkfill_2Mode(BoardHandle* h)
{
    return WiperTo(h, kWiperInkfill2Mode);
}

// Never gated; whole values, no read.
int cpu_usb_set_ink_stack_pump(BoardHandle* h, int* mask, int* on)
{
    // The off pattern is 0x33 and not zero, so on with an empty mask, which sends 0x00, is a
    // different output from off.
    uint8_t value = kInkStackAllOff;
    // Mask bit 0 selects 0x02 and bit 1 selects 0x20, so mask 3 sends 0x22. The mask is read just
    // when *on is non-zero.
    if (*on)
        value = static_cast<uint8_t>(((*mask & 1) ? kInkStackPump1 : 0) |
                                     ((*mask & 2) ? kInkStackPump2 : 0));
    return Done(h, WriteByte(h, reg::kOutputs, value));
}

// Returns 1 while the input bit is low, and also when the gate is closed.
int cpu_usb_get_cizhuangji_clean_busy(BoardHandle* h)
{
    return ActiveLowInput(h, input::kTileCleanBusy);
}

int cpu_usb_get_cizhuangji_will_print(BoardHandle* h)
{
    return ActiveLowInput(h, input::kTileWillPrint);
}

int cpu_usb_set_uv_1_distance(BoardHandle* h, int first, int second)
{
    return UvDistances(h, reg::kUv1First, reg::kUv1Second, first, second);
}

int cpu_usb_set_uv_2_distance(BoardHandle* h, int first, int second)
{
    return UvDistances(h, reg::kUv2First, reg::kUv2Second, first, second);
}

int cpu_usb_set_uv_command(BoardHandle* h, int a1, int a2, int a3, int a4)
{
    if (GateClosed())
        return 1;
    return Done(h, WriteByte(h, reg::kUvCommand, board_common::UvCommandByte(a1, a2, a3, a4)));
}

}  // extern "C"
