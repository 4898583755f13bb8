#include "platform/network.h"

#include <ifaddrs.h>
#include <net/if.h>

namespace zandor::platform {
namespace {

bool leadsOutside(const ifaddrs& entry) {
    constexpr unsigned kWorking = IFF_UP | IFF_RUNNING;  // switched on, and its cable is in
    if ((entry.ifa_flags & (kWorking | IFF_LOOPBACK)) != kWorking || entry.ifa_addr == nullptr)
        return false;
    return entry.ifa_addr->sa_family == AF_INET || entry.ifa_addr->sa_family == AF_INET6;
}

}  // namespace

bool IsInternetConnected() {
    ifaddrs* entries = nullptr;
    if (getifaddrs(&entries) != 0)
        return false;
    bool connected = false;
    for (const ifaddrs* entry = entries; entry != nullptr && !connected; entry = entry->ifa_next)
        connected = leadsOutside(*entry);
    freeifaddrs(entries);
    return connected;
}

}  // namespace zandor::platform
