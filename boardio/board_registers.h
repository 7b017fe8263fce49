// Register map of the current controller board: register numbers, widths in
// bytes and bits. Every access is one vendor request with the register in
// wValue, so only the low 16 bits of a number reach the board. Multi-byte
// values are least significant byte first. Shared by the board library and
// the simulated board; needs no Windows header.
#pragma once
#include <stdint.h>

namespace reg {

// Motion: one register set per motor.
constexpr int kXParam = 0x02;        // MoveBlock
constexpr int kXControl = 0x03;
constexpr int kXStatus = 0x04;
constexpr int kYParam = 0x05;
constexpr int kYControl = 0x06;
constexpr int kYStatus = 0x07;
constexpr int kZParam = 0x08;
constexpr int kZControl = 0x09;
constexpr int kZStatus = 0x0A;
constexpr int kVert2Param = 0x0B;    // second vertical motor, runs with Y
constexpr int kVert2Control = 0x0C;  // bit 2 doubles as the read-steps signal
constexpr int kReset = 0x40;         // 16-bit reset pulses
constexpr int kXPulseCount = 0x50;
constexpr int kYPulseCount = 0x51;
constexpr int kZPulseCount = 0x52;
constexpr int kPulseCount4 = 0x53;
constexpr int kStepCount = 0x54;
constexpr int kStepCount3 = 0x55;    // also the vertical pulse count
constexpr int kYSyncValue = 0x1201;
constexpr int kStepCount2 = 0x1209;
constexpr int kStepCount4 = 0x120A;

// Print job and data path.
constexpr int kPictureBegin = 0x56;
constexpr int kPictureEnd = 0x57;
constexpr int kStatusWord = 0x70;    // 32 bits; some readers take the low byte only
constexpr int kPrintMode = 0x71;
constexpr int kPrintControl = 0x72;
constexpr int kFlashFrequency = 0x78;
constexpr int kPrinterOnline = 0x7F;
constexpr int kAbcTime = 0xA0;
constexpr int kPrinterState = 0x1005;
constexpr int kDmaDataCheck = 0x1200;
constexpr int kUsb3DataCheck = 0x1202;
constexpr int kUsb3DataError = 0x1203;
constexpr int kDmaCounters = 0x1206;
constexpr int kAutoEdgeBegin = 0x1207;
constexpr int kAutoEdgeEnd = 0x1208;

// Machine outputs and UV lamps.
constexpr int kUvLamp1First = 0x73;
constexpr int kUvLamp1Second = 0x74;
constexpr int kUvLamp2First = 0x75;
constexpr int kUvLamp2Second = 0x76;
constexpr int kUvCommand = 0x77;
constexpr int kMachineOutputs = 0x7D;

// Print heads, heaters, Konica set-up.
constexpr int kHeadTablePreRead = 0x0D;
constexpr int kHeadParameters = 0x79;
constexpr int kHeadTemperatures = 0x7A;
constexpr int kHeadPressures = 0x7B;
constexpr int kKonicaProgram = 0xD0;
constexpr int kKonicaHeadCount = 0xD4;
constexpr int kKonicaWaveform = 0xD7;
constexpr int kHeaterTemperatures = 0x1003;

// Operator panel.
constexpr int kPanelLine1 = 0x1001;
constexpr int kPanelLine2 = 0x1002;
constexpr int kPanelKeys = 0x1004;
constexpr int kPanelCursorOn = 0x1006;
constexpr int kPanelCursorOff = 0x1007;
constexpr int kPanelLine3 = 0x111B;
constexpr int kPanelLine4 = 0x111C;
constexpr int kPanelBrightness = 0x111D;
constexpr int kPanelDark = 0x111E;

// Ink supply.
constexpr int kSecondaryInkTank = 0x0E;
constexpr int kInkWriteAll = 0x1119;
constexpr int kInkReadAll = 0x111A;

// Modbus bridge.
constexpr int kModbusRequest = 0x2000;
constexpr int kModbusReplyStatus = 0x2001;
constexpr int kModbusReplyData = 0x2002;
constexpr int kModbusBusy = 0x2003;  // read: busy flag; write: acknowledge, reset

// Board information and blocks.
constexpr int kHardwareVersion = 0x00;  // 2 bytes; 32 bytes give the version text
constexpr int kUsbLinkErrorCount = 0x83;
constexpr int kBlockHeader = 0x1100;
constexpr int kBlockData = 0x1101;
constexpr int kLastError = 0x1103;

}  // namespace reg

// Transfer lengths of the registers with a fixed width.
namespace width {
constexpr int kMoveBlock = 7;
constexpr int kReset = 2;
constexpr int kCounter = 4;
constexpr int kYSyncValue = 4;
constexpr int kStatusWord = 4;
constexpr int kHardwareVersion = 2;
constexpr int kBoardVersion = 32;
constexpr int kUsbLinkErrorCount = 4;
constexpr int kLastError = 8;
constexpr int kRegisterData = 4;   // generic read of any register
constexpr int kDmaCounters = 9;
constexpr int kPanelLine = 16;
constexpr int kModbusRequest = 8;
constexpr int kModbusReplyStatus = 3;
constexpr int kConfigBlockHeader = 44;
constexpr int kCommandFileHeader = 20;
constexpr int kBlockDataPiece = 512;   // at most, per transfer
constexpr int kMachineOutputs = 4;
constexpr int kHeaterSetPoints = 6;
constexpr int kHeaterReadings = 12;
}  // namespace width

// Control registers of the four motors.
namespace axis_control {
constexpr uint8_t kDirection = 0x01;
constexpr uint8_t kSpeedDownStop = 0x02;
constexpr uint8_t kStop = 0x04;
constexpr uint8_t kStart = 0x08;
constexpr uint8_t kReadStepsSignal = 0x04;   // second vertical motor only
}  // namespace axis_control

// Status registers of X, Y and Z.
namespace axis_status {
constexpr uint8_t kSpeedDown = 0x01;   // X only
constexpr uint8_t kMotion = 0x02;
constexpr uint8_t kRightSignal = 0x04;
constexpr uint8_t kLeftSignal = 0x08;
constexpr uint8_t kUpSignal = 0x04;    // Z
constexpr uint8_t kDownSignal = 0x08;  // Z
}  // namespace axis_status

// Reset register 0x40: each reset pulses one bit (clear, set, clear).
namespace reset_bit {
constexpr uint16_t kStepCounter = 1u << 0;
constexpr uint16_t kYPulseCounter = 1u << 1;
constexpr uint16_t kXPulseCounter = 1u << 4;
constexpr uint16_t kZPulseCounter = 1u << 6;
constexpr uint16_t kAfterReset = 1u << 7;   // cleared after the step, X pulse and X move error resets
constexpr uint16_t kFifo = 1u << 8;
constexpr uint16_t kXMoveErrorFirst = 1u << 9;
constexpr uint16_t kXMoveErrorSecond = 1u << 10;
}  // namespace reset_bit

// Status word 0x70.
namespace status_word {
constexpr uint32_t kFifoReady = 1u << 0;
constexpr uint32_t kCanSend = 1u << 1;
constexpr uint32_t kPaper = 1u << 2;
constexpr uint32_t kBackPaper = 1u << 3;     // also ceramic-tile will print
constexpr uint32_t kXMoveError = 1u << 4;    // also roll-machine signal, ceramic-tile cleaning busy (while clear)
constexpr uint32_t kRollMachine = kXMoveError;
constexpr uint32_t kZMagnet = 1u << 5;
constexpr uint32_t kYSyncError = 1u << 6;
constexpr uint32_t kK260Paper = 1u << 10;
}  // namespace status_word

// Print mode 0x71.
namespace print_mode {
constexpr uint8_t kFrequencyNumber = 0x07;   // bits 0-2
constexpr uint8_t kEpsonVsd = 0x08;          // also the print mode bit
constexpr uint8_t kSortHighToLow = 0x80;
}  // namespace print_mode

// Print control 0x72.
namespace print_control {
constexpr uint8_t kStartPrint = 0x01;
constexpr uint8_t kK260AutoStop = 0x02;
constexpr uint8_t kDma = 0x04;
constexpr uint8_t kKv8FlashBegin = 0x08;
constexpr uint8_t kAutoPaperAdjust = 0x10;
constexpr uint8_t kSortHighToLow = 0x40;
}  // namespace print_control

// Abc time word 0xA0.
namespace abc_time {
constexpr uint32_t kTime = 0x7FFF;
constexpr uint32_t kFlag = 1u << 15;
}  // namespace abc_time

// UV command byte 0x77.
namespace uv_command {
constexpr uint8_t kBits = 0x0F;
}  // namespace uv_command

// Machine outputs 0x7D.
namespace machine_outputs {
constexpr uint32_t kCeramicCleaning = 1u << 0;   // active low
constexpr uint32_t kOnline = 1u << 1;            // also heater signal, textile vertical move
constexpr uint32_t kPrintFlag = 1u << 2;         // also electromagnet
constexpr uint32_t kZMagnetDown = 1u << 3;
constexpr int kLeftUvLevelShift = 26;            // bits 26-28
constexpr int kRightUvLevelShift = 29;           // bits 29-31
constexpr uint32_t kUvLevel = 0x7;
}  // namespace machine_outputs
