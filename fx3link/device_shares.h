// Copies of a device object share its library device; the last one frees it.
#pragma once

class CCyUSBDevice;

namespace fx3 {

void ShareDevice(CCyUSBDevice* device);
// True when the caller held the last share and must delete the device.
bool UnshareDevice(CCyUSBDevice* device);

}  // namespace fx3
