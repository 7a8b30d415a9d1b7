#pragma once
// A host in a Java virtual machine (an Android app). Messages go to the static method
// sendMessageToMobileApp(String) of the host's class; the host calls the entries through native methods
//   static native void LoadData(String text);   (and LoadScene, Reset, Exit, stopDownload, ...)
// that RegisterEntries binds on a class of the host's choosing. Entries may come from any Java thread.
//
// Java types stay inside the implementation: the virtual machine and environment pointers are passed untyped.
#include <string>

#include "engine/device/host_bridge.h"

namespace explore {

class JniHostBridge : public HostBridge {
 public:
  // `vm` is the JavaVM; `hostClass` the qualified name, with dots or slashes ("com.example.HostBridge"). The class
  // and method are looked up now, on this thread, where the app's class loader can see them.
  JniHostBridge(void* vm, const std::string& hostClass);
  ~JniHostBridge() override;

  // Throws HostBridgeError when the class or method is missing or the Java call throws (the Java exception is
  // cleared and its text carried).
  void Send(std::string_view message) override;

  // Binds every entry as a static native method of `entryClass` to this bridge's queue. The entries then reach
  // the bridge made last. False, with `error` set, when the class or one of the methods is missing.
  bool RegisterEntries(const std::string& entryClass, std::string* error = nullptr);

  // The virtual machine that loaded this library (JNI_OnLoad), when the program was loaded by Java.
  static void* LoadedVm();

 private:
  void* vm_;
  void* hostClass_ = nullptr;  // a global reference
  void* sendMethod_ = nullptr;
  std::string className_;
};

}  // namespace explore
