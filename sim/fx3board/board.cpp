#include "board.h"
#include <algorithm>
#include <cstring>

namespace sim {

namespace {

constexpr uint8_t kInitRequestType = 0x21;
constexpr uint8_t kVendorRequest = 0xB8;
constexpr uint16_t kInitValue = 0x40;

// Starting from 3 it gives false, false, true and then stays at 0, so a count fires once.
bool CountDown(int& n)
{
    if (n <= 0)
        return false;
    return --n == 0;
}

}  // namespace

Board& TheBoard()
{
    // Built on first use, so handlers that register during static initialization find it whatever
    // the order of the files.
    static Board board;
    return board;
}

std::mutex& BoardMutex()
{
    static std::mutex mutex;
    return mutex;
}

void AddRegisterHandler(RegisterHandler* handler)
{
    TheBoard().handlers.push_back(handler);
}

void Board::Reset()
{
    // Handlers register once, at load; assigning a fresh Board would drop them for good.
    std::vector<RegisterHandler*> keep = std::move(handlers);
    *this = Board();
    handlers = std::move(keep);
    for (RegisterHandler* h : handlers)
        h->Reset();
}

bool Board::Present(int device) const
{
    return std::find(present.begin(), present.end(), device) != present.end();
}

int Board::Control(const UsbSetupPacket& setup, uint8_t* data, uint32_t* moved, int device)
{
    transferDevice = device < 0 ? 0 : device;
    const bool read = (setup.bmRequestType & 0x80) != 0;
    const size_t length = setup.wLength;
    const bool logged = log.size() < kLogLimit;
    LoggedTransfer entry{setup, USB_XFER_OK, {}, device};
    if (logged && !read && length)
        entry.data.assign(data, data + length);

    // A short read puts only the bytes it moves into the caller's buffer.
    size_t delivered = length;
    std::vector<uint8_t> whole;
    uint8_t* into = data;
    if (read) {
        auto s = shortReads.find(setup.wValue);
        if (s != shortReads.end() && s->second < length) {
            delivered = s->second;
            shortReads.erase(s);
            whole.assign(length, 0);
            into = whole.data();
        }
    }

    int result = USB_XFER_OK;
    if (CountDown(failNth) || failRegisters.count({setup.wValue, read ? 1 : 0}))
        result = USB_XFER_FAILED;
    else if (CountDown(timeoutNth)) {
        result = USB_XFER_TIMEOUT;
        ++pendingControl;
    } else if (setup.bmRequestType == kInitRequestType && setup.bRequest == kVendorRequest &&
               setup.wValue == kInitValue) {
        uint16_t v = length >= 2 ? static_cast<uint16_t>(data[0] | (data[1] << 8))
                                 : (length == 1 ? data[0] : 0);
        initValues.push_back(v);
    } else {
        bool handled = false;
        for (RegisterHandler* h : handlers) {
            handled = read ? h->Read(setup.wValue, setup.wIndex, into, length, result)
                           : h->Write(setup.wValue, setup.wIndex, data, length, result);
            if (handled)
                break;
        }
        if (!handled) {
            if (read) {
                auto ov = readOverrides.find(setup.wValue);
                if (ov != readOverrides.end()) {
                    std::memset(into, 0, length);
                    std::memcpy(into, ov->second.data(), std::min(length, ov->second.size()));
                } else {
                    store.Read(setup.wValue, into, length);
                }
            } else {
                store.Write(setup.wValue, data, length);
            }
        }
    }
    if (into != data && result == USB_XFER_OK)
        std::memcpy(data, into, delivered);
    const size_t movedBytes = result == USB_XFER_OK ? delivered : 0;
    if (logged) {
        if (read && movedBytes)
            entry.data.assign(data, data + movedBytes);
        entry.result = result;
        log.push_back(std::move(entry));
    }
    *moved = static_cast<uint32_t>(movedBytes);
    return result;
}

}  // namespace sim
