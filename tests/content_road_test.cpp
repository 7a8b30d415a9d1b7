// The road every lesson's scene takes: a store that demands an access query, the address rewriting that adds
// it, the download cache that verifies the bundle, and the bundle read in memory.
#include <gtest/gtest.h>
#include <zip.h>

#include <fstream>

#include "app/local_store/local_store.h"
#include "engine/content/bundle.h"
#include "engine/content/download_cache.h"
#include "engine/core/log.h"
#include "engine/net/digest.h"
#include "engine/net/http_client.h"
#include "engine/net/test_http_server.h"
#include "engine/storage/atomic_file.h"
#include "engine/storage/test_folder.h"

namespace explore {
namespace {

// Kept without a leading question mark, which the rewriter adds itself. The store and the rewriter
// share this one constant, and the log check at the end searches for the first characters of its
// sig value, so a new value needs that search changed too.
constexpr const char* kAccess = "si=Read-Access&sv=2022-11-02&sr=c&sig=QmFzZTY0U2lnbmF0dXJl%3D";

// A failed ASSERT returns from this helper alone; the calling test records the failure and carries
// on.
void MakeBundle(const std::filesystem::path& file, const std::string& sceneJson) {
  int error = 0;
  zip_t* archive = zip_open(file.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
  ASSERT_NE(archive, nullptr);
  // The final 0 leaves the buffer with the caller. libzip reads it no sooner than zip_close, so
  // sceneJson must live until then.
  zip_source_t* source = zip_source_buffer(archive, sceneJson.data(), sceneJson.size(), 0);
  ASSERT_GE(zip_file_add(archive, "scene.json", source, ZIP_FL_ENC_UTF_8), 0);
  ASSERT_EQ(zip_close(archive), 0);
}

// Matches the very end of the address, so one that already carries the query is not given it
// twice.
bool NeedsAccessQuery(const std::string& address) {
  return address.ends_with(".bundle") || address.ends_with(".json") || address.ends_with(".hash");
}

TEST(ContentRoad, ASceneBundleComesFromTheStoreVerifiedAndReadable) {
  testing::TestFolder root;
  auto store = root / "store";
  std::filesystem::create_directories(store / "explore-by-zuf/Dev/Android");
  MakeBundle(store / "explore-by-zuf/Dev/Android/faradays_law.bundle", R"({"objects":["Magnet","Coil"]})");
  auto digest = Sha256FileHex(store / "explore-by-zuf/Dev/Android/faradays_law.bundle");
  ASSERT_TRUE(digest);
  // The line break stays in the body that is later handed to Fetch untrimmed, so the cache has to
  // accept a digest that ends in one.
  ASSERT_TRUE(WriteFileAtomically(store / "explore-by-zuf/Dev/Android/faradays_law.hash", *digest + "\n"));

  std::string logged;
  // Added before the store starts, so that lines from the whole run are collected. It writes to a
  // local by reference and must be removed before that local goes.
  int sink = Log::AddSink([&](const LogLine& line) { logged += line.text + "\n"; });
  LocalStore localStore({.folder = store, .accessQuery = kAccess});
  ASSERT_TRUE(localStore.Start());
  WorkerPool pool(2);
  HttpClient client(pool);
  client.SetAddressRewriter(
      [](const std::string& address) { return NeedsAccessQuery(address) ? address + "?" + kAccess : address; });
  DownloadCache cache({.folder = root / "cache"}, client, pool);
  const std::string base = localStore.BaseAddress() + "explore-by-zuf/Dev/Android/";

  std::optional<HttpResult> hash;
  client.Get({.address = base + "faradays_law.hash"}, [&](HttpResult r) { hash = std::move(r); });
  ASSERT_TRUE(testing::PollUntil(pool, [&] { return hash.has_value(); }));
  ASSERT_EQ(hash->kind, HttpResultKind::Ok) << hash->body;

  std::optional<FetchResult> fetched;
  cache.Fetch(base + "faradays_law.bundle", hash->body, {}, [&](FetchResult r) { fetched = std::move(r); });
  ASSERT_TRUE(testing::PollUntil(pool, [&] { return fetched.has_value(); }));
  ASSERT_EQ(fetched->outcome, FetchOutcome::Ok) << fetched->error;

  std::string error;
  auto bundle = Bundle::FromFile(fetched->file, {}, &error);
  ASSERT_TRUE(bundle) << error;
  EXPECT_EQ(bundle->Read("scene.json"), R"({"objects":["Magnet","Coil"]})");

  // Without the rewriting the store refuses, as the remote one would.
  client.SetAddressRewriter({});
  std::optional<HttpResult> refused;
  client.Get({.address = base + "faradays_law.hash"}, [&](HttpResult r) { refused = std::move(r); });
  ASSERT_TRUE(testing::PollUntil(pool, [&] { return refused.has_value(); }));
  // The same address was answered Ok with the query on it, so the refusal comes from the query's
  // absence.
  EXPECT_EQ(refused->status, 403);

  // The text is searched last, once the accepted and the refused requests have both had their
  // chance to log the signature.
  localStore.Stop();
  Log::RemoveSink(sink);
  EXPECT_EQ(logged.find("QmFzZTY0"), std::string::npos) << logged;
}

}  // namespace
}  // namespace explore
