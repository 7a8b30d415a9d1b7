/*
 * Reads the system's interface list into plain records and asks AnyReachable whether one of them
 * qualifies, which keeps the rule testable without a network.
 */
#include "engine/device/reachability.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>

namespace explore::device {

bool AnyReachable(const std::vector<NetworkInterface>& interfaces) {
  for (const NetworkInterface& i : interfaces)
    if (i.up && i.running && !i.loopback && i.hasAddress) return true;
  return false;
}

bool NetworkReachable() {
  ifaddrs* list = nullptr;
  if (getifaddrs(&list) != 0) return false;
  std::vector<NetworkInterface> interfaces;
  for (ifaddrs* a = list; a; a = a->ifa_next) {
    NetworkInterface i;
    i.up = a->ifa_flags & IFF_UP;
    i.running = a->ifa_flags & IFF_RUNNING;
    i.loopback = a->ifa_flags & IFF_LOOPBACK;
    // ifa_addr may be null, and entries of other families, such as link-layer ones, do not count
    // as an address.
    i.hasAddress = a->ifa_addr && (a->ifa_addr->sa_family == AF_INET || a->ifa_addr->sa_family == AF_INET6);
    interfaces.push_back(i);
  }
  freeifaddrs(list);
  return AnyReachable(interfaces);
}

}  // namespace explore::device
