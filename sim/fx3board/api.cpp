// The simulator's control API for tests and the demo.
#include "fx3sim.h"
#include "board.h"
#include <algorithm>
#include <cstring>

using sim::TheBoard;

extern "C" {

void fx3sim_reset(void) { TheBoard().Reset(); }

void fx3sim_set_device_count(int count)
{
    auto& present = TheBoard().present;
    present.clear();
    for (int i = 0; i < count; ++i)
        present.push_back(i);
}

void fx3sim_unplug_device(int device)
{
    auto& present = TheBoard().present;
    present.erase(std::remove(present.begin(), present.end(), device), present.end());
}

void fx3sim_set_super_speed(int super) { TheBoard().superSpeed = super != 0; }
void fx3sim_fail_open(int fail) { TheBoard().failOpen = fail != 0; }
int fx3sim_open_count(void) { return TheBoard().openCount; }
int fx3sim_close_count(void) { return TheBoard().closeCount; }
int fx3sim_is_open(void) { return TheBoard().open ? 1 : 0; }

void fx3sim_preset(uint16_t reg, const void* data, int length)
{
    // A null pointer or a length of zero or less leaves the register untouched.
    if (length > 0 && data)
        TheBoard().store.Write(reg, static_cast<const uint8_t*>(data), static_cast<size_t>(length));
}

int fx3sim_peek(uint16_t reg, void* out, int length) { return TheBoard().store.Peek(reg, out, length); }

void fx3sim_override_read(uint16_t reg, const void* data, int length)
{
    const auto* p = static_cast<const uint8_t*>(data);
    // The bytes are copied, and a length of zero or less makes an empty override. An empty one is
    // still present, so Board::Control answers from it with zeros instead of the store. Handlers
    // are asked earlier and can answer first.
    TheBoard().readOverrides[reg].assign(p, p + (length > 0 ? length : 0));
}

// Later reads see the store again, which took in writes while the override hid it.
void fx3sim_clear_override(uint16_t reg) { TheBoard().readOverrides.erase(reg); }

int fx3sim_init_count(void) { return static_cast<int>(TheBoard().initValues.size()); }

int fx3sim_init_value(int i)
{
    const auto& v = TheBoard().initValues;
    return i >= 0 && static_cast<size_t>(i) < v.size() ? v[static_cast<size_t>(i)] : -1;
}

// Counts from the next transfer: 1 hits the next one, 3 lets two pass, and 0 or less disarms.
void fx3sim_fail_nth_control(int n) { TheBoard().failNth = n; }

void fx3sim_fail_register(uint16_t reg, int direction, int fail)
{
    // The direction shrinks to 0 or 1, the form Board::Control looks up.
    auto key = std::make_pair(reg, direction ? 1 : 0);
    if (fail)
        TheBoard().failRegisters.insert(key);
    else
        TheBoard().failRegisters.erase(key);
}

// A transfer that already fails by script does not use up this count.
void fx3sim_timeout_nth_control(int n) { TheBoard().timeoutNth = n; }
int fx3sim_pending_control(void) { return TheBoard().pendingControl; }
int fx3sim_cancelled_control(void) { return TheBoard().cancelledControl; }

void fx3sim_short_read(uint16_t reg, int moved)
{
    if (moved >= 0)
        TheBoard().shortReads[reg] = static_cast<uint32_t>(moved);
}

void fx3sim_fail_set_interface(int fail) { TheBoard().failSetInterface = fail != 0; }
int fx3sim_refused_control(void) { return TheBoard().refusedControl; }

int fx3sim_opened_device(int i)
{
    const auto& v = TheBoard().openedDevices;
    return i >= 0 && static_cast<size_t>(i) < v.size() ? v[static_cast<size_t>(i)] : -1;
}

int fx3sim_log_count(void) { return static_cast<int>(TheBoard().log.size()); }

int fx3sim_log_get(int i, Fx3SimTransfer* out)
{
    const auto& log = TheBoard().log;
    if (!out || i < 0 || static_cast<size_t>(i) >= log.size())
        return 0;
    const sim::LoggedTransfer& t = log[static_cast<size_t>(i)];
    out->bmRequestType = t.setup.bmRequestType;
    out->bRequest = t.setup.bRequest;
    out->wValue = t.setup.wValue;
    out->wIndex = t.setup.wIndex;
    out->wLength = t.setup.wLength;
    out->result = t.result;
    out->dataLength = static_cast<uint32_t>(t.data.size());
    out->data = t.data.data();
    out->device = t.device;
    return 1;
}

void fx3sim_log_clear(void) { TheBoard().log.clear(); }

uint64_t fx3sim_bulk_bytes(void) { return TheBoard().bulkBytes; }

}  // extern "C"
