/*
 * Checks file replacement on a real folder: a normal overwrite, a write cut off half way and a
 * target whose folder does not exist. The first two also count the folder's entries, which shows
 * up a temporary file left behind.
 */
#include "engine/storage/atomic_file.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>

#include "engine/storage/test_folder.h"

namespace explore {
namespace {

using testing::TestFolder;

std::size_t EntriesIn(const std::filesystem::path& folder) {
  return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator(folder), {}));
}

TEST(WriteFileAtomically, ReplacesTheWholeFile) {
  TestFolder folder;
  auto file = folder / "save.json";
  // Longer than the second text, so a leftover tail would show.
  ASSERT_TRUE(WriteFileAtomically(file, "first, and longer"));
  ASSERT_TRUE(WriteFileAtomically(file, "second"));
  EXPECT_EQ(ReadWholeFile(file), "second");
  EXPECT_EQ(EntriesIn(folder.Path()), 1u);
}

// A write that fails half way (here: the file size limit) must leave the old file and no temporary file.
TEST(WriteFileAtomically, AFailedWriteLeavesTheOldFile) {
  TestFolder folder;
  auto file = folder / "save.json";
  ASSERT_TRUE(WriteFileAtomically(file, "old contents"));

  rlimit saved{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
  // Passing the size limit raises SIGXFSZ, which by default ends the process. Ignored, it lets
  // write fail with an error instead.
  auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit small = saved;
  // Only the soft limit is lowered, so the process may raise it again afterwards.
  small.rlim_cur = 1000;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  std::string error;
  bool written = WriteFileAtomically(file, std::string(100000, 'n'), &error);
  // Restored before the expectations, so an early exit cannot leave the limit on later tests.
  setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, oldHandler);

  EXPECT_FALSE(written);
  EXPECT_NE(error.find("cannot write"), std::string::npos) << error;
  EXPECT_EQ(ReadWholeFile(file), "old contents");
  EXPECT_EQ(EntriesIn(folder.Path()), 1u);
}

TEST(WriteFileAtomically, AMissingFolderIsAFailureNotACrash) {
  TestFolder folder;
  std::string error;
  EXPECT_FALSE(WriteFileAtomically(folder / "no/such/file", "x", &error));
  EXPECT_FALSE(error.empty());
  EXPECT_EQ(ReadWholeFile(folder / "no/such/file"), std::nullopt);
}

}  // namespace
}  // namespace explore
