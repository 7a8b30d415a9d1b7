// Start-up's fetches and a lesson download against the blob-store emulator, which tools/blob-store starts and
// upload_store fills with the built store before these tests run (see CMakeLists.txt). The shell reaches it as it
// would a real account: the read-only access query appended to the store's own addresses, and nowhere else.
#include <gtest/gtest.h>
#include <httplib.h>

#include <cstdlib>
#include <optional>

#include "engine/content/download_cache.h"
#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/net/digest.h"
#include "engine/net/http_client.h"
#include "engine/net/test_http_server.h"
#include "engine/storage/test_folder.h"
#include "shell/content/content_road.h"
#include "tests/blob_store/emulator.h"
#include "tests/blob_store/shared_access.h"

namespace explore {
namespace {

using testing::Clock;

// Signs the one query below that the store must refuse because of its key.
constexpr const char* kOtherKey = "b3RoZXIta2V5LW9mLWFub3RoZXItYWNjb3VudC0xMjM0NTY3ODkwMTIzNDU2Nzg5MA==";

// Strips white space from the end only, enough for a hash file that closes with a newline. The
// cast is needed because std::isspace is undefined for negative char values.
std::string Trim(std::string text) {
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.pop_back();
  return text;
}

// Gives each test its own folder, client, cache and content road, so a bundle cached by one test
// cannot satisfy another. Requests finish through callbacks, which the tests wait for with
// PollUntil on the pool.
class BlobStore : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* state = std::getenv("EXPLORE_BLOB_STORE");
    account = state ? testing::EmulatorAddress(state) : "";
    // A fatal failure in SetUp keeps the test body from running, so a missing emulator shows up as
    // this hint and not as a string of failed requests.
    ASSERT_FALSE(account.empty()) << "run through ctest, whose fixture starts and fills the blob store";
    base = account + testing::kContainer + "/";
    readQuery = testing::ContainerQuery(testing::kContainer, "r", Clock::now() + std::chrono::hours(1));
    UseQuery(readQuery);
    // Every line logged during the test is gathered for the check in TearDown.
    sink = Log::AddSink([this](const LogLine& line) { logged += line.text + "\n"; });
  }
  void TearDown() override {
    // The sink writes into this fixture, so it must go before the fixture does.
    Log::RemoveSink(sink);
    // The signature is the secret part of the query.
    std::string signature = readQuery.substr(readQuery.find("sig=") + 4);
    // The search text starts just past "sig=", so the signature is found even if a line logs it
    // without its parameter name.
    EXPECT_EQ(logged.find(signature), std::string::npos) << logged;
  }

  // The lambda outlives this call, so it holds its own copy of the query. Tests call this again in
  // mid-run to change what the store sees, with no need for a new client.
  void UseQuery(const std::string& query) {
    client.SetAddressRewriter(
        [this, query](const std::string& address) { return AppendAccessQuery(address, account, query); });
  }

  // Makes an asynchronous request read like a blocking one: the callback fills the optional and
  // the poll ends once it has a value. If none comes, the test is marked failed and the caller
  // gets a default result.
  HttpResult Get(const std::string& address) {
    std::optional<HttpResult> result;
    client.Get({.address = address}, [&](HttpResult r) { result = std::move(r); });
    EXPECT_TRUE(testing::PollUntil(pool, [&] { return result.has_value(); }));
    return result.value_or(HttpResult{});
  }

  // The catalogue's address, from the configuration's version, as start-up forms it.
  std::string CatalogAddress() {
    // These checks are EXPECT because gtest's ASSERT macros cannot be used in a function that
    // returns a value. With no readable configuration the version is empty, and the address is
    // still formed.
    auto config = Json::Parse(Get(base + "config.json").body);
    EXPECT_TRUE(config);
    std::string version = config ? (*config)["catalogVersion"].AsString() : "";
    EXPECT_FALSE(version.empty());
    // Version "7", for example, gives a name ending in "/Android/catalog_7.json".
    return base + EXPLORE_CONTENT_MODE + "/Android/catalog_" + version + ".json";
  }

  std::string account, base, readQuery, logged;
  int sink = 0;
  testing::TestFolder root;
  // Members are built in the order declared and destroyed in reverse: the client needs the pool,
  // the cache needs the folder, client and pool, and the road needs the client and cache. Keep
  // this order.
  WorkerPool pool{2};
  HttpClient client{pool};
  DownloadCache cache{{.folder = root / "cache"}, client, pool};
  ContentRoad road{client, cache};
};

TEST_F(BlobStore, StartUpReadsTheConfigurationAndACatalogueThatMatchesItsHash) {
  HttpResult config = Get(base + "config.json");
  ASSERT_EQ(config.kind, HttpResultKind::Ok) << config.status << " " << config.body;
  auto json = Json::Parse(config.body);
  ASSERT_TRUE(json) << config.body;
  EXPECT_FALSE((*json)["failMessage"].AsString().empty());

  const std::string catalog = CatalogAddress();
  HttpResult text = Get(catalog);
  // Dropping the five characters of ".json" turns "catalog_7.json" into "catalog_7.hash".
  HttpResult hash = Get(catalog.substr(0, catalog.size() - 5) + ".hash");
  ASSERT_EQ(text.kind, HttpResultKind::Ok) << text.body;
  ASSERT_EQ(hash.kind, HttpResultKind::Ok) << hash.body;
  EXPECT_EQ(Sha256Hex(text.body), Trim(hash.body));

  // Empty means no answer yet, which a plain bool could not tell from a failed load.
  std::optional<bool> loaded;
  road.LoadCatalog(catalog, [&](bool ok, const std::string& error) {
    EXPECT_TRUE(ok) << error;
    loaded = ok;
  });
  ASSERT_TRUE(testing::PollUntil(pool, [&] { return loaded.has_value(); }));
  EXPECT_TRUE(road.Has("FaradaysLaw"));
  // Addresses stay bare here because the rewriter adds the access query only when a request is
  // made.
  for (const auto& [key, entry] : road.Catalog()) {
    EXPECT_TRUE(entry.address.starts_with(base)) << entry.address;
    EXPECT_EQ(entry.address.find('?'), std::string::npos) << "the catalogue holds no query: " << entry.address;
  }
}

TEST_F(BlobStore, ALessonBundleArrivesVerifiedByItsDigestThenOpensFromTheCache) {
  std::optional<bool> loaded;
  road.LoadCatalog(CatalogAddress(), [&](bool ok, const std::string&) { loaded = ok; });
  ASSERT_TRUE(testing::PollUntil(pool, [&] { return loaded.has_value(); }));
  ASSERT_TRUE(*loaded);
  const CatalogEntry faraday = road.Catalog().at("FaradaysLaw");

  HttpProgress last;
  // The callback sets the error text on success too, so it serves as the sign of completion; the
  // lesson stays empty after a failure and could not.
  std::optional<std::string> error;
  std::optional<LessonBundle> lesson;
  road.LoadLesson(
      "FaradaysLaw", [&](HttpProgress p) { last = p; },
      [&](std::optional<LessonBundle> l, const std::string& e) {
        lesson = std::move(l);
        error = e;
      });
  ASSERT_TRUE(testing::PollUntil(pool, [&] { return error.has_value(); }));
  ASSERT_TRUE(lesson) << *error;
  EXPECT_EQ(lesson->item["key"].AsString(), "FaradaysLaw");
  EXPECT_FALSE(lesson->scenes.empty());
  // The last progress report must have counted every byte the catalogue lists for the bundle.
  EXPECT_EQ(last.received, faraday.size);

  // The cached copy is used with no request, even with the store refusing everything.
  UseQuery("");
  std::optional<FetchResult> again;
  cache.Fetch(faraday.address, faraday.sha256, {}, [&](FetchResult r) { again = std::move(r); });
  ASSERT_TRUE(testing::PollUntil(pool, [&] { return again.has_value(); }));
  EXPECT_EQ(again->outcome, FetchOutcome::Ok) << again->error;
  // An Ok outcome alone could also come from a download; this flag tells the two apart.
  EXPECT_TRUE(again->fromCache);

  // Bytes that are not what the catalogue promised are refused and not kept.
  UseQuery(readQuery);
  // A second cache with its own folder has no copy of the bundle, so the bytes must come from the
  // store again.
  DownloadCache fresh({.folder = root / "fresh"}, client, pool);
  std::optional<FetchResult> wrong;
  // The download itself is sound; only the expected digest differs, so the refusal comes from the
  // comparison.
  fresh.Fetch(faraday.address, Sha256Hex("other bytes"), {}, [&](FetchResult r) { wrong = std::move(r); });
  ASSERT_TRUE(testing::PollUntil(pool, [&] { return wrong.has_value(); }));
  EXPECT_EQ(wrong->outcome, FetchOutcome::WrongDigest);
  EXPECT_FALSE(std::filesystem::exists(fresh.PathFor(faraday.address)));
}

// Each case spoils one thing about an otherwise acceptable query, so a 403 points to that one
// check.
TEST_F(BlobStore, RefusesEveryQueryButTheSignedReadOnlyOne) {
  const auto inAnHour = Clock::now() + std::chrono::hours(1);
  std::string widened = readQuery;
  // The signature covers the permissions, so changing "sp=r" to "sp=rw" without signing again
  // leaves a signature that no longer fits.
  widened.replace(widened.find("sp=r"), 4, "sp=rw");
  struct Case {
    const char* name;
    std::string query;
  } cases[] = {
      {"signed with another key", testing::ContainerQuery(testing::kContainer, "r", inAnHour, kOtherKey)},
      {"permissions widened after signing", widened},
      {"expired", testing::ContainerQuery(testing::kContainer, "r", Clock::now() - std::chrono::hours(1))},
      {"for another container", testing::ContainerQuery("other-container", "r", inAnHour)},
      {"no query", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    UseQuery(c.query);
    HttpResult result = Get(base + "config.json");
    // The store did answer, with a refusal, which keeps this apart from a connection that failed.
    EXPECT_EQ(result.kind, HttpResultKind::ProtocolError);
    EXPECT_EQ(result.status, 403);
  }

  // The read query reads but cannot write.
  auto [host, port, path] = testing::SplitAddress(account);
  // A plain httplib client bypasses the rewriter, so the read query is written into the path by
  // hand.
  httplib::Client writer(host, port);
  auto put =
      writer.Put(path + testing::kContainer + "/config.json?" + readQuery,
                 {{"x-ms-version", testing::kSasVersion}, {"x-ms-blob-type", "BlockBlob"}}, "{}", "application/json");
  // Checks that a response arrived at all before its status is read.
  ASSERT_TRUE(put);
  EXPECT_EQ(put->status, 403);
  // The last case above left an empty query in place, so reading needs the signed one back. The
  // body then shows that the refused write changed nothing.
  UseQuery(readQuery);
  EXPECT_NE(Get(base + "config.json").body, "{}");
}

}  // namespace
}  // namespace explore
