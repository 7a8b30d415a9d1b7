#include "engine/runtime/window_input.h"

#include <gtest/gtest.h>

namespace explore {
namespace {

TEST(WindowInput, PressAndReleaseInOneFrameBothCountAndYIsFlipped) {
  InputState in;
  InputEvent down;
  down.type = InputEvent::Type::PointerDown;
  down.position = {100, 20};
  InputEvent up = down;
  up.type = InputEvent::Type::PointerUp;
  BeginInputFrame(in);
  ASSERT_TRUE(ApplyWindowEvent(down, in, 720));
  ASSERT_TRUE(ApplyWindowEvent(up, in, 720));
  EXPECT_TRUE(in.down);
  EXPECT_TRUE(in.up);
  EXPECT_FALSE(in.held);
  EXPECT_EQ(in.position, (Vec2{100, 700}));
  BeginInputFrame(in);
  EXPECT_FALSE(in.down || in.up);
  InputEvent quit;
  EXPECT_FALSE(ApplyWindowEvent(quit, in, 720));
}

}  // namespace
}  // namespace explore
