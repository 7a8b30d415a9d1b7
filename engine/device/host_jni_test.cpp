/*
 * Runs JniHostBridge against a real Java virtual machine and small Java host classes. The machine
 * is made once, on first use, and the thread that made it stays attached. Messages go out through
 * Send and are read back with Received; entries are called from Java and must wait in the queue
 * until Poll. The failure cases use hosts that refuse a message, lack the methods or do not exist.
 */
#include "engine/device/host_jni.h"

#include <gtest/gtest.h>
#include <jni.h>

#include <string>

namespace explore {
namespace {

// One virtual machine for the whole run: a process can make only one. It is never destroyed.
JavaVM* Vm() {
  // The static local runs the lambda once; a failed start is kept as null too and is not tried
  // again.
  static JavaVM* vm = [] {
    // The options point into this string, so it must live until JNI_CreateJavaVM has returned.
    std::string classPath = std::string("-Djava.class.path=") + EXPLORE_TEST_HOST_JAR;
    JavaVMOption options[] = {{const_cast<char*>(classPath.c_str()), nullptr}, {const_cast<char*>("-Xrs"), nullptr}};
    JavaVMInitArgs args{};
    args.version = JNI_VERSION_1_8;
    args.nOptions = 2;
    args.options = options;
    JavaVM* made = nullptr;
    JNIEnv* env = nullptr;
    if (JNI_CreateJavaVM(&made, reinterpret_cast<void**>(&env), &args) != JNI_OK) return static_cast<JavaVM*>(nullptr);
    return made;
  }();
  return vm;
}

JNIEnv* Env() {
  JNIEnv* env = nullptr;
  // Works without attaching, because creating the virtual machine attaches the thread that does
  // it.
  Vm()->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6);
  return env;
}

// Calls a static String method of the test host.
std::string Received() {
  JNIEnv* env = Env();
  jclass host = env->FindClass("explore/testhost/TestHost");
  jmethodID m = env->GetStaticMethodID(host, "received", "()Ljava/lang/String;");
  auto s = static_cast<jstring>(env->CallStaticObjectMethod(host, m));
  const char* chars = env->GetStringUTFChars(s, nullptr);
  std::string out(chars);
  env->ReleaseStringUTFChars(s, chars);
  return out;
}

void CallEntryFromJavaThread(const char* entry, const char* text) {
  JNIEnv* env = Env();
  jclass host = env->FindClass("explore/testhost/TestHost");
  jmethodID m = env->GetStaticMethodID(host, "callFromThread", "(Ljava/lang/String;Ljava/lang/String;)V");
  env->CallStaticVoidMethod(host, m, env->NewStringUTF(entry), env->NewStringUTF(text));
  ASSERT_FALSE(env->ExceptionCheck());
}

class JniHost : public ::testing::Test {
 protected:
  // A fatal failure in SetUp skips the test body, so the tests can use Vm() without a null check.
  void SetUp() override { ASSERT_TRUE(Vm()) << "no Java virtual machine"; }
};

TEST_F(JniHost, MessagesReachTheStaticMethodAndEntriesComeBackFromJavaThreads) {
  JniHostBridge bridge(Vm(), "explore.testhost.TestHost");
  bridge.Send("veskoLoaded");
  bridge.Send("setPortrait");
  EXPECT_EQ(Received(), "veskoLoaded|setPortrait");

  std::string error;
  ASSERT_TRUE(bridge.RegisterEntries("explore.testhost.TestHost", &error)) << error;
  std::vector<HostCall> got;
  bridge.SetHandler([&](const HostCall& c) { got.push_back(c); });
  CallEntryFromJavaThread("LoadData", R"({"name":"Faraday","type":"Simulation"})");
  CallEntryFromJavaThread("ChangeSky", "https://example.org/sky.jpg");
  CallEntryFromJavaThread("Exit", "");
  EXPECT_TRUE(got.empty()) << "delivered only by the poll";
  // One poll is expected to deliver all three, so each Java call must have queued its entry before
  // CallEntryFromJavaThread returned.
  bridge.Poll();
  EXPECT_EQ(got, (std::vector<HostCall>{{"LoadData", R"({"name":"Faraday","type":"Simulation"})"},
                                        {"ChangeSky", "https://example.org/sky.jpg"},
                                        {"Exit", ""}}));
}

TEST_F(JniHost, AHostThatCannotTakeAMessageRaisesToTheSender) {
  JniHostBridge refusing(Vm(), "explore.testhost.TestHost");
  try {
    refusing.Send("refuse");
    FAIL() << "the Java exception must reach the caller";
  } catch (const HostBridgeError& e) {
    EXPECT_NE(std::string(e.what()).find("host refused the message"), std::string::npos) << e.what();
  }
  EXPECT_FALSE(Env()->ExceptionCheck()) << "the Java exception was cleared";

  // The constructor does not throw for a missing method or class; it logs, and the failure shows
  // at Send.
  JniHostBridge silent(Vm(), "explore.testhost.SilentHost");
  EXPECT_THROW(silent.Send("veskoExit"), HostBridgeError);
  std::string error;
  EXPECT_FALSE(silent.RegisterEntries("explore.testhost.SilentHost", &error));
  EXPECT_FALSE(error.empty());
  JniHostBridge missing(Vm(), "explore.testhost.NoSuchHost");
  EXPECT_THROW(missing.Send("veskoExit"), HostBridgeError);
}

}  // namespace
}  // namespace explore
