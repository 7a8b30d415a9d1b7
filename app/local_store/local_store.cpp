/*
 * Serves a folder over HTTP on the loopback address and answers refusals with XML error bodies.
 * Start fixes the root folder, binds a free port and runs the server on its own thread; each GET
 * then passes through Serve, which checks the access query, resolves the path inside the root and
 * sends the file. The required query is parsed once at construction, and a served config.json has
 * the same query written into it, so its reader learns what later requests must carry. Stop ends
 * the thread and clears the port.
 */
#include "app/local_store/local_store.h"

#include <httplib.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>
#include <utility>
#include <vector>

#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/core/random.h"

namespace explore {
namespace {

constexpr const char* kLoopback = "127.0.0.1";
constexpr const char* kConfigFile = "config.json";

// Nothing is escaped here, so code and message must already be valid XML text; the callers pass
// fixed strings.
std::string ErrorBody(const std::string& code, const std::string& message) {
  return "<?xml version=\"1.0\" encoding=\"utf-8\"?><Error><Code>" + code + "</Code><Message>" + message +
         "</Message></Error>";
}

void Refuse(httplib::Response& res, int status, const std::string& code, const std::string& message) {
  res.status = status;
  res.set_content(ErrorBody(code, message), "application/xml");
}

std::string ContentTypeFor(const std::filesystem::path& file) {
  const std::string extension = file.extension().string();
  if (extension == ".json") return "application/json";
  if (extension == ".hash") return "text/plain";
  if (extension == ".png") return "image/png";
  return "application/octet-stream";  // .bundle and anything else
}

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Percent-decoding as a query is decoded, so "%2B" in the setting matches "+" sent encoded.
std::string DecodeQueryPart(const std::string& text) {
  std::string result;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Two hex digits must follow the percent sign, otherwise it is kept as an ordinary character.
    // "%2B" gives 2 * 16 + 11 = 43, which is "+"; "%2" at the end of the text stays as it is.
    if (text[i] == '%' && i + 2 < text.size() && HexValue(text[i + 1]) >= 0 && HexValue(text[i + 2]) >= 0) {
      result += static_cast<char>(HexValue(text[i + 1]) * 16 + HexValue(text[i + 2]));
      i += 2;
    } else {
      result += text[i];
    }
  }
  return result;
}

std::vector<std::pair<std::string, std::string>> ParseQuery(std::string query) {
  if (!query.empty() && query.front() == '?') query.erase(0, 1);
  std::vector<std::pair<std::string, std::string>> pairs;
  std::istringstream in(query);
  for (std::string part; std::getline(in, part, '&');) {
    if (part.empty()) continue;
    auto equals = part.find('=');
    // A part without "=" becomes a key with an empty value. Only the first "=" splits, so later
    // ones stay in the value.
    pairs.emplace_back(DecodeQueryPart(part.substr(0, equals)),
                       equals == std::string::npos ? "" : DecodeQueryPart(part.substr(equals + 1)));
  }
  return pairs;
}

// Each required pair must appear among the request's parameters. Extra parameters are ignored, a
// repeated key passes if one of its values matches, and an empty required list admits every
// request.
bool HasAccess(const httplib::Request& req, const std::vector<std::pair<std::string, std::string>>& required) {
  for (const auto& [key, value] : required) {
    auto [first, last] = req.params.equal_range(key);
    bool found = false;
    for (auto it = first; it != last; ++it) found = found || it->second == value;
    if (!found) return false;
  }
  return true;
}

// The file a request path names, or empty when the path leaves the folder or is not a plain relative path.
std::filesystem::path Resolve(const std::filesystem::path& root, const std::string& path) {
  if (path.size() < 2 || path.front() != '/') return {};
  if (path.find("..") != std::string::npos || path.find('\\') != std::string::npos ||
      path.find('\0') != std::string::npos) {
    return {};
  }
  std::error_code ec;
  // The leading slash is dropped because joining an absolute path would replace the root. The weak
  // form accepts a file that does not exist, so a missing file gets Serve's 404 and not the 400
  // for a bad path.
  auto file = std::filesystem::weakly_canonical(root / path.substr(1), ec);
  if (ec) return {};
  // A link inside the folder may not lead out of it.
  auto [rootEnd, fileIt] = std::mismatch(root.begin(), root.end(), file.begin(), file.end());
  // The comparison goes by whole path components: with the root /srv/store, the file /srv/store2/a
  // differs at the last root component and is refused, though its text begins the same way.
  if (rootEnd != root.end()) return {};
  return file;
}

}  // namespace

// The closing slash matters: without it a sibling folder whose name merely begins with "public"
// would match too.
constexpr std::string_view kPublicPrefix = "/explore-by-zuf/public/";

// Handlers read settings, root and required without a lock. That holds because these are written
// before the server thread starts and not changed while it runs.
struct LocalStore::Impl {
  LocalStoreSettings settings;
  std::filesystem::path root;
  std::vector<std::pair<std::string, std::string>> required;
  httplib::Server server;
  std::thread thread;
  int port = 0;

  std::string WithAccessQuery(const std::string& text) const {
    auto json = Json::Parse(text);
    // Text that is not a JSON object is served unchanged.
    if (!json || !json->IsObject()) return text;
    json->Set("sasKey", Json(settings.accessQuery));
    return json->Dump(2);
  }

  void Serve(const httplib::Request& req, httplib::Response& res) {
    // Models and panoramas sit in a public folder, as on a public container: their addresses are handed to the
    // viewer as they are, without the store's signature.
    bool open = req.path.starts_with(kPublicPrefix);
    if (!open && !HasAccess(req, required)) {
      Log::Warning("Local store refused " + req.path + ": missing or wrong access query");
      Refuse(res, 403, "AuthenticationFailed", "The access query is missing or does not match.");
      return;
    }
    std::filesystem::path file = Resolve(root, req.path);
    if (file.empty()) {
      Log::Warning("Local store refused the path " + req.path);
      Refuse(res, 400, "InvalidUri", "The requested path is not valid.");
      return;
    }
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) {
      Refuse(res, 404, "BlobNotFound", "The specified blob does not exist.");
      return;
    }
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    // Tests the file stream, not bytes: copying an empty file sets the fail flag on bytes alone,
    // so an empty file is still served, with an empty body.
    if (!in) {
      Log::Error("Local store cannot read " + file.string());
      Refuse(res, 500, "InternalError", "The file cannot be read.");
      return;
    }
    std::string body = std::move(bytes).str();
    // main makes a new query for each run, so the file on disk cannot hold the right one; it is
    // put in as the file is served.
    if (file.filename() == kConfigFile && !settings.accessQuery.empty()) body = WithAccessQuery(body);
    res.set_content(std::move(body), ContentTypeFor(file));
  }
};

std::string RandomAccessQuery(Random& random) {
  static const char* kHex = "0123456789abcdef";
  std::string sig;
  // Range must leave out its upper bound, as index 16 is the string's terminating zero. Hex digits
  // need no percent-encoding, so ParseQuery gives back the same text.
  for (int i = 0; i < 32; ++i) sig += kHex[random.Range(0, 16)];
  return "sv=local&sig=" + sig;
}

LocalStore::LocalStore(LocalStoreSettings settings) : impl(std::make_unique<Impl>()) {
  impl->settings = std::move(settings);
  impl->required = ParseQuery(impl->settings.accessQuery);
}

LocalStore::~LocalStore() { Stop(); }

bool LocalStore::Start() {
  if (IsRunning()) return true;
  std::error_code ec;
  // Resolve compares components against this path, so links and relative parts must be gone from
  // it first.
  impl->root = std::filesystem::canonical(impl->settings.folder, ec);
  if (ec || !std::filesystem::is_directory(impl->root)) {
    Log::Error("Local store: no folder " + impl->settings.folder.string());
    return false;
  }
  auto& server = impl->server;
  // Runs before routing: Unhandled lets GET and HEAD go on to the handler below, and other methods
  // end here with 405.
  server.set_pre_routing_handler([](const httplib::Request& req, httplib::Response& res) {
    if (req.method == "GET" || req.method == "HEAD") return httplib::Server::HandlerResponse::Unhandled;
    Refuse(res, 405, "UnsupportedHttpVerb", "Only GET is served.");
    return httplib::Server::HandlerResponse::Handled;
  });
  // The handlers and the thread hold this plain pointer. It stays valid because the destructor
  // calls Stop, which joins the thread, before impl is released.
  Impl* self = impl.get();
  server.Get(".*", [self](const httplib::Request& req, httplib::Response& res) { self->Serve(req, res); });
  // Binding here and not on the thread lets Start report a failure and know the port before
  // listening begins.
  impl->port = server.bind_to_any_port(kLoopback);
  if (impl->port <= 0) {
    impl->port = 0;
    Log::Error("Local store: cannot bind a loopback port");
    return false;
  }
  impl->thread = std::thread([self] { self->server.listen_after_bind(); });
  // The thread reaches its listening state a little after it is created; without this wait,
  // IsRunning could still be false just after Start. The limit keeps a stalled thread from
  // blocking the caller for good.
  auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!server.is_running() && std::chrono::steady_clock::now() < giveUp) std::this_thread::yield();
  Log::Info("Local store serving " + impl->root.string() + " at " + BaseAddress());
  return true;
}

void LocalStore::Stop() {
  // Makes a second call harmless, such as the destructor's after an explicit Stop, and covers a
  // store that never started.
  if (!impl->thread.joinable()) return;
  // Must come before the join: it makes listen_after_bind return, and the thread ends only then.
  impl->server.stop();
  impl->thread.join();
  impl->port = 0;
}

bool LocalStore::IsRunning() const { return impl->thread.joinable() && impl->server.is_running(); }

int LocalStore::Port() const { return impl->port; }

std::string LocalStore::BaseAddress() const {
  // Port 0 means not bound and gives an empty address. Otherwise the address ends in a slash, so
  // main can append a relative path directly.
  return impl->port ? "http://" + std::string(kLoopback) + ":" + std::to_string(impl->port) + "/" : "";
}

}  // namespace explore
