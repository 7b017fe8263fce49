// The simulated board's Modbus bridge (registers 0x2000 to 0x2003) and the
// slaves on its serial line: 1 to 7, 10, 11 to 26 and 48, each with the four
// Modbus tables. Requests to other slaves fail with status 0x0B.
#pragma once
#include "fx3sim.h"

#ifdef __cplusplus
extern "C" {
#endif

enum {
    FX3SIM_DISCRETE_INPUTS = 0,
    FX3SIM_COILS = 1,
    FX3SIM_INPUT_REGISTERS = 2,
    FX3SIM_HOLDING_REGISTERS = 3
};

// One item of a slave's table, by Modbus data address; coils and inputs
// hold 0 or 1. get gives -1 for an item never set or written.
FX3SIM_API void fx3sim_modbus_set(uint8_t slave, int table, uint16_t address, uint16_t value);
FX3SIM_API int  fx3sim_modbus_get(uint8_t slave, int table, uint16_t address);

// Frames the bridge has taken since the last reset.
FX3SIM_API int  fx3sim_modbus_request_count(void);

// Fault script, cleared by fx3sim_reset.
FX3SIM_API void fx3sim_modbus_fail_request(int n, uint8_t status);   // the n-th request from now reports status
FX3SIM_API void fx3sim_modbus_pending_answers(int n);   // every request reads as pending (0x21) n times; -1: forever
FX3SIM_API void fx3sim_modbus_busy_reads(int n);        // the busy flag reads 1 for the next n reads; -1: forever
FX3SIM_API void fx3sim_modbus_reply_length(int length); // reported length of every reply (data padded with 0xA5); -1: the true one

#ifdef __cplusplus
}
#endif
