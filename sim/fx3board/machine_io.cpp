// Machine outputs and heaters: plain storage, seen as the board's registers.
#include "board.h"
#include "board_registers.h"
#include "fx3sim_machine.h"
#include <cstring>

extern "C" {

void fx3sim_set_outputs(uint32_t value)
{
    uint8_t b[width::kMachineOutputs];
    // Low byte first: 0x01020304 is stored as 04 03 02 01.
    for (size_t i = 0; i < sizeof b; ++i)
        b[i] = static_cast<uint8_t>(value >> (8 * i));
    sim::TheBoard().store.Write(reg::kMachineOutputs, b, sizeof b);
}

uint32_t fx3sim_outputs(void)
{
    uint8_t b[width::kMachineOutputs];
    sim::TheBoard().store.Read(reg::kMachineOutputs, b, sizeof b);
    uint32_t v = 0;
    // Runs from the top byte down, testing before the decrement so the unsigned index stops at 0.
    for (size_t i = sizeof b; i-- > 0;)
        v = (v << 8) | b[i];
    return v;
}

void fx3sim_set_heater_measured(const void* digits6)
{
    uint8_t b[width::kHeaterReadings];
    // Read first so that the host's set points survive the write; digits6 must hold the full
    // measured part.
    sim::TheBoard().store.Read(reg::kHeaterTemperatures, b, sizeof b);
    std::memcpy(b + width::kHeaterSetPoints, digits6, sizeof b - width::kHeaterSetPoints);
    sim::TheBoard().store.Write(reg::kHeaterTemperatures, b, sizeof b);
}

}  // extern "C"
