/*
 * Checks the measuring and clearing of cache folders against real files and links in a temporary
 * folder. Each test builds its own tree, so none depends on what another left behind. Data outside
 * the cache folders is linked into them, which would show up as extra bytes or lost files if a
 * link were followed.
 */
#include "engine/content/cache_housekeeping.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/log.h"
#include "engine/net/digest.h"
#include "engine/storage/test_folder.h"

namespace explore {
namespace {

using testing::TestFolder;

void WriteBytes(const std::filesystem::path& file, std::size_t count) {
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << std::string(count, 'x');
}

TEST(CacheHousekeeping, AddsUpFoldersInMegabytesWithoutFollowingLinks) {
  TestFolder root;
  WriteBytes(root / "cache/a" / Sha256Hex("1"), 1024 * 1024);
  WriteBytes(root / "cache/a/sub/deep", 512 * 1024);
  WriteBytes(root / "cache/b" / Sha256Hex("2"), 512 * 1024);
  WriteBytes(root / "outside/big", 3 * 1024 * 1024);
  std::filesystem::create_directory_symlink(root / "outside", root / "cache/a/link-to-folder");
  std::filesystem::create_symlink(root / "outside/big", root / "cache/a" / Sha256Hex("3"));

  // 1024 KiB for the digest-named file plus 512 KiB for the one in the subfolder. Following either
  // link would add the 3 MiB file outside.
  EXPECT_EQ(FolderBytes(root / "cache/a"), 1536u * 1024);
  EXPECT_DOUBLE_EQ(CacheMegabytes({root / "cache/a", root / "cache/b"}), 2.0);
}

TEST(CacheHousekeeping, AMissingFolderCountsNothingAndWarns) {
  TestFolder root;
  std::vector<LogLine> lines;
  // The sink holds a reference to `lines`, so it is removed before the assertion that can leave
  // the test early.
  int sink = Log::AddSink([&](const LogLine& line) { lines.push_back(line); });
  EXPECT_EQ(FolderBytes(root / "none"), 0u);
  Log::RemoveSink(sink);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].text, "Directory does not exist: " + (root / "none").string());
}

TEST(CacheHousekeeping, ClearingDeletesOnlyCachedItemsAndNeverALinksTarget) {
  TestFolder root;
  WriteBytes(root / "cache/a" / Sha256Hex("1"), 10);
  WriteBytes(root / "cache/a" / (Sha256Hex("2") + ".1-0.part"), 10);
  WriteBytes(root / "cache/a/keep.txt", 10);
  WriteBytes(root / "cache/b" / Sha256Hex("3"), 10);
  WriteBytes(root / "outside/precious", 10);
  std::filesystem::create_symlink(root / "outside/precious", root / "cache/a" / Sha256Hex("4"));
  std::filesystem::create_directory_symlink(root / "outside", root / "cache/b" / Sha256Hex("5"));

  // Two files and one link go from cache/a, one file and one link from cache/b. The missing folder
  // stands between them to show that the clearing continues past it.
  EXPECT_EQ(ClearCacheFolders({root / "cache/a", root / "missing", root / "cache/b"}), 5);
  EXPECT_TRUE(std::filesystem::exists(root / "outside/precious"));
  EXPECT_TRUE(std::filesystem::exists(root / "cache/a/keep.txt"));
  EXPECT_FALSE(std::filesystem::exists(root / "cache/a" / Sha256Hex("1")));
  EXPECT_FALSE(std::filesystem::exists(root / "cache/b" / Sha256Hex("3")));
  // symlink_status looks at the link itself, so a link left behind with its target gone would
  // still be noticed.
  EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(root / "cache/b" / Sha256Hex("5"))));
}

TEST(CacheHousekeeping, RecognisesOnlyItsOwnNames) {
  EXPECT_TRUE(IsCacheItemName(Sha256Hex("x")));
  EXPECT_TRUE(IsCacheItemName(Sha256Hex("x") + ".12-3.part"));
  // The part between the digest and ".part" is required.
  EXPECT_FALSE(IsCacheItemName(Sha256Hex("x") + ".part"));
  EXPECT_FALSE(IsCacheItemName("settings.json"));
  EXPECT_FALSE(IsCacheItemName(Sha256Hex("x") + ".json"));
}

}  // namespace
}  // namespace explore
