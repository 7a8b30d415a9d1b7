/*
 * Tests how window events become frame input and world notices, with events made by hand and no
 * window open. The input tests call BeginInputFrame where a new frame should start, which tells
 * what lasts one frame from what carries over. The screen is 720 high throughout, so a window y of
 * 20 is expected as 720 - 20 = 700.
 */
#include "engine/runtime/window_input.h"

#include <gtest/gtest.h>

namespace explore {
namespace {

TEST(WindowInput, PressAndReleaseInOneFrameBothCountAndYIsFlipped) {
  InputState in;
  InputEvent down;
  down.type = InputEvent::Type::PointerDown;
  down.position = {100, 20};
  // Copied from the press, so the release carries the same touch id and ends that very touch.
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
  // No type is set: the false expected below rests on a fresh InputEvent being a Quit.
  InputEvent quit;
  EXPECT_FALSE(ApplyWindowEvent(quit, in, 720));
}

InputEvent Finger(InputEvent::Type type, int finger, Vec2 at) {
  InputEvent e;
  e.type = type;
  e.touchId = finger;
  e.position = at;
  return e;
}

TEST(WindowInput, EveryFingerIsATouchAndTheFirstDownStaysThePrimaryPointer) {
  using Type = InputEvent::Type;
  InputState in;
  ApplyWindowEvent(Finger(Type::PointerDown, 4, {100, 20}), in, 720);
  ApplyWindowEvent(Finger(Type::PointerDown, 9, {300, 20}), in, 720);
  ApplyWindowEvent(Finger(Type::PointerMove, 9, {340, 20}), in, 720);  // the second finger leaves the pointer be
  EXPECT_TRUE(in.down && in.held && in.touch);
  EXPECT_EQ(in.position, (Vec2{100, 700}));
  auto touches = in.fingers.TakeFrame();
  ASSERT_EQ(touches.size(), 2u);
  // The second finger is touch 1 here, not the window's 9, and its position is that of the later
  // move, not of its down.
  EXPECT_EQ(touches[1].id, 1);
  EXPECT_EQ(touches[1].position, (Vec2{340, 700}));
  BeginInputFrame(in);
  ApplyWindowEvent(Finger(Type::PointerUp, 9, {340, 20}), in, 720);
  EXPECT_FALSE(in.up) << "lifting the second finger is no release of the pointer";
  ApplyWindowEvent(Finger(Type::PointerUp, 4, {100, 20}), in, 720);
  EXPECT_TRUE(in.up);
  EXPECT_FALSE(in.held);
}

TEST(WindowInput, KeysAreHeldFromTheirDownToTheirUp) {
  InputState in;
  InputEvent key;
  key.type = InputEvent::Type::KeyDown;
  key.key = "Left";
  ApplyWindowEvent(key, in, 720);
  EXPECT_TRUE(in.KeyHeld("Left"));
  // The new frame empties the list of presses, while the held state waits for the KeyUp.
  BeginInputFrame(in);
  EXPECT_TRUE(in.keys.empty());
  EXPECT_TRUE(in.KeyHeld("Left"));
  key.type = InputEvent::Type::KeyUp;
  ApplyWindowEvent(key, in, 720);
  EXPECT_FALSE(in.KeyHeld("Left"));
}

class PauseListener : public Component {
 public:
  // Kept in order, so that a missing, doubled or swapped call shows.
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
  // Both calls were heard with no frame run in between, so pausing takes effect inside the notice.
  EXPECT_EQ(listener.heard, (std::vector<std::string>{"pause", "resume"}));
  notice.type = InputEvent::Type::Quit;
  EXPECT_FALSE(ApplyWindowNotice(notice, world));
  EXPECT_TRUE(world.Closed());
}

}  // namespace
}  // namespace explore
