/*
 * Fetches files by address into one folder and hands them out only when their SHA-256 matches.
 * Fetch runs Prepare on a pool worker; its completion answers from the cache, reports a failure,
 * or passes the new temporary file to Download, whose completion checks the digest and renames the
 * file into place. Callbacks hold a shared `alive` flag, which the destructor clears, and test it
 * before they use the cache or call the caller back.
 */
#include "engine/content/download_cache.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <fstream>

#include "engine/content/cache_housekeeping.h"
#include "engine/core/log.h"
#include "engine/net/digest.h"
#include "engine/net/redact.h"

namespace explore {

const char* FetchOutcomeName(FetchOutcome outcome) {
  switch (outcome) {
    case FetchOutcome::Ok:
      return "ok";
    case FetchOutcome::ConnectionError:
      return "connection error";
    case FetchOutcome::ProtocolError:
      return "protocol error";
    case FetchOutcome::Cancelled:
      return "cancelled";
    case FetchOutcome::TooLarge:
      return "too large";
    case FetchOutcome::WrongDigest:
      return "wrong digest";
    case FetchOutcome::CacheNotWritable:
      return "cache not writable";
  }
  return "?";
}

// Works in both phases of a fetch. Before a transfer exists only the flag is set, and Fetch's
// completion reads it before starting a download; afterwards the transfer itself has to be
// stopped, because Download's completion does not look at the flag.
void CacheFetch::Cancel() {
  cancelled = true;
  if (transfer) transfer->Cancel();
}

HttpProgress CacheFetch::Progress() const { return transfer ? transfer->Progress() : finished; }

namespace {

std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

// What the worker found before any request: a verified cached file, a temporary file ready for the download,
// or a failure.
struct Preparation {
  bool cached = false;
  std::uint64_t cachedBytes = 0;
  std::filesystem::path temp;
  std::string error;
  std::string warning;
};

Preparation Prepare(const std::filesystem::path& folder, const std::filesystem::path& final,
                    const std::string& expected) {
  Preparation result;
  std::error_code ec;
  // symlink_status does not follow links, so a link to a file with the right bytes is not accepted
  // as a cached item; it is removed below and replaced by a real file.
  auto status = std::filesystem::symlink_status(final, ec);
  if (status.type() == std::filesystem::file_type::regular) {
    if (Sha256FileHex(final) == expected) {
      result.cached = true;
      result.cachedBytes = std::filesystem::file_size(final, ec);
      return result;
    }
    result.warning = "The cached file " + final.filename().string() + " is damaged; fetching it again";
  }
  // Anything else in the item's place (a damaged file, a link, a folder) is not trusted.
  if (status.type() != std::filesystem::file_type::not_found && status.type() != std::filesystem::file_type::none) {
    // This removes a file, a link or an empty folder. A folder with contents stays, and the rename
    // at the end of the download then fails as CacheNotWritable.
    std::filesystem::remove(final, ec);
  }
  std::filesystem::create_directories(folder, ec);
  if (ec) {
    result.error = "The download cache " + folder.string() + " cannot be written: " + ec.message();
    return result;
  }
  // Prepare runs on several workers at once, hence the atomic counter, which all caches in the
  // process share; the process id keeps other processes apart. Process 4242 starts with
  // "<digest>.4242-0.part", a form that IsCacheItemName accepts, so a leftover can be found again.
  static std::atomic<unsigned> counter{0};
  result.temp = final.string() + "." + std::to_string(::getpid()) + "-" + std::to_string(counter++) + ".part";
  // O_EXCL makes the call fail if anything, even a link, already has this name. Creating the file
  // here also proves that the folder can be written before a request is made.
  int fd = ::open(result.temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (fd < 0) {
    result.error = "The download cache " + folder.string() + " cannot be written: " + std::strerror(errno);
    // An empty path tells the completion that there is no temporary file to remove.
    result.temp.clear();
    return result;
  }
  ::close(fd);
  return result;
}

FetchOutcome OutcomeOf(HttpResultKind kind) {
  switch (kind) {
    case HttpResultKind::Ok:
      return FetchOutcome::Ok;
    case HttpResultKind::ConnectionError:
      return FetchOutcome::ConnectionError;
    case HttpResultKind::ProtocolError:
      return FetchOutcome::ProtocolError;
    case HttpResultKind::Cancelled:
      return FetchOutcome::Cancelled;
    case HttpResultKind::TooLarge:
      return FetchOutcome::TooLarge;
    case HttpResultKind::WriteError:
      return FetchOutcome::CacheNotWritable;
  }
  return FetchOutcome::ConnectionError;
}

void RemoveQuietly(const std::filesystem::path& file) {
  std::error_code ec;
  std::filesystem::remove(file, ec);
}

}  // namespace

DownloadCache::DownloadCache(DownloadCacheSettings settings, HttpClient& client, WorkerPool& pool)
    : settings(std::move(settings)), client(client), pool(pool), alive(std::make_shared<bool>(true)) {
  std::error_code ec;
  // The parameter `settings` has been moved from, so the member is named through `this`. A folder
  // that does not exist yet sets `ec` and the loop does not run. Both name tests are needed:
  // finished items lack ".part", and other programs' .part files lack the digest.
  for (auto it = std::filesystem::directory_iterator(this->settings.folder, ec);
       !ec && it != std::filesystem::directory_iterator(); it.increment(ec)) {
    std::string name = it->path().filename().string();
    if (name.ends_with(".part") && IsCacheItemName(name)) RemoveQuietly(it->path());
  }
}

DownloadCache::~DownloadCache() { *alive = false; }

// One address has one place, whatever its query. When the expected digest changes, Prepare finds
// the old file there, treats it as damaged and has it replaced.
std::filesystem::path DownloadCache::PathFor(const std::string& address) const {
  return settings.folder / Sha256Hex(RedactAddress(address));
}

double DownloadCache::SizeMegabytes() const { return CacheMegabytes(Folders()); }

void DownloadCache::Clear() const { ClearCacheFolders(Folders()); }

std::shared_ptr<CacheFetch> DownloadCache::Fetch(const std::string& address, const std::string& expectedSha256,
                                                 Progress progress, Done done) {
  auto fetch = std::make_shared<CacheFetch>();
  // A digest read from a .hash file may end with a line break.
  std::string_view digestText = expectedSha256;
  // The cast matters because isspace is undefined for negative char values. The view points into
  // the caller's string, so it is copied into `expected` before any work is queued.
  while (!digestText.empty() && std::isspace(static_cast<unsigned char>(digestText.back())))
    digestText.remove_suffix(1);
  while (!digestText.empty() && std::isspace(static_cast<unsigned char>(digestText.front())))
    digestText.remove_prefix(1);
  auto finish = [alive = alive, done](FetchResult result) {
    if (*alive && done) done(std::move(result));
  };
  // Checked before the folder is touched. The answer is posted rather than given here, so the
  // caller holds the returned fetch before `done` runs.
  if (!IsSha256Hex(digestText)) {
    pool.Post([finish] {
      finish({.outcome = FetchOutcome::WrongDigest, .error = "the expected digest is not a SHA-256 digest"});
    });
    return fetch;
  }
  // Digests are compared as exact strings, so an upper-case one would never match without this.
  const std::string expected = Lower(std::string(digestText));
  auto preparation = std::make_shared<Preparation>();
  // The worker's function captures copies and not `this`, since the cache may be destroyed while
  // it runs. Its findings reach the completion through the shared Preparation.
  pool.Run(
      [preparation, folder = settings.folder, final = PathFor(address), expected] {
        *preparation = Prepare(folder, final, expected);
      },
      [this, alive = alive, preparation, address, expected, fetch, progress, done, finish, final = PathFor(address)] {
        // `this` may no longer exist here, so only captured values are used.
        if (!*alive) {
          if (!preparation->temp.empty()) RemoveQuietly(preparation->temp);
          return;
        }
        if (!preparation->warning.empty()) Log::Warning(preparation->warning);
        // The order of these cases decides the outcome: a fetch cancelled during preparation still
        // ends as Ok when the verified file was already there.
        if (preparation->cached) {
          // No transfer exists for a cached file, so Progress() reads this pair; giving the size
          // twice shows it as complete.
          fetch->finished = {preparation->cachedBytes, preparation->cachedBytes};
          finish({.outcome = FetchOutcome::Ok, .file = final, .fromCache = true});
        } else if (!preparation->error.empty()) {
          Log::Error(preparation->error);
          finish({.outcome = FetchOutcome::CacheNotWritable, .error = preparation->error});
        } else if (fetch->IsCancelled()) {
          RemoveQuietly(preparation->temp);
          finish({.outcome = FetchOutcome::Cancelled, .error = "cancelled"});
        } else {
          Download(address, expected, preparation->temp, fetch, progress, done);
        }
      });
  return fetch;
}

void DownloadCache::Download(const std::string& address, const std::string& expected, std::filesystem::path temp,
                             std::shared_ptr<CacheFetch> fetch, Progress progress, Done done) {
  HttpRequest request{.address = address,
                      .connectTimeoutSeconds = settings.connectTimeoutSeconds,
                      .stallTimeoutSeconds = settings.stallTimeoutSeconds,
                      .maxBytes = settings.maxBytes,
                      .bodyFile = temp,
                      .onProgress = progress};
  const std::filesystem::path final = PathFor(address);
  // Messages are built from this form, which leaves out the query.
  const std::string shown = RedactAddress(address);
  // The completion reads fetch->transfer, so it must run after this assignment and not from inside
  // Get.
  fetch->transfer =
      client.Get(std::move(request), [alive = alive, fetch, temp, final, expected, shown, done](HttpResult http) {
        FetchResult result{.outcome = OutcomeOf(http.kind), .httpStatus = http.status, .error = http.error};
        fetch->finished = fetch->transfer->Progress();
        if (result.outcome == FetchOutcome::Ok && http.bodySha256 != expected) {
          result.outcome = FetchOutcome::WrongDigest;
          result.error = "the download of " + shown + " does not match its digest";
        }
        if (result.outcome == FetchOutcome::Ok) {
          std::error_code ec;
          // The temporary file lies in the same folder, so the rename stays on one file system and
          // replaces the name in one step. Two fetches of one address have separate temporary
          // files, and each renames only bytes it has verified.
          std::filesystem::rename(temp, final, ec);
          if (ec) {
            result.outcome = FetchOutcome::CacheNotWritable;
            result.error = "cannot store " + final.string() + ": " + ec.message();
          } else {
            result.file = final;
          }
        }
        // A cancelled download is an expected end and is not logged; other failures are.
        if (result.outcome == FetchOutcome::Cancelled) {
          RemoveQuietly(temp);
        } else if (result.outcome != FetchOutcome::Ok) {
          RemoveQuietly(temp);
          Log::Error("Download of " + shown + " failed (" + FetchOutcomeName(result.outcome) +
                     "): " + RedactNetworkText(result.error));
        }
        // Tested only here, so a download that outlives its cache is still stored or cleaned up,
        // without a call to `done`.
        if (*alive && done) done(std::move(result));
      });
}

bool PrepareCacheFolder(const std::filesystem::path& folder, std::string* error) {
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  std::filesystem::path probe = folder / ".probe";
  std::ofstream out(probe, std::ios::binary);
  out << "ok";
  // Closing flushes the buffer, so a full disk shows in the stream's state before it is tested.
  out.close();
  if (ec || !out) {
    if (error) *error = "the cache folder " + folder.filename().string() + " cannot be written";
    return false;
  }
  std::filesystem::remove(probe, ec);
  return true;
}

}  // namespace explore
