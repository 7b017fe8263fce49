// Demo host: a print on the simulated board through Boardio3-64BIT.dll, the
// way a printing application drives it, with one raster block that fails on
// the way and is recovered. Prints what the board saw.
#include "board_registers.h"
#include "boardio.h"
#include "fx3sim_bulk.h"
#include "fx3sim_reads.h"
#include <stdio.h>
#include <string.h>
#include <vector>

namespace {

constexpr int kMiB = 1024 * 1024;
constexpr int kRasterBytes = 16 * kMiB;

// The search is linear and the first match wins; a register outside the table gives an empty
// string, which the caller's padded column prints as blanks, so the data bytes stay aligned.
const char* RegisterName(uint16_t r)
{
    struct Name { int reg; const char* name; };
    static const Name names[] = {
        {reg::kXParam, "X move block"},      {reg::kXControl, "X control"},
        {reg::kYParam, "Y move block"},      {reg::kYControl, "Y control"},
        {reg::kVert2Param, "second vertical move block"},
        {reg::kVert2Control, "second vertical control"},
        {reg::kReset, "reset register"},     {reg::kPictureBegin, "picture begin"},
        {reg::kPictureEnd, "picture end"},   {reg::kStatusWord, "status word"},
        {reg::kPrintControl, "print control"}, {reg::kFlashFrequency, "flash frequency"},
        {reg::kPrinterOnline, "printer online"}, {reg::kPrinterState, "printer state"},
        {reg::kDmaCounters, "DMA counters"}, {reg::kModbusBusy, "Modbus bridge"},
    };
    for (const Name& n : names)
        if (n.reg == r)
            return n.name;
    return "";
}

// Clearing the log at the end makes each call show just the traffic since the previous one, so it
// has to follow the steps whose traffic it should print.
void ShowRegisterTraffic()
{
    for (int i = 0, n = fx3sim_log_count(); i < n; ++i) {
        Fx3SimTransfer t;
        fx3sim_log_get(i, &t);
        // In USB terms 0x41 is a vendor request to the interface and 0xC0 a vendor request from
        // the device.
        if (t.bmRequestType != 0x41 && t.bmRequestType != 0xC0)
            continue;   // the transport's init sequence
        printf("    %s 0x%04X %-26s", t.bmRequestType == 0x41 ? "write" : "read ", t.wValue,
               RegisterName(t.wValue));
        // At most nine data bytes are shown; a shorter transfer stops at its own length.
        for (uint32_t k = 0; k < t.dataLength && k < 9; ++k)
            printf(" %02X", t.data[k]);
        printf("%s\n", t.result == 0 ? "" : "  (failed)");
    }
    fx3sim_log_clear();
}

// The pointer must be the start of the very array handed to the copy call, still alive: each
// block's place in the data is its address minus this one, so a block 8 MiB in prints 8.
void ShowBulkTraffic(const unsigned char* data)
{
    for (int i = 0, n = fx3sim_bulk_log_count(); i < n; ++i) {
        Fx3SimBulkTransfer t;
        fx3sim_bulk_log_get(i, &t);
        printf("    bulk block of %.0f MiB from MiB %2.0f of the data, at MiB %2.0f of board memory: ",
               double(t.length) / kMiB, double(t.data - data) / kMiB, double(t.position) / kMiB);
        if (t.result == 0)
            printf("taken\n");
        else
            printf("failed after %.0f MiB\n", double(t.moved) / kMiB);
    }
    fx3sim_bulk_log_clear();
}

// The command is an argument, so it has finished before this line is printed.
void Step(const char* what, int result)
{
    printf("  %-50s -> %d\n", what, result);
}

}  // namespace

int main()
{
    // The simulated board stands where a real one answers the transport.
    if (!fx3sim_attach(GetModuleHandleA("Fx3Link-64BIT.dll"))) {
        printf("the simulated board cannot be attached\n");
        return 1;
    }
    fx3sim_reset();
    // The FIFO reports ready at the third look.
    fx3sim_preset(reg::kStatusWord, "\x02\0\0\0", 4);
    // Only bit 0 of the first byte changes, from 0x02 to 0x03.
    fx3sim_change_after_reads(reg::kStatusWord, 2, "\x03", 1);

    printf("Open the board\n");
    BoardHandle h = open_usb_board(nullptr);
    if (!h) {
        printf("  no board found\n");
        return 1;
    }
    // The step below prints this output value, not the call's return value.
    int usb3 = 0;
    cpu_usb_is_usb3(&h, &usb3);
    Step("open_usb_board (SuperSpeed)", usb3);
    ShowRegisterTraffic();

    printf("Move X and Y\n");
    Step("cpu_usb_motor_move X, 40000 pulses", cpu_usb_motor_move(&h, 1, 20, 40000, 1, 0));
    Step("cpu_usb_motor_move Y, 12000 pulses", cpu_usb_motor_move(&h, 0, 20, 12000, 0, 0));
    ShowRegisterTraffic();

    printf("Prepare and start the print\n");
    Step("cpu_usb_set_printer_state 1", cpu_usb_set_printer_state(&h, 1));
    Step("cpu_usb_set_pic_begin 1200", cpu_usb_set_pic_begin(&h, 1200));
    Step("cpu_usb_set_pic_end 9600", cpu_usb_set_pic_end(&h, 9600));
    Step("cpu_usb_set_flash_freq 30000", cpu_usb_set_flash_freq(&h, 30000));
    Step("cpu_usb_set_printer_online", cpu_usb_set_printer_online(&h));
    Step("cpu_usb_board_dma_begin", cpu_usb_board_dma_begin(&h));
    Step("cpu_usb_get_fifo_prepare (waits for FIFO ready)", cpu_usb_get_fifo_prepare(&h));
    ShowRegisterTraffic();

    printf("Reset the FIFO\n");
    Step("cpu_usb_reset_fifo", cpu_usb_reset_fifo(&h));
    ShowRegisterTraffic();

    printf("Hand over %d MiB of raster data; the second block stalls after 3 MiB, halting the pipe\n",
           kRasterBytes / kMiB);
    std::vector<unsigned char> raster(kRasterBytes);
    // Bits 13 to 20 of the product make each byte: index 0 gives 00, 1 gives BB, 2 gives 77. Bytes
    // 1 MiB or 3 MiB apart differ in their top bit, so a transfer resumed that far off fails the
    // comparison.
    for (size_t i = 0; i < raster.size(); ++i)
        raster[i] = static_cast<unsigned char>((i * 2654435761u) >> 13);
    Fx3SimBulkFault fault = {};
    fault.result = 1;
    fault.moved = 3 * kMiB;
    fault.error = ERROR_GEN_FAILURE;   // a stalled pipe
    // The fault must be set before the copy. Having moved 3 MiB, the block is neither wholly taken
    // nor wholly lost, so recovery has to deal with a partial block.
    fx3sim_bulk_fault(2, &fault);
    Step("cpu_usb_copy_buf_to_board", cpu_usb_copy_buf_to_board(&h, raster.data(), kRasterBytes));
    ShowBulkTraffic(raster.data());
    ShowRegisterTraffic();
    Fx3SimBulkCounts counts;
    fx3sim_bulk_counts(&counts);
    uint64_t size = 0;
    const uint8_t* memory = fx3sim_bulk_image(&size);
    // The size is tested first, so memcmp cannot run past the end of the board's memory image.
    const bool intact = size >= raster.size() && memcmp(memory, raster.data(), raster.size()) == 0;
    // The port reset is WinUSB's closest: the pipes reset, then SET_INTERFACE.
    printf("    recovery: %d pipe abort, port reset (%d bulk pipe reset, %d SET_INTERFACE), %d counter read\n",
           counts.aborts, counts.pipeResets, counts.portResets, counts.counterReads);
    printf("    blocks refused by the halted pipe: %d\n", counts.haltedWrites);
    printf("    board memory holds the %d MiB as sent: %s\n", kRasterBytes / kMiB,
           intact ? "yes" : "NO");

    printf("End the print\n");
    Step("cpu_usb_board_dma_end", cpu_usb_board_dma_end(&h));
    Step("cpu_usb_set_printer_state 0", cpu_usb_set_printer_state(&h, 0));
    ShowRegisterTraffic();

    close_usb_board(&h);
    printf("Closed.\n");
    // The exit code is 0 only when the data arrived intact and no block met a halted pipe; other
    // steps' results are printed but do not affect it.
    return intact && counts.haltedWrites == 0 ? 0 : 1;
}
