// Pipe and device resets of the bulk path.
#include "CUsbDevEx.h"
#include "CyAPI.h"
#include "print_log.h"
#include "transfer_lock.h"

void CUsbDevEx::resetDevice(int mode)
{
    if (!m_device)
        return;
    DWORD resetMs, reopenMs = 0;
    int state = 0;
    {
        // Other threads' commands wait while the endpoints may be replaced.
        fx3::TransferLock lock(m_device);
        DWORD t0 = GetTickCount();
        if (m_device->BulkOutEndPt)
            m_device->BulkOutEndPt->Abort();
        m_device->Reset();
        resetMs = GetTickCount() - t0;
        ++m_deviceResetCount;
        if (mode >= 2) {
            // The device this object had open, whatever its index now: with
            // two boards, index 0 may be the other one. No init sequence;
            // m_opened stays as it is.
            DWORD t2 = GetTickCount();
            state = m_device->Reopen() ? 1 : 0;
            reopenMs = GetTickCount() - t2;
        }
    }
    if (mode == 0)
        fx3::PrintLogDeviceReset(m_deviceResetCount, resetMs);
    else if (mode >= 2)
        fx3::PrintLogHardReset(m_deviceResetCount, state, resetMs, reopenMs);
}

void CUsbDevEx::resetBulkEndpoint()
{
    if (!m_device)
        return;
    {
        fx3::TransferLock lock(m_device);
        if (!m_device->BulkOutEndPt)
            return;
        m_device->BulkOutEndPt->Abort();
        m_device->BulkOutEndPt->Reset();
        ++m_endpointResetCount;
    }
    fx3::PrintLogPipeReset(m_endpointResetCount);
}
