/*
 * Answers the control transfers of the one shared board. Board::Control tries the scripted faults
 * first, then the init request, then the handlers in the order they registered, and last the
 * overrides and the plain store, and logs the outcome while there is room. Reset restores the
 * defaults but carries the handlers over. Nothing here locks BoardMutex, so callers on several
 * threads must hold it.
 */
#include "board.h"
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

int Board::Control(const UsbSetupPacket& setup, uint8_t* data, uint32_t* moved)
{
    const bool read = (setup.bmRequestType & 0x80) != 0;
    const size_t length = setup.wLength;
    const bool logged = log.size() < kLogLimit;
    LoggedTransfer entry{setup, USB_XFER_OK, {}};
    if (logged && !read && length)
        entry.data.assign(data, data + length);

    int result = USB_XFER_OK;
    // The count runs before the register test, so a register failure uses it up too. With both
    // counts at 1 the first transfer fails and the second times out.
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
            handled = read ? h->Read(setup.wValue, setup.wIndex, data, length, result)
                           : h->Write(setup.wValue, setup.wIndex, data, length, result);
            if (handled)
                break;
        }
        if (!handled) {
            if (read) {
                auto ov = readOverrides.find(setup.wValue);
                if (ov != readOverrides.end()) {
                    // A longer read is padded with zeros, a shorter one cut.
                    std::memset(data, 0, length);
                    std::memcpy(data, ov->second.data(), std::min(length, ov->second.size()));
                } else {
                    store.Read(setup.wValue, data, length);
                }
            } else {
                store.Write(setup.wValue, data, length);
            }
        }
    }
    if (logged) {
        if (read && result == USB_XFER_OK && length)
            entry.data.assign(data, data + length);
        entry.result = result;
        log.push_back(std::move(entry));
    }
    *moved = result == USB_XFER_OK ? static_cast<uint32_t>(length) : 0;
    return result;
}

}  // namespace sim
