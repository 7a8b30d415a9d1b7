/*
 * Runs a real store over a temporary folder and asks it for files through the HTTP client,
 * checking status, body and content type. SetUp fills the folder and starts the store; Get sends
 * one request and polls the worker pool until the answer is in. A log sink gathers what is logged
 * meanwhile, so tests can also check that the access query stays out of it. Refusals are told
 * apart by status: 403 for the query, 400 for the path, 404 for a missing file, 405 for the
 * method.
 */
#include "app/local_store/local_store.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <fstream>

#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/net/http_client.h"
#include "engine/net/test_http_server.h"
#include "engine/storage/test_folder.h"

namespace explore {
namespace {

// The signature holds percent escapes on purpose, so that a bare spelling of the same characters
// can be tried as a wrong one.
constexpr const char* kAccess = "sv=2022-11-02&sig=S3cr3tS1g%2Bx%3D";

class LocalStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Write(content / "explore-by-zuf/config.json", R"({"catalogVersion":"1"})");
    Write(content / "explore-by-zuf/scene_abc.bundle", "PK-bundle");
    Write(content / "explore-by-zuf/scene_abc.hash", "abc123");
    Write(content / "art/coil.png", "PNG");
    Write(content / "explore-by-zuf/public/models/dna.glb", "glTF");
    Write(root / "secret.txt", "outside the store");
    // The link's own name lies in the folder and only its target is outside, so checking the
    // requested name alone would let it through.
    std::filesystem::create_symlink(root / "secret.txt", content / "link.json");
    sink = Log::AddSink([this](const LogLine& line) { logged += line.text + "\n"; });
    ASSERT_TRUE(store.Start());
  }
  void TearDown() override {
    // Stopped before the sink goes, so lines logged while stopping still reach `logged`, which the
    // sink writes through `this`.
    store.Stop();
    Log::RemoveSink(sink);
  }

  static void Write(const std::filesystem::path& file, const std::string& bytes) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
  }

  HttpResult Get(const std::string& pathAndQuery) {
    std::optional<HttpResult> result;
    client.Get({.address = store.BaseAddress() + pathAndQuery}, [&](HttpResult r) { result = std::move(r); });
    // EXPECT and not ASSERT, which cannot be used in a function that returns a value. After a
    // timeout the caller gets a default result and fails on its own checks.
    EXPECT_TRUE(testing::PollUntil(pool, [&] { return result.has_value(); }));
    return result.value_or(HttpResult{});
  }

  testing::TestFolder root;
  // Members are built in this order: the folder needs `root`, and the store needs `content`. The
  // client goes before the pool it uses.
  std::filesystem::path content = root / "store";
  LocalStore store{{.folder = content, .accessQuery = kAccess}};
  WorkerPool pool{2};
  HttpClient client{pool};
  std::string logged;
  int sink = 0;
};

TEST_F(LocalStoreTest, ServesFilesOnLoopbackWithTheirTypes) {
  EXPECT_GT(store.Port(), 0);
  EXPECT_EQ(store.BaseAddress(), "http://127.0.0.1:" + std::to_string(store.Port()) + "/");
  struct Case {
    const char* path;
    const char* body;
    const char* type;
  };
  const Case cases[] = {
      {"explore-by-zuf/scene_abc.bundle", "PK-bundle", "application/octet-stream"},
      {"explore-by-zuf/scene_abc.hash", "abc123", "text/plain"},
      {"art/coil.png", "PNG", "image/png"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    HttpResult result = Get(std::string(c.path) + "?" + kAccess);
    EXPECT_EQ(result.status, 200);
    EXPECT_EQ(result.body, c.body);
    EXPECT_EQ(result.contentType, c.type);
  }
  // The configuration carries the store's own access query, as a deployment's does.
  HttpResult config = Get(std::string("explore-by-zuf/config.json?") + kAccess);
  EXPECT_EQ(config.status, 200);
  EXPECT_EQ(config.contentType, "application/json");
  // Parsed and not compared as bytes, because the store adds "sasKey" to a file that holds only
  // "catalogVersion" on disk.
  auto json = Json::Parse(config.body);
  ASSERT_TRUE(json);
  EXPECT_EQ((*json)["catalogVersion"].AsString(), "1");
  EXPECT_EQ((*json)["sasKey"].AsString(), kAccess);
  // Parameters may come in another order and beside others.
  EXPECT_EQ(Get("art/coil.png?x=1&sig=S3cr3tS1g%2Bx%3D&sv=2022-11-02").status, 200);
}

TEST_F(LocalStoreTest, RefusesAMissingOrWrongAccessQuery) {
  // In turn: no query, no signature, a wrong signature, no version, and the right signature
  // without its escapes.
  for (const char* query :
       {"", "?sv=2022-11-02", "?sv=2022-11-02&sig=wrong", "?sig=S3cr3tS1g%2Bx%3D", "?sv=2022-11-02&sig=S3cr3tS1g+x="}) {
    SCOPED_TRACE(query);
    HttpResult result = Get(std::string("explore-by-zuf/config.json") + query);
    EXPECT_EQ(result.kind, HttpResultKind::ProtocolError);
    EXPECT_EQ(result.status, 403);
    EXPECT_NE(result.body.find("<Code>AuthenticationFailed</Code>"), std::string::npos) << result.body;
    EXPECT_EQ(result.body.find("catalogVersion"), std::string::npos);
  }
  // Searches for the first letters only, which are the same with or without escapes, so either
  // spelling in the log would be found.
  EXPECT_EQ(logged.find("S3cr3t"), std::string::npos) << logged;
}

TEST_F(LocalStoreTest, ServesThePublicFolderWithoutTheQuery) {
  HttpResult model = Get("explore-by-zuf/public/models/dna.glb");
  EXPECT_EQ(model.status, 200);
  EXPECT_EQ(model.body, "glTF");
  // Only that folder: a name that merely begins the same way still needs the query, and leaving it is refused.
  EXPECT_EQ(Get("explore-by-zuf/publicity.json").status, 403);
  // No query is sent, yet the answer is 400 and not 403: the path is refused for itself.
  EXPECT_EQ(Get("explore-by-zuf/public/%2e%2e/config.json").status, 400);
}

TEST_F(LocalStoreTest, RefusesPathsOutOfTheFolder) {
  // The first two climb to a file that does exist above the folder, the third uses escaped
  // backslashes, and the last follows the link made in SetUp. The query is right each time, so
  // only the path can be the reason.
  for (const char* path : {"%2e%2e/secret.txt", "art/%2e%2e/%2e%2e/secret.txt", "art%5c..%5csecret.txt", "link.json"}) {
    SCOPED_TRACE(path);
    HttpResult result = Get(std::string(path) + "?" + kAccess);
    EXPECT_EQ(result.status, 400);
    EXPECT_EQ(result.body.find("outside the store"), std::string::npos);
  }
  EXPECT_EQ(Get(std::string("missing.json?") + kAccess).status, 404);
  EXPECT_EQ(logged.find("S3cr3t"), std::string::npos) << logged;
}

TEST_F(LocalStoreTest, ServesOnlyGet) {
  httplib::Client raw("127.0.0.1", store.Port());
  // The query is valid, so 405 can only come from the method.
  auto answer = raw.Post(std::string("/explore-by-zuf/config.json?") + kAccess, "x", "text/plain");
  ASSERT_TRUE(answer);
  EXPECT_EQ(answer->status, 405);
}

TEST_F(LocalStoreTest, StopsAndClosesItsPort) {
  // Taken before Stop, since the port reads 0 afterwards; Get would build its address from the
  // stopped store.
  std::string base = store.BaseAddress();
  store.Stop();
  EXPECT_FALSE(store.IsRunning());
  EXPECT_EQ(store.Port(), 0);
  std::optional<HttpResult> result;
  client.Get({.address = base + "art/coil.png?" + kAccess}, [&](HttpResult r) { result = std::move(r); });
  ASSERT_TRUE(testing::PollUntil(pool, [&] { return result.has_value(); }));
  EXPECT_EQ(result->kind, HttpResultKind::ConnectionError);
}

}  // namespace
}  // namespace explore
