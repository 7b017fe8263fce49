// Heater set-points and measured temperatures on 0x1003, in ASCII digits.
#include "board_registers.h"
#include "board_transfer.h"
#include "boardio_heads.h"
#include "machine_common.h"

using namespace boardio;
using board_common::kHeaters;

extern "C" {

// Carries the values of three heaters between host variables and one register, as digit text. The
// setter clamps, reports the clamped values back and sends them; the getter fetches temperatures
// and set-points in a single read. Every pointer passed in is dereferenced, so none may be null.
int cpu_usb_set_heat_tempreture(BoardHandle* h, int* setPoint1, int* setPoint2, int* setPoint3)
{
    int* const vars[kHeaters] = {setPoint1, setPoint2, setPoint3};
    int setPoints[kHeaters];
    // The clamped value is stored in the host's variable before the transfer, so it stays changed
    // even when the write fails.
    for (int i = 0; i < kHeaters; ++i)
        setPoints[i] = *vars[i] = board_common::ClampSetPoint(*vars[i]);
    uint8_t digits[width::kHeaterSetPoints];
    board_common::EncodeHeaterSetPoints(setPoints, digits);
    return Write(h, reg::kHeaterTemperatures, digits, sizeof digits) ? 1 : Fail(h);
}

int cpu_usb_get_heat_tempreture(BoardHandle* h, int* temperature1, int* temperature2,
                                int* temperature3, int* setPoint1, int* setPoint2, int* setPoint3)
{
    uint8_t digits[width::kHeaterReadings] = {};
    if (!Read(h, reg::kHeaterTemperatures, digits, sizeof digits))
        return Fail(h);
    const board_common::HeaterReadings r = board_common::DecodeHeaterReadings(digits);
    int* const temperatures[kHeaters] = {temperature1, temperature2, temperature3};
    int* const setPoints[kHeaters] = {setPoint1, setPoint2, setPoint3};
    // Reached only after a good read: on failure none of the six outputs is touched.
    for (int i = 0; i < kHeaters; ++i) {
        *temperatures[i] = r.temperatures[i];
        *setPoints[i] = r.setPoints[i];
    }
    return 1;
}

}  // extern "C"
