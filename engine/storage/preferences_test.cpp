/*
 * Checks the store through its public calls and through the files it leaves on disk. Each test
 * works in its own TestFolder. Where persistence matters, a second Preferences is built on the
 * same path, because the first would answer from memory and prove nothing about the file. The
 * tests for damaged text, unknown types and failed saves arrange the disk by hand before the store
 * reads or replaces it.
 */
#include "engine/storage/preferences.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/storage/atomic_file.h"
#include "engine/storage/test_folder.h"

namespace explore {
namespace {

using testing::TestFolder;

TEST(Preferences, RoundTripsEveryTypeThroughTheFile) {
  TestFolder folder;
  auto file = folder / "prefs.json";
  {
    Preferences prefs(file);
    prefs.SetInt("LevelOne", 3);
    // The smallest 32-bit int, written as a subtraction because 2147483648 alone does not fit an
    // int.
    prefs.SetInt("Big", -2147483647 - 1);
    prefs.SetFloat("Volume", 0.1f);
    // This value has no fractional part, so the file must still mark it as a float: if it came
    // back as the int 2, GetFloat would return its fallback.
    prefs.SetFloat("Whole", 2.0f);
    prefs.SetString("GameData", R"({"highestScore":120,"purchasedCharacter":[0]})");
    prefs.SetString("Urdu", "\u0627\u0631\u062f\u0648");
    ASSERT_TRUE(prefs.Save());
  }
  Preferences prefs(file);
  EXPECT_EQ(prefs.GetInt("LevelOne"), 3);
  EXPECT_EQ(prefs.GetInt("Big"), -2147483647 - 1);
  EXPECT_EQ(prefs.GetFloat("Volume"), 0.1f);
  EXPECT_EQ(prefs.GetFloat("Whole"), 2.0f);
  EXPECT_EQ(prefs.GetString("GameData"), R"({"highestScore":120,"purchasedCharacter":[0]})");
  EXPECT_EQ(prefs.GetString("Urdu"), "\u0627\u0631\u062f\u0648");
  // A whole number stays a whole number: it is not read back as a float.
  EXPECT_EQ(prefs.GetFloat("LevelOne", -1), -1);
  // The same in the other direction: getting -1 shows that the fallback was used and that 2.0 was
  // not converted.
  EXPECT_EQ(prefs.GetInt("Whole", -1), -1);
}

TEST(Preferences, MissingKeysAndOtherTypesGiveTheFallback) {
  TestFolder folder;
  Preferences prefs(folder / "prefs.json");
  EXPECT_FALSE(prefs.HasKey("SoundManager"));
  EXPECT_EQ(prefs.GetInt("SoundManager"), 0);
  EXPECT_EQ(prefs.GetInt("SoundManager", 1), 1);
  prefs.SetString("Name", "x");
  EXPECT_EQ(prefs.GetInt("Name", 7), 7);
  EXPECT_EQ(prefs.GetString("Missing", "dflt"), "dflt");
}

TEST(Preferences, DeletesKeysAndEverything) {
  TestFolder folder;
  auto file = folder / "prefs.json";
  Preferences prefs(file);
  prefs.SetInt("a", 1);
  prefs.SetInt("b", 2);
  prefs.DeleteKey("a");
  EXPECT_FALSE(prefs.HasKey("a"));
  EXPECT_TRUE(prefs.HasKey("b"));
  prefs.DeleteAll();
  EXPECT_FALSE(prefs.HasKey("b"));
  ASSERT_TRUE(prefs.Save());
  // A temporary store reads the saved file, since the one in memory has already forgotten the key.
  EXPECT_FALSE(Preferences(file).HasKey("b"));
}

TEST(Preferences, WritesKeysInAStableOrder) {
  TestFolder folder;
  Preferences first(folder / "one.json");
  Preferences second(folder / "two.json");
  // The same three keys go in by two different orders, so equal files show that the order of the
  // setters leaves no trace.
  for (const char* key : {"zeta", "alpha", "Mid"}) first.SetInt(key, 1);
  for (const char* key : {"Mid", "zeta", "alpha"}) second.SetInt(key, 1);
  ASSERT_TRUE(first.Save());
  ASSERT_TRUE(second.Save());
  auto text = ReadWholeFile(folder / "one.json");
  EXPECT_EQ(text, ReadWholeFile(folder / "two.json"));
  // The order is by character code, not alphabetical: "M" is 0x4D and "a" is 0x61, so "Mid" comes
  // before "alpha".
  EXPECT_LT(text->find("Mid"), text->find("alpha"));
  EXPECT_LT(text->find("alpha"), text->find("zeta"));
}

TEST(Preferences, ADamagedStoreIsSetAsideAndAFreshOneStarts) {
  // Three kinds of damage: an object cut off before its closing brace, valid JSON whose root is an
  // array, and bytes that are not UTF-8.
  for (const char* damaged : {"{\"LevelOne\": 3,", "[1, 2]", "\xff\xfe garbage"}) {
    SCOPED_TRACE(damaged);
    TestFolder folder;
    auto file = folder / "prefs.json";
    ASSERT_TRUE(WriteFileAtomically(file, damaged));
    std::vector<LogLine> lines;
    // The sink holds a reference to `lines` and is removed straight after the constructor, so only
    // what loading logs is counted.
    int sink = Log::AddSink([&](const LogLine& line) { lines.push_back(line); });
    Preferences prefs(file);
    Log::RemoveSink(sink);

    EXPECT_FALSE(prefs.HasKey("LevelOne"));
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].level, LogLevel::Warning);
    // The damaged text is kept beside the store, unchanged.
    std::vector<std::filesystem::path> aside;
    for (auto& entry : std::filesystem::directory_iterator(folder.Path())) aside.push_back(entry.path());
    // A single entry means the damaged file was moved and not copied: prefs.json itself is absent
    // until the Save below.
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_NE(aside[0].filename().string().find("prefs.json.damaged-"), std::string::npos);
    EXPECT_EQ(ReadWholeFile(aside[0]), damaged);

    prefs.SetInt("LevelOne", 1);
    ASSERT_TRUE(prefs.Save());
    EXPECT_EQ(Preferences(file).GetInt("LevelOne"), 1);
  }
}

TEST(Preferences, IgnoresValuesOfUnknownTypesAndKeepsTheRest) {
  TestFolder folder;
  auto file = folder / "prefs.json";
  // 1e40 is beyond the largest float (about 3.4e38) and 99999999999 beyond the largest int
  // (2147483647), so both are dropped like the array and the boolean, while "a" survives.
  ASSERT_TRUE(WriteFileAtomically(file, R"({"a": 1, "b": [1], "c": true, "d": 1e40, "e": 99999999999})"));
  Preferences prefs(file);
  EXPECT_EQ(prefs.GetInt("a"), 1);
  EXPECT_FALSE(prefs.HasKey("b"));
  EXPECT_FALSE(prefs.HasKey("c"));
  EXPECT_FALSE(prefs.HasKey("d"));
  EXPECT_FALSE(prefs.HasKey("e"));
}

TEST(Preferences, AFailedSaveKeepsTheOldFile) {
  TestFolder folder;
  auto file = folder / "prefs.json";
  Preferences prefs(file);
  prefs.SetInt("a", 1);
  ASSERT_TRUE(prefs.Save());
  // The file has to go first, since a folder cannot be created over it. The inner folder keeps the
  // new one from being empty.
  std::filesystem::remove(file);
  std::filesystem::create_directories(file / "inner");  // a folder in the file's place cannot be replaced
  prefs.SetInt("a", 2);
  EXPECT_FALSE(prefs.Save());
  EXPECT_TRUE(std::filesystem::is_directory(file / "inner"));
}

}  // namespace
}  // namespace explore
