// Heater set points and read-back as ASCII digits on 0x83 and 0x84.
#include <cstring>
#include "boardio_g_heads.h"
#include "ezusb_transfer.h"
#include "machine_common.h"
#include "older_registers.h"

using namespace legacy;
using board_common::kHeaterReadingBytes;
using board_common::kHeaterSetPointBytes;

extern "C" {

// The clamped values go back through the caller's pointers before the gate is checked, so the
// caller sees the accepted set points even when nothing is sent. The three pointers must not be
// null.
int cpu_usb_set_heat_tempreture(BoardHandle* h, int* setPoint1, int* setPoint2, int* setPoint3)
{
    int* const inPlace[board_common::kHeaters] = {setPoint1, setPoint2, setPoint3};
    int clamped[board_common::kHeaters];
    for (int i = 0; i < board_common::kHeaters; ++i)
        clamped[i] = *inPlace[i] = board_common::ClampSetPoint(*inPlace[i]);
    if (GateClosed())
        return 1;
    uint8_t digits[kHeaterSetPointBytes];
    board_common::EncodeHeaterSetPoints(clamped, digits);
    return Done(h, Write(h, reg::kHeaterSetPoints, digits, sizeof digits));
}

int cpu_usb_get_heat_tempreture(BoardHandle* h, int* temperature1, int* temperature2,
                                int* temperature3, int* setPoint1, int* setPoint2, int* setPoint3)
{
    // With the gate closed nothing is read: every heater reads as off at 0.
    uint8_t digits[kHeaterReadingBytes];
    // The decoder works on ASCII digits, so the default fill is the character '0' and not a zero
    // byte.
    std::memset(digits, '0', sizeof digits);
    // A closed gate skips the read and still decodes the default digits. A failed read returns
    // before an output is written, so the six results keep their old values.
    if (!GateClosed() && !Read(h, reg::kHeaterReadings, digits, sizeof digits))
        return Fail(h);
    const board_common::HeaterReadings r = board_common::DecodeHeaterReadings(digits);
    *temperature1 = r.temperatures[0];
    *temperature2 = r.temperatures[1];
    *temperature3 = r.temperatures[2];
    *setPoint1 = r.setPoints[0];
    *setPoint2 = r.setPoints[1];
    *setPoint3 = r.setPoints[2];
    return 1;
}

}  // extern "C"
