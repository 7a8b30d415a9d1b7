/*
 * Runs the folder choice against temporary folders: a given path, the per-user default and a path
 * that cannot be created.
 */
#include "engine/storage/data_folder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "engine/storage/test_folder.h"

namespace explore {
namespace {

using testing::TestFolder;

TEST(DataFolder, AGivenFolderIsCreatedAndUsed) {
  TestFolder folder;
  auto given = folder / "data/dir";
  EXPECT_EQ(DataFolder(given), given);
  EXPECT_TRUE(std::filesystem::is_directory(given));
}

TEST(DataFolder, WithoutOneItIsThePerUserFolder) {
  TestFolder folder;
  ::setenv("XDG_DATA_HOME", folder.Path().c_str(), 1);
  // On Linux SDL builds its path from XDG_DATA_HOME, which keeps the test out of the real user
  // folder.
  auto path = DataFolder();
  ::unsetenv("XDG_DATA_HOME");
  // SDL's path ends in a separator, so both sides are brought to one form before comparing.
  EXPECT_EQ(std::filesystem::weakly_canonical(path), std::filesystem::weakly_canonical(folder / "Explore/Explore"));
  EXPECT_TRUE(std::filesystem::is_directory(path));
}

TEST(DataFolder, AFolderThatCannotBeMadeIsEmpty) {
  TestFolder folder;
  // A plain file stands where a parent folder would be needed, so creating the folder below it
  // must fail.
  std::ofstream(folder / "file") << "x";
  EXPECT_EQ(DataFolder(folder / "file/sub"), std::filesystem::path());
}

}  // namespace
}  // namespace explore
