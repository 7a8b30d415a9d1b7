#pragma once
// Whether the machine could reach a network at all: some interface other than the loopback is up, running and has
// an address. It says nothing of whether a given server answers, as a phone's reachability does not.
#include <vector>

namespace explore::device {

struct NetworkInterface {
  bool up = false, running = false, loopback = false, hasAddress = false;
};

bool AnyReachable(const std::vector<NetworkInterface>& interfaces);
// The machine's interfaces, read now.
bool NetworkReachable();

}  // namespace explore::device
