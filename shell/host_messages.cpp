#include "shell/host_messages.h"

namespace explore {

bool HostMessages::Sends() const {
  // No bridge exists for the WebGL and iOS host kinds.
  bool javaHost = nativeType_ == NativeType::Android || nativeType_ == NativeType::ReactNative;
  return bridge_ && IsStoreBuild(buildFor_) && javaHost;
}

void HostMessages::CallNative(std::string_view message) {
  if (Sends()) bridge_->Send(message);
}

}  // namespace explore
