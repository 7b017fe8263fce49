// Per-print debug log: fed by the command stream.
#pragma once

namespace fx3 {

// Sees every FxSendCommand before it is sent, even with a null handle.
void PrintLogOnCommand(int request, int reg, int direction, const unsigned char* buffer, int length);
// Reads the debug switch; called after every successful open.
void PrintLogReadSwitch();

}  // namespace fx3
