// Machine outputs and heaters: plain storage, seen as the board's registers.
#include "board.h"
#include "fx3sim_machine.h"
#include <cstring>

namespace sim {
namespace {

constexpr uint16_t kOutputs = 0x7D;
constexpr uint16_t kHeaters = 0x1003;
constexpr size_t kOutputsBytes = 4;
constexpr size_t kSetPointBytes = 6;
constexpr size_t kHeaterBytes = 12;

}  // namespace
}  // namespace sim

extern "C" {

void fx3sim_set_outputs(uint32_t value)
{
    uint8_t b[sim::kOutputsBytes];
    for (size_t i = 0; i < sizeof b; ++i)
        b[i] = static_cast<uint8_t>(value >> (8 * i));
    sim::TheBoard().store.Write(sim::kOutputs, b, sizeof b);
}

uint32_t fx3sim_outputs(void)
{
    uint8_t b[sim::kOutputsBytes];
    sim::TheBoard().store.Read(sim::kOutputs, b, sizeof b);
    uint32_t v = 0;
    for (size_t i = sizeof b; i-- > 0;)
        v = (v << 8) | b[i];
    return v;
}

void fx3sim_set_heater_measured(const void* digits6)
{
    uint8_t b[sim::kHeaterBytes];
    sim::TheBoard().store.Read(sim::kHeaters, b, sizeof b);
    std::memcpy(b + sim::kSetPointBytes, digits6, sizeof b - sim::kSetPointBytes);
    sim::TheBoard().store.Write(sim::kHeaters, b, sizeof b);
}

}  // extern "C"
