// Register map of the older board: numbers, widths and bits the commands use.
#pragma once
#include <stdint.h>

namespace legacy {

namespace reg {
// Both move registers take one encoded block of motion::kMoveBlockBytes. Writing it does not start
// the axis; a start bit in kMotorControl does.
constexpr uint16_t kXMove = 0x01;
constexpr uint16_t kYMove = 0x02;
constexpr uint16_t kMotorControl = 0x03;
constexpr uint16_t kMotorStatus = 0x04;
// Shared by the FIFO, counter and kv8 flash commands, which change it by read-modify-write so that
// each keeps the others' bits.
constexpr uint16_t kResets = 0x05;
constexpr uint16_t kStepCount = 0x06;
constexpr uint16_t kPulseCount = 0x07;
// Start and end of the picture window, each a 32-bit value. The Seiko commands write them swapped.
constexpr uint16_t kPicBegin = 0x08;
constexpr uint16_t kPicEnd = 0x09;
constexpr uint16_t kPrintStart = 0x0A;
constexpr uint16_t kFifoReady = 0x0B;
constexpr uint16_t kInputs = 0x0C;
// Bit meanings depend on the machine family: 0x01 is set by the Konica, ceramic-tile and Epson w19
// commands alike.
constexpr uint16_t kOutputs = 0x0D;
// Holds two fields: bits 0-1 from cpu_usb_get_freq_num and bits 2-4 from the Epson print mode, so
// neither command may write the whole byte blindly.
constexpr uint16_t kPrintMode = 0x0E;
constexpr uint16_t kPaper = 0x0F;
constexpr uint16_t kPrinterReady = 0x10;
// Two bytes, low byte first: 15 bits of time with the flag in bit 15.
constexpr uint16_t kAbcTime = 0x11;
constexpr uint16_t kVertPulseCount = 0x13;
constexpr uint16_t kUv1First = 0x14;
constexpr uint16_t kUv1Second = 0x15;
constexpr uint16_t kUv2First = 0x16;
constexpr uint16_t kUv2Second = 0x17;
constexpr uint16_t kUvCommand = 0x18;
constexpr uint16_t kHeadParams = 0x19;
constexpr uint16_t kHeadPressures = 0x1A;
constexpr uint16_t kHeadTemperatures = 0x1B;   // 64 bytes
constexpr uint16_t kBoardInfo = 0x1B;          // its first byte alone
constexpr uint16_t kUseMotorFunction = 0x1C;
constexpr uint16_t kFlashFreq = 0x1E;
// Reading gives the key state; writing 0 resets it.
constexpr uint16_t kKeys = 0x80;
constexpr uint16_t kPanelLine1 = 0x81;
constexpr uint16_t kPanelLine2 = 0x82;
constexpr uint16_t kHeaterSetPoints = 0x83;
constexpr uint16_t kHeaterReadings = 0x84;
}  // namespace reg

// Sets the length of the head tables; the transfer size in head_tables.cpp follows from it.
constexpr int kHeads = 32;

// Motor control 0x03: one nibble per axis.
namespace motor {
// The X bits are the Y bits shifted left by four.
constexpr uint8_t kYDirection = 0x01;
constexpr uint8_t kYSpeedDown = 0x02;
constexpr uint8_t kYStop = 0x04;
constexpr uint8_t kYStart = 0x08;
constexpr uint8_t kXDirection = 0x10;
constexpr uint8_t kXSpeedDown = 0x20;
constexpr uint8_t kXStop = 0x40;
constexpr uint8_t kXStart = 0x80;
}  // namespace motor

// Motor status 0x04.
namespace status {
// The layout differs from the control register: 0x08 is X moving here but Y start there, so the
// two sets of masks must not be mixed.
constexpr uint8_t kYSpeedDown = 0x01;
constexpr uint8_t kYMoving = 0x02;
constexpr uint8_t kXSpeedDown = 0x04;
constexpr uint8_t kXMoving = 0x08;
constexpr uint8_t kRight = 0x10;
constexpr uint8_t kLeft = 0x20;
}  // namespace status

// Resets 0x05.
namespace reset {
constexpr uint8_t kFifo = 0x01;
constexpr uint8_t kSteps = 0x02;
constexpr uint8_t kPulses = 0x04;
constexpr uint8_t kKv8Flash = 0x08;
}  // namespace reset

// Inputs 0x0C, active low.
namespace input {
constexpr uint8_t kTileCleanBusy = 0x01;
constexpr uint8_t kTileWillPrint = 0x02;
constexpr uint8_t kReadSteps = 0x04;
constexpr uint8_t kBackPaper = 0x20;
}  // namespace input

}  // namespace legacy
