/*
 * Checks the rule on made-up interfaces, where a loopback, a stopped one and one without an
 * address each fail.
 */
#include "engine/device/reachability.h"

#include <gtest/gtest.h>

namespace explore::device {
namespace {

TEST(Reachability, OnlyARunningInterfaceWithAnAddressBesidesTheLoopbackCounts) {
  NetworkInterface loopback{true, true, true, true};
  NetworkInterface wifi{true, true, false, true};
  NetworkInterface down{false, false, false, true};
  NetworkInterface noAddress{true, true, false, false};
  EXPECT_FALSE(AnyReachable({}));
  EXPECT_FALSE(AnyReachable({loopback, down, noAddress}));
  EXPECT_TRUE(AnyReachable({loopback, wifi}));
  // The result depends on the machine, so it is not checked.
  NetworkReachable();  // reads the machine's own list without failing
}

}  // namespace
}  // namespace explore::device
