#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tools/play/player.h"

namespace {
TEST(InputAndOutputDevices, Placeholder) {}
}  // namespace
