/*
 * Runs the manager through its life in a World, with an in-memory store and a log sink standing
 * by, and compares the stored text after the quit. Loading a scene only creates the manager; the
 * first Frame runs its load, and Quit its save. The last test uses a real preferences file to show
 * that the record survives from one run to the next.
 */
#include "shell/persistent_data_manager.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/storage/test_folder.h"
#include "shell/key_value_store.h"
#include "shell/preferences_store.h"

namespace explore {
namespace {

// Compared as text, so it depends on the field order in RECORD and on the defaults of GameData; a
// new field or default must be entered here too.
constexpr const char* kNewRecord =
    R"({"highestScore":0,"selectedCharacter":0,"selectedEnvironment":0,"purchasedCharacter":[0],)"
    R"("purchasedEnvironment":[0],"totalVotes":0})";
constexpr const char* kScene = R"({"objects":[{"name":"Data","components":[{"type":"PersistentDataManager"}]}]})";

class GameDataStore : public ::testing::Test {
 protected:
  GameDataStore() {
    KeyValueStore::SetCurrent(&prefs);
    sink = Log::AddSink([this](const LogLine& l) { log.push_back(l); });
  }
  ~GameDataStore() override {
    // The sink writes into log, which is destroyed before world as members go in reverse order.
    // Removing it here keeps lines logged during the world's destruction out of a dead vector.
    Log::RemoveSink(sink);
    KeyValueStore::SetCurrent(nullptr);
  }
  void Load() { ASSERT_TRUE(world.LoadNow({"scene", *Json::Parse(kScene), nullptr})); }
  bool Logged(LogLevel level, const std::string& start) const {
    // rfind with position 0 can match only at the start, so this is a prefix test.
    for (auto& l : log)
      if (l.level == level && l.text.rfind(start, 0) == 0) return true;
    return false;
  }
  MemoryKeyValueStore prefs;
  World world;
  std::vector<LogLine> log;
  int sink = 0;
};

TEST_F(GameDataStore, FirstRunWritesTheNewRecordAtQuit) {
  Load();
  world.Frame(0.01f);
  EXPECT_TRUE(Logged(LogLevel::Info, "No GameData Found"));
  world.Quit();
  EXPECT_EQ(prefs.GetString("GameData"), kNewRecord);
  // SetString alone does not count as a save; the quit must call Save once.
  EXPECT_EQ(prefs.saves, 1);
  EXPECT_EQ(PersistentDataManager::Instance(), nullptr) << "the quit takes the surviving manager down too";
}

TEST_F(GameDataStore, AStoredRecordIsLoadedAndWrittenBackWithChanges) {
  // The text leaves out most fields and has one that the record lacks: the missing ones keep their
  // defaults, and the unknown one is ignored and gone after the save.
  prefs.SetString("GameData", R"({"highestScore":120,"purchasedCharacter":[0,3],"unknown":true})");
  Load();
  world.Frame(0.01f);
  auto& manager = *PersistentDataManager::Instance();
  EXPECT_EQ(manager.gameData.highestScore, 120);
  EXPECT_EQ(manager.gameData.purchasedCharacter, (std::vector<int>{0, 3}));
  EXPECT_EQ(manager.gameData.purchasedEnvironment, std::vector<int>{0});
  manager.gameData.totalVotes = 2;
  Load();  // a later scene's copy neither loads again nor replaces the survivor
  world.Frame(0.01f);
  world.Quit();
  EXPECT_EQ(prefs.GetString("GameData"),
            R"({"highestScore":120,"selectedCharacter":0,"selectedEnvironment":0,"purchasedCharacter":[0,3],)"
            R"("purchasedEnvironment":[0],"totalVotes":2})");
}

TEST_F(GameDataStore, ADamagedTextWarnsAndKeepsTheNewRecord) {
  // A text cut short, a value of the wrong type, and a list where an object belongs.
  for (const char* damaged : {"{\"highestScore\":", "{\"highestScore\":\"lots\"}", "[1,2]"}) {
    log.clear();
    // A new manager for each text, so the final comparison starts from untouched defaults. It
    // needs no world, as LoadGameData does not ask whether it is the surviving instance.
    PersistentDataManager manager;
    prefs.SetString("GameData", damaged);
    EXPECT_NO_THROW(manager.LoadGameData()) << damaged;
    EXPECT_TRUE(Logged(LogLevel::Warning, "GameData in preferences could not be read")) << damaged;
    EXPECT_EQ(DumpRecord(manager.gameData), kNewRecord);
  }
}

TEST_F(GameDataStore, AQuitBeforeTheLoadWritesNothing) {
  prefs.SetString("GameData", R"({"highestScore":120})");
  Load();
  world.Quit();  // before the first frame, so before the load
  EXPECT_EQ(prefs.GetString("GameData"), R"({"highestScore":120})");
  // loaded_ is still false here, which is what stops OnQuit from saving.
  EXPECT_EQ(prefs.saves, 0);
}

TEST(GameDataOnPreferences, AQuitWritesTheRecordToThePreferencesFileAndTheNextRunReadsIt) {
  testing::TestFolder folder;
  auto file = folder / "prefs.json";
  {
    Preferences prefs(file);
    PreferencesKeyValueStore store(prefs);
    KeyValueStore::SetCurrent(&store);
    World world;
    ASSERT_TRUE(world.LoadNow({"scene", *Json::Parse(kScene), nullptr}));
    world.Frame(0.01f);
    PersistentDataManager::Instance()->gameData.highestScore = 77;
    world.Quit();
    // Cleared before the block ends, since the current store would otherwise point at a destroyed
    // object.
    KeyValueStore::SetCurrent(nullptr);
  }
  // The first Preferences is gone by now, so the 77 can only come from the file.
  Preferences reopened(file);
  PreferencesKeyValueStore store(reopened);
  KeyValueStore::SetCurrent(&store);
  PersistentDataManager manager;
  manager.LoadGameData();
  KeyValueStore::SetCurrent(nullptr);
  EXPECT_EQ(manager.gameData.highestScore, 77);
}

}  // namespace
}  // namespace explore
