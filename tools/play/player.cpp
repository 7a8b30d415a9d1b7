#include "tools/play/player.h"

#include <unistd.h>

#include <fstream>
#include <optional>
#include <sstream>

#include "app/local_store/local_store.h"
#include "engine/content/download_cache.h"
#include "engine/core/json.h"
#include "engine/core/random.h"
#include "engine/net/http_client.h"
#include "engine/net/worker_pool.h"
#include "engine/scene/world.h"
#include "shell/content/content_road.h"

namespace explore {

namespace {
constexpr float kFrameTime = 1 / 60.0f;
constexpr int kLoadTimeoutFrames = 60 * 30;
constexpr const char* kStoreFolder = "explore-by-zuf";
constexpr const char* kContentMode = "Dev";

std::string ReadText(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// The catalogue file of the store's content mode (the newest version when there are several).
std::filesystem::path FindCatalog(const std::filesystem::path& store) {
  std::filesystem::path folder = store / kStoreFolder / kContentMode / "Android";
  std::filesystem::path found;
  std::error_code ec;
  for (auto& e : std::filesystem::directory_iterator(folder, ec)) {
    std::string name = e.path().filename().string();
    if (name.rfind("catalog_", 0) == 0 && e.path().extension() == ".json" && e.path() > found) found = e.path();
  }
  return found;
}

// A random query each run: the local store demands one, as a real blob store would.
std::string MakeAccessQuery(Random& random) {
  static const char* kHex = "0123456789abcdef";
  std::string sig;
  for (int i = 0; i < 32; ++i) sig += kHex[random.Range(0, 16)];
  return "sv=local&sig=" + sig;
}
}  // namespace

std::filesystem::path DefaultStoreFolder() {
  std::error_code ec;
  auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec) return "store";
  return exe.parent_path().parent_path() / "store";
}

struct Player::Impl {
  PlayerOptions options;
  std::filesystem::path tempDir;
  std::unique_ptr<World> world;
  WorkerPool pool{2};
  std::unique_ptr<HttpClient> client;
  std::unique_ptr<LocalStore> store;
  std::unique_ptr<DownloadCache> cache;
  std::unique_ptr<ContentRoad> road;
  std::string storeBase;
  std::string accessQuery;
  std::vector<LogLine> log;
  int sink = 0;
  size_t exceptionsSeen = 0;

  void Frame() {
    pool.Poll();
    world->Frame(kFrameTime);
  }

  void CheckNoException() {
    size_t count = 0;
    std::string last;
    for (auto& l : log)
      if (l.exception) {
        ++count;
        last = l.text;
      }
    if (count > exceptionsSeen) {
      exceptionsSeen = count;
      throw PlayerError("an exception was logged: " + last);
    }
  }
};

Player::Player(PlayerOptions options) : impl_(std::make_unique<Impl>()) {
  auto& s = *impl_;
  s.options = options;
  Random::Shared().Seed(options.seed);
  if (s.options.storeDir.empty()) s.options.storeDir = DefaultStoreFolder();
  if (s.options.dataDir.empty()) {
    std::string pattern = (std::filesystem::temp_directory_path() / "explore-play-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw PlayerError("cannot make a temporary data folder");
    s.tempDir = pattern;
    s.options.dataDir = s.tempDir;
  }
  s.sink = Log::AddSink([this](const LogLine& l) { impl_->log.push_back(l); });
  s.world = std::make_unique<World>();
  s.accessQuery = MakeAccessQuery(Random::Shared());
  s.store = std::make_unique<LocalStore>(LocalStoreSettings{s.options.storeDir, s.accessQuery});
  if (!s.store->Start()) throw PlayerError("the local store did not start");
  s.storeBase = s.store->BaseAddress();
  s.client = std::make_unique<HttpClient>(s.pool);
  std::string base = s.storeBase, query = s.accessQuery;
  s.client->SetAddressRewriter([base, query](const std::string& a) { return AppendAccessQuery(a, base, query); });
  DownloadCacheSettings cacheSettings;
  cacheSettings.folder = s.options.dataDir / "cache";
  s.cache = std::make_unique<DownloadCache>(cacheSettings, *s.client, s.pool);
  s.road = std::make_unique<ContentRoad>(*s.client, *s.cache);
}

Player::Player(const std::string& key, PlayerOptions options) : Player(options) { Open(key); }

Player::~Player() {
  auto& s = *impl_;
  s.world.reset();
  s.road.reset();
  s.cache.reset();
  s.client.reset();
  if (s.store) s.store->Stop();
  Log::RemoveSink(s.sink);
  if (!s.tempDir.empty()) {
    std::error_code ec;
    std::filesystem::remove_all(s.tempDir, ec);
  }
}

std::vector<std::string> Player::Keys() const {
  std::filesystem::path catalog = FindCatalog(impl_->options.storeDir);
  std::vector<std::string> keys;
  for (auto& [key, entry] : ParseCatalog(ReadText(catalog), catalog.string())) keys.push_back(key);
  return keys;
}

void Player::Open(const std::string& key) {
  auto& s = *impl_;
  if (!s.road->Has(key)) {
    std::filesystem::path catalog = FindCatalog(s.options.storeDir);
    if (catalog.empty()) throw PlayerError("no catalogue in " + s.options.storeDir.string());
    std::string address = s.storeBase + std::filesystem::relative(catalog, s.options.storeDir).generic_string();
    std::optional<std::string> failed;
    bool done = false;
    s.road->LoadCatalog(address, [&](bool ok, const std::string& error) {
      done = true;
      if (!ok) failed = error;
    });
    for (int i = 0; i < kLoadTimeoutFrames && !done; ++i) {
      usleep(2000);
      s.Frame();
    }
    if (!done || failed) throw PlayerError("the catalogue did not load: " + failed.value_or("timed out"));
  }
  bool done = false;
  std::string failure;
  s.road->LoadLesson(key, {}, [&](std::optional<LessonBundle> lesson, const std::string& error) {
    done = true;
    if (!lesson) {
      failure = error.empty() ? "Failed to load " + key : error;
      return;
    }
    s.world->RequestLoad(lesson->FirstScene());
  });
  for (int i = 0; i < kLoadTimeoutFrames && !done; ++i) {
    usleep(2000);
    s.Frame();
  }
  if (!done) throw PlayerError("the item " + key + " did not load in time");
  if (!failure.empty()) throw PlayerError(failure);
  s.Frame();  // the scene is replaced in the next frame
  s.CheckNoException();
}

void Player::Frames(int count) {
  for (int i = 0; i < count; ++i) impl_->Frame();
  impl_->CheckNoException();
}

void Player::Wait(float seconds) {
  int frames = static_cast<int>(seconds / kFrameTime + 0.5f);
  Frames(frames < 1 ? 1 : frames);
}

std::vector<std::string> Player::Objects() const {
  std::vector<std::string> out;
  std::function<void(const Object&, const std::string&)> visit = [&](const Object& o, const std::string& path) {
    if (!o.ActiveSelf()) return;
    std::string here = path.empty() ? o.Name() : path + "/" + o.Name();
    out.push_back(here);
    for (auto& c : o.Children()) visit(*c, here);
  };
  for (auto& r : impl_->world->Roots()) visit(*r, "");
  return out;
}

std::vector<std::string> Player::LogLines() const {
  std::vector<std::string> out;
  for (auto& l : impl_->log) out.push_back(std::string(LogLevelName(l.level)) + ": " + l.text);
  return out;
}

World& Player::GetWorld() { return *impl_->world; }

}  // namespace explore
