// The shared output byte, the ceramic-tile inputs and the UV lamps.
#include "command_table.h"

using namespace legacytest;

namespace {

// The export takes both values by address; the parameters here are copies whose addresses last for
// the call.
int InkStackPump(BoardHandle* h, int mask, int on) { return cpu_usb_set_ink_stack_pump(h, &mask, &on); }

// A command that changes part of register 0x0D: it reads the byte, then writes it back with the
// other bits kept. Its two transfers give the failure run two places to fail.
Command Rmw(const char* name, uint8_t before, Run run, uint8_t after)
{
    return {name, {{0x0D, {before}}}, std::move(run), 1, {R(0x0D, 1), W(0x0D, {after})}};
}

// The w19 run command takes the low four bits of 0x35 and turns 0x80 into 0x85; printhead 3
// replaces the high four, 0x25 to 0x45. Plain origin and printheads 1 and 2 write the whole byte
// without a read. The tile inputs are active low, so 0xFE reads as busy. UV distances are 32-bit,
// low byte first. A nonzero UV argument sets its bit: a1 and a3 give 0x03, a2 and a4 give 0x0C.
const std::vector<Command>& Outputs()
{
    static const std::vector<Command> c = {
        Rmw("Konica yamo on", 0xF0, Bound(cpu_usb_set_konica_yamo, 2), 0xF1),
        Rmw("ceramic clean off", 0xFF, Bound(cpu_usb_set_cizhuangji_clean, 0), 0xFE),
        Rmw("Konica xichenqi on", 0x00, Bound(cpu_usb_set_konica_xichenqi, -1), 0x02),
        Rmw("Konica ximo off", 0xFF, Bound(cpu_usb_set_konica_ximo, 0), 0xFB),
        Rmw("ceramic print flag on", 0x00, Bound(cpu_usb_set_cizhuangji_print_flag, 1), 0x04),
        Rmw("ceramic online clears bit 1", 0xFF, Bound(cpu_usb_set_cizhuangji_online, 1), 0xFD),
        Rmw("ceramic offline sets it", 0x00, Bound(cpu_usb_set_cizhuangji_online, 0), 0x02),
        Rmw("w19 pumps run", 0x80, Bound(cpu_usb_set_epson_w19_Pump_to_Run, 0x35), 0x85),
        Rmw("w19 pumps run 2-mode", 0x01, Bound(cpu_usb_set_epson_w19_Pump_to_Run_2Mode, 2), 0x03),
        Rmw("w19 pumps stop", 0x5F, Bound(cpu_usb_set_epson_w19_Pump_to_Stop), 0x50),
        Rmw("w19 pumps stop 2-mode", 0xA3, Bound(cpu_usb_set_epson_w19_Pump_to_Stop_2Mode), 0xA0),
        Rmw("w19 printhead 3", 0x25, Bound(cpu_usb_set_epson_w19_gp_to_printhead_3), 0x45),
        Rmw("w19 printhead 4", 0x25, Bound(cpu_usb_set_epson_w19_gp_to_printhead_4), 0x85),
        Rmw("w19 origin 2-mode", 0xF7, Bound(cpu_usb_set_epson_w19_gp_to_origin_2Mode), 0x07),
        Rmw("w19 printhead 2-mode", 0xF7, Bound(cpu_usb_set_epson_w19_gp_to_printhead_2Mode), 0x27),
        Rmw("w19 ink fill 2-mode", 0xF7, Bound(cpu_usb_set_epson_w19_gp_to_inkfill_2Mode), 0x17),
        {"w19 origin", {{0x0D, {0xFF}}}, Bound(cpu_usb_set_epson_w19_gp_to_origin), 1,
         {W(0x0D, {0x00})}},
        {"w19 printhead 1", {{0x0D, {0xFF}}}, Bound(cpu_usb_set_epson_w19_gp_to_printhead_1), 1,
         {W(0x0D, {0x01})}},
        {"w19 printhead 2", {{0x0D, {0xFF}}}, Bound(cpu_usb_set_epson_w19_gp_to_printhead_2), 1,
         {W(0x0D, {0x04})}},
        {"tile cleaning busy", {{0x0C, {0xFE}}}, Bound(cpu_usb_get_cizhuangji_clean_busy), 1,
         {R(0x0C, 1)}},
        {"tile not cleaning", {{0x0C, {0x01}}}, Bound(cpu_usb_get_cizhuangji_clean_busy), 0,
         {R(0x0C, 1)}},
        {"tile will print", {{0x0C, {0xFD}}}, Bound(cpu_usb_get_cizhuangji_will_print), 1,
         {R(0x0C, 1)}},
        {"tile will not print", {{0x0C, {0x02}}}, Bound(cpu_usb_get_cizhuangji_will_print), 0,
         {R(0x0C, 1)}},
        {"UV 1 distances", {}, Bound(cpu_usb_set_uv_1_distance, 0x0102, -1), 1,
         {W(0x14, {0x02, 0x01, 0x00, 0x00}), W(0x15, {0xFF, 0xFF, 0xFF, 0xFF})}},
        {"UV 2 distances", {}, Bound(cpu_usb_set_uv_2_distance, 3, 4), 1,
         {W(0x16, {0x03, 0x00, 0x00, 0x00}), W(0x17, {0x04, 0x00, 0x00, 0x00})}},
        {"UV command a1 a3", {{0x18, {0xF0}}}, Bound(cpu_usb_set_uv_command, 1, 0, 5, 0), 1,
         {W(0x18, {0x03})}},
        {"UV command a2 a4", {}, Bound(cpu_usb_set_uv_command, 0, -1, 0, 9), 1, {W(0x18, {0x0C})}},
    };
    return c;
}

// The whole byte is written without a read, so the 0xFF preset leaves no trace. Switched on, mask
// bit 0 gives 0x02 and bit 1 gives 0x20, together 0x22; off writes 0x33 even though the mask names
// one pump.
const std::vector<Command>& InkStack()
{
    static const std::vector<Command> c = {
        {"ink stack both", {{0x0D, {0xFF}}}, [](BoardHandle* h) { return InkStackPump(h, 3, 1); }, 1,
         {W(0x0D, {0x22})}},
        {"ink stack pump 1", {}, [](BoardHandle* h) { return InkStackPump(h, 1, 1); }, 1,
         {W(0x0D, {0x02})}},
        {"ink stack pump 2", {}, [](BoardHandle* h) { return InkStackPump(h, 2, 7); }, 1,
         {W(0x0D, {0x20})}},
        {"ink stack off", {}, [](BoardHandle* h) { return InkStackPump(h, 1, 0); }, 1,
         {W(0x0D, {0x33})}},
    };
    return c;
}

TEST(Machine, Traffic)
{
    ExpectTraffic(Outputs());
    ExpectTraffic(InkStack());
}

// A tile input that answers 0 looks like a failure by its result alone; the cleared handle tells
// the two apart.
TEST(Machine, EachFailedTransferClosesTheBoard)
{
    ExpectEachFailureCloses(Outputs());
    ExpectEachFailureCloses(InkStack());
}

// With the gate closed the tile inputs give 1 whatever the register holds, so "tile not cleaning"
// turns from 0 to 1. The ink stack is the ungated group and still writes.
TEST(Machine, GateClosedSendsNothing) { ExpectGate(Outputs(), InkStack()); }

// The two distances are separate writes with no rollback: 0x14 already holds 9 when 0x15 fails.
// The failure itself closes the board, so no close call follows.
TEST(Machine, FirstUvDistanceStaysWhenTheSecondFails)
{
    BoardHandle h = OpenFresh(1, {});
    ezusbsim_fail_register(0x15, 1);
    EXPECT_EQ(0, cpu_usb_set_uv_1_distance(&h, 9, 10));
    EXPECT_EQ((std::vector<uint8_t>{9, 0, 0, 0}), ezusbsim::Peek(0x14));
    EXPECT_EQ(nullptr, h);
}

}  // namespace
