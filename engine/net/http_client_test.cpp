/*
 * Drives HttpClient against a local server whose routes each show one behaviour: plain answers,
 * error statuses, a dropped connection, oversized bodies, redirects and a stall. The fixture
 * starts the server for each test, and Fetch turns the asynchronous call into a blocking one by
 * polling the pool until the completion has run. Tests that need the transfer itself, to read its
 * progress or cancel it, call Get directly and poll on their own.
 */
#include "engine/net/http_client.h"

#include <gtest/gtest.h>

#include <atomic>
#include <fstream>
#include <sstream>
#include <thread>

#include "engine/net/digest.h"
#include "engine/net/test_http_server.h"

namespace explore {
namespace {

using testing::PollUntil;
using testing::TestHttpServer;

// A server with every fault a real one shows now and then.
class FaultyServer : public ::testing::Test {
 protected:
  void SetUp() override {
    auto& routes = server.Routes();
    routes.Get("/ok", [](const httplib::Request&, httplib::Response& res) {
      res.set_content(R"({"a":1})", "application/json");
    });
    // Sends back the sig parameter, which shows the address that really reached the server.
    routes.Get("/echo-query", [](const httplib::Request& req, httplib::Response& res) {
      res.set_content(req.get_param_value("sig"), "text/plain");
    });
    routes.Get("/missing", [](const httplib::Request&, httplib::Response& res) {
      res.status = 404;
      res.set_content("<Error>not here</Error>", "application/xml");
    });
    routes.Get("/broken", [](const httplib::Request&, httplib::Response& res) {
      res.status = 500;
      res.set_content("oops", "text/plain");
    });
    routes.Get("/portal", [](const httplib::Request&, httplib::Response& res) {
      res.set_content("<html><body>Sign in to the network</body></html>", "text/html");
    });
    routes.Get("/cut", [](const httplib::Request&, httplib::Response& res) {
      res.set_content_provider(1000, "application/octet-stream", [](size_t, size_t, httplib::DataSink& sink) {
        sink.write(std::string(100, 'x').data(), 100);
        return false;  // drops the connection with 900 bytes promised
      });
    });
    routes.Get("/big", [](const httplib::Request&, httplib::Response& res) {
      res.set_content(std::string(5000, 'b'), "application/octet-stream");
    });
    // Ten pieces of 500 bytes with no length announced, so the client learns the size only by
    // counting.
    routes.Get("/big-chunked", [](const httplib::Request&, httplib::Response& res) {
      res.set_chunked_content_provider("application/octet-stream", [](size_t offset, httplib::DataSink& sink) {
        if (offset >= 5000) {
          sink.done();
          return true;
        }
        sink.write(std::string(500, 'c').data(), 500);
        return true;
      });
    });
    routes.Get("/moved", [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/ok"); });
    // Redirects to itself, so only the client's limit on redirects ends it.
    routes.Get("/loop", [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/loop"); });
    // Leads to the same port under the name localhost. Origins are compared as text, so another
    // name counts as another host even if it reaches the same server.
    routes.Get("/away", [this](const httplib::Request&, httplib::Response& res) {
      res.set_redirect("http://localhost:" + std::to_string(server.Port()) + "/ok");
    });
    server.AddStall("/stall", "hello");
    server.Start();
  }

  void TearDown() override { server.Stop(); }

  // The completion runs inside PollUntil on this thread, so it may write to the local result by
  // reference. If none comes in time, the check fails and a default result is returned.
  HttpResult Fetch(HttpRequest request) {
    std::optional<HttpResult> result;
    client.Get(std::move(request), [&](HttpResult r) { result = std::move(r); });
    EXPECT_TRUE(PollUntil(pool, [&] { return result.has_value(); }));
    return result.value_or(HttpResult{});
  }

  HttpResult Fetch(const std::string& path) { return Fetch(HttpRequest{.address = server.Address(path)}); }

  // The order matters: members are destroyed in reverse, so the client goes before the pool it
  // refers to.
  TestHttpServer server;
  WorkerPool pool{2};
  HttpClient client{pool};
};

TEST_F(FaultyServer, EachAnswerEndsAsItsKind) {
  struct Case {
    const char* path;
    HttpResultKind kind;
    int status;
    // An empty string is found in every body, so "" means that the body isn't checked.
    const char* bodyPart;
  };
  // The status is that of the last answer seen: the cut transfer still has its 200 because the
  // headers came before the break, and both refused redirects keep their 302.
  const Case cases[] = {
      {"/ok", HttpResultKind::Ok, 200, R"({"a":1})"},
      {"/missing", HttpResultKind::ProtocolError, 404, "not here"},
      {"/broken", HttpResultKind::ProtocolError, 500, "oops"},
      {"/cut", HttpResultKind::ConnectionError, 200, ""},
      {"/moved", HttpResultKind::Ok, 200, R"({"a":1})"},
      {"/loop", HttpResultKind::ConnectionError, 302, ""},
      {"/away", HttpResultKind::ConnectionError, 302, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    HttpResult result = Fetch(c.path);
    EXPECT_EQ(result.kind, c.kind) << result.error;
    EXPECT_EQ(result.status, c.status);
    EXPECT_NE(result.body.find(c.bodyPart), std::string::npos) << result.body;
    if (c.kind != HttpResultKind::Ok) {
      EXPECT_FALSE(result.error.empty());
    }
  }
}

TEST_F(FaultyServer, RedirectToAnotherHostIsRefusedBeforeItIsFollowed) {
  HttpResult result = Fetch("/away");
  EXPECT_EQ(result.kind, HttpResultKind::ConnectionError);
  EXPECT_NE(result.error.find("another host"), std::string::npos) << result.error;
  // Had the redirect been followed, the body of /ok would be here.
  EXPECT_EQ(result.body.find(R"({"a":1})"), std::string::npos);
}

TEST_F(FaultyServer, AWebPageInPlaceOfJsonShowsItsBodyAndType) {
  HttpResult result = Fetch("/portal");
  EXPECT_EQ(result.kind, HttpResultKind::Ok);
  // Searching backwards from position 0 can match only at the start, so this is a prefix test that
  // allows a charset after the type.
  EXPECT_EQ(result.contentType.rfind("text/html", 0), 0u) << result.contentType;
  EXPECT_NE(result.body.find("Sign in"), std::string::npos);
}

TEST_F(FaultyServer, ABodyOverTheLimitEndsAsTooLarge) {
  // The first path announces its 5000 bytes, the second doesn't, so the limit is tested both by
  // length and by counting.
  for (const char* path : {"/big", "/big-chunked"}) {
    SCOPED_TRACE(path);
    HttpResult result = Fetch(HttpRequest{.address = server.Address(path), .maxBytes = 1000});
    EXPECT_EQ(result.kind, HttpResultKind::TooLarge) << result.error;
    EXPECT_LE(result.body.size(), 1000u);
  }
  // A body of exactly the limit passes: 5000 > 5000 is false.
  EXPECT_EQ(Fetch(HttpRequest{.address = server.Address("/big"), .maxBytes = 5000}).kind, HttpResultKind::Ok);
}

TEST_F(FaultyServer, ProgressShowsBytesSoFarAndTheTotal) {
  std::optional<HttpResult> result;
  auto transfer = client.Get({.address = server.Address("/big")}, [&](HttpResult r) { result = std::move(r); });
  ASSERT_TRUE(PollUntil(pool, [&] { return result.has_value(); }));
  // The transfer stays readable after completion because the caller shares its ownership.
  EXPECT_EQ(transfer->Progress().received, 5000u);
  EXPECT_EQ(transfer->Progress().total, 5000u);
}

TEST_F(FaultyServer, AStalledTransferEndsAsAConnectionError) {
  // The route sends a few bytes and then falls silent, so the limit of one second runs from the
  // last byte, not from the start.
  HttpResult result = Fetch(HttpRequest{.address = server.Address("/stall"), .stallTimeoutSeconds = 1});
  EXPECT_EQ(result.kind, HttpResultKind::ConnectionError);
  EXPECT_NE(result.error.find("no data"), std::string::npos) << result.error;
}

TEST_F(FaultyServer, CancellingARunningTransferEndsItAsCancelled) {
  std::optional<HttpResult> result;
  auto transfer = client.Get({.address = server.Address("/stall")}, [&](HttpResult r) { result = std::move(r); });
  // Waits for the five bytes of "hello", so the cancel hits a transfer under way. An earlier one
  // could be caught before the request is even sent.
  ASSERT_TRUE(PollUntil(pool, [&] { return transfer->Progress().received == 5; }));
  transfer->Cancel();
  ASSERT_TRUE(PollUntil(pool, [&] { return result.has_value(); }));
  EXPECT_EQ(result->kind, HttpResultKind::Cancelled);
  EXPECT_TRUE(transfer->IsDone());
}

TEST_F(FaultyServer, NoServerOnThePortIsAConnectionError) {
  // Starting and stopping a server yields a port number on which nothing listens any more.
  TestHttpServer closed;
  closed.Start();
  std::string address = closed.Address("/ok");
  closed.Stop();  // closes the listening socket, so the port now refuses connections
  HttpResult result = Fetch(HttpRequest{.address = address, .connectTimeoutSeconds = 5});
  EXPECT_EQ(result.kind, HttpResultKind::ConnectionError);
  // No answer came, so there is no status to report.
  EXPECT_EQ(result.status, 0);
}

TEST_F(FaultyServer, EveryAddressPassesThroughTheRewriter) {
  std::vector<std::string> seen;
  client.SetAddressRewriter([&](const std::string& address) {
    seen.push_back(address);
    return address + "?sig=abc";
  });
  HttpResult result = Fetch("/echo-query");
  EXPECT_EQ(result.body, "abc");
  // Exactly one entry, with the address as it was before the rewriting: one call per request.
  EXPECT_EQ(seen, std::vector<std::string>{server.Address("/echo-query")});
}

TEST_F(FaultyServer, ABodyGoesToAFileWithItsDigestAndProgressOnTheMainThread) {
  // The port in the name keeps test runs that are active at the same time from sharing a file.
  auto file = std::filesystem::temp_directory_path() / ("explore_http_" + std::to_string(server.Port()));
  std::vector<HttpProgress> progress;
  const auto mainThread = std::this_thread::get_id();
  bool onMainThread = true;
  HttpResult result =
      Fetch(HttpRequest{.address = server.Address("/big-chunked"), .bodyFile = file, .onProgress = [&](HttpProgress p) {
                          // Once false, the flag stays false, so a single call on another thread
                          // fails the test.
                          onMainThread = onMainThread && std::this_thread::get_id() == mainThread;
                          progress.push_back(p);
                        }});
  ASSERT_EQ(result.kind, HttpResultKind::Ok) << result.error;
  // The bytes went to the file alone, so none are kept in memory.
  EXPECT_TRUE(result.body.empty());
  std::ifstream in(file, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  EXPECT_EQ(bytes.str(), std::string(5000, 'c'));
  EXPECT_EQ(result.bodySha256, Sha256Hex(std::string(5000, 'c')));
  ASSERT_FALSE(progress.empty());
  EXPECT_TRUE(onMainThread);
  // Equal neighbours are allowed: a report reads the count when it runs, not when it was queued,
  // so two reports can show the same number.
  for (std::size_t i = 1; i < progress.size(); ++i) EXPECT_GE(progress[i].received, progress[i - 1].received);
  std::filesystem::remove(file);
}

TEST_F(FaultyServer, AnUnwritableBodyFileIsAWriteError) {
  // Files can't be created under /proc, whatever the user's rights, so opening the file fails
  // before a request is sent.
  HttpResult result = Fetch(HttpRequest{.address = server.Address("/ok"), .bodyFile = "/proc/explore/none"});
  EXPECT_EQ(result.kind, HttpResultKind::WriteError);
  EXPECT_FALSE(result.error.empty());
}

TEST_F(FaultyServer, ACompletionNeverRunsAfterItsClientIsGone) {
  // Declared outside the block, because the callback holds a reference to it and the check comes
  // after the client's end.
  bool called = false;
  {
    HttpClient shortLived(pool);
    shortLived.Get({.address = server.Address("/stall")}, [&](HttpResult) { called = true; });
    // Gives a worker time to pick up the request, so that the client is likely destroyed in
    // mid-transfer.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  // The cancelled transfer still finishes on its worker; its completion call is dropped.
  PollUntil(
      pool, [] { return false; }, std::chrono::seconds(1));
  // The condition above is never true, so the pool was polled for the whole second, leaving a late
  // completion time to show itself.
  EXPECT_FALSE(called);
}

}  // namespace
}  // namespace explore
