// The shell in the real player, for what only a whole start-up shows: what reaches the log from a bad configuration,
// the game data that the shell keeps, the build's limit on the download cache, and a lesson turning the screen.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/net/test_http_server.h"
#include "engine/scene/world.h"
#include "engine/storage/preferences.h"
#include "shell/navigation/navigation.h"
#include "shell/persistent_data_manager.h"
#include "tools/play/player.h"

namespace explore {
namespace {

namespace fs = std::filesystem;

fs::path FreshFolder(const std::string& name) {
  const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
  fs::path dir = fs::path(::testing::TempDir()) / "explore-shell-play" / (std::string(test->name()) + "-" + name);
  fs::remove_all(dir);
  fs::create_directories(dir);
  return dir;
}

TEST(ShellPlay, AConfigurationCutInsideItsAccessQueryKeepsTheQueryOutOfTheLog) {
  // The store's text ends inside the quoted query: the parser stops there, and its message quotes what it read.
  const std::string signature = "QmFzZTY0U2lnbmF0dXJlT2ZUaGlydHlUd29CeXRlcyE%3D";
  const std::string query = "si=Read-Access&sv=2022-11-02&sr=c&sig=" + signature;
  testing::TestHttpServer server;
  server.Routes().Get(".*", [&](const httplib::Request&, httplib::Response& res) {
    res.set_content(R"({"catalogVersion": "1", "androidVersion": "1.0.0", "sasKey": ")" + query, "application/json");
  });
  server.Start();
  PlayerOptions options;
  options.shell.contentEndpoint = server.Address("/");
  options.shell.configAddress = server.Address("/explore-by-zuf/config.json?") + query;
  options.shell.stallTimeoutSeconds = 1;
  Player player(options);
  EXPECT_FALSE(player.WaitForStartup());
  EXPECT_TRUE(player.Shell().Panels().FailureShown());
  bool told = false;
  for (const std::string& line : player.LogLines()) {
    EXPECT_EQ(line.find(signature.substr(0, 12)), std::string::npos) << line;
    EXPECT_EQ(line.find("Read-Access"), std::string::npos) << line;
    told |= line.find("The configuration does not parse") != std::string::npos;
  }
  EXPECT_TRUE(told) << "the log still says what went wrong";
}

// The stored game data after one run of the program that starts and quits.
std::string GameDataAfterARun(const fs::path& data, const std::optional<std::string>& stored) {
  {
    Preferences before(data / "preferences.json");
    if (stored) before.SetString(PersistentDataManager::kKey, *stored);
    before.Save();
  }
  {
    PlayerOptions options;
    options.dataDir = data;
    Player player(options);
    player.WaitForStartup();
    player.GetWorld().Quit();
  }
  return Preferences(data / "preferences.json").GetString(PersistentDataManager::kKey, "(none)");
}

TEST(ShellPlay, TheShellKeepsTheGameDataAndRepairsItAtQuit) {
  const std::string fresh =
      R"({"highestScore":0,"selectedCharacter":0,"selectedEnvironment":0,"purchasedCharacter":[0],)"
      R"("purchasedEnvironment":[0],"totalVotes":0})";
  const std::string played =
      R"({"highestScore":120,"selectedCharacter":2,"selectedEnvironment":1,"purchasedCharacter":[0,2],)"
      R"("purchasedEnvironment":[0,1],"totalVotes":7})";
  struct Case {
    const char* name;
    std::optional<std::string> stored;
    std::string after;
  } cases[] = {
      {"first run", std::nullopt, fresh},
      {"does not parse", std::string(R"({"highestScore": 12, "purchasedChar)"), fresh},
      {"wrong type", std::string(R"({"highestScore":"many"})"), fresh},
      {"played before", played, played},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(GameDataAfterARun(FreshFolder(c.name), c.stored), c.after);
  }
}

TEST(ShellPlay, TheBuildsCacheLimitWinsOverTheFirstScenes) {
  // A cached item of 2 megabytes: over a build's limit of 1, well under the first scene's own 1024.
  constexpr const char* kItem = "0123456789abcdef0123456789abcdef0123456789abcdef0123456789abcdef";
  for (std::optional<float> limit : {std::optional<float>(1), std::optional<float>()}) {
    SCOPED_TRACE(limit ? "the build's limit" : "the scene's limit");
    fs::path data = FreshFolder(limit ? "limited" : "unlimited");
    fs::create_directories(data / "cache");
    std::ofstream(data / "cache" / kItem, std::ios::binary).put('x');
    fs::resize_file(data / "cache" / kItem, 2 * 1024 * 1024);
    PlayerOptions options;
    options.dataDir = data;
    options.shell.cacheLimitMegabytes = limit;
    Player player(options);
    ASSERT_TRUE(player.WaitForStartup());
    EXPECT_EQ(fs::exists(data / "cache" / kItem), !limit);
  }
}

TEST(ShellPlay, ALessonTurnsTheScreenAndTheNextItemOpensInItsOwnOrientation) {
  PlayerOptions options;
  options.dataDir = FreshFolder("data");
  Player player(options);
  ASSERT_TRUE(player.WaitForStartup());
  player.Open("FaradaysLaw");  // a landscape item
  player.Wait(0.5f);
  ASSERT_GT(player.Width(), player.Height());
  navigation::TurnScreen(true);
  player.Frames(2);
  EXPECT_LT(player.Width(), player.Height()) << "a mode laid out in portrait";
  navigation::TurnScreen(false);
  player.Frames(2);
  EXPECT_GT(player.Width(), player.Height());
  navigation::TurnScreen(true);
  player.Leave();
  player.Open("FaradaysLaw");
  player.Wait(0.5f);
  EXPECT_GT(player.Width(), player.Height()) << "the next item is laid out as its record says";
}

}  // namespace
}  // namespace explore
