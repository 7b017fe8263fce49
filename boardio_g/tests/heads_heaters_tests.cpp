// Print-head arrays of 32 heads and the heaters on the older board.
#include "command_table.h"
#include <array>

using namespace legacytest;

namespace {

using Heads = std::array<int, 32>;

// The array is static because Arrays() stores its data pointer inside bound commands that run
// later. Heads that are not set here stay 0.
const Heads& Sample()
{
    static const Heads v = [] {
        Heads h{};
        h[0] = 123;
        h[1] = -7;
        h[31] = 255;
        return h;
    }();
    return v;
}

// Two bytes per head, the value divided by 10 and then the remainder, so 123 travels as 12 and 3.
// Division truncates toward zero: -7 gives tens 0 and ones -7, whose low byte is 0xF9.
const std::vector<uint8_t>& SampleBytes()
{
    static const std::vector<uint8_t> b = [] {
        std::vector<uint8_t> bytes(64, 0);
        bytes[0] = 0x0C, bytes[1] = 0x03;    // 123
        bytes[2] = 0x00, bytes[3] = 0xF9;    // -7
        bytes[62] = 0x19, bytes[63] = 0x05;  // 255
        return bytes;
    }();
    return b;
}

// Reads into ints that hold something else: stored, not added.
Run ReadsSample(int (*f)(BoardHandle*, int*))
{
    // Gives 1 for the right values and -1 for wrong ones, but hands on any other result of the
    // call, since the failure runs expect its 0 to come through.
    return [f](BoardHandle* h) {
        Heads v;
        v.fill(1000);
        const int r = f(h, v.data());
        if (r != 1)
            return r;
        Heads expected{};
        expected[0] = 123, expected[1] = 249, expected[31] = 255;   // bytes read back unsigned
        return v == expected ? 1 : -1;
    };
}

// Never gated: the same traffic with any gate.
const std::vector<Command>& Arrays()
{
    static const std::vector<Command> c = {
        {"parameters out", {}, Bound(cpu_usb_set_printhead_param_48, Sample().data()), 1,
         {W(0x19, SampleBytes())}},
        {"temperatures out", {}, Bound(cpu_usb_set_printhead_tempreture_48, Sample().data()), 1,
         {W(0x1B, SampleBytes())}},
        {"parameters back", {{0x19, SampleBytes()}}, ReadsSample(cpu_usb_get_printhead_param_48), 1,
         {R(0x19, 64)}},
        {"pressures", {{0x1A, SampleBytes()}}, ReadsSample(cpu_usb_get_printhead_pressure_48), 1,
         {R(0x1A, 64)}},
        {"temperatures back", {{0x1B, SampleBytes()}},
         ReadsSample(cpu_usb_get_printhead_tempreture_48), 1, {R(0x1B, 64)}},
    };
    return c;
}

std::vector<uint8_t> Digits(const char* s) { return {s, s + std::char_traits<char>::length(s)}; }

// Members follow the order of the call's parameters, which differs from the wire: the twelve
// digits fill d, e, f and then a, b, c, two digits each.
struct Heaters { int a, b, c, d, e, f; };

int ReadHeaters(BoardHandle* h, Heaters& out)
{
    return cpu_usb_get_heat_tempreture(h, &out.a, &out.b, &out.c, &out.d, &out.e, &out.f);
}

const std::vector<Command>& HeaterCommands()
{
    static const std::vector<Command> c = {
        {"set points clamped", {},
         [](BoardHandle* h) {
             // One value above the range, one inside and one below. The call must store the
             // clamped values even when its transfer fails; otherwise this gives -1 where the
             // failure run expects 0.
             int a = 60, b = 30, c = 10;
             const int r = cpu_usb_set_heat_tempreture(h, &a, &b, &c);
             return a == 50 && b == 30 && c == 0 ? r : -1;
         },
         1, {W(0x83, Digits("503000"))}},
        {"read back", {{0x84, Digits("402500253009")}},
         [](BoardHandle* h) {
             Heaters v{-1, -1, -1, -1, -1, -1};
             const int r = ReadHeaters(h, v);
             if (v.a == -1)
                 return r;   // left alone: gate closed or failed
             return v.d == 40 && v.e == 25 && v.f == 0 && v.a == 25 && v.b == 30 && v.c == 9
                        ? r : -1;
         },
         1, {R(0x84, 12)}},
        {"read back clamped", {{0x84, Digits("992450009960")}},
         [](BoardHandle* h) {
             // 99 and 60 are cut to 50, and the 24 in e drops to 0. The lower limit does not apply
             // to c, which kept its 9 in the case before.
             Heaters v{-1, -1, -1, -1, -1, -1};
             const int r = ReadHeaters(h, v);
             if (v.a == -1)
                 return r;
             return v.d == 50 && v.e == 0 && v.f == 50 && v.a == 0 && v.b == 50 && v.c == 50
                        ? r : -1;
         },
         1, {R(0x84, 12)}},
    };
    return c;
}

TEST(HeadArrays, TensAndOnesInHeadOrderWhateverTheGate)
{
    ExpectTraffic(Arrays());
    ExpectEachFailureCloses(Arrays());
    ExpectGate({}, Arrays());
}

TEST(Heaters, Traffic)
{
    ExpectTraffic(HeaterCommands());
    ExpectEachFailureCloses(HeaterCommands());
}

// The closed gate needs its own test: the table's read commands would get zeros in place of the
// preset digits and give -1.
TEST(Heaters, SpecExamplesAndAClosedGate)
{
    BoardHandle h = OpenFresh(1, {{0x84, Digits("402500253099")}});
    Heaters v{};
    EXPECT_EQ(1, ReadHeaters(&h, v));
    EXPECT_EQ(40, v.d);
    EXPECT_EQ(25, v.e);
    EXPECT_EQ(0, v.f);
    EXPECT_EQ(25, v.a);
    EXPECT_EQ(30, v.b);
    EXPECT_EQ(50, v.c) << "99 clamped";
    close_usb_board(&h);

    // Gate closed: clamped all the same, nothing sent; read back as all off.
    h = OpenFresh(0, {{0x84, Digits("402500253099")}});
    int a = 60, b = 24, c = 25;
    EXPECT_EQ(1, cpu_usb_set_heat_tempreture(&h, &a, &b, &c));
    EXPECT_EQ(50, a);
    EXPECT_EQ(0, b);
    EXPECT_EQ(25, c);
    v = {7, 7, 7, 7, 7, 7};
    EXPECT_EQ(1, ReadHeaters(&h, v));
    EXPECT_EQ(0, v.a + v.b + v.c + v.d + v.e + v.f);
    EXPECT_EQ(0, ezusbsim_log_count());
    close_usb_board(&h);
    // The gate outlives the board handle, so it is put back to 1 for the tests that follow in this
    // process.
    OpenWithGate(1);
}

}  // namespace
