// A script drives the device as a pupil's would: the program paused, resumed and quit, fingers, held keys and tilt.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "engine/scene/schema.h"
#include "engine/scene/world.h"
#include "engine/ui/ui_input.h"
#include "tools/play/player.h"
#include "tools/play/script.h"

namespace explore {
namespace {

std::vector<std::string>& Notices() {
  static std::vector<std::string> notices;
  return notices;
}

class NoticeTaker : public Component {
 public:
  void OnPause(bool paused) override { Notices().push_back(paused ? "pause" : "resume"); }
  void OnQuit() override { Notices().push_back("quit"); }
  void OnDisable() override { Notices().push_back("disable"); }
};

// What a lesson reads of the device, frame by frame.
class DeviceWatcher : public Component {
 public:
  int mostTouches = 0;
  std::vector<float> spans;  // between touches 0 and 1 while two are down
  float travelOfSecond = 0;  // touch 1's movement, summed
  bool secondEnded = false;
  float mostHorizontal = 0;
  std::optional<Quat> attitude;
  void OnFrame() override {
    const InputState& in = UiInput::Current()->FrameInput();
    mostTouches = std::max(mostTouches, in.TouchCount());
    if (in.TouchCount() == 2) {
      spans.push_back(Between(in.touches[0], in.touches[1]).distance);
      travelOfSecond += in.touches[1].delta.x;
      secondEnded |= in.touches[1].phase == TouchPhase::kEnded;
    }
    mostHorizontal = std::max(mostHorizontal, in.Axis("Horizontal"));
    attitude = in.attitude;
  }
};

std::string Play(Player& player, const std::string& lines) {
  std::istringstream script(lines);
  std::ostringstream out, err;
  EXPECT_EQ(RunScript(player, script, out, err), 0) << err.str();
  return err.str();
}

TEST(DevicePlay, AScriptPausesResumesAndQuits) {
  Notices().clear();
  Player player;
  ASSERT_TRUE(player.WaitForStartup());
  player.GetWorld().CreateObject("Notices").Add<NoticeTaker>();
  Play(player, "pause\nresume\nquit\nwait 1\n");
  EXPECT_EQ(Notices(), (std::vector<std::string>{"pause", "resume", "quit", "disable"}));
  EXPECT_TRUE(player.GetWorld().Closed());
  EXPECT_TRUE(player.GetWorld().Roots().empty());
  EXPECT_THROW(player.Shell(), PlayerError);
}

TEST(DevicePlay, AScriptPinchesAndSwipesWithTwoFingersHoldsKeysAndTilts) {
  Player player;
  ASSERT_TRUE(player.WaitForStartup());
  auto& watcher = player.GetWorld().CreateObject("Watcher").Add<DeviceWatcher>();
  Ref<DeviceWatcher> alive(&watcher);
  Play(player, "pinch 2 640,360\n");
  ASSERT_TRUE(alive);
  EXPECT_EQ(watcher.mostTouches, 2);
  ASSERT_GE(watcher.spans.size(), 3u);
  EXPECT_FLOAT_EQ(watcher.spans.front(), 200);  // the fingers start 200 px apart and spread to twice that
  EXPECT_FLOAT_EQ(watcher.spans.back(), 400);
  EXPECT_TRUE(watcher.secondEnded);

  watcher.travelOfSecond = 0;
  Play(player, "touch 2 100,600 400,600\n");
  EXPECT_FLOAT_EQ(watcher.travelOfSecond, 300);  // both fingers swipe together

  Play(player, "hold Right 0.5\n");
  EXPECT_EQ(watcher.mostHorizontal, 1);
  EXPECT_FALSE(watcher.attitude);  // no gyroscope until one is given
  Play(player, "tilt 0 0 90\n");
  ASSERT_TRUE(watcher.attitude);
  EXPECT_NEAR(watcher.attitude->z, Quat::Euler({0, 0, 90}).z, 1e-6f);
}

}  // namespace

COMPONENT(NoticeTaker);
COMPONENT(DeviceWatcher);

}  // namespace explore
