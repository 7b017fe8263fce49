// Vendor control requests: every register access of the board goes here.
#include "CUsbDevEx.h"
#include "CyAPI.h"
#include "transfer_lock.h"
#include <new>
#include <string.h>

namespace {

constexpr unsigned char kDefaultRequest = 0xB8;
constexpr unsigned char kTargetDevice = 0;
constexpr unsigned char kTargetInterface = 1;
constexpr unsigned char kReqTypeClass = 1;
constexpr unsigned char kReqTypeVendor = 2;
constexpr int kMaxControlLength = 0xFFFF;   // wLength is 16 bits
constexpr int kMaxReadLength = 512;
constexpr int kValueBufferSize = 512;

constexpr unsigned short kInitValue = 0x0040;
constexpr DWORD kInitWaitMs = 1500;
constexpr int kStatusRegister = 0x70;
constexpr unsigned int kStatusCanSend = 1u << 1;
constexpr int kCanSendPolls = 200;

// Kept out of the class so that the DLL exports only the members of its interface.
int ControlTransfer(CUsbDevEx& d, unsigned char target, bool read, unsigned char* buffer, int length)
{
    if (!d.m_opened || !buffer || length <= 0 || length > kMaxControlLength || !d.m_device)
        return 0;
    fx3::TransferLock lock(d.m_device);
    CCyControlEndPoint* ep = d.m_device->ControlEndPt;
    if (!ep)
        return 0;
    ep->Target = target;
    ep->ReqType = kReqTypeVendor;
    ep->ReqCode = d.m_request;
    ep->Value = d.m_value;
    ep->Index = d.m_index;
    LONG len = length;
    // A read that moves less than asked leaves the rest of the buffer as it
    // was: a failure, not a value.
    if (read)
        return ep->Read(buffer, len) && len == length ? 1 : 0;
    ep->Direction = 0;
    return ep->Write(buffer, len) ? 1 : 0;
}

// Works on the object's shared request fields, so callers hold the lock until their transfer is
// done. A request whose low byte is 0 becomes 0xB8, and the index is cleared because
// FxSendCommandEx3 may have left a file offset in it.
void SelectRegister(CUsbDevEx& d, int request, int reg)
{
    unsigned char code = static_cast<unsigned char>(request & 0xFF);
    d.m_request = code ? code : kDefaultRequest;
    d.m_value = static_cast<unsigned short>(reg & 0xFFFF);
    d.m_index = 0;
}

int ReadValue(CUsbDevEx& d, int request, int reg, int width, unsigned int& value)
{
    // Set before the first exit, so callers may pass an uninitialised variable.
    value = 0;
    if (!d.m_device)
        return 0;
    fx3::TransferLock lock(d.m_device);
    SelectRegister(d, request, reg);
    unsigned char buf[kValueBufferSize] = {};
    if (!d.Recv(buf, width))
        return 0;
    // From the high byte down: 34 12 with width 2 gives 0x12, then 0x1234.
    for (int i = width - 1; i >= 0; --i)
        value = (value << 8) | buf[i];
    return 1;
}

// The counterpart of ReadValue: 0x1234 with width 2 goes out as 34 12, through SendCmd and so to
// the interface.
int WriteValue(CUsbDevEx& d, int request, int reg, int width, unsigned int value)
{
    if (!d.m_device)
        return 0;
    fx3::TransferLock lock(d.m_device);
    SelectRegister(d, request, reg);
    unsigned char buf[kValueBufferSize] = {};
    for (int i = 0; i < width; ++i)
        buf[i] = static_cast<unsigned char>(value >> (8 * i));
    return d.SendCmd(buf, width);
}

}  // namespace

int CUsbDevEx::SendCmd(unsigned char* buffer, int length)
{
    return ControlTransfer(*this, kTargetInterface, false, buffer, length);
}

int CUsbDevEx::Recv(unsigned char* buffer, int length)
{
    return ControlTransfer(*this, kTargetDevice, true, buffer, length);
}

// Differs from SendCmd only in its target, the device instead of the interface.
int CUsbDevEx::Send(unsigned char* buffer, int length)
{
    return ControlTransfer(*this, kTargetDevice, false, buffer, length);
}

// A failed read gives 0, which the caller cannot tell from a register that holds 0; the same goes
// for the WORD and DWORD forms.
unsigned char CUsbDevEx::ReadCmdBYTE(int request, int reg)
{
    unsigned int v;
    return ReadValue(*this, request, reg, 1, v) ? static_cast<unsigned char>(v) : 0;
}

unsigned short CUsbDevEx::ReadCmdWORD(int request, int reg)
{
    unsigned int v;
    return ReadValue(*this, request, reg, 2, v) ? static_cast<unsigned short>(v) : 0;
}

unsigned int CUsbDevEx::ReadCmdDWORD(int request, int reg)
{
    unsigned int v;
    return ReadValue(*this, request, reg, 4, v) ? v : 0;
}

// Asks for at most 512 bytes: with a length of 600 the last 88 bytes of buffer stay as they were,
// and the result is still 1 if the read succeeds.
int CUsbDevEx::ReadCmdArray(int request, int reg, unsigned char* buffer, int length)
{
    if (!m_device || !buffer || length <= 0)
        return 0;
    fx3::TransferLock lock(m_device);
    SelectRegister(*this, request, reg);
    return Recv(buffer, length < kMaxReadLength ? length : kMaxReadLength);
}

int CUsbDevEx::WriteCmdBYTE(int request, int reg, unsigned char value)
{
    return WriteValue(*this, request, reg, 1, value);
}

int CUsbDevEx::WriteCmdWORD(int request, int reg, unsigned short value)
{
    return WriteValue(*this, request, reg, 2, value);
}

int CUsbDevEx::WriteCmdDWORD(int request, int reg, unsigned int value)
{
    return WriteValue(*this, request, reg, 4, value);
}

int CUsbDevEx::WriteCmdArray(int request, int reg, unsigned char* buffer, int length)
{
    if (!m_device || !buffer || length <= 0)
        return 0;
    fx3::TransferLock lock(m_device);
    SelectRegister(*this, request, reg);
    return SendCmd(buffer, length);
}

// Polls without a pause, up to 200 reads of the status, so the longest wait depends on how fast
// the board answers.
int CUsbDevEx::CheckCanSend()
{
    unsigned int status = 0;
    for (int i = 0; i < kCanSendPolls; ++i) {
        if (!ReadValue(*this, kDefaultRequest, kStatusRegister, 4, status))
            status = 0;
        if (status & kStatusCanSend)
            break;
    }
    return (status & kStatusCanSend) ? 1 : 0;
}

int CUsbDevEx::ResetDev()
{
    if (!m_device)
        return 0;
    fx3::TransferLock lock(m_device);
    CCyControlEndPoint* ep = m_device->ControlEndPt;
    if (!ep)
        return 0;
    ep->Target = kTargetInterface;
    ep->ReqType = kReqTypeClass;
    ep->Direction = 0;
    ep->ReqCode = kDefaultRequest;
    ep->Value = kInitValue;
    ep->Index = 0;

    static const unsigned char kSequence[3][2] = {{0x80, 0x00}, {0x80, 0x01}, {0x80, 0x00}};
    // On the heap: a request that a cancel could not end in time may still
    // complete into its record and data, which must then stay.
    struct InitRequest {
        OVERLAPPED ov;
        unsigned char data[2];
    };
    InitRequest* requests = new (std::nothrow) InitRequest[3]();
    if (!requests)
        return 1;
    HANDLE event = CreateEventA(nullptr, FALSE, FALSE, "CYUSB_INIT");
    bool stuck = false;
    for (int i = 0; i < 3; ++i) {
        InitRequest& r = requests[i];
        r.ov.hEvent = event;
        memcpy(r.data, kSequence[i], sizeof r.data);
        PUCHAR context = ep->BeginDataXfer(r.data, sizeof r.data, &r.ov);
        if (ep->WaitForXfer(&r.ov, kInitWaitMs)) {
            LONG len = sizeof r.data;
            ep->FinishDataXfer(r.data, len, &r.ov, context);
        } else if (!ep->Abort()) {
            stuck = true;
        }
    }
    if (!stuck) {
        if (event)
            CloseHandle(event);
        delete[] requests;
    }
    return 1;
}
