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

class PauseListener : public Component {
 public:
  std::vector<std::string> heard;
  void OnPause(bool paused) override { heard.push_back(paused ? "pause" : "resume"); }
};

TEST(WindowInput, MinimisingPausesShowingResumesAndClosingQuits) {
  World world;
  auto& listener = world.CreateObject("L").Add<PauseListener>();
  InputEvent notice;
  notice.type = InputEvent::Type::Background;
  EXPECT_TRUE(ApplyWindowNotice(notice, world));
  notice.type = InputEvent::Type::Foreground;
  EXPECT_TRUE(ApplyWindowNotice(notice, world));
  EXPECT_EQ(listener.heard, (std::vector<std::string>{"pause", "resume"}));
  notice.type = InputEvent::Type::Quit;
  EXPECT_FALSE(ApplyWindowNotice(notice, world));
  EXPECT_TRUE(world.Closed());
}

}  // namespace
}  // namespace explore
