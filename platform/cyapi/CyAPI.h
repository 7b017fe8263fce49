// Our stand-in for the USB client library of the FX3 board: the classes and
// members the transport uses, over the system's generic USB driver (WinUSB)
// and SetupAPI. The board is a device interface of the class the library is
// constructed with, picked by index.
#pragma once
#include <windows.h>
#include <winusb.h>
#include <string>
#include <vector>

class CCyUSBEndPoint {
public:
    virtual ~CCyUSBEndPoint();
    CCyUSBEndPoint(const CCyUSBEndPoint&) = delete;
    CCyUSBEndPoint& operator=(const CCyUSBEndPoint&) = delete;

    ULONG TimeOut = 10000;   // milliseconds
    ULONG UsbdStatus = 0;    // of the last transfer, from the system's error
    ULONG NtStatus = 0;

    // Synchronous transfer; len becomes the bytes moved.
    bool XferData(PUCHAR buf, LONG& len);
    // The same transfer in three steps: begin (overlapped), wait, finish.
    PUCHAR BeginDataXfer(PUCHAR buf, LONG len, OVERLAPPED* ov);
    bool WaitForXfer(OVERLAPPED* ov, ULONG timeoutMs);
    bool FinishDataXfer(PUCHAR buf, LONG& len, OVERLAPPED* ov, PUCHAR context);
    // Cancels the pending transfers and waits, within a bound, for each to
    // complete. False when one has not: it stays listed, and its memory must
    // stay valid, since the system may still complete into it.
    bool Abort();
    // Whether a request begun on ov is still out with the system: neither
    // finished nor ended by an abort. Until it is not, ov and its event must
    // stay valid.
    bool InFlight(const OVERLAPPED* ov) const;
    virtual bool Reset() = 0;

protected:
    CCyUSBEndPoint(HANDLE file, WINUSB_INTERFACE_HANDLE usb) : file_(file), usb_(usb) {}
    // Starts one transfer; ov null makes it synchronous.
    virtual BOOL Submit(PUCHAR buf, ULONG len, ULONG* moved, OVERLAPPED* ov) = 0;
    virtual void CancelTransfers() = 0;
    void NoteResult(BOOL ok);
    // Whether the request completed within limitMs of start.
    static bool AwaitCompletion(OVERLAPPED* ov, DWORD start, DWORD limitMs);
    // For the destructors of the endpoint kinds, while CancelTransfers is theirs.
    void AbortPending();

    HANDLE file_;
    WINUSB_INTERFACE_HANDLE usb_;

    // A transfer begun and not yet finished.
    struct Request {
        OVERLAPPED* ov;
        bool started;   // false: it failed at once and finishing reports that
    };
    std::vector<Request*> requests_;

private:
    Request* FindRequest(const OVERLAPPED* ov) const;
    void DropRequest(Request* req);
};

class CCyControlEndPoint : public CCyUSBEndPoint {
public:
    CCyControlEndPoint(HANDLE file, WINUSB_INTERFACE_HANDLE usb, UCHAR interfaceNumber = 0)
        : CCyUSBEndPoint(file, usb), interface_(interfaceNumber) {}
    ~CCyControlEndPoint() override;

    UCHAR Target = 0;      // 0 device, 1 interface
    UCHAR ReqType = 2;     // 1 class, 2 vendor
    UCHAR Direction = 0;   // 0 to device, 1 from device
    UCHAR ReqCode = 0;
    WORD  Value = 0;
    WORD  Index = 0;

    // Refused here, as ERROR_INVALID_PARAMETER, before the system sees them:
    // a transfer above the 4 KiB WinUSB takes at once, and a request to the
    // interface whose Index has another low byte than the interface's number,
    // which WinUSB would put there in its place.
    bool Read(PUCHAR buf, LONG& len);
    bool Write(PUCHAR buf, LONG& len);
    bool Reset() override;

protected:
    BOOL Submit(PUCHAR buf, ULONG len, ULONG* moved, OVERLAPPED* ov) override;
    void CancelTransfers() override;

private:
    UCHAR interface_;
};

class CCyBulkEndPoint : public CCyUSBEndPoint {
public:
    CCyBulkEndPoint(HANDLE file, WINUSB_INTERFACE_HANDLE usb, UCHAR pipe)
        : CCyUSBEndPoint(file, usb), pipe_(pipe) {}
    ~CCyBulkEndPoint() override;

    bool Reset() override;

protected:
    BOOL Submit(PUCHAR buf, ULONG len, ULONG* moved, OVERLAPPED* ov) override;
    void CancelTransfers() override;

private:
    friend class CCyUSBDevice;
    // The driver's policies are unknown after an open or a reset: the
    // timeout is given again before the next transfer.
    void ForgetPolicies() { timeoutKnown_ = false; }

    UCHAR pipe_;
    ULONG timeoutSet_ = 0;   // the pipe's transfer timeout as last given to the driver
    bool timeoutKnown_ = false;
};

class CCyUSBDevice {
public:
    // Registers hwnd (when given) for arrival and removal of the class's
    // devices; opens device 0 when open is true.
    CCyUSBDevice(HANDLE hwnd, GUID guid, BOOL open = TRUE);
    ~CCyUSBDevice();
    CCyUSBDevice(const CCyUSBDevice&) = delete;
    CCyUSBDevice& operator=(const CCyUSBDevice&) = delete;

    UCHAR DeviceCount();
    bool Open(UCHAR index);
    // Closes the device and opens the one it had open again, by its interface
    // path, whatever index that device has now; false when it is gone.
    bool Reopen();
    void Close();
    // The closest WinUSB has to a port reset: every pipe of the interface is
    // reset (halt and data toggle, on both sides), then its setting selected
    // again (SET_INTERFACE). True when the pipes were reset, whatever the
    // device answers to SET_INTERFACE: one with a single setting may STALL it.
    bool Reset();
    void UsbdStatusString(ULONG status, PCHAR text);

    CCyControlEndPoint* ControlEndPt = nullptr;
    CCyBulkEndPoint* BulkOutEndPt = nullptr;
    bool bHighSpeed = false;
    bool bSuperSpeed = false;
    HANDLE hDevice = INVALID_HANDLE_VALUE;

private:
    bool OpenPath(const char* path);
    void ReadSpeed();

    GUID guid_;
    HDEVNOTIFY notify_ = nullptr;
    WINUSB_INTERFACE_HANDLE usb_ = nullptr;
    UCHAR altSetting_ = 0;
    std::vector<UCHAR> pipes_;   // every pipe of the open interface
    std::string path_;           // of the device opened last
};
