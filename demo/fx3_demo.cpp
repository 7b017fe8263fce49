// Demo host: opens the simulated board through the transport, runs the init
// sequence, writes and reads a few registers and shows the traffic.
#include "fx3link.h"
#include "fx3sim.h"
#include <stdio.h>

// Prints the logged transfers from index from up to the end of the log as it stands at the call,
// with at most 16 data bytes each. The log is not cleared, so a caller selects a stretch by
// remembering an earlier count.
static void PrintTraffic(int from)
{
    for (int i = from, n = fx3sim_log_count(); i < n; ++i) {
        Fx3SimTransfer t;
        fx3sim_log_get(i, &t);
        printf("  setup %02X %02X value=%04X index=%04X length=%u  data:", t.bmRequestType,
               t.bRequest, t.wValue, t.wIndex, t.wLength);
        for (uint32_t k = 0; k < t.dataLength && k < 16; ++k)
            printf(" %02X", t.data[k]);
        printf("%s\n", t.result == 0 ? "" : "  (failed)");
    }
}

int main()
{
    fx3sim_reset();
    const unsigned char version[4] = {0x21, 0x06, 0x03, 0x00};
    // Set before the board is opened. The read of register 0x56 further down should print these
    // four bytes in the same order.
    fx3sim_preset(0x56, version, 4);

    printf("FxOpen(0): init sequence\n");
    CUsbDevEx* h = FxOpen(0, nullptr);
    if (!h) {
        printf("no board found\n");
        return 1;
    }
    PrintTraffic(0);
    int usb3 = 0;
    FxIsUsb3(h, &usb3);
    printf("SuperSpeed: %s\n", usb3 ? "yes" : "no");

    // Everything before this mark was printed above, so the last PrintTraffic shows just the
    // register commands.
    int mark = fx3sim_log_count();
    unsigned char out[4] = {0x01, 0x00, 0x00, 0x00};
    // The fourth argument gives the direction: 0 writes from the buffer, 1 reads into it.
    int ok = FxSendCommand(h, 0xB8, 0x72, 0, out, 1);
    printf("write register 0x72 = %02X: %s\n", out[0], ok ? "ok" : "failed");
    unsigned char in[4] = {};
    ok = FxSendCommand(h, 0xB8, 0x72, 1, in, 1);
    printf("read register 0x72: %02X (%s)\n", in[0], ok ? "ok" : "failed");
    ok = FxSendCommand(h, 0xB8, 0x56, 1, in, 4);
    printf("read register 0x56: %02X %02X %02X %02X (%s)\n", in[0], in[1], in[2], in[3],
           ok ? "ok" : "failed");
    // From here the demo calls the device object directly and no longer goes through
    // FxSendCommand.
    printf("DWORD 0x1003 := 0x00280032: %s\n", h->WriteCmdDWORD(0xB8, 0x1003, 0x00280032) ? "ok" : "failed");
    printf("DWORD 0x1003 reads 0x%08X\n", h->ReadCmdDWORD(0xB8, 0x1003));
    PrintTraffic(mark);

    printf("FxClose: %d\n", FxClose(h));
    return 0;
}
