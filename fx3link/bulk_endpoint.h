// The bulk OUT endpoint as the sending functions find it.
#pragma once
#include "CUsbDevEx.h"

class CCyBulkEndPoint;

namespace fx3 {

// Why a block cannot go: 0 it can, -1 closed object or bad arguments,
// -2 no device or no bulk OUT endpoint.
int BulkRefusal(const CUsbDevEx& d, const unsigned char* data, int length);
// The endpoint once BulkRefusal has passed.
CCyBulkEndPoint* BulkOut(const CUsbDevEx& d);

}  // namespace fx3
