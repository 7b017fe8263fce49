// The C entry points of the transport.
#include "fx3link.h"
#include "CyAPI.h"
#include "no_board.h"
#include "print_log.h"
#include "transfer_lock.h"
#include <new>

using fx3::IsNoBoard;

namespace {

constexpr int kResetDeviceMode = 1;

}  // namespace

// Only the low byte of index counts, so 256 opens the same board as 0. A board that opens is
// initialised and the log switch is read before the handle goes out; the result of ResetDev does
// not affect the handle.
CUsbDevEx* FxOpen(int index, HWND hwnd)
{
    CUsbDevEx* h = new (std::nothrow) CUsbDevEx(hwnd);
    if (!h)
        return nullptr;
    if (h->Open(static_cast<unsigned char>(index & 0xFF))) {
        h->ResetDev();
        fx3::PrintLogReadSwitch();
        return h;
    }
    // Closes and deletes the object here, as the caller gets no handle to do it with.
    FxClose(h);
    return nullptr;
}

// The handle is dead afterwards: the object is deleted whatever Close returned.
int FxClose(CUsbDevEx* h)
{
    if (IsNoBoard(h))
        return 0;
    int r = h->Close();
    delete h;
    return r;
}

int FxSendCommand(CUsbDevEx* h, int request, int reg, int direction, unsigned char* buffer,
                  int length)
{
    // The hook reads the board's counters through the handle's object: it
    // gets a real object or none.
    fx3::PrintLogOnCommand(IsNoBoard(h) ? nullptr : h, request, reg, direction, buffer, length);
    // Goes out with index 0. Direct calls of FxSendCommandEx3 do not pass the log hook.
    return FxSendCommandEx3(h, request, reg, 0, direction, buffer, length);
}

// Any direction but 0 reads. The buffer and length are checked further down, in ControlTransfer.
int FxSendCommandEx3(CUsbDevEx* h, int request, int reg, int index, int direction,
                     unsigned char* buffer, int length)
{
    if (IsNoBoard(h))
        return 0;
    // Another thread's command must not change the fields before this one goes out.
    fx3::TransferLock lock(h->m_device);
    // Values are cut to their field width: 0x1B8 becomes 0xB8. Unlike in SelectRegister, a request
    // of 0 stays 0.
    h->m_request = static_cast<unsigned char>(request & 0xFF);
    h->m_value = static_cast<unsigned short>(reg & 0xFFFF);
    h->m_index = static_cast<unsigned short>(index & 0xFFFF);
    return direction ? h->Recv(buffer, length) : h->SendCmd(buffer, length);
}

int FxSendData(CUsbDevEx* h, unsigned char* data, int length)
{
    return IsNoBoard(h) ? 0 : h->SendData(data, length);
}

int FxSetParam(CUsbDevEx* h, int request, int value, int index)
{
    if (IsNoBoard(h))
        return 0;
    return h->SetParam(static_cast<unsigned char>(request & 0xFF),
                       static_cast<unsigned short>(value & 0xFFFF),
                       static_cast<unsigned short>(index & 0xFFFF));
}

// The return value says whether out was filled; the answer itself is in out.
int FxIsUsb3(CUsbDevEx* h, int* out)
{
    if (IsNoBoard(h) || !out)
        return 0;
    *out = h->IsUsb3();
    return 1;
}

int FxCheckUsbHandle(CUsbDevEx* h, HANDLE device)
{
    if (IsNoBoard(h))
        return 0;
    CCyUSBDevice* dev = h->GetDeviceHandle();
    return dev && dev->hDevice == device ? 1 : 0;
}

// Gives 1 even for a handle without a board, and so does FxResetDevice.
int FxResetEndPoint(CUsbDevEx* h)
{
    if (!IsNoBoard(h))
        h->resetBulkEndpoint();
    return 1;
}

int FxResetDevice(CUsbDevEx* h)
{
    if (!IsNoBoard(h))
        h->resetDevice(kResetDeviceMode);
    return 1;
}

int FxResetDev(CUsbDevEx* h)
{
    return IsNoBoard(h) ? 0 : h->ResetDev();
}

int FxInitDev(CUsbDevEx*) { return 0; }

int FxSendMemDataBegin(CUsbDevEx* h)
{
    return IsNoBoard(h) ? 0 : h->SendMemDataBegin();
}

int FxSendMemDataEnd(CUsbDevEx* h)
{
    return IsNoBoard(h) ? 0 : h->SendMemDataEnd();
}
