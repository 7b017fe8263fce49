/*
 * Turns a pump mask into single coil writes and two coil reads into one moving flag, for whichever
 * slave the caller names.
 */
#include "capping_requests.h"

namespace station {

int SetPumps(BoardHandle* h, uint8_t slave, uint8_t mask, int on)
{
    for (size_t bit = 0; bit < sizeof kPumpCoils / sizeof kPumpCoils[0]; ++bit)
        if (mask & (1u << bit))
            modbus::WriteCoil(h, slave, kPumpCoils[bit], on);
    return 1;
}

int MoveState(BoardHandle* h, uint8_t slave, uint16_t startCoil, uint16_t originCoil, int* moving)
{
    modbus::Reply reply;
    const int start = modbus::Read(h, slave, startCoil, reply);
    bool any = reply.AnyOfFirstFourSet();
    reply.Clear();
    // This read runs even when the first one failed, so *moving is still set from whatever
    // arrived.
    const int origin = modbus::Read(h, slave, originCoil, reply);
    any = any || reply.AnyOfFirstFourSet();
    *moving = any ? 1 : 0;
    // A failed first read must not pass for "not moving".
    return start && origin ? 1 : 0;
}

}  // namespace station
