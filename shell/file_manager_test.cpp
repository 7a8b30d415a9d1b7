/*
 * Runs FileManager for one frame over real files in a temporary folder and checks which of them
 * survive. The shell services are shared by the whole program, so the fixture replaces them for
 * each test and puts the old ones back.
 */
#include "shell/file_manager.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/scene/world.h"
#include "engine/storage/test_folder.h"
#include "shell/shell_services.h"

namespace explore {
namespace {

// Has the 64 hex digits of a SHA-256 digest, the kind of name these tests expect clearing to
// delete.
constexpr const char* kDigest = "0123456789abcdef0123456789abcdef0123456789abcdef0123456789abcdef";
constexpr std::uint64_t kMegabyte = 1024 * 1024;

void WriteBytes(const std::filesystem::path& file, std::uint64_t bytes) {
  std::filesystem::create_directories(file.parent_path());
  // The temporary stream closes at the end of this statement, so the resize below works on a
  // closed file. Resizing gives hundreds of megabytes without writing them out.
  std::ofstream(file, std::ios::binary).put('x');
  std::filesystem::resize_file(file, bytes);
}

class FileManagerTest : public ::testing::Test {
 protected:
  FileManagerTest() {
    saved = Services();
    // Starts from default services so that a cache limit set elsewhere cannot override the one a
    // test passes.
    Services() = ShellServices{};
    Services().isFirstTime = true;
    Services().cacheFolders = [this] { return std::vector<std::filesystem::path>{root / "a", root / "b"}; };
  }
  ~FileManagerTest() override { Services() = saved; }
  FileManager& Start(float limit) {
    auto& files = world.CreateObject("Shell").Add<FileManager>();
    files.totalCacheSizeLimitInMbs = limit;
    // The frame runs OnStart, where the measuring and clearing happen.
    world.Frame(1 / 60.0f);
    return files;
  }
  ShellServices saved;
  testing::TestFolder root;
  World world;
};

TEST_F(FileManagerTest, ClearsTheCacheOnlyWhenTheTotalPassesTheLimit) {
  struct Case {
    std::uint64_t a, b;
    // The first row adds 10,486 bytes, just over 0.01 MB, so 300 + 200.01 = 500.01 passes the
    // limit of 500. The second comes to exactly 500 and is kept.
    bool cleared;
  } cases[] = {{300 * kMegabyte, 200 * kMegabyte + kMegabyte / 100 + 1, true},
               {300 * kMegabyte, 200 * kMegabyte, false}};
  for (auto& c : cases) {
    WriteBytes(root / "a" / kDigest, c.a);
    WriteBytes(root / "b" / kDigest, c.b);
    FileManager& files = Start(500);
    EXPECT_EQ(std::filesystem::exists(root / "a" / kDigest), !c.cleared);
    EXPECT_EQ(std::filesystem::exists(root / "b" / kDigest), !c.cleared);
    EXPECT_FLOAT_EQ(files.currentCacheSizeInMbs, c.cleared ? 0.0f : 500.0f);
    // The next case needs a new manager whose running total begins at 0.
    world.DestroyNow(files.Owner());
  }
}

TEST_F(FileManagerTest, ClearingKeepsSavesAndNeverFollowsALink) {
  WriteBytes(root / "a" / kDigest, 2 * kMegabyte);
  WriteBytes(root / "a" / "GameData.json", 10);
  WriteBytes(root / "outside" / "precious.txt", 10);
  std::filesystem::create_directories(root / "b");
  // The link has a digest-like name itself, so its name alone would not spare it; what is checked
  // is that its target survives.
  std::filesystem::create_symlink(root / "outside" / "precious.txt",
                                  root / "b" / "fedcba9876543210fedcba9876543210fedcba9876543210fedcba9876543210");
  Start(1);
  EXPECT_FALSE(std::filesystem::exists(root / "a" / kDigest));
  EXPECT_TRUE(std::filesystem::exists(root / "a" / "GameData.json"));
  EXPECT_TRUE(std::filesystem::exists(root / "outside" / "precious.txt"));
}

TEST_F(FileManagerTest, TheBuildsLimitWinsOverTheScenes) {
  WriteBytes(root / "a" / kDigest, 2 * kMegabyte);
  Services().cacheLimitMegabytes = 1;
  // The scene's 1024 would leave the 2 MB file alone, so its deletion shows that the build's limit
  // of 1 was used.
  FileManager& files = Start(1024);
  EXPECT_FLOAT_EQ(files.totalCacheSizeLimitInMbs, 1);
  EXPECT_FALSE(std::filesystem::exists(root / "a" / kDigest));
}

TEST_F(FileManagerTest, RunsOnlyDuringTheFirstStartUp) {
  WriteBytes(root / "a" / kDigest, 2 * kMegabyte);
  Services().isFirstTime = false;
  // The file is over the limit of 1, so only the first-time flag can have kept it.
  Start(1);
  EXPECT_TRUE(std::filesystem::exists(root / "a" / kDigest));
}

TEST(BytesToMegabytes, RoundsToTwoPlaces) {
  EXPECT_FLOAT_EQ(BytesToMegabytes(0), 0);
  EXPECT_FLOAT_EQ(BytesToMegabytes(kMegabyte), 1);
  EXPECT_FLOAT_EQ(BytesToMegabytes(kMegabyte + kMegabyte / 3), 1.33f);
  EXPECT_FLOAT_EQ(BytesToMegabytes(300 * kMegabyte), 300);
}

}  // namespace
}  // namespace explore
