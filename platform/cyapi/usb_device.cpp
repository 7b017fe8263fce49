// The device: the present interfaces of the driver class found through
// SetupAPI, opened with CreateFile and WinUSB; arrival and removal
// notifications for the window the library is made with.
#include "CyAPI.h"
#include "usb_status.h"
#include <dbt.h>
#include <setupapi.h>
#include <string>

namespace {

// bcdUSB of a device that can run at SuperSpeed.
constexpr USHORT kUsb3 = 0x0300;

// The index-th present interface of the class, empty when there is none.
std::string InterfacePath(const GUID& guid, DWORD index)
{
    HDEVINFO set = SetupDiGetClassDevsA(&guid, nullptr, nullptr, DIGCF_PRESENT | DIGCF_DEVICEINTERFACE);
    if (set == INVALID_HANDLE_VALUE)
        return {};
    std::string path;
    SP_DEVICE_INTERFACE_DATA item = {};
    item.cbSize = sizeof item;
    DWORD size = 0;
    if (SetupDiEnumDeviceInterfaces(set, nullptr, &guid, index, &item)) {
        SetupDiGetDeviceInterfaceDetailA(set, &item, nullptr, 0, &size, nullptr);
        std::string buffer(size > sizeof(SP_DEVICE_INTERFACE_DETAIL_DATA_A) ? size : 0, '\0');
        auto* detail = reinterpret_cast<SP_DEVICE_INTERFACE_DETAIL_DATA_A*>(&buffer[0]);
        if (!buffer.empty()) {
            detail->cbSize = sizeof *detail;
            if (SetupDiGetDeviceInterfaceDetailA(set, &item, detail, size, nullptr, nullptr))
                path = detail->DevicePath;
        }
    }
    SetupDiDestroyDeviceInfoList(set);
    return path;
}

// The pipes of the interface's setting, and the first bulk OUT one (0 when
// it has none).
UCHAR ListPipes(WINUSB_INTERFACE_HANDLE usb, const USB_INTERFACE_DESCRIPTOR& setting,
                std::vector<UCHAR>& pipes)
{
    UCHAR bulkOut = 0;
    pipes.clear();
    for (UCHAR i = 0; i < setting.bNumEndpoints; ++i) {
        WINUSB_PIPE_INFORMATION pipe = {};
        if (!WinUsb_QueryPipe(usb, setting.bAlternateSetting, i, &pipe))
            continue;
        pipes.push_back(pipe.PipeId);
        if (!bulkOut && pipe.PipeType == UsbdPipeTypeBulk && !USB_ENDPOINT_DIRECTION_IN(pipe.PipeId))
            bulkOut = pipe.PipeId;
    }
    return bulkOut;
}

}  // namespace

CCyUSBDevice::CCyUSBDevice(HANDLE hwnd, GUID guid, BOOL open) : guid_(guid)
{
    if (hwnd) {
        DEV_BROADCAST_DEVICEINTERFACE_A filter = {};
        filter.dbcc_size = sizeof filter;
        filter.dbcc_devicetype = DBT_DEVTYP_DEVICEINTERFACE;
        filter.dbcc_classguid = guid;
        notify_ = RegisterDeviceNotificationA(hwnd, &filter, DEVICE_NOTIFY_WINDOW_HANDLE);
    }
    if (open)
        Open(0);
}

CCyUSBDevice::~CCyUSBDevice()
{
    Close();
    if (notify_)
        UnregisterDeviceNotification(notify_);
}

UCHAR CCyUSBDevice::DeviceCount()
{
    HDEVINFO set = SetupDiGetClassDevsA(&guid_, nullptr, nullptr, DIGCF_PRESENT | DIGCF_DEVICEINTERFACE);
    if (set == INVALID_HANDLE_VALUE)
        return 0;
    SP_DEVICE_INTERFACE_DATA item = {};
    item.cbSize = sizeof item;
    DWORD n = 0;
    while (n < 255 && SetupDiEnumDeviceInterfaces(set, nullptr, &guid_, n, &item))
        ++n;
    SetupDiDestroyDeviceInfoList(set);
    return static_cast<UCHAR>(n);
}

bool CCyUSBDevice::Open(UCHAR index)
{
    Close();
    const std::string path = InterfacePath(guid_, index);
    return !path.empty() && OpenPath(path.c_str());
}

bool CCyUSBDevice::Reopen()
{
    Close();
    const std::string path = path_;
    return !path.empty() && OpenPath(path.c_str());
}

bool CCyUSBDevice::OpenPath(const char* path)
{
    HANDLE file = CreateFileA(path, GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                              nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OVERLAPPED,
                              nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return false;
    // A board bound to another driver opens as a file but is no WinUSB device.
    USB_INTERFACE_DESCRIPTOR setting = {};
    if (!WinUsb_Initialize(file, &usb_) || !WinUsb_QueryInterfaceSettings(usb_, 0, &setting)) {
        if (usb_)
            WinUsb_Free(usb_);
        usb_ = nullptr;
        CloseHandle(file);
        return false;
    }
    hDevice = file;
    path_ = path;
    altSetting_ = setting.bAlternateSetting;
    ControlEndPt = new CCyControlEndPoint(file, usb_, setting.bInterfaceNumber);
    if (UCHAR pipe = ListPipes(usb_, setting, pipes_))
        BulkOutEndPt = new CCyBulkEndPoint(file, usb_, pipe);
    ReadSpeed();
    return true;
}

void CCyUSBDevice::ReadSpeed()
{
    // WinUSB names no speed above high; the device descriptor tells USB 3.
    UCHAR speed = 0;
    ULONG length = sizeof speed;
    if (!WinUsb_QueryDeviceInformation(usb_, DEVICE_SPEED, &length, &speed))
        speed = 0;
    USB_DEVICE_DESCRIPTOR device = {};
    ULONG got = 0;
    const bool usb3 = WinUsb_GetDescriptor(usb_, USB_DEVICE_DESCRIPTOR_TYPE, 0, 0,
                                           reinterpret_cast<PUCHAR>(&device), sizeof device, &got) &&
                      got >= offsetof(USB_DEVICE_DESCRIPTOR, bcdUSB) + sizeof device.bcdUSB &&
                      device.bcdUSB >= kUsb3;
    bSuperSpeed = usb3 && speed >= HighSpeed;
    bHighSpeed = !bSuperSpeed && speed == HighSpeed;
}

void CCyUSBDevice::Close()
{
    delete ControlEndPt;
    delete BulkOutEndPt;
    ControlEndPt = nullptr;
    BulkOutEndPt = nullptr;
    if (usb_)
        WinUsb_Free(usb_);
    usb_ = nullptr;
    if (hDevice != INVALID_HANDLE_VALUE)
        CloseHandle(hDevice);
    hDevice = INVALID_HANDLE_VALUE;
    bHighSpeed = bSuperSpeed = false;
    pipes_.clear();
}

bool CCyUSBDevice::Reset()
{
    // WinUSB cannot reset the port. A halted pipe takes no transfer until it
    // is reset; SET_INTERFACE is not documented to clear a halt, so it only
    // follows, and its answer does not count.
    if (!usb_)
        return false;
    bool reset = true;
    for (UCHAR pipe : pipes_)
        reset = WinUsb_ResetPipe(usb_, pipe) && reset;
    WinUsb_SetCurrentAlternateSetting(usb_, altSetting_);
    if (BulkOutEndPt)
        BulkOutEndPt->ForgetPolicies();
    return reset;
}

void CCyUSBDevice::UsbdStatusString(ULONG status, PCHAR text)
{
    if (text)
        cyapi::FormatUsbdStatus(status, text, 64);
}
