// The board's Modbus bridge and the slaves behind it. A frame written to
// 0x2000 is taken at once; 0x2001 reports pending, then ready or failed with
// the reply length; reading 0x2002 or writing 0x2003 ends the request.
#include "board.h"
#include "board_registers.h"
#include "fx3sim_modbus.h"
#include <algorithm>
#include <cstring>
#include <set>
#include <tuple>

namespace sim {
namespace {

constexpr uint8_t kStatusReady = 0x00;
constexpr uint8_t kStatusPending = 0x21;
constexpr uint8_t kIllegalFunction = 0x01;
constexpr uint8_t kIllegalValue = 0x03;
constexpr uint8_t kNoSlave = 0x0B;
constexpr uint8_t kPadding = 0xA5;

const std::set<uint8_t>& Slaves()
{
    static const std::set<uint8_t> slaves = [] {
        std::set<uint8_t> s = {1, 2, 3, 4, 5, 6, 7, 10, 48};
        for (uint8_t i = 11; i <= 26; ++i)
            s.insert(i);
        return s;
    }();
    return slaves;
}

bool CountDown(int& n)
{
    if (n <= 0)
        return false;
    return --n == 0;
}

// Carries one request at a time. Take works out the result as the frame arrives and holds it;
// Status reports it once the pending answers are used up; Reply, or a write to the busy register,
// lets it go. The tables, the script and the held request all live in this object.
class ModbusBridge : public RegisterHandler {
public:
    void Set(uint8_t slave, int table, uint16_t address, uint16_t value)
    {
        items_[{slave, table, address}] = value;
    }

    int Get(uint8_t slave, int table, uint16_t address) const
    {
        // Stored values are 0 to 65535, so -1 stands apart.
        auto it = items_.find({slave, table, address});
        return it == items_.end() ? -1 : it->second;
    }

    int requests = 0;
    int failNth = 0;
    uint8_t failStatus = 0;
    // Copied into pendingLeft_ for each frame, so a change applies from the next request.
    int pendingAnswers = 0;
    int busyReads = 0;
    int replyLength = -1;

    bool Write(uint16_t reg, uint16_t, const uint8_t* data, size_t length, int&) override
    {
        if (reg == reg::kModbusRequest) {
            Take(data, length);
            return true;
        }
        if (reg == reg::kModbusBusy) {
            held_ = false;   // acknowledge, or the reset at open
            return true;
        }
        // Writes to the reply registers are claimed and dropped.
        return reg == reg::kModbusReplyStatus || reg == reg::kModbusReplyData;
    }

    bool Read(uint16_t reg, uint16_t, uint8_t* data, size_t length, int&) override
    {
        // Relies on the four registers being consecutive. The request register reads as zeros.
        if (reg < reg::kModbusRequest || reg > reg::kModbusBusy)
            return false;
        std::memset(data, 0, length);
        if (reg == reg::kModbusBusy && length)
            data[0] = BusyFlag();
        else if (reg == reg::kModbusReplyStatus)
            Status(data, length);
        else if (reg == reg::kModbusReplyData)
            Reply(data, length);
        return true;
    }

    // The object keeps its address, so the handler list stays valid while tables and script start
    // afresh.
    void Reset() override { *this = ModbusBridge(); }

private:
    struct Key {
        uint8_t slave;
        int table;
        uint16_t address;
        bool operator<(const Key& o) const
        {
            return std::tie(slave, table, address) < std::tie(o.slave, o.table, o.address);
        }
    };

    // The script overrides the held flag; a negative count is not decremented and so keeps the
    // flag at 1.
    uint8_t BusyFlag()
    {
        if (busyReads != 0) {
            if (busyReads > 0)
                --busyReads;
            return 1;
        }
        return held_ ? 1 : 0;
    }

    // A new frame replaces a request not yet finished. Slave tables change here, even while the
    // status still reads as pending.
    void Take(const uint8_t* f, size_t length)
    {
        ++requests;
        held_ = true;
        pendingLeft_ = pendingAnswers;
        reply_.clear();
        // A scripted failure leaves the slave's tables as they are.
        status_ = CountDown(failNth) ? failStatus : Answer(f, length);
    }

    uint8_t Answer(const uint8_t* f, size_t length)
    {
        // The length is compared first, so that f is read only in a frame of full size.
        const bool framed = length == static_cast<size_t>(width::kModbusRequest) && f[2] == 4 && f[3] == 0;
        if (!framed || f[1] < 1 || f[1] > 6)
            return kIllegalFunction;
        const uint8_t slave = f[0];
        if (!Slaves().count(slave))
            return kNoSlave;
        // High byte first: 0x01 0x02 is address 258.
        const uint16_t address = static_cast<uint16_t>((f[4] << 8) | f[5]);
        const uint16_t value = static_cast<uint16_t>((f[6] << 8) | f[7]);
        // Indexed by function code; entry 0 is filler since codes run from 1 to 6. Code 3 reads
        // and code 6 writes the holding registers.
        static const int kTableOf[] = {0, FX3SIM_COILS, FX3SIM_DISCRETE_INPUTS,
                                       FX3SIM_HOLDING_REGISTERS, FX3SIM_INPUT_REGISTERS,
                                       FX3SIM_COILS, FX3SIM_HOLDING_REGISTERS};
        const int table = kTableOf[f[1]];
        // An item not yet set reads as 0: the -1 from Get is raised.
        const int old = std::max(0, Get(slave, table, address));
        switch (f[1]) {
        case 1:
        case 2:
            // For reads this field is the item count, and one item per request is served.
            if (value != 1)
                return kIllegalValue;
            reply_ = {static_cast<uint8_t>(old & 1)};
            break;
        case 3:
        case 4:
            if (value != 1)
                return kIllegalValue;
            reply_ = {static_cast<uint8_t>(old >> 8), static_cast<uint8_t>(old)};
            break;
        case 5:
            // Modbus sends 0xFF00 for on and 0 for off; the table keeps 1 or 0.
            if (value != 0xFF00 && value != 0x0000)
                return kIllegalValue;
            Set(slave, table, address, value ? 1 : 0);
            reply_.assign(f + 4, f + 8);   // the echo of address and value
            break;
        case 6:
            Set(slave, table, address, value);
            reply_.assign(f + 4, f + 8);
            break;
        }
        return kStatusReady;
    }

    void Status(uint8_t* data, size_t length)
    {
        // With nothing held all three bytes stay 0, the same as ready with no reply. With
        // pendingAnswers at 2, two reads give 0x21 and the third the result. A failure reports
        // length 0.
        uint8_t s[3] = {};
        if (held_ && pendingLeft_ != 0) {
            if (pendingLeft_ > 0)
                --pendingLeft_;
            s[0] = kStatusPending;
        } else if (held_) {
            s[0] = status_;
            if (status_ == kStatusReady) {
                const size_t n = replyLength >= 0 ? static_cast<size_t>(replyLength) : reply_.size();
                // Low byte first: a length of 300 goes out as 2C 01.
                s[1] = static_cast<uint8_t>(n);
                s[2] = static_cast<uint8_t>(n >> 8);
            }
        }
        std::memcpy(data, s, std::min(length, sizeof s));
    }

    void Reply(uint8_t* data, size_t length)
    {
        // Padding shows where a scripted length runs past the real reply.
        std::memset(data, kPadding, length);
        std::memcpy(data, reply_.data(), std::min(length, reply_.size()));
        held_ = false;
    }

    std::map<Key, int> items_;
    bool held_ = false;
    int pendingLeft_ = 0;
    uint8_t status_ = kStatusReady;
    std::vector<uint8_t> reply_;
};

ModbusBridge& Bridge()
{
    static ModbusBridge bridge;
    return bridge;
}

// Exists for its initializer, which registers the bridge at load; the comma yields true.
const bool registered = (AddRegisterHandler(&Bridge()), true);

}  // namespace
}  // namespace sim

using sim::Bridge;

extern "C" {

void fx3sim_modbus_set(uint8_t slave, int table, uint16_t address, uint16_t value)
{
    Bridge().Set(slave, table, address, value);
}

int fx3sim_modbus_get(uint8_t slave, int table, uint16_t address)
{
    return Bridge().Get(slave, table, address);
}

int fx3sim_modbus_request_count(void) { return Bridge().requests; }

void fx3sim_modbus_fail_request(int n, uint8_t status)
{
    // Counts frames: 1 fails the next one.
    Bridge().failNth = n;
    Bridge().failStatus = status;
}

void fx3sim_modbus_pending_answers(int n) { Bridge().pendingAnswers = n; }
void fx3sim_modbus_busy_reads(int n) { Bridge().busyReads = n; }
void fx3sim_modbus_reply_length(int length) { Bridge().replyLength = length; }

}  // extern "C"
