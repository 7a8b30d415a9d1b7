#pragma once
// The shell's messages to the host ("veskoLoaded", "simulationLoaded", "setPortrait", ...). They leave only in
// store builds that run with a host of kind Android or ReactNative; every other build sends nothing. A message the
// host cannot take raises HostBridgeError to the operation that reported.
#include <string_view>

#include "engine/device/host_bridge.h"
#include "shell/build_settings.h"

namespace explore {

class HostMessages {
 public:
  // `bridge` may be null: no host.
  HostMessages(AppMode buildFor, NativeType nativeType, HostBridge* bridge)
      : buildFor_(buildFor), nativeType_(nativeType), bridge_(bridge) {}

  void CallNative(std::string_view message);
  // Whether CallNative reaches a host in this build.
  bool Sends() const;

 private:
  AppMode buildFor_;
  NativeType nativeType_;
  HostBridge* bridge_;
};

}  // namespace explore
