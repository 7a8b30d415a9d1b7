// The desktop program itself, run in a virtual display as a person runs it: its log with a host on standard
// output, and a window that turns while the failure panel is up, looked at and tapped.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "engine/render/image.h"

extern char** environ;

namespace explore {
namespace {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// Whether a program of that name is on the search path.
bool Found(const char* program) {
  const char* path = std::getenv("PATH");
  std::string dirs = path ? path : "";
  for (size_t from = 0; from <= dirs.size();) {
    size_t colon = std::min(dirs.find(':', from), dirs.size());
    if (colon > from && fs::exists(fs::path(dirs.substr(from, colon - from)) / program)) return true;
    from = colon + 1;
  }
  return false;
}

fs::path Folder(const std::string& name) {
  fs::path dir = fs::path(::testing::TempDir()) / "explore-desktop" / name;
  fs::remove_all(dir);
  fs::create_directories(dir);
  return dir;
}

// Starts the program with standard input from /dev/null and its two outputs in files; the caller waits for it.
pid_t Start(const std::vector<std::string>& args, const fs::path& out, const fs::path& err) {
  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  posix_spawn_file_actions_addopen(&files, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&files, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_addopen(&files, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  std::vector<char*> argv;
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  pid_t pid = -1;
  if (posix_spawn(&pid, argv[0], &files, nullptr, argv.data(), environ) != 0) pid = -1;
  posix_spawn_file_actions_destroy(&files);
  return pid;
}

int Wait(pid_t pid) {
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string Shell(const std::string& command) {
  std::string out;
  if (FILE* p = popen(command.c_str(), "r")) {
    char buffer[256];
    while (size_t n = fread(buffer, 1, sizeof buffer, p)) out.append(buffer, n);
    pclose(p);
  }
  return out;
}

int Count(const std::string& text, const std::string& part) {
  int n = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

bool WaitFor(const std::function<bool()>& done, int seconds) {
  auto until = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
  while (!done()) {
    if (std::chrono::steady_clock::now() > until) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  return true;
}

// A virtual display for this test's windows alone, on a number the server picks, ended with the test suite.
class VirtualDisplay {
 public:
  bool Start() {
    int pipeFds[2];
    if (pipe(pipeFds) != 0) return false;
    std::string fd = std::to_string(pipeFds[1]);
    std::vector<std::string> args = {"Xvfb", "-displayfd", fd, "-screen", "0", "1600x1400x24", "-nolisten", "tcp"};
    std::vector<char*> argv;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addclose(&files, pipeFds[0]);
    posix_spawn_file_actions_addopen(&files, 2, "/dev/null", O_WRONLY, 0);
    bool started = posix_spawnp(&pid_, argv[0], &files, nullptr, argv.data(), environ) == 0;
    posix_spawn_file_actions_destroy(&files);
    close(pipeFds[1]);
    std::string number;
    char c;
    while (started && read(pipeFds[0], &c, 1) == 1 && c != '\n') number += c;
    close(pipeFds[0]);
    if (!started || number.empty()) return false;
    setenv("DISPLAY", (":" + number).c_str(), 1);
    return true;
  }
  ~VirtualDisplay() {
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
  }

 private:
  pid_t pid_ = -1;
};

class Desktop : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (!Found("Xvfb")) return;
    display = new VirtualDisplay;
    if (!display->Start()) TearDownTestSuite();
  }
  static void TearDownTestSuite() {
    delete display;
    display = nullptr;
  }
  void SetUp() override {
    if (!display) GTEST_SKIP() << "no virtual display";
    for (const char* tool : {"xdotool", "import"})
      if (!Found(tool)) GTEST_SKIP() << tool << " is not installed";
    // The window system's D-Bus connection is kept until exit by design: not a leak of the program's.
    setenv("ASAN_OPTIONS", "detect_leaks=0", 1);
  }
  const std::string program = EXPLORE_PROGRAM;
  static VirtualDisplay* display;
};

VirtualDisplay* Desktop::display = nullptr;

TEST_F(Desktop, WithAHostOnStandardOutputTheLogGoesToStandardErrorToItsEnd) {
  fs::path dir = Folder("stdio");
  pid_t pid = Start({program, "--host-stdio", "--frames", "90", "--data-dir", (dir / "data").string()}, dir / "out.txt",
                    dir / "err.txt");
  ASSERT_GT(pid, 0);
  EXPECT_EQ(Wait(pid), 0) << ReadFile(dir / "err.txt");
  std::string err = ReadFile(dir / "err.txt"), out = ReadFile(dir / "out.txt");
  EXPECT_NE(err.find("[info] Catalog Loaded!"), std::string::npos) << err;
  EXPECT_NE(err.find("[info] Ran 90 frames"), std::string::npos) << err;
  // The program's end is the application's quit: the game data is written then.
  EXPECT_NE(err.find("[info] GameData saved in preferences"), std::string::npos) << err;
  EXPECT_EQ(out.find("[info]"), std::string::npos) << "standard output carries the host's messages only: " << out;
}

TEST_F(Desktop, AWindowThatTurnsUnderTheFailurePanelIsDrawnAgainAndTapsLandOnWhatIsDrawn) {
  // A configuration that fails at once: nothing listens on the port. The first scene turns the window to portrait.
  fs::path dir = Folder("turn");
  std::ofstream(dir / "settings.json") << R"({"contentEndpoint": "http://127.0.0.1:1/",
    "configAddress": "http://127.0.0.1:1/explore-by-zuf/config.json?sv=1&sig=x"})";
  pid_t pid = Start({program, "--settings", (dir / "settings.json").string(), "--size", "1280x720", "--frames", "1800",
                     "--data-dir", (dir / "data").string()},
                    dir / "out.txt", dir / "err.txt");
  ASSERT_GT(pid, 0);
  auto failures = [&] { return Count(ReadFile(dir / "err.txt"), "The configuration did not load"); };
  ASSERT_TRUE(WaitFor([&] { return failures() == 1; }, 60)) << ReadFile(dir / "err.txt");
  std::string window = Shell("xdotool search --sync --name '^Explore$' | head -1");
  while (!window.empty() && window.back() == '\n') window.pop_back();
  ASSERT_FALSE(window.empty());
  std::this_thread::sleep_for(std::chrono::seconds(1));  // a second of frames after the turn

  // The picture fills the turned window, with the panel's Retry near its middle.
  std::string shot = (dir / "shot.png").string();
  Shell("import -window " + window + " " + shot);
  std::string bytes = ReadFile(shot);
  auto picture = DecodeImage(std::span(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
  ASSERT_TRUE(picture) << shot;
  EXPECT_GT(picture->height, picture->width);
  // Retry is the panel's one button in the kit's blue (#0369A1).
  long sumX = 0, sumY = 0, blue = 0;
  for (int y = 0; y < picture->height; ++y)
    for (int x = 0; x < picture->width; ++x) {
      const uint8_t* p = picture->Pixel(x, y);
      if (std::abs(p[0] - 3) < 12 && std::abs(p[1] - 105) < 12 && std::abs(p[2] - 161) < 12) {
        sumX += x, sumY += y, ++blue;
      }
    }
  // Drawn for the old landscape shape, the panel would sit in the window's top part, cut, and nothing lower down.
  bool unpainted = true;
  for (int x = 0; x < picture->width; x += 8) {
    const uint8_t* p = picture->Pixel(x, picture->height - 4);
    unpainted &= p[0] == 0 && p[1] == 0 && p[2] == 0;
  }
  EXPECT_FALSE(unpainted) << "the window's lower part holds no picture: " << shot;
  ASSERT_GT(blue, 2000) << "no Retry button in " << shot;
  int x = static_cast<int>(sumX / blue), y = static_cast<int>(sumY / blue);
  // Centred in the turned window, the panel's right-hand button lies a little right of the middle and below it.
  EXPECT_GT(y, picture->height * 0.45) << shot;
  EXPECT_LT(y, picture->height * 0.7) << shot;
  EXPECT_GT(x, picture->width * 0.5) << shot;
  EXPECT_LT(x, picture->width * 0.85) << shot;

  // A tap where Retry is drawn runs start-up again.
  Shell("xdotool mousemove --window " + window + " " + std::to_string(x) + " " + std::to_string(y) + " click 1");
  EXPECT_TRUE(WaitFor([&] { return failures() == 2; }, 30)) << "Retry did not answer at " << x << "," << y;
  kill(pid, SIGTERM);
  Wait(pid);
}

}  // namespace
}  // namespace explore
