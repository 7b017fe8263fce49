/*
 * Counts under one mutex the owners each library device has beyond its first, so a device without
 * an entry has a single owner, whose UnshareDevice returns true and who then deletes it.
 */
#include "device_shares.h"
#include <map>
#include <mutex>

namespace fx3 {
namespace {

std::mutex g_mutex;
std::map<CCyUSBDevice*, int>& Extra()
{
    static std::map<CCyUSBDevice*, int> shares;  // copies beyond the first owner
    return shares;
}

}  // namespace

void ShareDevice(CCyUSBDevice* device)
{
    if (!device)
        return;
    std::lock_guard<std::mutex> lock(g_mutex);
    ++Extra()[device];
}

bool UnshareDevice(CCyUSBDevice* device)
{
    if (!device)
        return false;
    std::lock_guard<std::mutex> lock(g_mutex);
    auto it = Extra().find(device);
    if (it == Extra().end())
        return true;
    // A count of 1 drops to 0 and the entry goes; the next call returns true.
    if (--it->second == 0)
        Extra().erase(it);
    return false;
}

}  // namespace fx3
