// Construction, ownership, opening and the small members of CUsbDevEx.
#include "CUsbDevEx.h"
#include "CyAPI.h"
#include "device_shares.h"
#include "transfer_lock.h"
#include <new>
#include <string.h>

namespace {

// Interface class of the board's USB driver.
const GUID kDriverGuid = {0xAE18AA60, 0x7F6A, 0x11D4, {0x97, 0xDD, 0x00, 0x01, 0x02, 0x29, 0xB9, 0x59}};

constexpr unsigned char kDefaultRequest = 0xB8;
// SetParam puts m_paramMode back to this value on each call.
constexpr int kParamMode = 2;
constexpr int kDefaultTimeOut = 1500;

}  // namespace

CUsbDevEx::CUsbDevEx(HWND hwnd)
    : m_endpointResetCount(0), m_deviceResetCount(0), m_request(kDefaultRequest), m_value(0),
      m_index(0), m_opened(0), m_device(nullptr), m_unused1(0), m_unused2(0),
      m_paramMode(kParamMode), m_memDataMode(0), m_text(), m_errorCode(0),
      m_timeOut(kDefaultTimeOut), m_overlapped()
{
    // Without memory m_device stays null, and Open, Close and IsUsb3 then return 0. Creating the
    // device can already open board zero, but m_opened stays 0 until Open succeeds.
    m_device = new (std::nothrow) CCyUSBDevice(hwnd, kDriverGuid, TRUE);
}

// Takes ownership of the device: the destructor deletes it once no copy shares it, so the caller
// must not delete it as well. Null is accepted.
CUsbDevEx::CUsbDevEx(CCyUSBDevice* device)
    : m_endpointResetCount(0), m_deviceResetCount(0), m_request(kDefaultRequest), m_value(0),
      m_index(0), m_opened(0), m_device(device), m_unused1(0), m_unused2(0),
      m_paramMode(kParamMode), m_memDataMode(0), m_text(), m_errorCode(0),
      m_timeOut(kDefaultTimeOut), m_overlapped()
{
}

// Copies the pointer, not the device, and registers one more holder. The open flag, counters and
// settings are copied by value and then change separately in each object.
CUsbDevEx::CUsbDevEx(const CUsbDevEx& other)
    : m_endpointResetCount(other.m_endpointResetCount),
      m_deviceResetCount(other.m_deviceResetCount), m_request(other.m_request),
      m_value(other.m_value), m_index(other.m_index), m_opened(other.m_opened),
      m_device(other.m_device), m_unused1(other.m_unused1), m_unused2(other.m_unused2),
      m_paramMode(other.m_paramMode), m_memDataMode(other.m_memDataMode), m_text(),
      m_errorCode(other.m_errorCode), m_timeOut(other.m_timeOut),
      m_overlapped(other.m_overlapped)
{
    memcpy(m_text, other.m_text, sizeof m_text);
    fx3::ShareDevice(m_device);
}

CUsbDevEx& CUsbDevEx::operator=(const CUsbDevEx& other)
{
    if (this == &other)
        return *this;
    // If both objects already hold the same device, the share added here and the one dropped below
    // cancel out and the device stays alive.
    fx3::ShareDevice(other.m_device);
    if (fx3::UnshareDevice(m_device))
        delete m_device;
    m_endpointResetCount = other.m_endpointResetCount;
    m_deviceResetCount = other.m_deviceResetCount;
    m_request = other.m_request;
    m_value = other.m_value;
    m_index = other.m_index;
    m_opened = other.m_opened;
    m_device = other.m_device;
    m_unused1 = other.m_unused1;
    m_unused2 = other.m_unused2;
    m_paramMode = other.m_paramMode;
    m_memDataMode = other.m_memDataMode;
    memcpy(m_text, other.m_text, sizeof m_text);
    m_errorCode = other.m_errorCode;
    m_timeOut = other.m_timeOut;
    m_overlapped = other.m_overlapped;
    return *this;
}

CUsbDevEx::~CUsbDevEx()
{
    m_opened = 0;
    // UnshareDevice returns true for the last holder, and only that one deletes the device.
    if (fx3::UnshareDevice(m_device))
        delete m_device;
    m_device = nullptr;
}

int CUsbDevEx::Open(unsigned char index)
{
    // An index equal to the device count is already out of range: with one board only 0 passes.
    // This exit leaves m_opened as it was, whereas a failed open below sets it to 0.
    if (!m_device || index >= m_device->DeviceCount())
        return 0;
    m_opened = m_device->Open(index) ? 1 : 0;
    return m_opened;
}

int CUsbDevEx::Close()
{
    // The flag is cleared even when there is no device, in which case the result is still 0.
    m_opened = 0;
    if (!m_device)
        return 0;
    m_device->Close();
    return 1;
}

int CUsbDevEx::InitDev() { return 0; }

int CUsbDevEx::SetParam(unsigned char request, unsigned short value, unsigned short index)
{
    // The lock keeps the fields from changing halfway through a control transfer on the same
    // device. A null device simply picks section 0.
    fx3::TransferLock lock(m_device);
    m_request = request;
    m_value = value;
    m_index = index;
    m_paramMode = kParamMode;
    return 1;
}

int CUsbDevEx::IsUsb3() { return m_device && m_device->bSuperSpeed ? 1 : 0; }

CCyUSBDevice* CUsbDevEx::GetDeviceHandle() { return m_device; }

int CUsbDevEx::GetErrorCode() { return m_errorCode; }

// Returns the code just stored, not the previous one; SetTimeOut does the same.
int CUsbDevEx::SetErrorCode(int code) { return m_errorCode = code; }

int CUsbDevEx::SetTimeOut(int timeOut) { return m_timeOut = timeOut; }

// Only sets a flag and sends nothing; SendMemDataEnd clears it.
int CUsbDevEx::SendMemDataBegin()
{
    m_memDataMode = 1;
    return 1;
}

int CUsbDevEx::SendMemDataEnd()
{
    m_memDataMode = 0;
    return 1;
}
