#include "tools/play/player.h"

#include <unistd.h>

#include <fstream>
#include <optional>
#include <sstream>

#include "app/local_store/local_store.h"
#include "engine/content/download_cache.h"
#include "engine/core/json.h"
#include "engine/core/random.h"
#include "engine/device/host_bridge_system.h"
#include "engine/net/http_client.h"
#include "engine/net/worker_pool.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/screen.h"
#include "shell/content/built_in_scenes.h"
#include "shell/content/content_road.h"

namespace explore {

namespace {
constexpr float kFrameTime = 1 / 60.0f;
constexpr float kTimeLimit = 120;       // game seconds before a wait gives up
constexpr int kRealPauseMicros = 2000;  // between frames, so downloads get real time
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
  std::unique_ptr<BuiltInScenes> builtIn;
  RecordingHostBridge bridge;
  std::unique_ptr<HostBridgeSystem> bridgeSystem;
  AddressableManager* shell = nullptr;
  std::string storeBase;
  std::string accessQuery;
  std::vector<LogLine> log;
  int sink = 0;
  size_t exceptionsSeen = 0;
  bool startupOk = false;
  std::optional<std::pair<std::string, bool>> launchOutcome;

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
  if (s.options.packDir.empty()) s.options.packDir = DefaultBuiltInFolder();
  if (s.options.dataDir.empty()) {
    std::string pattern = (std::filesystem::temp_directory_path() / "explore-play-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw PlayerError("cannot make a temporary data folder");
    s.tempDir = pattern;
    s.options.dataDir = s.tempDir;
  }
  s.sink = Log::AddSink([this](const LogLine& l) { impl_->log.push_back(l); });
  SetScreen({static_cast<float>(options.width), static_cast<float>(options.height)});
  s.world = std::make_unique<World>();
  s.bridgeSystem = std::make_unique<HostBridgeSystem>(s.bridge);
  s.world->AddSystem(s.bridgeSystem.get());
  ShellSettings& shell = s.options.shell;
  if (shell.contentEndpoint.empty()) {
    s.accessQuery = MakeAccessQuery(Random::Shared());
    s.store = std::make_unique<LocalStore>(LocalStoreSettings{s.options.storeDir, s.accessQuery});
    if (!s.store->Start()) throw PlayerError("the local store did not start");
    shell.contentEndpoint = s.store->BaseAddress();
    shell.configAddress = shell.contentEndpoint + kStoreFolder + "/config.json?" + s.accessQuery;
  }
  s.storeBase = shell.contentEndpoint;
  s.client = std::make_unique<HttpClient>(s.pool);
  DownloadCacheSettings cacheSettings;
  cacheSettings.folder = s.options.dataDir / "cache";
  cacheSettings.stallTimeoutSeconds = shell.stallTimeoutSeconds;
  s.cache = std::make_unique<DownloadCache>(cacheSettings, *s.client, s.pool);
  s.road = std::make_unique<ContentRoad>(*s.client, *s.cache);
  s.builtIn = std::make_unique<BuiltInScenes>(s.options.packDir);

  ShellServices services;
  services.client = s.client.get();
  services.road = s.road.get();
  services.bridge = &s.bridge;
  services.builtInScene = [this](const std::string& name) { return impl_->builtIn->Find(name); };
  services.turnScreen = [this](Orientation o) {
    Vec2 size = Screen().size;
    bool portrait = size.y > size.x;
    if (portrait != (o == Orientation::Portrait)) SetScreen({size.y, size.x});
  };
  services.hasNetwork = [this] { return impl_->options.network; };
  std::filesystem::path cacheFolder = cacheSettings.folder;
  services.prepareCache = [cacheFolder](std::string* error) { return PrepareCacheFolder(cacheFolder, error); };
  s.shell = &AddressableManager::Create(*s.world, shell, services);
  s.shell->startupEnded.Add([this](bool ok) { impl_->startupOk = ok; });
  s.shell->launchEnded.Add([this](const std::string& key, bool ok) { impl_->launchOutcome = {key, ok}; });
}

Player::Player(const std::string& key, PlayerOptions options) : Player(options) {
  if (!WaitForStartup()) throw PlayerError("start-up failed: " + Shell().Panels().FailureText());
  Open(key);
}

Player::~Player() {
  auto& s = *impl_;
  s.world.reset();
  s.bridgeSystem.reset();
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

bool Player::RunUntil(const std::function<bool()>& done, float seconds) {
  int frames = static_cast<int>(seconds / kFrameTime);
  for (int i = 0; i < frames && !done(); ++i) {
    usleep(kRealPauseMicros);
    impl_->Frame();
  }
  impl_->CheckNoException();
  return done();
}

bool Player::WaitForStartup() {
  if (!RunUntil([&] { return !Shell().StartingUp(); }, kTimeLimit)) throw PlayerError("start-up did not end");
  return impl_->startupOk;
}

void Player::Open(const std::string& key) {
  auto& s = *impl_;
  WaitForStartup();
  Json item = Json::MakeObject();
  Json meta = Json::MakeObject();
  meta.Set("url", Json(key));
  item.Set("name", Json(key));
  item.Set("type", Json("Simulation"));
  item.Set("meta", meta);
  s.launchOutcome.reset();
  Host("LoadData", item.Dump());
  if (!RunUntil([&] { return s.launchOutcome.has_value(); }, kTimeLimit))
    throw PlayerError("the item " + key + " did not load in time");
  if (!s.launchOutcome->second)
    throw PlayerError("the item " + key + " did not load: " + Shell().Panels().FailureText());
}

void Player::Host(const std::string& method, const std::string& text) {
  impl_->bridge.Enqueue(method, text);
  Frames(1);
}

const std::vector<std::string>& Player::Messages() const { return impl_->bridge.sent; }

void Player::Press(const std::string& path) {
  Object* o = impl_->world->Find(path);
  Button* button = o ? o->Get<Button>() : nullptr;
  if (!button || !o->Active()) throw PlayerError("no shown button " + path);
  button->onClick.Invoke();
  Frames(1);
}

AddressableManager& Player::Shell() { return *impl_->shell; }

const std::string& Player::StoreBase() const { return impl_->storeBase; }

void Player::Frames(int count) {
  for (int i = 0; i < count; ++i) {
    usleep(kRealPauseMicros);
    impl_->Frame();
  }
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
