// The shell's road through the real player: the host's message sequences, and what a pupil sees when the store
// or the device misbehaves.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/scene/component.h"
#include "engine/scene/world.h"
#include "engine/ui/screen.h"
#include "shell/launch_rules.h"
#include "tools/play/shell_road_fixture.h"

namespace explore {
namespace {

using ::testing::ElementsAre;
using testing::Fault;
using testing::FaultyStore;
using ::testing::IsEmpty;

// Each test runs a Player against a FaultyStore, sends host messages or taps panel buttons, then
// compares the messages sent back, the panels shown and the scene reached. Messages pile up for
// the life of a player, so a test notes an index first and judges only what follows it. Loading
// goes on after a Host call returns, so RunUntil or Wait must run the player before an outcome is
// checked. A fault is set with Spoil before the request it should meet, and Mend lifts it before a
// retry.
constexpr const char* kRetry = "Failure/Card/Buttons/Retry";
constexpr const char* kExit = "Failure/Card/Buttons/Exit";
constexpr const char* kBundle = "LabOne.bundle";

// Copies the messages from the given index on: with three messages and from = 1 it returns the
// last two. The index is clamped to the size, so one past the end gives an empty list instead of
// an invalid iterator.
std::vector<std::string> Since(const Player& player, size_t from) {
  auto& all = player.Messages();
  return {all.begin() + static_cast<long>(std::min(from, all.size())), all.end()};
}

// No log line may carry the access query.
void ExpectQueryNeverLogged(Player& player) {
  for (auto& line : player.LogLines()) {
    // The two fragments are searched separately, so a line holding just one of them fails as well.
    EXPECT_EQ(line.find("sig="), std::string::npos) << line;
    EXPECT_EQ(line.find("Zm9vYmFyU2VjcmV0"), std::string::npos) << line;
  }
}

// The key is pasted in without escaping, so it must hold no quote or backslash. ItemJson("LabOne")
// ends in "meta":{"url":"LabOne"}}.
std::string ItemJson(const std::string& key) {
  return R"({"name":"x","type":"simulation","meta":{"url":")" + key + R"("}})";
}

// GoogleTest builds a new fixture for each test, so faults and request counts start afresh. The
// store is a member and the players are locals of the test bodies, so the store outlives them.
class ShellRoad : public ::testing::Test {
 protected:
  FaultyStore store;
};

// Follows one player through a whole session, so the message count is the clock: 1 after start-up,
// 3 after QuizTwo, 5 after LabOne, 7 after the restart and 9 after the exit. A step that sends one
// message more or less shifts each index after it.
TEST_F(ShellRoad, StoreBuildTellsTheHostEveryStep) {
  Player player(store.Options(AppMode::Production));
  ASSERT_TRUE(player.WaitForStartup());
  EXPECT_THAT(player.Messages(), ElementsAre("veskoLoaded"));
  EXPECT_FALSE(player.Shell().Panels().LoadingShown());
  EXPECT_FALSE(player.Shell().IsFirstTime());

  player.Open("QuizTwo");
  EXPECT_THAT(Since(player, 1), ElementsAre("setPortrait", "simulationLoaded"));
  EXPECT_EQ(player.GetWorld().SceneName(), "QuizTwo");
  EXPECT_GT(Screen().size.y, Screen().size.x);

  player.Host("LoadData", ItemJson("Lab_One"));  // cleaned to LabOne
  ASSERT_TRUE(player.RunUntil([&] { return player.Messages().size() == 5; }));
  EXPECT_THAT(Since(player, 3), ElementsAre("setLandscape", "simulationLoaded"));
  EXPECT_GT(Screen().size.x, Screen().size.y);

  // A paused lesson restarts playable: the engine-wide settings go back to their defaults.
  Time::SetScale(0);
  player.Host("Reset");
  ASSERT_TRUE(player.RunUntil([&] { return player.Messages().size() == 7; }));
  EXPECT_THAT(Since(player, 5), ElementsAre("setLandscape", "simulationLoaded"));
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_EQ(store.Requests(kBundle), 1) << "a restart opens the cached bundle";

  // Leaving a paused lesson still reports, about a second later.
  Time::SetScale(0);
  player.Host("Exit");
  // The orientation message is already there when Host returns, while veskoExit needs the player
  // to run on. Checking before RunUntil pins that order, and the zero time scale shows that the
  // delay does not hang on scaled time.
  EXPECT_THAT(Since(player, 7), ElementsAre("setPortrait"));
  ASSERT_TRUE(player.RunUntil([&] { return player.Messages().size() == 9; }, 3));
  EXPECT_THAT(Since(player, 7), ElementsAre("setPortrait", "veskoExit"));
  EXPECT_EQ(player.GetWorld().SceneName(), "Main");

  player.Host("stopDownload");
  // The player is back in Main here, and both messages arrive within the call itself, with no
  // frames run in between.
  EXPECT_THAT(Since(player, 9), ElementsAre("setPortrait", "veskoExit"));
  ExpectQueryNeverLogged(player);
  EXPECT_THAT(store.OtherHostRequests(), IsEmpty());
}

TEST_F(ShellRoad, DeveloperBuildSendsNothing) {
  Player player(store.Options(AppMode::Dev));
  ASSERT_TRUE(player.WaitForStartup());
  player.Open("LabOne");
  player.Host("Reset");
  player.Wait(0.5f);
  player.Host("Exit");
  // Outlasts the delay of about a second before an exit is reported, so a late veskoExit would be
  // caught as well.
  player.Wait(1.5f);
  EXPECT_THAT(player.Messages(), IsEmpty());
  EXPECT_EQ(player.GetWorld().SceneName(), "Main");
}

// The checks behind every command: an exception logged fails the next command once, and a forgotten log is still
// checked first.
TEST_F(ShellRoad, ALoggedExceptionFailsTheNextCommandOnce) {
  Player player(store.Options(AppMode::Dev));
  ASSERT_TRUE(player.WaitForStartup());
  player.Open("LabOne");
  Log::Exception("Test.Update", "first");
  Log::Exception("Test.Update", "second");
  // One failure uses up both logged exceptions, and its text must contain the later one. The next
  // Wait therefore passes.
  EXPECT_THAT([&] { player.Wait(0.1f); }, ::testing::ThrowsMessage<PlayerError>(::testing::HasSubstr("second")));
  EXPECT_NO_THROW(player.Wait(0.1f));
  Log::Exception("Test.Update", "third");
  // ForgetLog throws instead of dropping an exception nobody has seen. The throw also uses up
  // "third", which is why the Wait after it passes.
  EXPECT_THROW(player.ForgetLog(), PlayerError);
  EXPECT_NO_THROW(player.Wait(0.1f));
}

// Pairs a fault with the name that SCOPED_TRACE prints, so a failure inside a loop tells which
// case it came from.
struct FaultCase {
  const char* name;
  Fault fault;
};
// Shared by the configuration and lesson tests. The lesson test adds WrongBytes to its own copy,
// so a fault put here must make sense for both files.
const FaultCase kFaults[] = {
    {"not found", Fault::NotFound},
    {"server error", Fault::ServerError},
    {"web page", Fault::WebPage},
    {"stall", Fault::Stall},
    {"cut", Fault::Cut},
    {"redirect", Fault::Redirect},
};

TEST_F(ShellRoad, ABadConfigurationShowsThePanelAndRetryWorks) {
  for (const FaultCase& c : kFaults) {
    SCOPED_TRACE(c.name);
    // Set before the player exists, so the first request for the configuration already meets the
    // fault.
    store.Spoil("config.json", c.fault);
    Player player(store.Options(AppMode::Production));
    // Without a configuration start-up stops early: the loading panel stays up beside the failure
    // panel, the first-time flag stays set and the host hears nothing, not even veskoFailure. A
    // failed catalogue ends differently on all three points.
    EXPECT_FALSE(player.WaitForStartup());
    auto& panels = player.Shell().Panels();
    EXPECT_TRUE(panels.FailureShown());
    EXPECT_EQ(panels.FailureText(), kSomethingWentWrong);
    EXPECT_TRUE(panels.LoadingShown());
    EXPECT_TRUE(player.Shell().IsFirstTime());
    EXPECT_THAT(player.Messages(), IsEmpty());

    store.Mend();
    player.Tap(kRetry);
    // Waits for the run that the Retry tap began. The panels reference taken above is still used,
    // as the retry happens within the same player and shell.
    EXPECT_TRUE(player.WaitForStartup());
    EXPECT_FALSE(panels.FailureShown());
    EXPECT_THAT(player.Messages(), ElementsAre("veskoLoaded"));
    ExpectQueryNeverLogged(player);
  }
  EXPECT_THAT(store.OtherHostRequests(), IsEmpty()) << "a redirect never takes the query along";
}

TEST_F(ShellRoad, AFailedCatalogueIsReportedAndTheChainGoesOn) {
  store.Spoil("catalog_1.json", Fault::WebPage);
  Player player(store.Options(AppMode::Production));
  // Start-up counts as failed, yet the later steps still run: the loading panel goes away, the
  // first-time flag is cleared and the host gets veskoFailure in place of veskoLoaded.
  EXPECT_FALSE(player.WaitForStartup());
  EXPECT_TRUE(player.Shell().Panels().FailureShown());
  EXPECT_FALSE(player.Shell().Panels().LoadingShown());
  EXPECT_FALSE(player.Shell().IsFirstTime());
  EXPECT_THAT(player.Messages(), ElementsAre("veskoFailure")) << "no veskoLoaded in a failed run";

  store.Mend();
  player.Tap(kRetry);
  EXPECT_TRUE(player.WaitForStartup());
  // The message of the failed run stays in the list, so the successful retry shows up as a second
  // entry behind it.
  EXPECT_THAT(player.Messages(), ElementsAre("veskoFailure", "veskoLoaded"));
}

TEST_F(ShellRoad, ABadLessonDownloadShowsTheFailurePanelAndRetryWorks) {
  std::vector<FaultCase> faults(std::begin(kFaults), std::end(kFaults));
  faults.push_back({"wrong digest", Fault::WrongBytes});
  for (const FaultCase& c : faults) {
    SCOPED_TRACE(c.name);
    Player player(store.Options(AppMode::Production));
    ASSERT_TRUE(player.WaitForStartup());
    // Spoiled only after start-up has succeeded, so the lesson's download is the one step that can
    // fail.
    store.Spoil(kBundle, c.fault);
    EXPECT_THROW(player.Open("LabOne"), PlayerError);
    // The launch turns the screen first, and the failure turns it back before reporting. With
    // veskoLoaded at index 0 these three make four messages, so the retry's two bring the count to
    // the six awaited below.
    EXPECT_THAT(Since(player, 1), ElementsAre("setLandscape", "setPortrait", "veskoFailure"));
    EXPECT_TRUE(player.Shell().Panels().FailureShown());
    EXPECT_EQ(player.Shell().Panels().FailureText(), testing::kFailMessage);
    EXPECT_FALSE(player.Shell().Panels().ProgressShown());

    store.Mend();
    player.Tap(kRetry);
    ASSERT_TRUE(player.RunUntil([&] { return player.Messages().size() == 6; }));
    EXPECT_THAT(Since(player, 4), ElementsAre("setLandscape", "simulationLoaded"));
    EXPECT_EQ(player.GetWorld().SceneName(), "LabOne");
    ExpectQueryNeverLogged(player);
  }
  EXPECT_THAT(store.OtherHostRequests(), IsEmpty());
}

TEST_F(ShellRoad, ExitOnALaunchFailureReportsTwiceAsHostsExpect) {
  store.Spoil(kBundle, Fault::NotFound);
  Player player(store.Options(AppMode::Production));
  ASSERT_TRUE(player.WaitForStartup());
  EXPECT_THROW(player.Open("LabOne"), PlayerError);
  size_t from = player.Messages().size();
  player.Tap(kExit);
  player.Wait(1.2f);
  // The tap reports veskoExit at once, then leaving sends setPortrait and a second veskoExit. The
  // wait of 1.2 seconds covers the delay of about one second before that last message.
  EXPECT_THAT(Since(player, from), ElementsAre("veskoExit", "setPortrait", "veskoExit"));
  EXPECT_FALSE(player.Shell().Panels().FailureShown());
}

TEST_F(ShellRoad, WithoutNetworkThePanelSaysSo) {
  auto options = store.Options(AppMode::Production);
  // This flag alone picks the text. The same NotFound fault on the bundle shows kFailMessage when
  // there is a network, and start-up itself still succeeds without one.
  options.network = false;
  store.Spoil(kBundle, Fault::NotFound);
  Player player(options);
  ASSERT_TRUE(player.WaitForStartup());
  EXPECT_THROW(player.Open("LabOne"), PlayerError);
  EXPECT_EQ(player.Shell().Panels().FailureText(), kNoInternet);
}

TEST_F(ShellRoad, ALaunchBeforeTheConfigurationFailsWithAText) {
  store.Spoil("config.json", Fault::NotFound);
  Player player(store.Options(AppMode::Production));
  EXPECT_FALSE(player.WaitForStartup());
  // Exit is tapped instead of Retry and the store stays spoiled, so the launch below still finds
  // no configuration.
  player.Tap(kExit);
  EXPECT_THROW(player.Open("LabOne"), PlayerError);
  EXPECT_EQ(player.Shell().Panels().FailureText(), kSomethingWentWrong);
}

TEST_F(ShellRoad, BadItemsKeepTheCurrentItem) {
  Player player(store.Options(AppMode::Production));
  ASSERT_TRUE(player.WaitForStartup());
  player.Open("LabOne");
  // The three inputs fail at different depths: text that does not parse, an item with no meta, and
  // a meta with no url. Each must send exactly one veskoFailure and leave LabOne as the current
  // item.
  for (const char* bad : {"not json", R"({"type":"Simulation"})", R"({"type":"Simulation","meta":{}})"}) {
    SCOPED_TRACE(bad);
    size_t from = player.Messages().size();
    player.Host("LoadData", bad);
    EXPECT_THAT(Since(player, from), ElementsAre("veskoFailure"));
    EXPECT_EQ(player.Shell().CurrentItem().meta->url, "LabOne");
  }
  // A missing or unknown type is ignored, though it becomes the current item.
  size_t from = player.Messages().size();
  player.Host("LoadData", R"({"name":"q","meta":{"url":"QuizTwo"}})");
  // Gives a launch that should not happen time to show itself; without this the two checks below
  // could pass too early.
  player.Wait(0.2f);
  EXPECT_THAT(Since(player, from), IsEmpty());
  EXPECT_EQ(player.GetWorld().SceneName(), "LabOne");
}

TEST_F(ShellRoad, ARestartBuildsTheLessonAgainFromWhatWasReadUntilItIsLeft) {
  Player player(store.Options(AppMode::Production));
  ASSERT_TRUE(player.WaitForStartup());
  player.Open("LabOne");
  World& world = player.GetWorld();
  // A weak pointer watches the lesson's assets without holding them. A shared one would keep them
  // alive and make the expired check after Leave fail.
  std::weak_ptr<AssetStore> read = world.CurrentDocument().assets;
  // The Ref turns false once its object is destroyed, which is how the test tells a rebuilt stage
  // from the old one of the same name.
  Ref<Object> stage(world.Find("LabOne stage"));
  ASSERT_TRUE(stage);

  size_t from = player.Messages().size();
  player.Host("Reset");
  ASSERT_TRUE(player.RunUntil([&] { return player.Messages().size() == from + 2; }));
  EXPECT_THAT(Since(player, from), ElementsAre("setLandscape", "simulationLoaded"));
  EXPECT_FALSE(stage) << "the scene is built anew";
  EXPECT_TRUE(world.Find("LabOne stage"));
  EXPECT_EQ(world.CurrentDocument().assets, read.lock()) << "from the lesson already read, not from its bundle";

  player.Leave();
  EXPECT_TRUE(read.expired()) << "leaving lets the lesson go";
  player.Open("LabOne");
  EXPECT_TRUE(world.Find("LabOne stage"));
  EXPECT_EQ(store.Requests(kBundle), 1) << "opened again from the download cache";
}

TEST_F(ShellRoad, RestartAfterALaunchByKeyOpensThatKey) {
  Player player(store.Options(AppMode::Production));
  ASSERT_TRUE(player.WaitForStartup());
  player.Open("LabOne");  // the current item is LabOne
  // LoadScene opens by key and brings no item, so the current item still names LabOne. The restart
  // has to follow the key opened last, hence setPortrait and QuizTwo below.
  player.Host("LoadScene", "QuizTwo");
  ASSERT_TRUE(player.RunUntil([&] { return player.GetWorld().SceneName() == "QuizTwo"; }));
  // Lets the launch's remaining messages arrive before the index is taken, so that they are not
  // counted as the restart's.
  player.Wait(0.1f);
  size_t from = player.Messages().size();
  player.Host("Reset");
  ASSERT_TRUE(player.RunUntil([&] { return player.Messages().size() == from + 2; }));
  EXPECT_THAT(Since(player, from), ElementsAre("setPortrait", "simulationLoaded"));
  EXPECT_EQ(player.GetWorld().SceneName(), "QuizTwo");
}

TEST(ShellRoadEditor, RestartInTheEditorModeReloadsTheSceneWithNoHostMessage) {
  // The store needs its own constructor arguments here, so the test stands outside the ShellRoad
  // fixture.
  FaultyStore editorStore("https://play.example/store/explore", "Editor");
  PlayerOptions options = editorStore.Options(AppMode::Production);
  options.shell.addressableFrom = AppMode::Editor;
  Player player(options);
  ASSERT_TRUE(player.WaitForStartup());
  player.Open("LabOne");
  // Ends up on the last root that is not the shell's. With no host message to count in this mode,
  // that object's destruction is the sign that the scene was loaded again.
  Ref<Object> before;
  for (auto& root : player.GetWorld().Roots())
    if (root->Name() != "Shell") before = Ref<Object>(root.get());
  ASSERT_TRUE(before);
  size_t from = player.Messages().size();
  player.Host("Reset");
  ASSERT_TRUE(player.RunUntil([&] { return !before; })) << "the active scene is loaded again";
  player.Wait(0.2f);
  EXPECT_EQ(player.GetWorld().SceneName(), "LabOne");
  EXPECT_TRUE(Since(player, from).empty());
}

TEST_F(ShellRoad, AnOvertakenLoadNeitherOpensNorReports) {
  store.Spoil(kBundle, Fault::Slow);
  Player player(store.Options(AppMode::Production));
  ASSERT_TRUE(player.WaitForStartup());
  size_t from = player.Messages().size();
  player.Host("LoadScene", "LabOne");
  player.Host("LoadScene", "QuizTwo");
  // Waits until the slow bundle has really been asked for and QuizTwo has reported. Without the
  // first condition the test could pass with no overtaken download at all.
  ASSERT_TRUE(player.RunUntil([&] { return store.Requests(kBundle) == 1 && player.Messages().size() >= from + 3; }));
  player.Wait(1.0f);  // the slow answer arrives meanwhile
  // One setLandscape from the overtaken launch, then the two messages of QuizTwo. A second
  // simulationLoaded would mean the late answer had still opened LabOne.
  EXPECT_THAT(Since(player, from), ElementsAre("setLandscape", "setPortrait", "simulationLoaded"));
  EXPECT_EQ(player.GetWorld().SceneName(), "QuizTwo");

  from = player.Messages().size();
  // The same race with a leave as the overtaker: the launch has turned the screen but must neither
  // open nor report, and only the exit's messages follow.
  player.Host("LoadScene", "LabOne");
  player.Host("Exit");
  player.Wait(1.5f);
  EXPECT_THAT(Since(player, from), ElementsAre("setLandscape", "setPortrait", "veskoExit"));
  EXPECT_EQ(player.GetWorld().SceneName(), "Main");
}

TEST_F(ShellRoad, ALessonNamedAheadIsReadDuringStartUpAndOpenedOnce) {
  for (bool slow : {false, true}) {
    SCOPED_TRACE(slow ? "a slow bundle, still on its way at the launch" : "a bundle read before the launch");
    // A store of its own for each turn, because the request counts below must start from zero.
    FaultyStore fresh;
    if (slow) fresh.Spoil(kBundle, Fault::Slow);
    Player player(fresh.Options(AppMode::Production));
    player.Shell().PrepareLaunch("Lab_One");  // cleaned to LabOne, as a launch is
    ASSERT_TRUE(player.WaitForStartup());
    // No launch message has been sent yet, so a request seen now can only come from the
    // preparation.
    ASSERT_TRUE(player.RunUntil([&] { return fresh.Requests(kBundle) == 1; }, 2)) << "asked for before any launch";
    if (!slow) player.Wait(0.5f);  // read and waiting
    size_t from = player.Messages().size();
    player.Host("LoadData", ItemJson("LabOne"));
    ASSERT_TRUE(player.RunUntil([&] { return player.Messages().size() == from + 2; }, 5));
    EXPECT_THAT(Since(player, from), ElementsAre("setLandscape", "simulationLoaded"));
    EXPECT_EQ(player.GetWorld().SceneName(), "LabOne");
    EXPECT_EQ(fresh.Requests(kBundle), 1) << "the launch took what start-up asked for";
    player.Wait(0.5f);
    EXPECT_FALSE(player.Shell().Panels().LoadingShown()) << "the lesson shows, not the loading panel";
    // Taken once: a restart reads the cached bundle again, as it would have without the preparation.
    player.Host("Reset");
    // Two messages from the launch and two from the restart.
    ASSERT_TRUE(player.RunUntil([&] { return player.Messages().size() == from + 4; }, 5));
    EXPECT_EQ(player.GetWorld().SceneName(), "LabOne");
    EXPECT_EQ(fresh.Requests(kBundle), 1);
  }
}

TEST_F(ShellRoad, ADamagedCacheFileIsFetchedAgain) {
  // The test names the data folder itself so that it can reach the cache files inside it.
  std::string data = testing::FreshFolder("data");
  Player player(store.Options(AppMode::Dev, data));
  ASSERT_TRUE(player.WaitForStartup());
  player.Open("LabOne");
  EXPECT_EQ(store.Requests(kBundle), 1);
  // Overwrites every cached file, so the test need not know which one belongs to the bundle.
  for (auto& file : std::filesystem::directory_iterator(std::filesystem::path(data) / "cache")) {
    std::ofstream(file.path(), std::ios::binary | std::ios::trunc) << "damaged";
  }
  // The lesson must be left first: a restart would rebuild it from what was already read and never
  // touch the damaged files.
  player.Host("Exit");
  player.Wait(0.2f);
  player.Open("LabOne");
  EXPECT_EQ(store.Requests(kBundle), 2);
  EXPECT_EQ(player.GetWorld().SceneName(), "LabOne");
}

TEST_F(ShellRoad, ACacheThatCannotBeWrittenShowsThePanel) {
  std::string data = testing::FreshFolder("data");
  // A plain file with the folder's name keeps the cache directory from being created.
  std::ofstream(std::filesystem::path(data) / "cache") << "a file where the cache folder should be";
  Player player(store.Options(AppMode::Production, data));
  EXPECT_FALSE(player.WaitForStartup());
  EXPECT_TRUE(player.Shell().Panels().FailureShown());
  // Both the content system's initialisation and the orientation table fail.
  EXPECT_THAT(player.Messages(), ElementsAre("veskoFailure", "veskoFailure"));
  EXPECT_THROW(player.Open("LabOne"), PlayerError);
  EXPECT_TRUE(player.Shell().Panels().FailureShown());
  EXPECT_EQ(player.Messages().back(), "veskoFailure");
}

TEST(ShellUpdate, TheNoticeOpensOnlyWebAndStoreAddresses) {
  struct Case {
    const char* address;
    bool opens;
  } cases[] = {{"https://play.example/store/explore", true},
               {"market://details?id=explore", true},
               {"file:///data/local/app.apk", false},
               {"javascript:alert(1)", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.address);
    // The address handed to the store is the one the update notice will try to open.
    FaultyStore store(c.address);
    auto options = store.Options(AppMode::Production);
    options.shell.androidVersion = "0.9.0";
    Player player(options);
    EXPECT_TRUE(player.WaitForStartup()) << "an old version still starts";
    EXPECT_TRUE(player.Shell().Panels().UpdateShown());
    player.Tap("Update/Card/Update");
    // The button is tapped in all four cases, so a refused address shows as an empty list, not as
    // a missing notice.
    EXPECT_EQ(player.OpenedAddresses().size(), c.opens ? 1u : 0u);
  }
  FaultyStore store;
  // The counterpart: without the old version number set, no notice appears.
  Player current(store.Options(AppMode::Production));
  current.WaitForStartup();
  EXPECT_FALSE(current.Shell().Panels().UpdateShown());
}

TEST_F(ShellRoad, TheBannerComesAndGoes) {
  Player player(store.Options(AppMode::Dev));
  ASSERT_TRUE(player.WaitForStartup());
  player.Host("DisplayNotification", "Saved <b>offline</b>");
  auto& panels = player.Shell().Panels();
  EXPECT_TRUE(panels.NotificationShown());
  // Checked at 1.5 seconds, when the banner has slid to its resting offset of 0, and again 2
  // seconds later, when it must be gone.
  player.Wait(1.5f);
  EXPECT_TRUE(panels.NotificationShown());
  EXPECT_FLOAT_EQ(panels.NotificationOffset(), 0);
  player.Wait(2.0f);
  EXPECT_FALSE(panels.NotificationShown());
}

}  // namespace
}  // namespace explore
