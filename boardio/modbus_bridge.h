// The board's Modbus bridge (registers 0x2000 to 0x2003): one request on one
// item of one slave per exchange. Every peripheral export goes through
// modbus_transfer.
#pragma once
#include <stddef.h>
#include <stdint.h>
#include "boardio_api.h"

// Holds the request frame, then the reply data. A longer reply is drained
// from the bridge and the request fails.
constexpr size_t kModbusExchangeBuffer = 304;

// Polls of the busy flag and of the reply status give up after this many
// reads (with the pause between them, about 1.5 s): the request is then
// acknowledged and fails like a slave error.
constexpr int kModbusMaxPolls = 150;

// One request. A read copies the reply data to destination, which must hold
// the whole reply: a reply longer than destinationSize fails (0) and nothing
// is copied. A write to a read-only table is refused (0) without traffic.
// A failed transfer has run the common error path; a slave error, a
// refusal or a poll that gives up return a plain 0 with the board open.
int modbus_transfer(BoardHandle* h, uint8_t slave, uint16_t address, uint16_t value, int read,
                    void* destination, size_t destinationSize);

// The bridge protocol proper over a frame-filled exchange buffer; on
// success replyLength holds the length of the reply data now in buffer.
int modbus_exchange(BoardHandle* h, uint8_t buffer[kModbusExchangeBuffer], uint16_t& replyLength);

// One-byte write to the busy/acknowledge register that clears the bridge;
// 1, or 0 after the common error path.
int modbus_bridge_reset(BoardHandle* h);

// The wait between two polls of the bridge.
void modbus_poll_pause();
