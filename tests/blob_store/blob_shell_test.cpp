// The whole shell against the blob-store emulator, as a device meets a real account: start-up reads the signed
// configuration, the catalogue and its hash, and a launch downloads and opens a lesson. A wrong signature ends in the
// failure panel.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/scene/world.h"
#include "tests/blob_store/emulator.h"
#include "tests/blob_store/shared_access.h"
#include "tools/play/player.h"

namespace explore {
namespace {

using testing::Clock;

PlayerOptions AgainstTheEmulator(const std::string& configQuery) {
  const char* state = std::getenv("EXPLORE_BLOB_STORE");
  std::string account = state ? testing::EmulatorAddress(state) : "";
  PlayerOptions options;
  options.shell.contentEndpoint = account;
  options.shell.configAddress = account + testing::kContainer + "/config.json?" + configQuery;
  return options;
}

TEST(BlobStoreShell, StartsUpAndOpensALessonFromTheStore) {
  auto options =
      AgainstTheEmulator(testing::ContainerQuery(testing::kContainer, "r", Clock::now() + std::chrono::hours(1)));
  ASSERT_FALSE(options.shell.contentEndpoint.empty()) << "run through ctest, whose fixture starts the emulator";
  Player pupil("FaradaysLaw", options);
  EXPECT_EQ(pupil.GetWorld().SceneName(), "FaradaysLaw");
  EXPECT_TRUE(pupil.GetWorld().Find("Magnet"));
}

TEST(BlobStoreShell, AWrongSignatureEndsInTheFailurePanel) {
  auto options = AgainstTheEmulator(
      testing::ContainerQuery(testing::kContainer, "r", Clock::now() + std::chrono::hours(1),
                              "b3RoZXIta2V5LW9mLWFub3RoZXItYWNjb3VudC0xMjM0NTY3ODkwMTIzNDU2Nzg5MA=="));
  Player pupil(options);
  EXPECT_FALSE(pupil.WaitForStartup());
  pupil.Frames(2);
  auto texts = pupil.Texts();
  EXPECT_NE(std::find(texts.begin(), texts.end(), "Something went wrong! Please Try Again Later."), texts.end());
}

}  // namespace
}  // namespace explore
