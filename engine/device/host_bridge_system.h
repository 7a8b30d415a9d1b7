#pragma once
// Delivers a host bridge's queued entry calls on the main thread, once a frame, with the input.
#include "engine/device/host_bridge.h"
#include "engine/scene/world.h"

namespace explore {

class HostBridgeSystem : public System {
 public:
  explicit HostBridgeSystem(HostBridge& bridge) : bridge_(bridge) {}
  void Pointer() override { bridge_.Poll(); }

 private:
  HostBridge& bridge_;
};

}  // namespace explore
