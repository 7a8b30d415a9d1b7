/*
 * Runs HTTP GETs with libcurl on a worker pool. Get rewrites the address, remembers the transfer
 * weakly and queues a job, in which an HttpWorker performs the hops one after another and fills a
 * shared result that the completion step later hands to the caller. Worker and caller meet only in
 * the atomics of HttpTransfer: cancelling sets a flag that the curl callbacks look at. The shared
 * alive flag lets queued calls outlast the client without calling back into its user.
 */
#include "engine/net/http_client.h"

#include <curl/curl.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <mutex>

#include "engine/core/log.h"
#include "engine/net/digest.h"
#include "engine/net/redact.h"

namespace explore {

const char* HttpResultKindName(HttpResultKind kind) {
  switch (kind) {
    case HttpResultKind::Ok:
      return "ok";
    case HttpResultKind::ConnectionError:
      return "connection error";
    case HttpResultKind::ProtocolError:
      return "protocol error";
    case HttpResultKind::Cancelled:
      return "cancelled";
    case HttpResultKind::TooLarge:
      return "too large";
    case HttpResultKind::WriteError:
      return "write error";
  }
  // Reached only by a value outside the enum.
  return "?";
}

namespace {

constexpr long kFirstRedirectStatus = 300;
constexpr long kFirstErrorStatus = 400;

// libcurl's global set-up has to precede its other use; call_once also makes a second client on
// another thread wait until the first has finished it.
void InitCurlOnce() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// Scheme, host and port of an address, with the scheme's default port filled in; empty if it does not parse.
std::string Origin(const std::string& address) {
  CURLU* url = curl_url();
  std::string origin;
  // With the default port filled in, an http address without a port equals one that spells out
  // port 80.
  if (curl_url_set(url, CURLUPART_URL, address.c_str(), 0) == CURLUE_OK) {
    char* scheme = nullptr;
    char* host = nullptr;
    char* port = nullptr;
    // The chain stops at the first failure, leaving the later pointers null, which curl_free
    // accepts.
    if (curl_url_get(url, CURLUPART_SCHEME, &scheme, 0) == CURLUE_OK &&
        curl_url_get(url, CURLUPART_HOST, &host, 0) == CURLUE_OK &&
        curl_url_get(url, CURLUPART_PORT, &port, CURLU_DEFAULT_PORT) == CURLUE_OK) {
      origin = std::string(scheme) + "://" + host + ":" + port;
    }
    curl_free(scheme);
    curl_free(host);
    curl_free(port);
  }
  curl_url_cleanup(url);
  // Scheme and host ignore case, so lower-casing lets a plain string comparison decide.
  for (char& c : origin) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return origin;
}

}  // namespace

// One transfer on a worker thread: follows allowed redirects itself, so every hop is checked.
struct HttpWorker {
  // Only a reference: the request lives in the job's closure, which has to outlast the worker.
  const HttpRequest& request;
  // Has to stay declared before transfer, which is initialised by dereferencing it.
  std::shared_ptr<HttpTransfer> transferOwner;
  HttpTransfer& transfer;
  WorkerPool& pool;
  std::shared_ptr<std::atomic<bool>> alive;

  HttpWorker(const HttpRequest& request, std::shared_ptr<HttpTransfer> owner, WorkerPool& pool,
             std::shared_ptr<std::atomic<bool>> alive)
      : request(request),
        transferOwner(std::move(owner)),
        transfer(*transferOwner),
        pool(pool),
        alive(std::move(alive)) {}

  std::string body;
  std::FILE* file = nullptr;
  Sha256 sha;
  std::uint64_t count = 0;
  bool tooLarge = false;
  bool writeFailed = false;
  bool stalled = false;
  std::chrono::steady_clock::time_point lastBytes = std::chrono::steady_clock::now();

  // Returning less than was offered makes curl abort the transfer; the flags set by Write tell
  // Perform why.
  static size_t OnWrite(char* data, size_t size, size_t n, void* self) {
    return static_cast<HttpWorker*>(self)->Write(std::string_view(data, size * n)) ? size * n : 0;
  }

  // curl also calls this while nothing arrives, so a silent connection can still be cancelled or
  // found stalled. A result other than 0 aborts the transfer.
  static int OnProgress(void* self, curl_off_t total, curl_off_t, curl_off_t, curl_off_t) {
    auto& worker = *static_cast<HttpWorker*>(self);
    if (total > 0) worker.transfer.total = static_cast<std::uint64_t>(total);
    // The library's own low-speed check averages over several seconds; a stall is measured from the last byte.
    auto quiet = std::chrono::steady_clock::now() - worker.lastBytes;
    if (quiet >= std::chrono::seconds(std::max(1, worker.request.stallTimeoutSeconds))) worker.stalled = true;
    return worker.transfer.IsCancelled() || worker.stalled ? 1 : 0;
  }

  bool Write(std::string_view bytes) {
    if (transfer.IsCancelled()) return false;
    // Checked before anything is stored, so an answer that announces no length is bounded too:
    // with a limit of 1000 and 900 bytes held, a block of 200 is refused whole.
    if (count + bytes.size() > request.maxBytes) {
      tooLarge = true;
      return false;
    }
    if (file) {
      if (std::fwrite(bytes.data(), 1, bytes.size(), file) != bytes.size()) {
        writeFailed = true;
        return false;
      }
      sha.Add(bytes);
    } else {
      body.append(bytes);
    }
    count += bytes.size();
    lastBytes = std::chrono::steady_clock::now();
    transfer.received = count;
    ReportProgress();
    return true;
  }

  void ReportProgress() {
    // While one report waits in the queue, further blocks add none, so a fast transfer can't flood
    // the main thread.
    if (!request.onProgress || transfer.progressQueued.exchange(true)) return;
    // Everything is captured by copy because the worker may be gone when this runs. The flag is
    // cleared before the progress is read, so bytes that arrive later can queue a new report.
    pool.Post([owner = transferOwner, onProgress = request.onProgress, alive = alive] {
      owner->progressQueued = false;
      if (*alive) onProgress(owner->Progress());
    });
  }

  // Starts a hop afresh: a redirect's body is never part of the result.
  bool BeginHop(HttpResult& result) {
    body.clear();
    count = 0;
    lastBytes = std::chrono::steady_clock::now();
    transfer.received = 0;
    // Called only for its side effect: it restarts the digest, and the returned text is dropped.
    sha.FinishHex();
    if (request.bodyFile.empty()) return true;
    // Closes the previous hop's handle; opening with "wb" then discards what that hop wrote.
    if (file) std::fclose(file);
    file = std::fopen(request.bodyFile.c_str(), "wb");
    if (file) return true;
    result.kind = HttpResultKind::WriteError;
    result.error = "cannot write " + request.bodyFile.string() + ": " + std::strerror(errno);
    return false;
  }

  bool FinishFile(HttpResult& result) {
    if (!file) return true;
    bool ok = std::fflush(file) == 0 && ::fsync(fileno(file)) == 0;
    // fclose stands first so that it runs even when the flush failed; otherwise the handle would
    // leak.
    ok = (std::fclose(file) == 0) && ok;
    file = nullptr;
    if (ok) return true;
    result.kind = HttpResultKind::WriteError;
    result.error = "cannot write " + request.bodyFile.string() + ": " + std::strerror(errno);
    return false;
  }

  HttpResult Perform(std::string address) {
    HttpResult result;
    CURL* curl = curl_easy_init();
    if (!curl) {
      result.error = "cannot start a transfer";
      return result;
    }
    char errorText[CURL_ERROR_SIZE] = {};
    // Each redirect is compared with the first address, not with the previous hop.
    const std::string startOrigin = Origin(address);
    for (int hop = 0;; ++hop) {
      if (transfer.IsCancelled()) {
        result.kind = HttpResultKind::Cancelled;
        result.error = "cancelled";
        break;
      }
      if (!BeginHop(result)) break;
      errorText[0] = 0;
      // Clears the options but keeps open connections, so the next hop can reuse one. All options
      // must therefore be set again below.
      curl_easy_reset(curl);
      curl_easy_setopt(curl, CURLOPT_URL, address.c_str());
      curl_easy_setopt(curl, CURLOPT_HTTPGET, 1L);
      // Keeps curl from using signals for its timeouts, which does not work well with several
      // threads.
      curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
      // Redirects come back as plain answers, to be judged below.
      curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 0L);
      curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
      curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
      curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
      curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(request.connectTimeoutSeconds * 1000));
      // Lets curl refuse an answer by its announced length; Write counts the bytes that really
      // come.
      curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(request.maxBytes));
      curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &HttpWorker::OnWrite);
      curl_easy_setopt(curl, CURLOPT_WRITEDATA, this);
      curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
      curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, &HttpWorker::OnProgress);
      curl_easy_setopt(curl, CURLOPT_XFERINFODATA, this);
      curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorText);
      CURLcode code = curl_easy_perform(curl);

      long status = 0;
      curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
      result.status = static_cast<int>(status);
      char* contentType = nullptr;
      curl_easy_getinfo(curl, CURLINFO_CONTENT_TYPE, &contentType);
      result.contentType = contentType ? contentType : "";

      // The order matters: an abort from our own callbacks also shows up as a curl error code, so
      // the flags that hold the real reason are looked at before the code. A cancel wins even over
      // a transfer that has just completed.
      if (transfer.IsCancelled()) {
        result.kind = HttpResultKind::Cancelled;
        result.error = "cancelled";
      } else if (tooLarge || code == CURLE_FILESIZE_EXCEEDED) {
        result.kind = HttpResultKind::TooLarge;
        result.error = "the answer is larger than " + std::to_string(request.maxBytes) + " bytes";
      } else if (writeFailed) {
        result.kind = HttpResultKind::WriteError;
        result.error = "cannot write " + request.bodyFile.string() + ": " + std::strerror(errno);
      } else if (stalled) {
        result.kind = HttpResultKind::ConnectionError;
        result.error = "no data for " + std::to_string(request.stallTimeoutSeconds) + " s";
      } else if (code != CURLE_OK) {
        result.kind = HttpResultKind::ConnectionError;
        result.error = errorText[0] ? errorText : curl_easy_strerror(code);
      } else if (status >= kFirstRedirectStatus && status < kFirstErrorStatus) {
        // curl gives the target as an absolute address, even if the server sent a relative one.
        // The string belongs to the handle.
        char* location = nullptr;
        curl_easy_getinfo(curl, CURLINFO_REDIRECT_URL, &location);
        if (!location) {
          result.kind = HttpResultKind::Ok;  // a 304 or a 3xx without a target is an answer in itself
        } else if (Origin(location) != startOrigin || startOrigin.empty()) {
          // An empty start origin is refused as well, since two addresses that fail to parse would
          // otherwise compare equal.
          result.kind = HttpResultKind::ConnectionError;
          result.error = "refused a redirect to another host: " + RedactAddress(location);
        } else if (hop >= request.maxRedirects) {
          // hop counts from 0: with a limit of 5, hops 0 to 4 may redirect and a redirect from hop
          // 5 ends here, after six requests.
          result.kind = HttpResultKind::ConnectionError;
          result.error = "more than " + std::to_string(request.maxRedirects) + " redirects";
        } else {
          address = location;
          continue;
        }
      } else if (status >= kFirstErrorStatus) {
        result.kind = HttpResultKind::ProtocolError;
        result.error = "HTTP status " + std::to_string(status);
      } else {
        result.kind = HttpResultKind::Ok;
      }
      break;
    }
    curl_easy_cleanup(curl);
    // Noted now because FinishFile sets file to null.
    const bool toFile = file != nullptr;
    if (!FinishFile(result)) return result;
    if (toFile && result.kind == HttpResultKind::Ok) result.bodySha256 = sha.FinishHex();
    // Also filled for error statuses, so the caller can read the server's explanation.
    result.body = std::move(body);
    return result;
  }
};

HttpClient::HttpClient(WorkerPool& pool) : pool(pool), alive(std::make_shared<std::atomic<bool>>(true)) {
  InitCurlOnce();
}

HttpClient::~HttpClient() {
  *alive = false;
  // Guards the list against Get. The destructor only asks the transfers to stop and doesn't wait;
  // the jobs own what they need, apart from the pool, which has to live on.
  std::lock_guard lock(mutex);
  for (auto& weak : running)
    if (auto transfer = weak.lock()) transfer->Cancel();
}

void HttpClient::SetAddressRewriter(AddressRewriter newRewriter) { rewriter = std::move(newRewriter); }

std::shared_ptr<HttpTransfer> HttpClient::Get(HttpRequest request, Done done) {
  auto transfer = std::make_shared<HttpTransfer>();
  // Runs once, on the caller's thread; redirect targets don't pass through it.
  std::string address = rewriter ? rewriter(request.address) : request.address;
  {
    std::lock_guard lock(mutex);
    // Drops entries of transfers that nobody holds any more, so the list doesn't grow with every
    // request.
    std::erase_if(running, [](const std::weak_ptr<HttpTransfer>& weak) { return weak.expired(); });
    running.push_back(transfer);
  }
  auto result = std::make_shared<HttpResult>();
  // The job captures the pool and the alive flag rather than the client, which may be destroyed
  // while the job runs.
  pool.Run(
      [request = std::move(request), address = std::move(address), transfer, result, &pool = pool,
       alive = alive]() mutable {
        HttpWorker worker(request, transfer, pool, alive);
        *result = worker.Perform(std::move(address));
      },
      [transfer, result, done = std::move(done), alive = alive] {
        // Set before the callback, so that IsDone() is already true inside it, and set even if the
        // callback is dropped.
        transfer->done = true;
        if (*alive && done) done(std::move(*result));
      });
  return transfer;
}

}  // namespace explore
