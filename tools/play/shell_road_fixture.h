/*
 * Stands in for the content host in tests of the shell. Building a FaultyStore writes two bundles
 * and a store into fresh folders, then starts two servers: one answers from the store folder, the
 * other only records what reaches it. Each request to the first is logged, matched against the
 * current faults and answered from disk or spoiled. The test thread and the server's threads share
 * the faults and the request lists, which one mutex guards. Options() points a Player at the
 * running server, so the store must outlive that player.
 */
#pragma once
// Tests only: a small content store of two lessons, written at test time, served by a server whose answers can be
// spoiled path by path (404, 500, a web page, a stall, a cut body, wrong bytes, a redirect to another host, a slow
// answer), and a Player wired to it as a store or developer build.
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/net/test_http_server.h"
#include "tools/pack/bundle_zip.h"
#include "tools/pack/store_writer.h"
#include "tools/play/player.h"

namespace explore::testing {

// The `sig` part is written out again in Serve, so the two have to change together.
inline constexpr const char* kSecret = "sv=test&sig=Zm9vYmFyU2VjcmV0";
inline constexpr const char* kFailMessage = "This lesson could not be loaded. Please try again.";

// How a matching request is answered; None serves the file.
enum class Fault { None, NotFound, ServerError, WebPage, Stall, Cut, WrongBytes, Redirect, Slow };

// Needs a running test, since the folder is named after it; outside one, current_test_info() is
// null. The same name asked for twice in one test wipes the first folder, so a test can hold only
// one FaultyStore at a time. A parameterised test has slashes in its names, which simply makes
// deeper folders.
inline std::string FreshFolder(const std::string& name) {
  const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
  std::filesystem::path dir = std::filesystem::path(::testing::TempDir()) / "explore-shell" /
                              (std::string(test->test_suite_name()) + "-" + test->name() + "-" + name);
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  return dir.string();
}

// The key goes into the JSON unescaped, so it must hold no quotes or backslashes. The scene's one
// object is named after it, "LabOne stage" for LabOne, which lets a test tell which lesson is
// open.
inline std::filesystem::path LessonBundle(const std::filesystem::path& dir, const std::string& key, bool portrait) {
  std::string item = "{\"key\":\"" + key + "\",\"title\":\"" + key + "\",\"subject\":\"physics\",\"grade\":9," +
                     "\"orientation\":\"" + (portrait ? "portrait" : "landscape") +
                     "\",\"listed\":true,\"scenes\":[\"scene.jsonnet\"]}";
  std::filesystem::path file = dir / (key + ".bundle");
  pack::WriteBundle(file, {{"item.json", item},
                           {"assets.json", "{}"},
                           {"scenes/scene.json", "{\"objects\":[{\"name\":\"" + key + " stage\"}]}"}});
  return file;
}

// The store, served from a folder with faults that tests set and clear while the player runs.
class FaultyStore {
 public:
  explicit FaultyStore(const std::string& androidStoreURL = "https://play.example/store/explore",
                       const std::string& contentMode = "Dev")
      : folder(FreshFolder("store")) {
    std::filesystem::path bundles = FreshFolder("bundles");
    pack::StoreOptions options;
    options.output = folder;
    // One lesson for each orientation, so that opening both covers a turn of the screen.
    options.bundles = {LessonBundle(bundles, "LabOne", false), LessonBundle(bundles, "QuizTwo", true)};
    options.failMessage = kFailMessage;
    options.androidStoreURL = androidStoreURL;
    options.mode = contentMode;
    pack::WriteStore(options);
    other.Routes().Get(".*", [this](const httplib::Request& req, httplib::Response& res) {
      std::lock_guard lock(mutex);
      // The target includes the query, so a test can see whether the access query was carried
      // along to the other host.
      otherRequests.push_back(req.target);
      res.set_content("{}", "application/json");
    });
    // Started before the main server, because a Redirect answer needs this one's port.
    other.Start();
    server.Routes().Get(".*", [this](const httplib::Request& req, httplib::Response& res) { Serve(req, res); });
    server.Start();
  }

  std::string Endpoint() const { return server.Address("/"); }
  std::string ConfigAddress() const { return Endpoint() + "explore-by-zuf/config.json?" + kSecret; }

  // Spoils every answer whose path ends with `tail`.
  void Spoil(const std::string& tail, Fault fault) {
    // Takes effect from the next request on; an answer already chosen is not changed.
    std::lock_guard lock(mutex);
    faults[tail] = fault;
  }
  void Mend() {
    std::lock_guard lock(mutex);
    faults.clear();
  }
  // Counts the requests whose path ends with `tail`, spoiled and refused ones included, since
  // Serve logs before it decides. The query is not part of the path, and an empty `tail` counts
  // them all.
  int Requests(const std::string& tail) {
    std::lock_guard lock(mutex);
    int n = 0;
    for (auto& r : requests) n += r.size() >= tail.size() && r.compare(r.size() - tail.size(), tail.size(), tail) == 0;
    return n;
  }
  std::vector<std::string> OtherHostRequests() {
    std::lock_guard lock(mutex);
    return otherRequests;
  }

  // An empty `dataDir` gives each player its own temporary folder; pass one folder to two players
  // to let the second find what the first stored.
  PlayerOptions Options(AppMode build, const std::string& dataDir = {}) const {
    PlayerOptions options;
    options.shell.buildFor = build;
    options.shell.nativeType = NativeType::ReactNative;
    options.shell.contentEndpoint = Endpoint();
    // Only this address carries the access query. The endpoint above is bare, so the query for
    // further requests has to come from the configuration, where Serve writes it in.
    options.shell.configAddress = ConfigAddress();
    // Short, so a Stall is noticed soon, yet longer than the 400 ms of a Slow answer, which must
    // still count as a success.
    options.shell.stallTimeoutSeconds = 1;
    options.dataDir = dataDir;
    return options;
  }

  std::filesystem::path folder;

 private:
  void Serve(const httplib::Request& req, httplib::Response& res) {
    Fault fault = Fault::None;
    {
      // Held only while the lists are used. Keeping it through a Slow or Stall answer would block
      // Spoil, Mend and Requests in the test.
      std::lock_guard lock(mutex);
      requests.push_back(req.path);
      for (auto& [tail, f] : faults)
        if (req.path.size() >= tail.size() && req.path.compare(req.path.size() - tail.size(), tail.size(), tail) == 0)
          fault = f;
    }
    bool signedRequest = req.get_param_value("sig") == "Zm9vYmFyU2VjcmV0";
    // The leading slash is dropped because joining a path that starts with one would replace
    // `folder` instead of extending it.
    std::filesystem::path file = folder / req.path.substr(1);
    std::ifstream in(file, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    std::string body = bytes.str();
    // Overrides whatever fault was set: without the right signature even a spoiled path answers
    // 404.
    if (!signedRequest) fault = Fault::NotFound;  // as the blob store answers an unsigned request
    if (req.path.ends_with("config.json")) {
      size_t at = body.find("\"sasKey\": \"\"");
      // The 12 characters replaced are the key, colon, blank and empty quotes. This comes before
      // the switch, so Cut and WrongBytes work on the filled-in configuration.
      if (at != std::string::npos) body.replace(at, 12, std::string("\"sasKey\": \"") + kSecret + "\"");
    }
    // A file that could not be opened has failed without reaching its end, and this also wins over
    // a fault set for it.
    if (!in.good() && !in.eof()) fault = Fault::NotFound;
    switch (fault) {
      case Fault::None:
        res.set_content(body, "application/octet-stream");
        break;
      case Fault::Slow:
        std::this_thread::sleep_for(std::chrono::milliseconds(400));
        res.set_content(body, "application/octet-stream");
        break;
      case Fault::NotFound:
        res.status = 404;
        res.set_content("<Error><Code>BlobNotFound</Code></Error>", "application/xml");
        break;
      case Fault::ServerError:
        res.status = 500;
        res.set_content("<Error><Code>InternalError</Code></Error>", "application/xml");
        break;
      case Fault::WebPage:
        res.set_content("<html><body>Sign in to continue</body></html>", "text/html");
        break;
      case Fault::WrongBytes:
        // The length stays right, so a check of the size alone would not notice.
        res.set_content(std::string(body.size(), 'x'), "application/octet-stream");
        break;
      case Fault::Redirect:
        res.status = 302;
        res.set_header("Location", "http://localhost:" + std::to_string(other.Port()) + req.path);
        break;
      case Fault::Cut: {
        std::string half = body.substr(0, body.size() / 2);
        // Promises 16 bytes more than the body has but sends half of it: for 100 bytes, 50 arrive
        // of 116 announced. The client therefore sees a broken transfer, even when the body is
        // empty.
        res.set_content_provider(body.size() + 16, "application/octet-stream",
                                 [half](size_t offset, size_t, httplib::DataSink& sink) {
                                   if (offset == 0) sink.write(half.data(), half.size());
                                   return false;  // the connection drops
                                 });
        break;
      }
      case Fault::Stall:
        res.set_chunked_content_provider("application/octet-stream", [this](size_t offset, httplib::DataSink& sink) {
          if (offset == 0) return sink.write("{", 1);
          // After one byte the answer hangs for up to 300 x 10 ms = 3 s, well past the 1 s stall
          // timeout in Options. It looks at `stopping` every round so that the end of a test need
          // not wait that long.
          for (int i = 0; i < 300 && !stopping; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
          return false;
        });
        break;
    }
  }

  std::mutex mutex;
  std::map<std::string, Fault> faults;
  std::vector<std::string> requests;
  std::vector<std::string> otherRequests;
  // Atomic because a stalled answer reads it without the mutex.
  std::atomic<bool> stopping{false};
  // The servers are declared after the data their handlers use, so they are destroyed before it.
  TestHttpServer other;
  TestHttpServer server;

 public:
  ~FaultyStore() {
    // Set before the servers stop, so that a stalled answer gives up within about 10 ms.
    stopping = true;
    server.Stop();
    other.Stop();
  }
};

}  // namespace explore::testing
