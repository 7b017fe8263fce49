// Tests of the Modbus exports: requests as the bridge sees them.
#pragma once
#include "board_fixture.h"
#include "fx3sim_modbus.h"
#include <functional>

namespace boardtest {

// One request: Modbus function code, data address and value field.
struct Req {
    uint8_t slave;
    uint8_t function;
    uint16_t address;
    uint16_t value;
};

inline std::string Frame(const Req& r)
{
    return W(0x2000, {r.slave, r.function, 0x04, 0x00, static_cast<uint8_t>(r.address >> 8),
                      static_cast<uint8_t>(r.address), static_cast<uint8_t>(r.value >> 8),
                      static_cast<uint8_t>(r.value)});
}

inline std::vector<std::string> FramesOf(const std::vector<Req>& requests)
{
    std::vector<std::string> out;
    for (const Req& r : requests)
        out.push_back(Frame(r));
    return out;
}

// The frames written to the bridge since the log was cleared.
inline std::vector<std::string> Frames()
{
    std::vector<std::string> out;
    for (const std::string& t : Wire())
        if (t.rfind("W 2000", 0) == 0)
            out.push_back(t);
    return out;
}

// Reads send quantity 1; coil writes 0xFF00 or 0; register writes the value.
constexpr uint16_t kOn = 0xFF00;
constexpr uint16_t kOff = 0x0000;
inline Req ReadCoil(uint8_t s, uint16_t a) { return {s, 1, a, 1}; }
inline Req ReadInput(uint8_t s, uint16_t a) { return {s, 2, a, 1}; }
inline Req ReadHolding(uint8_t s, uint16_t a) { return {s, 3, a, 1}; }
inline Req Coil(uint8_t s, uint16_t a, uint16_t v) { return {s, 5, a, v}; }
inline Req Holding(uint8_t s, uint16_t a, uint16_t v) { return {s, 6, a, v}; }

// An export, its requests in order and its result.
struct FrameCase {
    const char* name;
    std::function<int(BoardHandle*)> run;
    std::vector<Req> requests;
    int result;
};

inline void SetCoil(uint8_t slave, uint16_t coil, int on)
{
    fx3sim_modbus_set(slave, FX3SIM_COILS, coil, on ? 1 : 0);
}

inline void SetInput(uint8_t slave, uint16_t input, int on)
{
    fx3sim_modbus_set(slave, FX3SIM_DISCRETE_INPUTS, input, on ? 1 : 0);
}

inline void SetHolding(uint8_t slave, uint16_t reg, uint16_t value)
{
    fx3sim_modbus_set(slave, FX3SIM_HOLDING_REGISTERS, reg, value);
}

inline int CoilOf(uint8_t slave, uint16_t coil) { return fx3sim_modbus_get(slave, FX3SIM_COILS, coil); }

inline int HoldingOf(uint8_t slave, uint16_t reg)
{
    return fx3sim_modbus_get(slave, FX3SIM_HOLDING_REGISTERS, reg);
}

class ModbusBoard : public OpenBoard {
protected:
    // Each case on a fresh board: its frames, its result, no error path.
    void ExpectFrames(const FrameCase* begin, const FrameCase* end)
    {
        for (const FrameCase* c = begin; c != end; ++c) {
            SCOPED_TRACE(c->name);
            TearDown();
            SetUp();
            EXPECT_EQ(c->result, c->run(&h));
            EXPECT_EQ(FramesOf(c->requests), Frames());
            if (c->requests.empty()) {
                EXPECT_EQ(0, fx3sim_log_count()) << "no traffic at all";
            }
            EXPECT_EQ(0, Callbacks().count);
        }
    }

    template <size_t N>
    void ExpectFrames(const FrameCase (&cases)[N])
    {
        ExpectFrames(cases, cases + N);
    }
};

}  // namespace boardtest
