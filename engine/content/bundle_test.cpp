/*
 * Checks Bundle against real archives built by MakeZip, most of them passed on as bytes in memory.
 * The tests cover reading by name, opening from disk, and refusal of bad names, exceeded limits,
 * damaged content and bytes that are no archive. Refusals are also expected to explain themselves
 * through the error string in most cases.
 */
#include "engine/content/bundle.h"

#include <gtest/gtest.h>
#include <unistd.h>
#include <zip.h>

#include <fstream>
#include <sstream>
#include <utility>

#include "engine/storage/test_folder.h"

namespace explore {
namespace {

using Entries = std::vector<std::pair<std::string, std::string>>;

// Writes a real zip file with libzip, stored without compression so a test can find and change entry bytes.
std::string MakeZip(const Entries& entries) {
  // The counter separates calls within one process and the process id separates test processes
  // running at once, so no two share a file.
  static int made = 0;
  auto file = std::filesystem::temp_directory_path() /
              ("explore_bundle_test_" + std::to_string(::getpid()) + "_" + std::to_string(made++) + ".zip");
  int error = 0;
  zip_t* archive = zip_open(file.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
  EXPECT_NE(archive, nullptr);
  for (const auto& [name, bytes] : entries) {
    zip_source_t* source = zip_source_buffer(archive, bytes.data(), bytes.size(), 0);
    zip_int64_t index = zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_UTF_8);
    EXPECT_GE(index, 0) << name;
    zip_set_file_compression(archive, static_cast<zip_uint64_t>(index), ZIP_CM_STORE, 0);
  }
  // Closing is what writes the file. The sources only point into `entries`, so those strings must
  // live until here.
  EXPECT_EQ(zip_close(archive), 0);
  std::ifstream in(file, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  std::filesystem::remove(file);
  return bytes.str();
}

TEST(Bundle, ListsAndReadsEntriesByName) {
  std::string error;
  auto bundle =
      Bundle::FromBytes(MakeZip({{"scene.json", R"({"objects":[]})"}, {"art/coil.png", "PNGDATA"}}), {}, &error);
  ASSERT_TRUE(bundle) << error;
  // Names must follow archive order, not alphabetical order, which would put "art/coil.png" first.
  EXPECT_EQ(bundle->Names(), (std::vector<std::string>{"scene.json", "art/coil.png"}));
  EXPECT_TRUE(bundle->Contains("art/coil.png"));
  EXPECT_EQ(bundle->Read("scene.json"), R"({"objects":[]})");
  EXPECT_EQ(bundle->Read("art/coil.png"), "PNGDATA");
  EXPECT_EQ(bundle->Read("missing.json", &error), std::nullopt);
  EXPECT_NE(error.find("missing.json"), std::string::npos);
}

TEST(Bundle, OpensFromAFile) {
  testing::TestFolder folder;
  std::ofstream(folder / "b.bundle", std::ios::binary) << MakeZip({{"a.json", "{}"}});
  auto bundle = Bundle::FromFile(folder / "b.bundle");
  ASSERT_TRUE(bundle);
  EXPECT_EQ(bundle->Read("a.json"), "{}");
  EXPECT_FALSE(Bundle::FromFile(folder / "none.bundle"));
}

TEST(Bundle, RefusesUnsafeEntryNames) {
  for (const char* name : {"../escape.json", "art/../../x", "/etc/passwd", "art\\coil.png", "C:/x.json"}) {
    SCOPED_TRACE(name);
    std::string error;
    // The valid entry in front shows that one bad name refuses the whole bundle rather than just
    // being skipped.
    EXPECT_FALSE(Bundle::FromBytes(MakeZip({{"ok.json", "{}"}, {name, "x"}}), {}, &error));
    EXPECT_NE(error.find("refused"), std::string::npos) << error;
  }
}

TEST(Bundle, RefusesArchivesOverTheLimits) {
  const std::string zeros(100000, '\0');
  struct Case {
    const char* what;
    BundleLimits limits;
  };
  // Each case tightens one limit to just below what three entries of 100000 bytes need and leaves
  // the others at their defaults. For the total, the sum passes 200000 and is refused at 300000,
  // on the third entry.
  const Case cases[] = {
      {"entries", {.maxEntries = 2}},
      {"entry size", {.maxEntryBytes = 99999}},
      {"total size", {.maxTotalBytes = 250000}},
  };
  const std::string zip = MakeZip({{"a", zeros}, {"b", zeros}, {"c", zeros}});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::string error;
    EXPECT_FALSE(Bundle::FromBytes(zip, c.limits, &error));
    EXPECT_FALSE(error.empty());
  }
  // Limits are inclusive: an archive that meets all three exactly is accepted.
  EXPECT_TRUE(Bundle::FromBytes(zip, {.maxEntries = 3, .maxEntryBytes = 100000, .maxTotalBytes = 300000}));
}

TEST(Bundle, ADamagedEntryIsNotRead) {
  std::string zip = MakeZip({{"scene.json", "ABCDEFGHIJKLMNOPQRSTUVWXYZ"}});
  // Turns the D into an x without changing the length, so opening still succeeds and only Read can
  // notice.
  zip[zip.find("ABCDEF") + 3] = 'x';  // the stored checksum no longer matches
  auto bundle = Bundle::FromBytes(zip);
  ASSERT_TRUE(bundle);
  std::string error;
  EXPECT_EQ(bundle->Read("scene.json", &error), std::nullopt);
  EXPECT_NE(error.find("damaged"), std::string::npos) << error;
}

TEST(Bundle, RefusesBytesThatAreNoArchive) {
  std::string error;
  EXPECT_FALSE(Bundle::FromBytes("<html>Sign in</html>", {}, &error));
  EXPECT_FALSE(error.empty());
  // A zip's directory sits at its end, so keeping just the first 40 bytes loses it.
  EXPECT_FALSE(Bundle::FromBytes(MakeZip({{"a.json", "{}"}}).substr(0, 40)));
}

}  // namespace
}  // namespace explore
