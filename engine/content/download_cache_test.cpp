/*
 * Runs the download cache against a local HTTP server, with a real pool, client and folder.
 * Fetches finish only while the pool is polled, so each test that starts one waits with PollUntil.
 * The request counter separates cached answers from downloads, and the listing of the folder shows
 * whether a temporary file was left.
 */
#include "engine/content/download_cache.h"

#include <gtest/gtest.h>

#include <atomic>
#include <fstream>

#include "engine/net/digest.h"
#include "engine/net/test_http_server.h"
#include "engine/storage/atomic_file.h"
#include "engine/storage/test_folder.h"

namespace explore {
namespace {

using testing::PollUntil;

const std::string kBundle(20000, 'z');

class DownloadCacheTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto& routes = server.Routes();
    routes.Get("/scene.bundle", [this](const httplib::Request&, httplib::Response& res) {
      ++requests;
      res.set_content(kBundle, "application/octet-stream");
    });
    routes.Get("/missing.bundle", [this](const httplib::Request&, httplib::Response& res) {
      ++requests;
      res.status = 404;
      res.set_content("<Error><Code>BlobNotFound</Code></Error>", "application/xml");
    });
    // Announces 20000 bytes, sends 5000 and then breaks off, so the client sees a connection that
    // ended too early.
    routes.Get("/cut.bundle", [this](const httplib::Request&, httplib::Response& res) {
      ++requests;
      res.set_content_provider(20000, "application/octet-stream", [](size_t, size_t, httplib::DataSink& sink) {
        sink.write(kBundle.data(), 5000);
        return false;
      });
    });
    server.AddStall("/stall.bundle", kBundle.substr(0, 100));
    server.Start();
  }
  void TearDown() override { server.Stop(); }

  // The callback writes to a local by reference, which is sound only because the helper polls
  // until it has run. If the wait fails, the test is marked as failed and a default result comes
  // back, whose outcome is ConnectionError.
  FetchResult Fetch(DownloadCache& cache, const std::string& path, const std::string& digest) {
    std::optional<FetchResult> result;
    cache.Fetch(server.Address(path), digest, {}, [&](FetchResult r) { result = std::move(r); });
    EXPECT_TRUE(PollUntil(pool, [&] { return result.has_value(); }));
    return result.value_or(FetchResult{});
  }

  // Every name in the cache folder; a failed or cancelled fetch must leave none behind.
  std::vector<std::string> Files() const {
    std::vector<std::string> names;
    std::error_code ec;
    for (auto it = std::filesystem::directory_iterator(folder.Path(), ec); !ec && it != decltype(it)(); ++it)
      names.push_back(it->path().filename().string());
    return names;
  }

  // Members are destroyed in reverse order, so the cache goes before the client and pool it refers
  // to, and the counter outlasts the server whose handlers raise it. It is atomic because handlers
  // run on the server's threads.
  std::atomic<int> requests{0};
  testing::TestFolder folder;
  testing::TestHttpServer server;
  WorkerPool pool{2};
  HttpClient client{pool};
  // One second keeps the stalled download in the failure cases short.
  DownloadCache cache{{.folder = folder.Path(), .stallTimeoutSeconds = 1}, client, pool};
  const std::string digest = Sha256Hex(kBundle);
};

TEST_F(DownloadCacheTest, DownloadsVerifiesAndThenServesFromTheCache) {
  FetchResult first = Fetch(cache, "/scene.bundle", digest);
  ASSERT_EQ(first.outcome, FetchOutcome::Ok) << first.error;
  EXPECT_FALSE(first.fromCache);
  EXPECT_EQ(first.file, cache.PathFor(server.Address("/scene.bundle")));
  EXPECT_EQ(ReadWholeFile(first.file), kBundle);
  // The name comes from a digest, not from the address.
  EXPECT_EQ(Files(), std::vector<std::string>{Sha256Hex(server.Address("/scene.bundle"))});

  FetchResult second = Fetch(cache, "/scene.bundle", digest);
  EXPECT_EQ(second.outcome, FetchOutcome::Ok);
  EXPECT_TRUE(second.fromCache);
  EXPECT_EQ(requests, 1);
}

TEST_F(DownloadCacheTest, TheQueryIsNoPartOfTheCacheName) {
  EXPECT_EQ(cache.PathFor("https://h/a.bundle?sig=1"), cache.PathFor("https://h/a.bundle?sig=2"));
  EXPECT_NE(cache.PathFor("https://h/a.bundle"), cache.PathFor("https://h/b.bundle"));
}

TEST_F(DownloadCacheTest, ADamagedCachedFileIsFetchedAgain) {
  ASSERT_EQ(Fetch(cache, "/scene.bundle", digest).outcome, FetchOutcome::Ok);
  auto file = cache.PathFor(server.Address("/scene.bundle"));
  // 100 of 20000 bytes remain, so the file is present under the right name but its digest differs.
  std::ofstream(file, std::ios::binary | std::ios::trunc) << kBundle.substr(0, 100);  // as after a crash

  FetchResult again = Fetch(cache, "/scene.bundle", digest);
  ASSERT_EQ(again.outcome, FetchOutcome::Ok) << again.error;
  EXPECT_FALSE(again.fromCache);
  EXPECT_EQ(requests, 2);
  EXPECT_EQ(ReadWholeFile(file), kBundle);
}

TEST_F(DownloadCacheTest, FailuresLeaveNoFileBehind) {
  struct Case {
    const char* path;
    std::string digest;
    FetchOutcome outcome;
  };
  // The first case downloads every byte before the digest is found wrong; the last is turned down
  // before any request, since its text is no digest at all.
  const Case cases[] = {
      {"/scene.bundle", Sha256Hex("other bytes"), FetchOutcome::WrongDigest},
      {"/missing.bundle", digest, FetchOutcome::ProtocolError},
      {"/cut.bundle", digest, FetchOutcome::ConnectionError},
      {"/stall.bundle", digest, FetchOutcome::ConnectionError},
      {"/scene.bundle", "../../escape", FetchOutcome::WrongDigest},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    FetchResult result = Fetch(cache, c.path, c.digest);
    EXPECT_EQ(result.outcome, c.outcome) << result.error;
    EXPECT_FALSE(result.error.empty());
    EXPECT_TRUE(result.file.empty());
    // Checked after each case, so a leftover is blamed on the fetch that caused it.
    EXPECT_EQ(Files(), std::vector<std::string>{});
  }
}

TEST_F(DownloadCacheTest, AnOverSizedDownloadIsRefused) {
  // The limit of 1000 bytes is well below the bundle's 20000.
  DownloadCache small{{.folder = folder.Path(), .maxBytes = 1000}, client, pool};
  EXPECT_EQ(Fetch(small, "/scene.bundle", digest).outcome, FetchOutcome::TooLarge);
  EXPECT_EQ(Files(), std::vector<std::string>{});
}

TEST_F(DownloadCacheTest, ACacheThatCannotBeWrittenFailsClearlyWithoutARequest) {
  std::ofstream(folder / "plain-file") << "x";
  // The parent is a regular file, so the folder cannot be created even by a user whom permission
  // bits would not stop.
  DownloadCache blocked{{.folder = folder / "plain-file/cache"}, client, pool};
  FetchResult result = Fetch(blocked, "/scene.bundle", digest);
  EXPECT_EQ(result.outcome, FetchOutcome::CacheNotWritable);
  EXPECT_NE(result.error.find("cannot be written"), std::string::npos) << result.error;
  EXPECT_EQ(requests, 0);
}

TEST_F(DownloadCacheTest, CancellingEndsTheFetchAndRemovesItsTemporaryFile) {
  std::optional<FetchResult> result;
  // Uses the default stall limit of 30 seconds. With the fixture's one second, the stall could end
  // the fetch as a ConnectionError before the cancel does.
  DownloadCache patient{{.folder = folder.Path()}, client, pool};
  std::vector<HttpProgress> progress;
  auto fetch = patient.Fetch(
      server.Address("/stall.bundle"), digest, [&](HttpProgress p) { progress.push_back(p); },
      [&](FetchResult r) { result = std::move(r); });
  // Once 100 bytes have arrived the transfer exists, so Cancel() is tested on a running download
  // and not during preparation.
  ASSERT_TRUE(PollUntil(pool, [&] { return fetch->Progress().received == 100; }));
  EXPECT_EQ(Files().size(), 1u);  // the temporary file
  fetch->Cancel();
  ASSERT_TRUE(PollUntil(pool, [&] { return result.has_value(); }));
  EXPECT_EQ(result->outcome, FetchOutcome::Cancelled);
  EXPECT_FALSE(progress.empty());
  EXPECT_EQ(Files(), std::vector<std::string>{});
}

TEST_F(DownloadCacheTest, TemporaryFilesOfAKilledRunAreRemovedNextTime) {
  const std::string leftover = Sha256Hex("a") + ".4242-0.part";
  std::ofstream(folder / leftover) << "half";
  std::ofstream(folder / "notes.txt") << "not ours";
  // Constructing the cache is enough to clean the folder; no fetch is made. The text file stays
  // because it does not have the name of a temporary file.
  DownloadCache reopened{{.folder = folder.Path()}, client, pool};
  EXPECT_EQ(Files(), std::vector<std::string>{"notes.txt"});
}

}  // namespace
}  // namespace explore
