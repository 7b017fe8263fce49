// Serialises the control transfers made through one library device (the
// request fields, the endpoint set-up and the transfer itself) and the resets
// that replace its endpoints. A bulk block is sent outside it, so register
// commands of other threads go on while raster data is on its way; one
// device's raster data is sent by one thread. Copies of a device object share
// the device, so they share its lock. Never held around a log line.
#pragma once

class CCyUSBDevice;

namespace fx3 {

class TransferLock {
public:
    explicit TransferLock(const CCyUSBDevice* device);
    ~TransferLock();
    TransferLock(const TransferLock&) = delete;
    TransferLock& operator=(const TransferLock&) = delete;

private:
    void* section_;
};

}  // namespace fx3
