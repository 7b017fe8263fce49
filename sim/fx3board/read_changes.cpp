// Registers that change after a number of reads.
#include "board.h"
#include "fx3sim_reads.h"

namespace sim {
namespace {

// Holds at most one scheduled change per register. The store keeps the old bytes until the change
// falls due.
class ReadChanges : public RegisterHandler {
public:
    void Schedule(uint16_t reg, int reads, const uint8_t* data, size_t length)
    {
        // Copies the bytes, so the caller's buffer may go away; a second schedule for the same
        // register replaces the first.
        pending_[reg] = {reads, std::vector<uint8_t>(data, data + length)};
    }

    bool Write(uint16_t, uint16_t, const uint8_t*, size_t, int&) override { return false; }

    // Changes the store, then lets the plain read return it.
    bool Read(uint16_t reg, uint16_t, uint8_t*, size_t, int&) override
    {
        auto it = pending_.find(reg);
        if (it == pending_.end())
            return false;
        // The count is tested before it drops. With reads = 2, two reads still see the old bytes
        // and the third sees the new ones; 0 or less changes the very next read.
        if (it->second.reads-- <= 0) {
            TheBoard().store.Write(reg, it->second.data.data(), it->second.data.size());
            // Erased once applied, so later writes to the register are not overridden.
            pending_.erase(it);
        }
        return false;
    }

    void Reset() override { pending_.clear(); }

private:
    struct Change {
        int reads;
        std::vector<uint8_t> data;
    };
    std::map<uint16_t, Change> pending_;
};

ReadChanges& Changes()
{
    static ReadChanges changes;
    return changes;
}

const bool registered = (AddRegisterHandler(&Changes()), true);

}  // namespace
}  // namespace sim

extern "C" void fx3sim_change_after_reads(uint16_t reg, int reads, const void* data, int length)
{
    if (data && length > 0)
        sim::Changes().Schedule(reg, reads, static_cast<const uint8_t*>(data),
                                static_cast<size_t>(length));
}
