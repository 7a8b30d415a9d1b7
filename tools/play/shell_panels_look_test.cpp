// The shell's panels on the real drawing back end, over the first scene: the failure panel, the download progress,
// the update notice and the banner pass the screen lint in landscape and portrait, and draw. With EXPLORE_SHOTS
// set, the pictures are saved there.
#include <gtest/gtest.h>

#include <cstdlib>

#include "shell/launch_rules.h"
#include "tools/play/shell_road_fixture.h"

namespace explore {
namespace {

using testing::Fault;
using testing::FaultyStore;

class ShellPanelsLook : public ::testing::TestWithParam<std::pair<int, int>> {
 protected:
  FaultyStore store;

  void Shot(Player& player, const std::string& name) {
    player.Wait(0.4f);
    player.Lint();
    const char* folder = std::getenv("EXPLORE_SHOTS");
    if (!folder || !*folder) return;
    std::filesystem::create_directories(folder);
    auto [w, h] = GetParam();
    player.Shot(std::filesystem::path(folder) /
                ("shell-" + name + "-" + std::to_string(w) + "x" + std::to_string(h) + ".png"));
  }
};

TEST_P(ShellPanelsLook, EveryPanelFitsAndDraws) {
  auto options = store.Options(AppMode::Production);
  options.shell.androidVersion = "0.9.0";  // the update notice shows
  options.width = GetParam().first;
  options.height = GetParam().second;
  store.Spoil("LabOne.bundle", Fault::NotFound);
  Player player(options);
  ASSERT_TRUE(player.WaitForStartup());
  auto& panels = player.Shell().Panels();
  EXPECT_TRUE(panels.UpdateShown());
  Shot(player, "update");

  EXPECT_THROW(player.Open("LabOne"), PlayerError);
  ASSERT_TRUE(panels.FailureShown());
  // Whatever the orientation, the failed launch turns to portrait first; set the shape asked for.
  player.SetScreenSize(GetParam().first, GetParam().second);
  Shot(player, "failure");

  player.Tap("Failure/Card/Buttons/Exit");
  player.Wait(1.2f);
  player.SetScreenSize(GetParam().first, GetParam().second);
  panels.ShowProgress(true);
  std::string size = SizeText(3407872, 13107200);
  panels.SetProgress("Downloading...", &size, 26);
  EXPECT_EQ(panels.ProgressSize(), "3.25mb / 12.5mb");
  Shot(player, "progress");
  panels.ShowProgress(false);

  player.Host("DisplayNotification", "Your progress is saved");
  player.Wait(1.1f);
  Shot(player, "notification");
}

INSTANTIATE_TEST_SUITE_P(Shapes, ShellPanelsLook,
                         ::testing::Values(std::pair{1280, 720}, std::pair{720, 1280}, std::pair{960, 720}));

}  // namespace
}  // namespace explore
