// Ricoh cleaning station, slave 1: suction, wiper, ink scraping, spitting.
#include "boardio_stations.h"
#include "modbus_requests.h"

using namespace modbus;

namespace {

constexpr uint8_t kSlave = 1;

constexpr uint16_t kWiperOriginInput = 0x0000;   // 0 at origin
constexpr uint16_t kSuctionOn = 0x4000;
constexpr uint16_t kSuctionOff = 0x4001;
constexpr uint16_t kWiperToOrigin = 0x4003;
constexpr uint16_t kWiperStroke = 0x4004;        // reads non-zero while the wiper moves
constexpr uint16_t kSpitting = 0x4005;
constexpr uint16_t kWiperOriginDirection = 0xC000;
constexpr uint16_t kScrapingValue = 0xC001;
constexpr uint16_t kSpittingTime = 0xC00A;

constexpr uint16_t kSpittingStateOn = 1;

}  // namespace

extern "C" {

// Suction has a coil for on and one for off; each is only ever switched ON.
int cpu_usb_set_clean_richo_ximo(BoardHandle* h, int on)
{
    return WriteCoil(h, kSlave, on ? kSuctionOn : kSuctionOff, kOn);
}

int cpu_usb_set_clean_richo_guapian_guamo(BoardHandle* h, int value)
{
    return WriteSequence(h, kSlave,
                         {{kScrapingValue, static_cast<uint16_t>(value)}, {kWiperStroke, kOn}});
}

int cpu_usb_set_clean_richo_guapian_origin_dirction(BoardHandle* h, int direction)
{
    return WriteRegister(h, kSlave, kWiperOriginDirection, static_cast<uint16_t>(direction));
}

int cpu_usb_set_clean_richo_guapian_origin(BoardHandle* h)
{
    return WriteCoil(h, kSlave, kWiperToOrigin, kOn);
}

int cpu_usb_get_clean_richo_guapian_bmove(BoardHandle* h)
{
    Reply reply;
    Read(h, kSlave, kWiperStroke, reply);
    return reply.AnyOfFirstFourSet() ? 1 : 0;
}

// A failed read leaves the reply zero and so reads as "at origin".
int cpu_usb_get_clean_richo_guapian_borigin(BoardHandle* h)
{
    Reply reply;
    Read(h, kSlave, kWiperOriginInput, reply);
    return reply.FirstByteSet() ? 0 : 1;
}

int cpu_usb_set_clean_richo_flash_state(BoardHandle* h, int on)
{
    return WriteCoil(h, kSlave, kSpitting, on);
}

int cpu_usb_get_clean_richo_flash_state(BoardHandle* h, int* state)
{
    Reply reply;
    if (!Read(h, kSlave, kSpitting, reply))
        return 0;
    // The first two bytes as a 16-bit value, low byte first.
    *state = (reply.bytes[0] | (reply.bytes[1] << 8)) == kSpittingStateOn ? 1 : 0;
    return 1;
}

int cpu_usb_set_clean_richo_flash_time(BoardHandle* h, int time)
{
    return WriteRegister(h, kSlave, kSpittingTime, static_cast<uint16_t>(time));
}

}  // extern "C"
