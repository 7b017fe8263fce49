// Bulk OUT of the simulated FX3 board: the raster sink, its DMA counters at
// register 0x1206 and a per-block fault script, for tests, the demo and the
// benchmark.
#pragma once
#include "fx3sim.h"

#ifdef __cplusplus
extern "C" {
#endif

// How one scripted block ends. All zero: the block goes through.
typedef struct Fx3SimBulkFault {
    int32_t  result;           // 0 ok (short when moved < length), 1 failed, 2 timed out
    uint32_t moved;            // bytes of the block the board takes, at most its length
    uint32_t error;            // the system error a failed block reports (0: ERROR_GEN_FAILURE)
    int32_t  setPosition;      // non-zero: the DMA position P becomes position afterwards
    uint32_t position;
    int32_t  failCounterRead;  // the next read of the counters fails
    int32_t  failReopen;       // opening the device fails from then on
    int32_t  halt;             // a timed-out block halts the pipe too (a failed one always does)
} Fx3SimBulkFault;

// One bulk OUT transfer as the board saw it.
typedef struct Fx3SimBulkTransfer {
    const uint8_t* data;       // the caller's buffer, read in place
    uint32_t length;
    uint32_t moved;
    uint32_t position;         // P when the block came: where its bytes went
    uint32_t timeoutMs;        // the pipe's PIPE_TRANSFER_TIMEOUT in force, 0 none
    int32_t  result;
    int32_t  device;           // number of the device whose pipe carried it
} Fx3SimBulkTransfer;

typedef struct Fx3SimBulkCounts {
    int32_t aborts;            // pipe aborts, also those of a timed-out transfer
    int32_t pipeResets;        // WinUsb_ResetPipe of the bulk OUT pipe
    int32_t portResets;        // SET_INTERFACE requests the board took
    int32_t reopens;           // successful opens after a SET_INTERFACE request
    int32_t counterReads;      // reads of 0x1206 answered with the counters
    int32_t haltedWrites;      // writes refused at once by the halted pipe
} Fx3SimBulkCounts;

// A block that fails other than by a timeout halts the bulk pipe of its
// device, as a STALL or a transaction error does: from then on every write to
// that device fails at once with ERROR_GEN_FAILURE, reaching neither the board
// nor the fault script, until WinUsb_ResetPipe on that device. SET_INTERFACE
// and reopening the device leave it halted. The fault script counts the
// blocks of every device.

// The n-th bulk OUT transfer from now (1: the next) ends as the fault says.
FX3SIM_API void fx3sim_bulk_fault(int n, const Fx3SimBulkFault* fault);

// DMA counters, each device's own: P counts bytes taken since the last FIFO
// reset (a write to 0x40 with bit 8 set), C and S are what they are set to. A
// read override of 0x1206 (fx3sim_override_read) answers in their place. The
// functions without a device number are of device 0.
FX3SIM_API void fx3sim_dma_set(uint32_t p, uint32_t c, uint8_t s);
FX3SIM_API uint32_t fx3sim_dma_position(void);
FX3SIM_API uint32_t fx3sim_dma_position_of(int device);

// Board memory: each block's bytes at P as it came; size is the extent written.
FX3SIM_API const uint8_t* fx3sim_bulk_image(uint64_t* size);
FX3SIM_API const uint8_t* fx3sim_bulk_image_of(int device, uint64_t* size);
FX3SIM_API int fx3sim_bulk_halted(int device);

// Log of the bulk blocks, up to the first 65536 since cleared.
FX3SIM_API int  fx3sim_bulk_log_count(void);
FX3SIM_API int  fx3sim_bulk_log_get(int i, Fx3SimBulkTransfer* out);
FX3SIM_API void fx3sim_bulk_log_clear(void);
FX3SIM_API void fx3sim_bulk_counts(Fx3SimBulkCounts* out);

#ifdef __cplusplus
}
#endif
