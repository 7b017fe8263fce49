// Pipe and device resets of the bulk path.
#include "CUsbDevEx.h"
#include "CyAPI.h"

void CUsbDevEx::resetDevice(int mode)
{
    if (!m_device)
        return;
    if (m_device->BulkOutEndPt)
        m_device->BulkOutEndPt->Abort();
    m_device->Reset();
    ++m_deviceResetCount;
    if (mode >= 2) {
        // Reopened at index 0 without the init sequence; m_opened stays as it is.
        m_device->Close();
        m_device->Open(0);
    }
}

void CUsbDevEx::resetBulkEndpoint()
{
    if (!m_device || !m_device->BulkOutEndPt)
        return;
    m_device->BulkOutEndPt->Abort();
    m_device->BulkOutEndPt->Reset();
    ++m_endpointResetCount;
}
