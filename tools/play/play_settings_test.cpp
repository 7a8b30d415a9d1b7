// explore-play's --settings, run as a person runs it: a store build and its host messages play headless, and a
// settings file that is missing or wrong stops the run with one line.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;

struct Outcome {
  int status = -1;
  std::string output;  // standard output and standard error together
};

// A folder of this test's own: ctest runs the tests of this file side by side.
fs::path OwnFolder() {
  return fs::path(::testing::TempDir()) / "explore-play-settings" /
         ::testing::UnitTest::GetInstance()->current_test_info()->name();
}

Outcome Play(const std::string& arguments, const std::string& script) {
  fs::path dir = OwnFolder();
  fs::create_directories(dir);
  std::ofstream(dir / "script.play") << script;
  Outcome o;
  std::string command = std::string(EXPLORE_PLAY) + " " + arguments + " " + (dir / "script.play").string() + " 2>&1";
  if (FILE* p = popen(command.c_str(), "r")) {
    char buffer[512];
    while (size_t n = fread(buffer, 1, sizeof buffer, p)) o.output.append(buffer, n);
    int status = pclose(p);
    o.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  return o;
}

std::string Settings(const std::string& name, const std::string& text) {
  fs::path file = OwnFolder() / name;
  fs::create_directories(file.parent_path());
  std::ofstream(file) << text;
  return file.string();
}

TEST(PlaySettings, AStoreBuildPlaysHeadlessWithItsHostMessages) {
  std::string store = Settings("store.json", R"({"buildMode": "Production", "hostKind": "ReactNative"})");
  // Opening waits for start-up to end; a landscape lesson is told to the host before and after it loads.
  const char* script = "open FaradaysLaw\nmessages\n";
  Outcome o = Play("--settings " + store, script);
  EXPECT_EQ(o.status, 0) << o.output;
  EXPECT_EQ(o.output, "veskoLoaded\nsetLandscape\nsimulationLoaded\n");
  // The same script in a developer build hears nothing.
  Outcome dev = Play("--settings " + Settings("dev.json", R"({"buildMode": "Dev"})"), script);
  EXPECT_EQ(dev.status, 0) << dev.output;
  EXPECT_EQ(dev.output, "");
}

TEST(PlaySettings, AMissingOrWrongFileStopsTheRunWithOneLine) {
  struct Case {
    std::string file;
    const char* says;
  } cases[] = {
      {"/nonexistent/settings.json", "cannot read the settings file"},
      {Settings("unknown.json", R"({"buildmode": "Production"})"), "unknown setting buildmode"},
      {Settings("half.json", R"({"configAddress": "http://127.0.0.1:1/c.json"})"), "go together"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    Outcome o = Play("--settings " + c.file, "messages\n");
    EXPECT_EQ(o.status, 2);
    EXPECT_NE(o.output.find(c.says), std::string::npos) << o.output;
  }
}

}  // namespace
