// A script drives the device as a pupil's would: the program paused, resumed and quit.
#include <gtest/gtest.h>

#include <sstream>

#include "engine/scene/schema.h"
#include "engine/scene/world.h"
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

}  // namespace

COMPONENT(NoticeTaker);

}  // namespace explore
