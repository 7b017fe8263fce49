// Polls of the Modbus bridge are paced by the system timer.
#include <windows.h>
#include "modbus_bridge.h"

namespace {
constexpr DWORD kPollPauseMs = 10;
}

void modbus_poll_pause() { Sleep(kPollPauseMs); }
