// Costs the host feels: raster data through FxSendData into the simulated
// board's sink against a plain memcpy of the same bytes, and single register
// commands through Boardio3-64BIT against a direct call of the simulator.
#include "boardio.h"
#include "fx3link.h"
#include "fx3sim_bulk.h"
#include <windows.h>
#include <stdio.h>
#include <string.h>
#include <vector>


namespace {

constexpr int kMiB = 1024 * 1024;
constexpr int kPassBytes = 60 * kMiB;   // twelve SuperSpeed blocks
constexpr int kPasses = 20;
constexpr int kRounds = 5;              // the best round counts
constexpr int kCommands = 200000;

double Seconds()
{
    static LARGE_INTEGER frequency = [] {
        LARGE_INTEGER f;
        QueryPerformanceFrequency(&f);
        return f;
    }();
    LARGE_INTEGER now;
    QueryPerformanceCounter(&now);
    return double(now.QuadPart) / double(frequency.QuadPart);
}

// Returns the shortest of kRounds timed calls in seconds; 1e30 is only a start value that the
// first round replaces. Whatever run does is timed, so log clearing and FIFO resets inside the
// lambdas count too.
template <typename F>
double Best(F run)
{
    double best = 1e30;
    for (int r = 0; r < kRounds; ++r) {
        double t0 = Seconds();
        run();
        double t = Seconds() - t0;
        if (t < best)
            best = t;
    }
    return best;
}

void ResetFifo(CUsbDevEx* h)
{
    // The register takes its low byte first, so {0x00, 0x01} is 0x0100, the reset_bit::kFifo bit;
    // the three writes clear, set and clear it.
    unsigned char pulse[3][2] = {{0x00, 0x00}, {0x00, 0x01}, {0x00, 0x00}};
    for (auto& word : pulse)
        FxSendCommand(h, 0xB8, 0x40, 0, word, 2);
}

bool RasterData()
{
    fx3sim_reset();
    CUsbDevEx* h = FxOpen(0, nullptr);
    if (!h) {
        printf("no board\n");
        return false;
    }
    std::vector<unsigned char> data(kPassBytes), copy(kPassBytes);
    // The shift by 9 moves the pattern on by one every 512 bytes, so neighbouring pieces differ:
    // byte 0 is 0, and byte 512 is 67072 + 1, cut to 1.
    for (size_t i = 0; i < data.size(); ++i)
        data[i] = static_cast<unsigned char>(i * 131 + (i >> 9));
    // First touches of the sink's memory and of the copy's are not measured.
    ResetFifo(h);
    FxSendData(h, data.data(), kPassBytes);
    memcpy(copy.data(), data.data(), kPassBytes);

    bool ok = true;
    double sendTime = Best([&] {
        for (int p = 0; p < kPasses; ++p) {
            ResetFifo(h);
            // The send stands left of && so that it still runs after an earlier pass failed;
            // otherwise the round would time fewer bytes than mb assumes.
            ok = FxSendData(h, data.data(), kPassBytes) && ok;
        }
        fx3sim_bulk_log_clear();
    });
    double copyTime = Best([&] {
        for (int p = 0; p < kPasses; ++p) {
            memcpy(copy.data(), data.data(), kPassBytes);
            // Changing the source from the copied bytes ties each memcpy to the next, so the
            // compiler cannot drop repeats. The send rounds are over by then, so their data is not
            // affected.
            data[static_cast<size_t>(p)] ^= copy[static_cast<size_t>(p + 1)];   // keep the copies
        }
    });
    FxClose(h);
    // Decimal megabytes per round: 62914560 * 20 / 1e6 is about 1258.3, so a best round of 0.1 s
    // prints 12583 MB/s.
    const double mb = double(kPassBytes) * kPasses / 1e6;
    printf("Raster data: %d passes of %d MiB (SuperSpeed, blocks of 5 MiB), best of %d rounds\n",
           kPasses, kPassBytes / kMiB, kRounds);
    printf("  FxSendData into the simulated sink  %8.0f MB/s%s\n", mb / sendTime, ok ? "" : "  (failed)");
    printf("  memcpy of the same bytes            %8.0f MB/s\n", mb / copyTime);
    printf("  time ratio FxSendData / memcpy      %8.3f\n", sendTime / copyTime);
    return ok;
}

bool RegisterCommands()
{
    fx3sim_reset();
    BoardHandle h = open_usb_board(nullptr);
    if (!h) {
        printf("no board\n");
        return false;
    }
    int failed = 0;
    double libraryTime = Best([&] {
        fx3sim_log_clear();
        for (int i = 0; i < kCommands; ++i)
            failed += !cpu_usb_set_pic_begin(&h, i);
    });

    // The same write straight into the simulated board.
    double simTime = Best([&] {
        fx3sim_log_clear();
        for (int i = 0; i < kCommands; ++i) {
            uint8_t b[4] = {uint8_t(i), uint8_t(i >> 8), uint8_t(i >> 16), uint8_t(i >> 24)};
            // A USB setup packet: 0x41 is a vendor request to an interface, host to device; then
            // request 0xB8, wValue 0x0056 (reg::kPictureBegin), wIndex 0 and wLength 4, low bytes
            // first.
            const uint8_t setup[8] = {0x41, 0xB8, 0x56, 0, 0, 0, 4, 0};
            uint32_t moved = 0;
            failed += fx3sim_control(setup, b, &moved) != 0;
        }
    });
    close_usb_board(&h);

    const double libNs = libraryTime / kCommands * 1e9, simNs = simTime / kCommands * 1e9;
    printf("Register commands: %d single 4-byte writes, best of %d rounds\n", kCommands, kRounds);
    printf("  cpu_usb_set_pic_begin (Boardio3-64BIT)   %6.2f M/s  %6.0f ns each%s\n",
           kCommands / libraryTime / 1e6, libNs, failed ? "  (failures)" : "");
    printf("  the simulator's own control call         %6.2f M/s  %6.0f ns each\n",
           kCommands / simTime / 1e6, simNs);
    printf("  the libraries' own cost per command                %6.0f ns\n", libNs - simNs);
    return failed == 0;
}

}  // namespace

int main()
{
    // Attaching comes before any open. GetModuleHandleA finds only a DLL already loaded in the
    // process and does not load it.
    if (!fx3sim_attach(GetModuleHandleA("Fx3Link-64BIT.dll"))) {
        printf("the simulated board cannot be attached\n");
        return 1;
    }
    bool ok = RasterData();
    ok = RegisterCommands() && ok;
    return ok ? 0 : 1;
}
