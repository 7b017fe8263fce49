// Requests shared by the station controllers on slaves 1 and 10.
#pragma once
#include "modbus_requests.h"

namespace station {

// Pump coils of both controllers: mask bits 0 to 3 are pumps 1 to 4.
constexpr uint16_t kPumpCoils[] = {0x4006, 0x4007, 0x400A, 0x400B};

// One coil write per set mask bit, bit 0 first; the results are not
// looked at, so the export always reports 1.
int SetPumps(BoardHandle* h, uint8_t slave, uint8_t mask, int on);

// Reads the axis's start coil, then its origin coil, each into a fresh
// reply; *moving := either is non-zero. 1 only when both reads succeeded.
int MoveState(BoardHandle* h, uint8_t slave, uint16_t startCoil, uint16_t originCoil, int* moving);

// An int count is sent as its 32-bit pattern.
inline uint16_t LowWord(uint32_t pulses) { return static_cast<uint16_t>(pulses); }
inline uint16_t HighWord(uint32_t pulses) { return static_cast<uint16_t>(pulses >> 16); }

constexpr uint16_t kMaxSubdivision = 8;

}  // namespace station
