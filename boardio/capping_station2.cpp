// Second station controller, slave 10: the Y axis motor, four pumps, the
// magnet signal and the lift. Unlike slave 1 it keeps the HIGH word of a
// 32-bit value in the lower-numbered register.
#include "boardio_stations.h"
#include "capping_requests.h"

using namespace modbus;
using station::HighWord;
using station::LowWord;

namespace {

constexpr uint8_t kSlave = 10;

constexpr uint16_t kUpLimitInput = 0x0000;
constexpr uint16_t kDownLimitInput = 0x0001;
// One address serves two exports: the magnet signal reads it as a state, the height sensor as a
// converted word.
constexpr uint16_t kHeightInput = 0x0002;   // also the magnet signal
constexpr uint16_t kValve = 0x4006;         // also pump 1
constexpr uint16_t kMotorStart = 0x4008;
// Read for the move state but not written by the exports here.
constexpr uint16_t kMotorOrigin = 0x4009;
constexpr uint16_t kSubdivision = 0xC00C;
constexpr uint16_t kDirection = 0xC00E;
// High word first, the reverse of slave 1's Y axis at the same two addresses. Swapping them would
// turn 70000 (high 1, low 4464) into 292552961.
constexpr uint16_t kPulsesHigh = 0xC00F;
constexpr uint16_t kPulsesLow = 0xC010;
constexpr uint16_t kFrequency = 0xC013;
constexpr uint16_t kSentHigh = 0xC015;      // sent pulses and height
constexpr uint16_t kSentLow = 0xC016;

// Checked by the single frequency setter alone; the combined moves send their frequency unchecked.
constexpr uint16_t kMaxFrequency = 5;

}  // namespace

extern "C" {

int cpu_usb_get_ink_stack_magnet_signal_device2(BoardHandle* h, int* state)
{
    return ReadState(h, kSlave, kHeightInput, state);
}

// The low word's read goes into the high word's reply unchanged, so a failed
// second read repeats the high word; the result then says 0.
int cpu_usb_get_ink_stack_send_musle_device2(BoardHandle* h, int* count)
{
    *count = 0;
    // One reply object serves both reads, so the first word must be added to the sum before the
    // second read replaces it.
    Reply reply;
    const int high = Read(h, kSlave, kSentHigh, reply);
    // The high word is widened before the shift to keep its upper bits. Words 1 and 4464 give
    // 65536 + 4464 = 70000; if the second read fails, the same high word gives 65537 with result
    // 0.
    uint32_t sum = static_cast<uint32_t>(reply.Word()) << 16;
    const int low = Read(h, kSlave, kSentLow, reply);
    sum += reply.Word();
    *count = static_cast<int>(sum);
    return high && low ? 1 : 0;
}

int cpu_usb_set_ink_stack_y_move_device2(BoardHandle* h, uint16_t* direction, uint16_t* frequency,
                                         int* pulses)
{
    const uint32_t p = static_cast<uint32_t>(*pulses);
    // Start is last, after the complete count. The combined lift move writes these same registers,
    // so each call replaces the settings of the other.
    return WriteSequence(h, kSlave,
                         {{kDirection, *direction},
                          {kFrequency, *frequency},
                          {kPulsesHigh, HighWord(p)},
                          {kPulsesLow, LowWord(p)},
                          {kMotorStart, kOn}});
}

int cpu_usb_get_ink_stack_y_move_state_device2(BoardHandle* h, int* moving)
{
    return station::MoveState(h, kSlave, kMotorStart, kMotorOrigin, moving);
}

int cpu_usb_set_ink_stack_pump_device2(BoardHandle* h, uint8_t* mask, int* on)
{
    // Mask bit 0 drives coil 0x4006, which is also the valve's coil, so this export and the valve
    // export change the same output.
    return station::SetPumps(h, kSlave, *mask, *on);
}

int cpu_usb_get_up_limit_sensor(BoardHandle* h, uint16_t* value)
{
    // With a second byte of 0, a reply byte of 1 becomes 256 after the conversion, so hosts should
    // test for non-zero and not for 1.
    return ReadHostWord(h, kSlave, kUpLimitInput, value);
}

int cpu_usb_get_down_limit_sensor(BoardHandle* h, uint16_t* value)
{
    return ReadHostWord(h, kSlave, kDownLimitInput, value);
}

int cpu_usb_get_height_sensor(BoardHandle* h, uint16_t* value)
{
    return ReadHostWord(h, kSlave, kHeightInput, value);
}

int cpu_usb_set_motor_subdivision(BoardHandle* h, uint16_t subdivision)
{
    if (subdivision > station::kMaxSubdivision)
        return 0;
    return WriteRegister(h, kSlave, kSubdivision, subdivision);
}

int cpu_usb_set_motor_move_direction(BoardHandle* h, int direction)
{
    // Goes through Flag, whereas the combined move sends the low 16 bits of its direction
    // unchanged.
    return WriteRegister(h, kSlave, kDirection, Flag(direction));
}

int cpu_usb_set_motor_move_frequency(BoardHandle* h, uint16_t frequency)
{
    // 0 to 5 are sent; 6 returns 0 without a request.
    if (frequency > kMaxFrequency)
        return 0;
    return WriteRegister(h, kSlave, kFrequency, frequency);
}

int cpu_usb_set_motor_mulses_low(BoardHandle* h, uint16_t value)
{
    // Stores one half of the count and does not start the motor; the other half keeps its earlier
    // value.
    return WriteRegister(h, kSlave, kPulsesLow, value);
}

int cpu_usb_set_motor_mulses_high(BoardHandle* h, uint16_t value)
{
    return WriteRegister(h, kSlave, kPulsesHigh, value);
}

int cpu_usb_set_electromagent_valve(BoardHandle* h, int on)
{
    return WriteCoil(h, kSlave, kValve, on);
}

int cpu_usb_get_height_high(BoardHandle* h, uint8_t* bytes)
{
    // The buffer needs room for two bytes. Joined with the low half they form one big-endian
    // value: 00 01 followed by 11 70 is 70000.
    return ReadRaw(h, kSlave, kSentHigh, bytes);
}

int cpu_usb_get_height_low(BoardHandle* h, uint8_t* bytes)
{
    return ReadRaw(h, kSlave, kSentLow, bytes);
}

// Direction and frequency go out as given: only the subdivision is checked.
int cpu_usb_set_motor_move(BoardHandle* h, int direction, uint16_t subdivision, uint16_t frequency,
                           uint32_t pulses)
{
    // Checked before the first write, so a refused call leaves the slave's registers as they were.
    if (subdivision > station::kMaxSubdivision)
        return 0;
    // The subdivision is part of the sequence here, unlike in the Y move, which relies on the
    // value set earlier. The cast keeps the low 16 bits of the direction, so 65536 is sent as 0.
    return WriteSequence(h, kSlave,
                         {{kSubdivision, subdivision},
                          {kDirection, static_cast<uint16_t>(direction)},
                          {kFrequency, frequency},
                          {kPulsesHigh, HighWord(pulses)},
                          {kPulsesLow, LowWord(pulses)},
                          {kMotorStart, kOn}});
}

}  // extern "C"
