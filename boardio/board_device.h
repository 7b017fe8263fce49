// The transport's device object behind a host's handle variable.
#pragma once
#include "boardio_api.h"

class CUsbDevEx;

namespace boardio {

// Null for a null address, a null handle, or the handle of
// open_usb_board_seiko, which opens no board.
CUsbDevEx* BoardDevice(BoardHandle* h);

}  // namespace boardio
