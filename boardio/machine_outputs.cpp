// Machine outputs on 0x7D and the UV lamps' distances and command.
#include "board_registers.h"
#include "board_transfer.h"
#include "boardio_machine.h"
#include "machine_common.h"

using namespace boardio;
namespace out = machine_outputs;

namespace {

// Switches outputs that share one register, and sends the UV lamp settings. Single bits go through
// SetOutputBit, which touches one byte, while the UV level fields and one export go through
// UpdateOutputs, which rewrites the whole word. Several exports drive the same bit: three use
// kOnline and two use kPrintFlag, so the latest call decides its state.
constexpr int kUvLevels = 7;
// The codes do not rise with the level, so a level must pass through this table: level 3 is sent
// as 6 and level 6 as 4.
constexpr uint32_t kUvLevelCodes[kUvLevels] = {0, 3, 2, 6, 7, 5, 4};

// Byte access leaves bits 8-31 on the board untouched.
int SetOutputBit(BoardHandle* h, uint32_t bit, bool on)
{
    // The bit must lie in the low byte. A higher one would be cut to 0 here and the update would
    // change nothing.
    const uint8_t b = static_cast<uint8_t>(bit);
    return UpdateByte(h, reg::kMachineOutputs, b, on ? b : 0) ? 1 : Fail(h);
}

// Word access writes back every bit it does not change as read.
int UpdateOutputs(BoardHandle* h, uint32_t clear, uint32_t set)
{
    uint32_t v;
    if (!ReadU32(h, reg::kMachineOutputs, v))
        return Fail(h);
    // Clearing comes before setting, so that an old field value cannot mix with the new one: code
    // 4 merely ORed over 7 would remain 7.
    return WriteU32(h, reg::kMachineOutputs, (v & ~clear) | set) ? 1 : Fail(h);
}

int SetUvLevel(BoardHandle* h, int shift, int level)
{
    // A level outside 0 to 6 is not refused but sent as code 0, the same as level 0.
    const uint32_t code = level >= 0 && level < kUvLevels ? kUvLevelCodes[level] : 0;
    // The mask is shifted along with the code, so the rest of the word, the other lamp's level
    // included, is written back as read.
    return UpdateOutputs(h, out::kUvLevel << shift, code << shift);
}

int WriteDistances(BoardHandle* h, int firstReg, int first, int secondReg, int second)
{
    // The second write is tried only if the first succeeds. When the second fails, the first
    // distance has already been sent.
    if (!WriteU32(h, firstReg, static_cast<uint32_t>(first)) ||
        !WriteU32(h, secondReg, static_cast<uint32_t>(second)))
        return Fail(h);
    return 1;
}

}  // namespace

extern "C" {

int cpu_usb_set_cizhuangji_clean(BoardHandle* h, int clean)
{
    // Inverted: a non-zero argument clears the bit and 0 sets it.
    return SetOutputBit(h, out::kCeramicCleaning, clean == 0);
}

int cpu_usb_set_cizhuangji_online(BoardHandle* h, int online)
{
    return SetOutputBit(h, out::kOnline, online != 0);
}

int cpu_usb_set_hot_singal(BoardHandle* h, int value)
{
    return SetOutputBit(h, out::kOnline, value != 0);
}

int cpu_usb_set_cizhuangji_print_flag(BoardHandle* h, int flag)
{
    return SetOutputBit(h, out::kPrintFlag, flag != 0);
}

int cpu_usb_set_electromagnet_singal(BoardHandle* h, int value)
{
    return SetOutputBit(h, out::kPrintFlag, value != 0);
}

int cpu_usb_set_zmotor_magnet_down(BoardHandle* h, int* value)
{
    // The flag arrives by pointer, which must not be null; it is read and never written.
    return SetOutputBit(h, out::kZMagnetDown, *value != 0);
}

int cpu_usb_set_Quorinfangzhiji_vert_move(BoardHandle* h, int value)
{
    // Drives the same bit as cpu_usb_set_cizhuangji_online, but by word access.
    return UpdateOutputs(h, out::kOnline, value ? out::kOnline : 0);
}

int cpu_usb_set_uv_lamp_high_Left(BoardHandle* h, int level)
{
    return SetUvLevel(h, out::kLeftUvLevelShift, level);
}

int cpu_usb_set_uv_lamp_high_right(BoardHandle* h, int level)
{
    return SetUvLevel(h, out::kRightUvLevelShift, level);
}

int cpu_usb_set_uv_1_distance(BoardHandle* h, int first, int second)
{
    return WriteDistances(h, reg::kUvLamp1First, first, reg::kUvLamp1Second, second);
}

int cpu_usb_set_uv_2_distance(BoardHandle* h, int first, int second)
{
    return WriteDistances(h, reg::kUvLamp2First, first, reg::kUvLamp2Second, second);
}

int cpu_usb_set_uv_command(BoardHandle* h, int a1, int a2, int a3, int a4)
{
    const uint8_t command = board_common::UvCommandByte(a1, a2, a3, a4);
    return WriteByte(h, reg::kUvCommand, command) ? 1 : Fail(h);
}

}  // extern "C"
