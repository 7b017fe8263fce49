// Block store of the board. Every access to the header register rewinds the
// read and write positions; a data access with wIndex 0 uses and advances the
// position of its direction, a non-zero wIndex is an explicit byte offset.
#include "board.h"
#include "board_registers.h"
#include "fx3sim_blockstore.h"
#include <algorithm>
#include <cstring>

namespace sim {
namespace {

constexpr size_t kCapacity = 1u << 20;

class BlockStore : public RegisterHandler {
public:
    // The board keeps this raw pointer for the life of the process, so the object must be static,
    // as g_store is.
    BlockStore() { AddRegisterHandler(this); }

    bool Write(uint16_t reg, uint16_t index, const uint8_t* data, size_t length, int& result) override
    {
        if (reg == reg::kBlockHeader) {
            header_.assign(data, data + length);
            readPos_ = writePos_ = 0;
            return true;
        }
        if (reg != reg::kBlockData)
            return false;
        size_t at = Position(index, writePos_, length);
        // A wIndex reaches offset 65535 at most; the rest of the 1 MiB is reached through the
        // running position.
        if (at + length > kCapacity) {
            // Returning true claims the register, so the failure stands and the plain store is not
            // tried.
            result = USB_XFER_FAILED;
            return true;
        }
        // A gap is filled with zeros: 4 bytes at offset 100 of a 10-byte store leave 104 bytes,
        // with 10 to 99 zero.
        if (data_.size() < at + length)
            data_.resize(at + length, 0);
        std::memcpy(data_.data() + at, data, length);
        return true;
    }

    bool Read(uint16_t reg, uint16_t index, uint8_t* data, size_t length, int& result) override
    {
        if (reg == reg::kBlockHeader) {
            std::memset(data, 0, length);
            std::memcpy(data, header_.data(), std::min(length, header_.size()));
            readPos_ = writePos_ = 0;
            return true;
        }
        if (reg != reg::kBlockData)
            return false;
        size_t at = Position(index, readPos_, length);
        if (at + length > kCapacity) {
            result = USB_XFER_FAILED;
            return true;
        }
        std::memset(data, 0, length);
        // Bytes not yet written read as zero. The test also keeps the subtraction from wrapping:
        // with 10 bytes held, 8 read at offset 6 give 4 stored and 4 zero.
        if (at < data_.size())
            std::memcpy(data, data_.data() + at, std::min(length, data_.size() - at));
        // Inverts the caller's copy, not the store, so a repeated read gets the true byte. An
        // empty read uses up the count too.
        if (corruptNth_ > 0 && --corruptNth_ == 0 && length)
            data[0] = static_cast<uint8_t>(~data[0]);
        return true;
    }

    void Reset() override
    {
        header_.clear();
        data_.clear();
        readPos_ = writePos_ = 0;
        corruptNth_ = 0;
    }

    std::vector<uint8_t> header_;
    std::vector<uint8_t> data_;
    size_t readPos_ = 0;
    size_t writePos_ = 0;
    int corruptNth_ = 0;

private:
    // An explicit offset moves the position as well: index 256 with length 64 returns 256 and
    // leaves 320, where the next access in that direction with index 0 goes on.
    static size_t Position(uint16_t index, size_t& pos, size_t length)
    {
        size_t at = index ? index : pos;
        pos = at + length;
        return at;
    }
};

BlockStore g_store;

}  // namespace
}  // namespace sim

using sim::g_store;

extern "C" {

int fx3sim_blockstore_header(void* out, int length)
{
    int n = static_cast<int>(g_store.header_.size());
    if (out && length > 0)
        std::memcpy(out, g_store.header_.data(), static_cast<size_t>(std::min(length, n)));
    return n;
}

void fx3sim_blockstore_set_header(const void* data, int length)
{
    const auto* p = static_cast<const uint8_t*>(data);
    // Unlike a header write by the host, this leaves the positions where they are.
    g_store.header_.assign(p, p + std::max(length, 0));
}

int fx3sim_blockstore_data(int offset, void* out, int length)
{
    if (offset < 0 || length <= 0 || static_cast<size_t>(offset) >= g_store.data_.size())
        return 0;
    size_t n = std::min(static_cast<size_t>(length), g_store.data_.size() - static_cast<size_t>(offset));
    std::memcpy(out, g_store.data_.data() + offset, n);
    return static_cast<int>(n);
}

void fx3sim_blockstore_poke(int offset, uint8_t value)
{
    // Changes bytes already written and does not grow the store.
    if (offset >= 0 && static_cast<size_t>(offset) < g_store.data_.size())
        g_store.data_[static_cast<size_t>(offset)] = value;
}

void fx3sim_blockstore_corrupt_nth_read(int n) { g_store.corruptNth_ = n; }

}  // extern "C"
