// Our stand-in for the USB client library of the FX3 board: the classes and
// members the transport uses, over the device port of usb_device_port.h.
#pragma once
#include <windows.h>
#include <vector>
#include "usb_device_port.h"

class CCyUSBEndPoint {
public:
    virtual ~CCyUSBEndPoint();
    CCyUSBEndPoint(const CCyUSBEndPoint&) = delete;
    CCyUSBEndPoint& operator=(const CCyUSBEndPoint&) = delete;

    ULONG TimeOut = 10000;   // milliseconds
    ULONG UsbdStatus = 0;
    ULONG NtStatus = 0;

    // Synchronous transfer; len becomes the bytes moved.
    bool XferData(PUCHAR buf, LONG& len);
    // The same transfer in three steps.
    PUCHAR BeginDataXfer(PUCHAR buf, LONG len, OVERLAPPED* ov);
    bool WaitForXfer(OVERLAPPED* ov, ULONG timeoutMs);
    bool FinishDataXfer(PUCHAR buf, LONG& len, OVERLAPPED* ov, PUCHAR context);
    // Cancels pending transfers and waits for them.
    bool Abort();
    bool Reset();

protected:
    CCyUSBEndPoint(const UsbDevicePort* port, void* dev) : port_(port), dev_(dev) {}
    // One transfer through the port: a UsbTransferResult.
    virtual int Transfer(PUCHAR buf, LONG len, LONG& moved) = 0;
    virtual void CancelPending() = 0;

    const UsbDevicePort* port_;
    void* dev_;

private:
    struct Request { OVERLAPPED* ov; int result; LONG moved; };
    Request* FindRequest(OVERLAPPED* ov);
    void DropRequests();
    std::vector<Request*> requests_;
};

class CCyControlEndPoint : public CCyUSBEndPoint {
public:
    CCyControlEndPoint(const UsbDevicePort* port, void* dev) : CCyUSBEndPoint(port, dev) {}

    UCHAR Target = 0;      // 0 device, 1 interface
    UCHAR ReqType = 2;     // 1 class, 2 vendor
    UCHAR Direction = 0;   // 0 to device, 1 from device
    UCHAR ReqCode = 0;
    WORD  Value = 0;
    WORD  Index = 0;

    bool Read(PUCHAR buf, LONG& len);
    bool Write(PUCHAR buf, LONG& len);

protected:
    int Transfer(PUCHAR buf, LONG len, LONG& moved) override;
    void CancelPending() override;
};

class CCyBulkEndPoint : public CCyUSBEndPoint {
public:
    CCyBulkEndPoint(const UsbDevicePort* port, void* dev) : CCyUSBEndPoint(port, dev) {}

protected:
    int Transfer(PUCHAR buf, LONG len, LONG& moved) override;
    void CancelPending() override;
};

class CCyUSBDevice {
public:
    // Opens device 0 when open is true.
    CCyUSBDevice(HANDLE hwnd, GUID guid, BOOL open = TRUE);
    ~CCyUSBDevice();
    CCyUSBDevice(const CCyUSBDevice&) = delete;
    CCyUSBDevice& operator=(const CCyUSBDevice&) = delete;

    UCHAR DeviceCount();
    bool Open(UCHAR index);
    void Close();
    bool Reset();
    void UsbdStatusString(ULONG status, PCHAR text);

    CCyControlEndPoint* ControlEndPt = nullptr;
    CCyBulkEndPoint* BulkOutEndPt = nullptr;
    bool bHighSpeed = false;
    bool bSuperSpeed = false;
    HANDLE hDevice = INVALID_HANDLE_VALUE;

private:
    const UsbDevicePort* port_;
    void* dev_ = nullptr;
    HANDLE hwnd_;
    GUID guid_;
};
