/*
 * Builds small trees of dummy files and checks which path the search returns. The fixture keeps
 * one root under the temporary folder, named by process id; Add puts a file there and returns the
 * path string the search should give back. The search goes by name and file type, so the contents
 * do not matter.
 */
#include "engine/text/font_files.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace explore {
namespace {

namespace fs = std::filesystem;

class FontFilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = fs::temp_directory_path() / ("font_files_test_" + std::to_string(::getpid()));
    // Anything left under the same process id would add stray matches. The root itself is created
    // later, by the first Add.
    fs::remove_all(root_);
  }
  void TearDown() override { fs::remove_all(root_); }
  std::string Add(const std::string& relative) {
    fs::path path = root_ / relative;
    fs::create_directories(path.parent_path());
    std::ofstream(path) << "font";
    return path.string();
  }
  std::string Folder(const std::string& name) const { return (root_ / name).string(); }
  fs::path root_;
};

TEST_F(FontFilesTest, TriesEachNameInEveryFolderBeforeTheNext) {
  const std::string deepTtf = Add("system/truetype/inter/Inter-Regular.ttf");
  const std::string localOtf = Add("local/Inter-Regular.otf");
  const std::string math = Add("system/noto/NotoSansMath-Regular.ttf");
  // The same name in the later folder: the fallbacks below must still hold the path under
  // "system".
  Add("local/NotoSansMath-Regular.ttf");
  fs::create_directories(root_ / "system/Inter-Bold.otf");  // a folder of that name is not the font
  const std::vector<std::string> folders = {Folder("system"), Folder("local")};

  // The preferred name wins from a later folder; an earlier folder wins for the same name.
  EXPECT_EQ(FindFontFile({"Inter-Regular.otf", "Inter-Regular.ttf"}, folders), localOtf);
  EXPECT_EQ(FindFontFile({"Inter-Regular.ttf"}, folders), deepTtf);
  EXPECT_EQ(FindFontFile({"Inter-Bold.otf"}, folders), std::nullopt);
  // A folder that does not exist counts as empty and does not stop the search of the next one.
  EXPECT_EQ(FindFontFile({"Inter-Regular.otf"}, {Folder("absent"), Folder("local")}), localOtf);

  FontChainFiles files = FindStandardFonts(folders);
  EXPECT_EQ(files.regular, localOtf);
  EXPECT_EQ(files.bold, "");
  EXPECT_EQ(files.fallbacks, std::vector<std::string>{math});
  // Lists with two names appear by their first name only, in the order they were looked up.
  EXPECT_EQ(files.missing, (std::vector<std::string>{"Inter-Bold.otf", "Inter-Italic.otf", "Inter-BoldItalic.otf",
                                                     "NotoNastaliqUrdu-Regular.ttf", "NotoSansSymbols2-Regular.ttf"}));
}

}  // namespace
}  // namespace explore
