// C interface of the FX3 transport; the handle is a CUsbDevEx pointer.
#pragma once
#include "CUsbDevEx.h"

extern "C" {
FX3LINK_API CUsbDevEx* FxOpen(int index, HWND hwnd);
FX3LINK_API int FxClose(CUsbDevEx* h);
FX3LINK_API int FxSendCommand(CUsbDevEx* h, int request, int reg, int direction,
                              unsigned char* buffer, int length);
FX3LINK_API int FxSendCommandEx3(CUsbDevEx* h, int request, int reg, int index, int direction,
                                 unsigned char* buffer, int length);
// Raster data on the bulk OUT pipe, with recovery; 1 once the board took every byte.
FX3LINK_API int FxSendData(CUsbDevEx* h, unsigned char* data, int length);
FX3LINK_API int FxSetParam(CUsbDevEx* h, int request, int value, int index);
FX3LINK_API int FxIsUsb3(CUsbDevEx* h, int* out);
FX3LINK_API int FxCheckUsbHandle(CUsbDevEx* h, HANDLE device);
FX3LINK_API int FxResetEndPoint(CUsbDevEx* h);
FX3LINK_API int FxResetDevice(CUsbDevEx* h);
FX3LINK_API int FxResetDev(CUsbDevEx* h);
FX3LINK_API int FxInitDev(CUsbDevEx* h);
FX3LINK_API int FxSendMemDataBegin(CUsbDevEx* h);
FX3LINK_API int FxSendMemDataEnd(CUsbDevEx* h);
FX3LINK_API int FxSendCmdFile(CUsbDevEx* h, const unsigned char* data, int size);
FX3LINK_API int FxReadCmdFile(CUsbDevEx* h, unsigned char* data);
FX3LINK_API int FxPrnDevInit(CUsbDevEx* h, int pictureBegin, int pictureEnd, int mode);
}
