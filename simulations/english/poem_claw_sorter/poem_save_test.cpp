// The poem's save file: first run, a clean second run, and files that were edited, cut short or are not ours.
#include "simulations/english/poem_claw_sorter/poem_save.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "engine/core/log.h"
#include "engine/storage/atomic_file.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/test_folder.h"

namespace Poetry_Saga_Poem_1_5 {
namespace {

using ::testing::HasSubstr;

// Its two entries are also the least a stored list must hold for OpenAndStart to use it.
const std::vector<PoemQuestion> kScene = {{"What is it about?", "An eagle"}, {"Rhyme scheme?", "AAA BBB"}};

// Points the persistent data folder at a test folder and collects the log's lines.
// SaveData::Instance is static and outlives a test, so a test must reset it or call OpenSave
// before relying on its contents.
class PoemSave : public ::testing::Test {
 protected:
  PoemSave() {
    explore::SetPersistentDataFolder(folder.Path());
    sink = explore::Log::AddSink([this](const explore::LogLine& l) { log.push_back(l.text); });
  }
  ~PoemSave() override {
    // The sink writes into this object's log, so it is removed before the members are destroyed.
    explore::Log::RemoveSink(sink);
    explore::SetPersistentDataFolder({});
  }
  // The result of the read is dereferenced unchecked, so the file must exist.
  std::string File(const std::string& name = "The Eagle") { return *explore::ReadWholeFile(folder / name); }
  void Write(const std::string& text, const std::string& name = "The Eagle") {
    // Binary mode keeps line ends and zero bytes as given. The temporary stream closes at the end
    // of the statement, so a read that follows sees the whole text.
    std::ofstream(folder / name, std::ios::binary) << text;
  }
  bool Logged(const std::string& part) const {
    for (auto& l : log)
      if (l.find(part) != std::string::npos) return true;
    return false;
  }
  // What the game does when its manager is enabled and then starts: the stored list, or its own list stored.
  std::vector<PoemQuestion> OpenAndStart(const std::string& name = "The Eagle") {
    OpenSave(name);
    auto& stored = SaveData::Instance.questions;
    // A longer stored list is cut to the scene's count: of three stored questions the first two
    // are returned. An absent or shorter one falls through and is overwritten.
    if (stored && stored->size() >= kScene.size()) return {stored->begin(), stored->begin() + kScene.size()};
    SaveData::Instance.questions = kScene;
    VBQ_SaveLoad::SaveProgress();
    return kScene;
  }

  explore::testing::TestFolder folder;
  std::vector<std::string> log;
  int sink = 0;
};

TEST_F(PoemSave, TheFirstRunCreatesTheFileAndStoresTheScenesQuestionsWithAMatchingCheck) {
  EXPECT_EQ(OpenAndStart(), kScene);
  EXPECT_TRUE(Logged("New Game Creation Successful --> " + (folder / "The Eagle").string()));
  std::string text = File();
  EXPECT_THAT(text, HasSubstr("\"Question\": \"Rhyme scheme?\""));
  EXPECT_LT(text.find("\"questions\""), text.find("\"hashOfSaveData\""));
  EXPECT_LT(text.find("\"hashOfSaveData\""), text.find("\"PoemName\": \"The Eagle\""));
  // The hashed text is built from the questions alone, so storing the check value in the record
  // does not change what a second hash gives.
  EXPECT_EQ(SaveData::Instance.hashOfSaveData, VBQ_SaveLoad::HashGenerator(VBQ_SaveLoad::SaveObjectJSON()));
  EXPECT_EQ(SaveData::Instance.hashOfSaveData.size(), 64u);
}

TEST_F(PoemSave, ASecondRunReadsTheStoredQuestionsOverTheScenesAndWritesNothing) {
  SaveData::Instance = {};
  SaveData::Instance.PoemName = "The Eagle";
  SaveData::Instance.questions = std::vector<PoemQuestion>{{"Q1", "A1"}, {"Q2", "A2"}, {"Q3", "A3"}};
  ASSERT_TRUE(VBQ_SaveLoad::SaveProgress());
  std::string before = File();
  log.clear();
  auto got = OpenAndStart();
  EXPECT_EQ(got, (std::vector<PoemQuestion>{{"Q1", "A1"}, {"Q2", "A2"}})) << "only the scene's count is copied";
  EXPECT_TRUE(Logged("Game Load Successful --> "));
  EXPECT_FALSE(Logged("modification detected"));
  EXPECT_EQ(File(), before);
}

TEST_F(PoemSave, OnlyTheNameChangedStillMatchesAndTheSamePathIsUsed) {
  OpenAndStart();
  std::string text = File();
  // 23 is the length of the replaced text, from the key's opening quote to the value's closing
  // quote. The check covers only the questions, and loading does not take the name from the file,
  // so neither the check nor the path changes.
  text.replace(text.find("\"PoemName\": \"The Eagle\""), 23, "\"PoemName\": \"Elsewhere\"");
  Write(text);
  log.clear();
  OpenAndStart();
  EXPECT_FALSE(Logged("modification detected"));
  EXPECT_EQ(VBQ_SaveLoad::GetSavePath(), folder / "The Eagle");
  EXPECT_FALSE(std::filesystem::exists(folder / "Elsewhere"));
}

// Every damaged or foreign file ends with the scene's questions stored again, in a file that then checks out.
TEST_F(PoemSave, EditedCutOrForeignFilesEndWithTheScenesQuestionsStoredAgain) {
  OpenAndStart();
  std::string good = File();
  std::string edited = good;
  // The text stays valid JSON and keeps its old check value, so only the comparison of hashes can
  // notice the change.
  edited.replace(edited.find("AAA BBB"), 7, "ABAB");
  struct Case {
    std::string name, text, logs;
  };
  // The expected log tells which stage stops each text. Text that does not parse into the record
  // "could not be read"; text that parses but whose questions do not hash to its check value is a
  // "modification". The foreign record is of the second kind: it has neither member, so its check
  // value stays empty and cannot equal a 64-digit hash. The binary case passes its length, 10,
  // because the literal holds zero bytes.
  std::vector<Case> cases = {
      {"an edited answer", edited, "Save file modification detected, Resetting your progress !"},
      {"a cut file", good.substr(0, good.size() / 2), "could not be read"},
      {"an empty file", "", "could not be read"},
      {"not JSON at all", std::string("\x89PNG\r\n\x1a\n\0\0", 10), "could not be read"},
      {"a list at the top", "[1, 2, 3]", "could not be read"},
      {"wrong types", R"({"questions": [{"Question": 5, "Answer": true}], "hashOfSaveData": 7})", "could not be read"},
      {"another record", R"({"highestScore": 10, "purchasedCharacter": [0]})", "modification detected"},
      {"a made-up check value", R"({"questions": [], "hashOfSaveData": "0000"})", "modification detected"},
      {"deep nesting", std::string(5000, '[') + std::string(5000, ']'), "could not be read"},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    Write(c.text);
    log.clear();
    EXPECT_EQ(OpenAndStart(), kScene);
    EXPECT_TRUE(Logged(c.logs));
    // Opened again, the file now holds the scene's list and passes its check.
    log.clear();
    // OpenSave begins with a record without questions and has no fallback to kScene, so the list
    // found below must have come from the file.
    OpenSave("The Eagle");
    EXPECT_FALSE(Logged("modification detected"));
    ASSERT_TRUE(SaveData::Instance.questions);
    EXPECT_EQ(*SaveData::Instance.questions, kScene);
  }
}

TEST_F(PoemSave, AStoredListShorterThanTheScenesIsReplacedAndTwoPoemsKeepTheirOwnFiles) {
  SaveData::Instance = {};
  SaveData::Instance.PoemName = "The Eagle";
  // One stored question is fewer than the scene's two, so the list is replaced although its file
  // passes the check.
  SaveData::Instance.questions = std::vector<PoemQuestion>{{"Only", "One"}};
  VBQ_SaveLoad::SaveProgress();
  EXPECT_EQ(OpenAndStart(), kScene);
  EXPECT_THAT(File(), HasSubstr("Rhyme scheme?"));
  OpenAndStart("Another Poem");
  EXPECT_TRUE(std::filesystem::exists(folder / "Another Poem"));
  EXPECT_TRUE(std::filesystem::exists(folder / "The Eagle"));
}

TEST_F(PoemSave, ASaveThatCannotBeWrittenIsLoggedAndLeavesNoPartFile) {
  // LoadProgress finds something at the path that is not a regular file, so it warns and returns
  // without trying to save; the explicit SaveProgress below is the first write tried.
  std::filesystem::create_directories(folder / "The Eagle");  // a folder stands where the file would go
  OpenSave("The Eagle");
  EXPECT_TRUE(Logged("not a file"));
  SaveData::Instance.questions = kScene;
  EXPECT_FALSE(VBQ_SaveLoad::SaveProgress());
  EXPECT_TRUE(std::filesystem::is_directory(folder / "The Eagle"));
}

}  // namespace
}  // namespace Poetry_Saga_Poem_1_5
