/*
 * Runs USB transfers and device control through a function table obtained from a provider DLL.
 * XferData and BeginDataXfer both call the endpoint kind's Transfer, which finishes before they
 * return; the begin form keeps the outcome in a Request, which waiting inspects and finishing
 * reports and frees. The device opens by index, builds its control and bulk endpoints over the
 * same handle, and deletes them before closing it.
 */
#include "CyAPI.h"
#include "provider_dll.h"
#include "setup_packet.h"
#include <stdio.h>
#include <string.h>

namespace {

// The static is initialised on the first call only, so a failed load is remembered as null and not
// tried again.
const UsbDevicePort* LoadPort()
{
    static const UsbDevicePort* port = [] () -> const UsbDevicePort* {
        auto get = reinterpret_cast<UsbDevicePortGetFn>(reinterpret_cast<void*>(
            LoadProviderBeside(reinterpret_cast<const void*>(&LoadPort), USB_DEVICE_PROVIDER_DLL,
                               "UsbDevicePortGet")));
        return get ? get() : nullptr;
    }();
    return port;
}

}  // namespace

// ---- endpoints -------------------------------------------------------------

CCyUSBEndPoint::~CCyUSBEndPoint()
{
    DropRequests();
}

// len is overwritten with the bytes moved on failure too, so a caller that repeats the transfer
// must set it again. After a timeout the pending transfer is cancelled before returning.
bool CCyUSBEndPoint::XferData(PUCHAR buf, LONG& len)
{
    LONG moved = 0;
    int r = Transfer(buf, len, moved);
    if (r == USB_XFER_TIMEOUT)
        CancelPending();
    len = moved;
    return r == USB_XFER_OK;
}

PUCHAR CCyUSBEndPoint::BeginDataXfer(PUCHAR buf, LONG len, OVERLAPPED* ov)
{
    auto* req = new Request{ov, USB_XFER_FAILED, 0};
    req->result = Transfer(buf, len, req->moved);
    requests_.push_back(req);
    // The event is set for a failed transfer as well, so that a waiter wakes and learns the
    // failure from FinishDataXfer. Only a timeout leaves it unset.
    if (ov && ov->hEvent && req->result != USB_XFER_TIMEOUT)
        SetEvent(ov->hEvent);
    return reinterpret_cast<PUCHAR>(req);
}

CCyUSBEndPoint::Request* CCyUSBEndPoint::FindRequest(OVERLAPPED* ov)
{
    for (Request* r : requests_)
        if (r->ov == ov)
            return r;
    return nullptr;
}

bool CCyUSBEndPoint::WaitForXfer(OVERLAPPED* ov, ULONG)
{
    // The simulated device answers at once, so a request still pending has timed out.
    Request* req = FindRequest(ov);
    // True means answered, not successful: a failed transfer counts too. An unknown ov gives
    // false.
    return req && req->result != USB_XFER_TIMEOUT;
}

// The context is compared with the listed requests before it is read, so one already dropped by
// Abort yields len 0 and false.
bool CCyUSBEndPoint::FinishDataXfer(PUCHAR, LONG& len, OVERLAPPED*, PUCHAR context)
{
    auto* req = reinterpret_cast<Request*>(context);
    for (auto it = requests_.begin(); it != requests_.end(); ++it) {
        if (*it != req)
            continue;
        requests_.erase(it);
        bool ok = req->result == USB_XFER_OK;
        len = req->moved;
        delete req;
        return ok;
    }
    len = 0;
    return false;
}

void CCyUSBEndPoint::DropRequests()
{
    for (Request* r : requests_)
        delete r;
    requests_.clear();
}

bool CCyUSBEndPoint::Abort()
{
    CancelPending();
    DropRequests();
    return true;
}

bool CCyUSBEndPoint::Reset()
{
    return port_->bulk_reset(dev_) != 0;
}

int CCyControlEndPoint::Transfer(PUCHAR buf, LONG len, LONG& moved)
{
    moved = 0;
    // A length of 0 may come without a buffer. Anything above 65535 is refused because the cast to
    // wLength would wrap: 65536 would be sent as 0.
    if (len < 0 || len > 0xFFFF || (len > 0 && !buf))
        return USB_XFER_FAILED;  // wLength is 16 bits
    UsbSetupPacket setup;
    setup.bmRequestType = cyapi::RequestType(Direction, ReqType, Target);
    setup.bRequest = ReqCode;
    setup.wValue = Value;
    setup.wIndex = Index;
    setup.wLength = static_cast<uint16_t>(len);
    uint32_t n = 0;
    int r = port_->control(dev_, &setup, buf, &n);
    moved = static_cast<LONG>(n);
    return r;
}

void CCyControlEndPoint::CancelPending()
{
    port_->control_cancel(dev_);
}

bool CCyControlEndPoint::Read(PUCHAR buf, LONG& len)
{
    Direction = 1;
    return XferData(buf, len);
}

bool CCyControlEndPoint::Write(PUCHAR buf, LONG& len)
{
    Direction = 0;
    return XferData(buf, len);
}

int CCyBulkEndPoint::Transfer(PUCHAR buf, LONG len, LONG& moved)
{
    moved = 0;
    if (len < 0 || (len > 0 && !buf))
        return USB_XFER_FAILED;
    uint32_t n = 0, usbd = 0, nt = 0;
    int r = port_->bulk_out(dev_, buf, static_cast<uint32_t>(len), TimeOut, &n, &usbd, &nt);
    moved = static_cast<LONG>(n);
    UsbdStatus = usbd;
    NtStatus = nt;
    return r;
}

void CCyBulkEndPoint::CancelPending()
{
    port_->bulk_abort(dev_);
}

// ---- device ----------------------------------------------------------------

CCyUSBDevice::CCyUSBDevice(HANDLE hwnd, GUID guid, BOOL open)
    : port_(LoadPort()), hwnd_(hwnd), guid_(guid)
{
    if (open)
        Open(0);
}

CCyUSBDevice::~CCyUSBDevice()
{
    Close();
}

UCHAR CCyUSBDevice::DeviceCount()
{
    if (!port_)
        return 0;
    int n = port_->device_count();
    // Clamped because UCHAR would wrap: 300 devices would otherwise read as 44.
    return static_cast<UCHAR>(n < 0 ? 0 : (n > 255 ? 255 : n));
}

// The current device is closed first, so even a failed Open leaves none open.
bool CCyUSBDevice::Open(UCHAR index)
{
    Close();
    if (!port_ || index >= DeviceCount())
        return false;
    dev_ = port_->open(index);
    if (!dev_)
        return false;
    ControlEndPt = new CCyControlEndPoint(port_, dev_);
    BulkOutEndPt = new CCyBulkEndPoint(port_, dev_);
    int speed = port_->speed(dev_);
    bSuperSpeed = speed == USB_SPEED_SUPER;
    bHighSpeed = speed == USB_SPEED_HIGH;
    hDevice = static_cast<HANDLE>(port_->driver_handle(dev_));
    return true;
}

void CCyUSBDevice::Close()
{
    // The endpoints hold dev_, so they go before it is closed. Everything is reset afterwards,
    // which lets Close run again without effect.
    delete ControlEndPt;
    delete BulkOutEndPt;
    ControlEndPt = nullptr;
    BulkOutEndPt = nullptr;
    if (dev_)
        port_->close(dev_);
    dev_ = nullptr;
    bHighSpeed = bSuperSpeed = false;
    hDevice = INVALID_HANDLE_VALUE;
}

bool CCyUSBDevice::Reset()
{
    return dev_ && port_->port_reset(dev_) != 0;
}

void CCyUSBDevice::UsbdStatusString(ULONG status, PCHAR text)
{
    if (!text)
        return;
    // The top two bits choose the word: 0xC0006000 >> 30 is 3, hence ERROR. The caller's buffer
    // must have room for 64 characters.
    const char* state = (status >> 30) == 0 ? "SUCCESS" : (status >> 30) == 1 ? "PENDING"
                      : (status >> 30) == 2 ? "STALLED" : "ERROR";
    snprintf(text, 64, "[state=%s status=0x%08lX]", state, static_cast<unsigned long>(status));
}
