/*
 * Links the program to a Java host in both directions through JNI. Going out, Send calls a static
 * Java method through the class and method handles that the constructor looked up. Coming in, an
 * entry function passes its Java string to Deliver, which copies it and queues it on the bridge in
 * entryTarget, to wait for that bridge's Poll. entryTarget is shared by the whole process, so
 * RegisterEntries, the destructor and Deliver take entryMutex around it. Java exceptions are
 * cleared and turned into text for logs, error strings or HostBridgeError.
 */
#include "engine/device/host_jni.h"

#include <jni.h>

#include <atomic>
#include <mutex>

#include "engine/core/log.h"

namespace explore {

namespace {

JavaVM* loadedVm = nullptr;
std::mutex entryMutex;
JniHostBridge* entryTarget = nullptr;  // guarded by entryMutex

// FindClass wants slashes between packages: "com.example.HostBridge" becomes
// "com/example/HostBridge", and a name that already has slashes passes unchanged.
std::string Slashed(std::string name) {
  for (char& c : name)
    if (c == '.') c = '/';
  return name;
}

// The environment of this thread, attaching it when the virtual machine does not know it yet.
JNIEnv* EnvOf(void* vm) {
  auto* jvm = static_cast<JavaVM*>(vm);
  JNIEnv* env = nullptr;
  if (jvm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6) == JNI_OK) return env;
  if (jvm->AttachCurrentThread(reinterpret_cast<void**>(&env), nullptr) != JNI_OK) return nullptr;
  return env;
}

// Clears a pending Java exception and returns its text.
std::string TakeException(JNIEnv* env) {
  jthrowable thrown = env->ExceptionOccurred();
  if (!thrown) return {};
  // JNI forbids most calls while an exception is pending, so it is cleared before the lookups that
  // read its text.
  env->ExceptionClear();
  std::string text = "Java exception";
  jclass throwable = env->FindClass("java/lang/Throwable");
  jmethodID toString = throwable ? env->GetMethodID(throwable, "toString", "()Ljava/lang/String;") : nullptr;
  if (toString) {
    auto s = static_cast<jstring>(env->CallObjectMethod(thrown, toString));
    if (s && !env->ExceptionCheck()) {
      const char* chars = env->GetStringUTFChars(s, nullptr);
      text = chars;
      env->ReleaseStringUTFChars(s, chars);
    }
    // toString may itself throw; that exception is dropped and the text stays "Java exception".
    env->ExceptionClear();
    if (s) env->DeleteLocalRef(s);
  }
  if (throwable) env->DeleteLocalRef(throwable);
  env->DeleteLocalRef(thrown);
  return text;
}

std::string FromJava(JNIEnv* env, jstring s) {
  if (!s) return {};
  const char* chars = env->GetStringUTFChars(s, nullptr);
  if (!chars) return {};
  std::string out(chars);
  env->ReleaseStringUTFChars(s, chars);
  return out;
}

void Deliver(const char* method, JNIEnv* env, jstring text) {
  std::string value = FromJava(env, text);
  // The lock is held through Enqueue, so the destructor cannot finish while a Java thread is using
  // the bridge. With no target the call is dropped.
  std::lock_guard lock(entryMutex);
  if (entryTarget) entryTarget->Enqueue(method, std::move(value));
}

// One native function per entry: JNI gives the method no name of its own.
#define EXPLORE_ENTRY_(Name) \
  void JNICALL Entry##Name(JNIEnv* env, jclass, jstring text) { Deliver(#Name, env, text); }
// #Name becomes the queued method name, so each must match a kEntries string exactly or Poll drops
// the call.
EXPLORE_ENTRY_(LoadData)
EXPLORE_ENTRY_(LoadScene)
EXPLORE_ENTRY_(Reset)
EXPLORE_ENTRY_(Exit)
EXPLORE_ENTRY_(stopDownload)
EXPLORE_ENTRY_(DisplayNotification)
EXPLORE_ENTRY_(UnloadVeskoInstance)
EXPLORE_ENTRY_(ChangeSky)
#undef EXPLORE_ENTRY_

}  // namespace

JniHostBridge::JniHostBridge(void* vm, const std::string& hostClass) : vm_(vm), className_(hostClass) {
  JNIEnv* env = vm_ ? EnvOf(vm_) : nullptr;
  if (!env) return;
  jclass local = env->FindClass(Slashed(hostClass).c_str());
  if (!local) {
    Log::Error("Host class not found: " + hostClass + " (" + TakeException(env) + ")");
    return;
  }
  // FindClass returns a local reference, which is good only for this thread and a limited time.
  // The global one lasts and keeps the class loaded, so sendMethod_ stays valid.
  hostClass_ = env->NewGlobalRef(local);
  env->DeleteLocalRef(local);
  sendMethod_ =
      env->GetStaticMethodID(static_cast<jclass>(hostClass_), "sendMessageToMobileApp", "(Ljava/lang/String;)V");
  if (!sendMethod_)
    Log::Error("Host class has no sendMessageToMobileApp(String): " + hostClass + " (" + TakeException(env) + ")");
}

JniHostBridge::~JniHostBridge() {
  {
    // Java threads may still call the entries after this, so the target is cleared before the base
    // class's queue goes. A newer bridge that has registered keeps its place.
    std::lock_guard lock(entryMutex);
    if (entryTarget == this) entryTarget = nullptr;
  }
  if (hostClass_)
    if (JNIEnv* env = EnvOf(vm_)) env->DeleteGlobalRef(static_cast<jobject>(hostClass_));
}

void JniHostBridge::Send(std::string_view message) {
  if (!hostClass_ || !sendMethod_) throw HostBridgeError("no static sendMessageToMobileApp(String) on " + className_);
  JNIEnv* env = EnvOf(vm_);
  if (!env) throw HostBridgeError("this thread cannot reach the Java virtual machine");
  jstring text = env->NewStringUTF(std::string(message).c_str());
  if (!text) throw HostBridgeError(TakeException(env));
  env->CallStaticVoidMethod(static_cast<jclass>(hostClass_), static_cast<jmethodID>(sendMethod_), text);
  env->DeleteLocalRef(text);
  if (env->ExceptionCheck()) throw HostBridgeError(TakeException(env));
}

bool JniHostBridge::RegisterEntries(const std::string& entryClass, std::string* error) {
  JNIEnv* env = vm_ ? EnvOf(vm_) : nullptr;
  auto fail = [&](std::string message) {
    if (error) *error = std::move(message);
    return false;
  };
  if (!env) return fail("this thread cannot reach the Java virtual machine");
  jclass target = env->FindClass(Slashed(entryClass).c_str());
  if (!target) return fail("entry class not found: " + entryClass + " (" + TakeException(env) + ")");
  constexpr const char* kSignature = "(Ljava/lang/String;)V";
  // The signature means one String argument and no result, the shape of the Entry functions after
  // their JNIEnv and jclass.
  JNINativeMethod methods[] = {
      {const_cast<char*>("LoadData"), const_cast<char*>(kSignature), reinterpret_cast<void*>(EntryLoadData)},
      {const_cast<char*>("LoadScene"), const_cast<char*>(kSignature), reinterpret_cast<void*>(EntryLoadScene)},
      {const_cast<char*>("Reset"), const_cast<char*>(kSignature), reinterpret_cast<void*>(EntryReset)},
      {const_cast<char*>("Exit"), const_cast<char*>(kSignature), reinterpret_cast<void*>(EntryExit)},
      {const_cast<char*>("stopDownload"), const_cast<char*>(kSignature), reinterpret_cast<void*>(EntrystopDownload)},
      {const_cast<char*>("DisplayNotification"), const_cast<char*>(kSignature),
       reinterpret_cast<void*>(EntryDisplayNotification)},
      {const_cast<char*>("UnloadVeskoInstance"), const_cast<char*>(kSignature),
       reinterpret_cast<void*>(EntryUnloadVeskoInstance)},
      {const_cast<char*>("ChangeSky"), const_cast<char*>(kSignature), reinterpret_cast<void*>(EntryChangeSky)},
  };
  jint result = env->RegisterNatives(target, methods, sizeof methods / sizeof methods[0]);
  env->DeleteLocalRef(target);
  if (result != JNI_OK) return fail("entry class " + entryClass + " lacks an entry: " + TakeException(env));
  // Set only after the binding succeeded, so a failed call leaves an earlier bridge as the target.
  std::lock_guard lock(entryMutex);
  entryTarget = this;
  return true;
}

void* JniHostBridge::LoadedVm() { return loadedVm; }

}  // namespace explore

// Called by the virtual machine when it loads the program as a library.
extern "C" JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void*) {
  // LoadedVm returns null until this has run.
  explore::loadedVm = vm;
  return JNI_VERSION_1_6;
}
