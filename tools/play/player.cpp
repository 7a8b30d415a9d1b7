#include "tools/play/player.h"

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <sstream>
#include <utility>

#include "app/local_store/local_store.h"
#include "engine/content/download_cache.h"
#include "engine/core/format.h"
#include "engine/core/json.h"
#include "engine/core/random.h"
#include "engine/core/thread_clock.h"
#include "engine/device/host_bridge_system.h"
#include "engine/net/http_client.h"
#include "engine/net/worker_pool.h"
#include "engine/render/gpu.h"
#include "engine/render/scene_renderer.h"
#include "engine/render/stage_lint.h"
#include "engine/render/world_text.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/schema.h"
#include "engine/scene/world.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/preferences.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/control.h"
#include "engine/ui/drawn_frame.h"
#include "engine/ui/label.h"
#include "engine/ui/lint.h"
#include "engine/ui/rect_layout.h"
#include "engine/ui/screen.h"
#include "engine/ui/slider.h"
#include "engine/ui/ui_input.h"
#include "engine/ui/ui_tree.h"
#include "shell/browser/server_controller.h"
#include "shell/browser/ui_handler.h"
#include "shell/content/built_in_scenes.h"
#include "shell/content/content_road.h"
#include "shell/launch_rules.h"
#include "shell/navigation/navigation.h"
#include "shell/preferences_store.h"
#include "tools/play/pointer_targets.h"
#include "tools/play/screens_falling_short.h"

namespace explore {

namespace {
constexpr float kFrameTime = 1 / 60.0f;
constexpr float kTimeLimit = 120;  // game seconds before a wait gives up
constexpr int kSettleLimitSeconds = 90;
constexpr int kSettlePauseMicros = 200;
constexpr const char* kStoreFolder = "explore-by-zuf";
constexpr const char* kContentMode = "Dev";
constexpr const char* kPreferencesFile = "preferences.json";
constexpr int kDragFrames = 12;  // a drag takes a fifth of a second, as a quick finger does
constexpr int kMonkeyWaitFrames = 6;
// A screen is linted after standing still this long: dialogs ease in within 0.3 s.
constexpr int kScreenSettleFrames = 24;
constexpr float kWheelStepsPerPinch = 10;
constexpr int kPointerFinger = 0;  // the player's pointer comes as the mouse's
constexpr int kMostFingers = 5;
constexpr float kFingerGap = 60;   // pixels between the fingers of a touch, side by side
constexpr float kPinchSpan = 200;  // pixels between a pinch's fingers as it starts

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
  std::unique_ptr<Preferences> preferences;
  std::unique_ptr<PreferencesKeyValueStore> preferenceStore;
  std::unique_ptr<Runtime> runtime;
  World* world = nullptr;
  Mixer* mixer = nullptr;
  UiInput* ui = nullptr;
  SceneRenderer* renderer = nullptr;
  std::unique_ptr<Gpu> gpu;
  Random monkeyRandom{1};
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
  size_t logChecked = 0;  // lines of `log` already looked at for exceptions
  // Every screen a run reaches is linted once it has stood still long enough for its dialogs to ease in.
  bool lintScreens = true;
  size_t screenSignature = 0;
  int screenStillFrames = 0;
  bool screenLinted = false;
  std::string screenProblems;  // found on a screen since the last command, reported by it
  bool startupOk = false;
  std::vector<std::string> opened;
  std::optional<std::pair<std::string, bool>> launchOutcome;
  Subscription startupHeard, launchHeard;
  std::function<void(const FrameSample&)> frameObserver;

  // The headless GPU at the screen's size, opened on first use. A turned screen resizes its target, as a window's
  // drawable follows the window, so the pictures already uploaded stay.
  Gpu& OpenGpu() {
    Vec2 size = Screen().size;
    int width = static_cast<int>(size.x), height = static_cast<int>(size.y);
    if (gpu && (gpu->Width() != width || gpu->Height() != height) && !gpu->Resize(width, height)) {
      renderer->SetGpu(nullptr, false);
      gpu.reset();
    }
    if (!gpu) {
      std::string error;
      gpu = Gpu::OpenHeadless(width, height, &error);
      if (!gpu) throw PlayerError("no picture: " + error);
      renderer->SetGpu(gpu.get(), options.drawEveryFrame);
    }
    return *gpu;
  }

  // Requests, hashing and unpacking finish between two frames, so a run takes the same frames on any machine.
  // A stalled request still ends, at its stall time-out.
  void Frame() {
    auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(kSettleLimitSeconds);
    while (!pool.Idle() && std::chrono::steady_clock::now() < giveUp) {
      pool.Poll();
      usleep(kSettlePauseMicros);
    }
    pool.Poll();
    if (!options.drawEveryFrame) {
      world->Frame(kFrameTime);
      WatchScreen();
      return;
    }
    Gpu& drawing = OpenGpu();
    auto start = std::chrono::steady_clock::now();
    double cpuBefore = ThreadCpuSeconds();
    double busyBefore = drawing.BusySeconds();
    world->Frame(kFrameTime);
    // The GPU may have been replaced during the frame, when the item turned the screen.
    if (gpu.get() != &drawing) return;
    drawing.Finish();
    double frameMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    // Logic is this thread's own processor time less what it spent inside the GPU's calls: neither the software
    // renderer's threads nor other programs taking the core in between count as the scene's work.
    double cpuMs = (ThreadCpuSeconds() - cpuBefore) * 1000;
    double gpuMs = (drawing.BusySeconds() - busyBefore) * 1000;
    if (frameObserver) frameObserver({cpuMs - gpuMs, frameMs, drawing.LastDrawCalls()});
    WatchScreen();
  }

  // What makes one screen another: the scene and which canvases are shown (a dialog, a help card, a panel).
  size_t ScreenSignature() const {
    size_t h = std::hash<std::string>()(world->SceneName());
    for (Canvas* c : world->FindAll<Canvas>())
      if (c->Enabled() && c->IsLayerRoot()) h = h * 1000003u ^ std::hash<const void*>()(c);
    return h;
  }

  void WatchScreen() {
    // The shell's own screens have their look checked in its tests; a lesson's screens are checked here.
    if (!lintScreens || ScreensFallShort(world->SceneName()) || !world->Find("Lesson")) return;
    size_t signature = ScreenSignature();
    if (signature != screenSignature) {
      screenSignature = signature;
      screenStillFrames = 0;
      screenLinted = false;
      return;
    }
    if (screenLinted || ++screenStillFrames < kScreenSettleFrames) return;
    screenLinted = true;
    for (auto& p : LintWhole()) screenProblems += "\n  " + p.path + ": " + p.message;
  }

  // An item still known to fall short of the design's floors is held to the rest of the checks.
  std::vector<LintProblem> LintWhole(bool everyFloor = false) const {
    auto problems = LintScreen(*world);
    for (auto& p : LintStage(*world)) problems.push_back(std::move(p));
    if (!everyFloor && ScreensFallShort(world->SceneName()))
      std::erase_if(problems, [](const LintProblem& p) { return p.floor; });
    return problems;
  }

  // One frame with the pointer at `at`; press and release as asked.
  void PointerFrame(Vec2 at, bool down, bool held, bool up) {
    InputState& in = ui->input;
    if (down) {
      in.FingerDown(kPointerFinger, at, false);
    } else {
      in.FingerMove(kPointerFinger, at);
    }
    if (up) in.FingerUp(kPointerFinger, at);
    in.position = at;
    in.held = held;
    Frame();
  }

  // One frame with screen fingers at these places (finger i + 1 at place i; the first down is touch 0); a place left
  // empty lifts that finger where it last was.
  void FingersFrame(const std::vector<std::optional<Vec2>>& places) {
    InputState& in = ui->input;
    fingerAt.resize(std::max(fingerAt.size(), places.size()));
    for (size_t i = 0; i < places.size(); ++i) {
      int finger = static_cast<int>(i) + 1;
      bool down = in.fingers.IdOf(finger) >= 0;
      if (!places[i]) {
        if (down) in.FingerUp(finger, fingerAt[i]);
        continue;
      }
      fingerAt[i] = *places[i];
      if (down) {
        in.FingerMove(finger, *places[i]);
      } else {
        in.FingerDown(finger, *places[i], true);
      }
    }
    Frame();
  }
  std::vector<Vec2> fingerAt;

  Vec2 Resolve(const std::string& target, Object** found = nullptr) {
    // A panel shown since the last pointer phase has not been laid out yet; a finger sees it where it will be.
    LayoutCanvases(*world);
    Vec2 size = Screen().size;
    if (auto p = ParsePixels(target, size.y)) return *p;
    Object* o = FindTarget(*world, target);
    if (!o) throw PlayerError("nothing on screen is called " + target);
    auto centre = ScreenCentre(*o);
    if (!centre) throw PlayerError(target + " has no place on the screen");
    if (centre->x < 0 || centre->y < 0 || centre->x > size.x || centre->y > size.y)
      throw PlayerError(target + " is off the screen");
    if (o->Get<RectLayout>()) {
      // A finger lands on whatever is on top: the target itself, or something inside it.
      Object* hit = ui->HitTest(*centre);
      if (hit != o && (!hit || !hit->IsDescendantOf(*o)))
        throw PlayerError(target + " is covered by " + (hit ? ObjectPath(*hit) : std::string("nothing touchable")));
    }
    if (found) *found = o;
    return *centre;
  }

  // Called after every command, so only the lines logged since the last call are read.
  void CheckNoException() {
    const LogLine* last = nullptr;
    for (size_t i = logChecked; i < log.size(); ++i)
      if (log[i].exception) last = &log[i];
    logChecked = log.size();
    if (last) throw PlayerError("an exception was logged: " + last->text);
    if (!screenProblems.empty())
      throw PlayerError("a screen did not pass its checks:" + std::exchange(screenProblems, std::string()));
  }
};

Player::Player(PlayerOptions options) : impl_(std::make_unique<Impl>()) {
  auto& s = *impl_;
  s.options = options;
  s.lintScreens = options.lintScreens;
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
  s.runtime = std::make_unique<Runtime>(RuntimeOptions{false});
  s.world = &s.runtime->GetWorld();
  s.mixer = &s.runtime->GetMixer();
  s.ui = &s.runtime->Ui();
  s.renderer = &s.runtime->Renderer();
  s.monkeyRandom.Seed(options.seed);
  s.bridgeSystem = std::make_unique<HostBridgeSystem>(s.bridge);
  s.world->AddSystem(s.bridgeSystem.get());
  ShellSettings& shell = s.options.shell;
  if (shell.contentEndpoint.empty()) {
    s.accessQuery = RandomAccessQuery(Random::Shared());
    s.store = std::make_unique<LocalStore>(LocalStoreSettings{s.options.storeDir, s.accessQuery});
    if (!s.store->Start()) throw PlayerError("the local store did not start");
    shell.contentEndpoint = s.store->BaseAddress();
    shell.configAddress = shell.contentEndpoint + kStoreFolder + "/config.json?" + s.accessQuery;
  }
  s.storeBase = shell.contentEndpoint;
  s.pool.Share();  // scenes hand it their own background work, such as preparing a video
  s.client = std::make_unique<HttpClient>(s.pool);
  DownloadCacheSettings cacheSettings;
  cacheSettings.folder = s.options.dataDir / "cache";
  // Lessons' stored keys live in the data folder, as on a pupil's device.
  s.preferences = std::make_unique<Preferences>(s.options.dataDir / kPreferencesFile);
  s.preferenceStore = std::make_unique<PreferencesKeyValueStore>(*s.preferences);
  KeyValueStore::SetCurrent(s.preferenceStore.get());
  SetPersistentDataFolder(s.options.dataDir);
  cacheSettings.stallTimeoutSeconds = shell.stallTimeoutSeconds;
  s.cache = std::make_unique<DownloadCache>(cacheSettings, *s.client, s.pool);
  s.road = std::make_unique<ContentRoad>(*s.client, *s.cache);
  s.builtIn = std::make_unique<BuiltInScenes>(s.options.packDir);

  ShellPlatform services;
  services.client = s.client.get();
  services.pool = &s.pool;
  services.road = s.road.get();
  services.bridge = &s.bridge;
  services.builtInScene = [this](const std::string& name) { return impl_->builtIn->Find(name); };
  s.world->SetBuiltInScenes([this](int number) { return impl_->builtIn->FindByNumber(number); });
  services.turnScreen = [this](Orientation o) {
    Vec2 size = Screen().size;
    bool portrait = size.y > size.x;
    if (portrait != (o == Orientation::Portrait)) SetScreen({size.y, size.x});
  };
  services.hasNetwork = [this] { return impl_->options.network; };
  services.openAddress = [this](const std::string& address) { impl_->opened.push_back(address); };
  std::filesystem::path cacheFolder = cacheSettings.folder;
  services.prepareCache = [cacheFolder](std::string* error) { return PrepareCacheFolder(cacheFolder, error); };
  services.keepAwake = [](bool) {};
  services.cacheFolders = [this] { return impl_->cache->Folders(); };
  services.showMainCanvas = [] {
    if (auto* handler = ExploreByZUF::UIHandler::Instance()) handler->ShowMainCanvas();
  };
  services.loadServerController = [] {
    if (auto* server = ExploreByZUF::ServerController::Instance()) server->LoadServerController();
  };
  // The first scene holds the catalogue browser; the shell starts over it.
  if (auto first = s.builtIn->Find("Main")) s.world->LoadNow(*first);
  s.shell = &AddressableManager::Create(*s.world, shell, services);
  impl_->startupHeard = s.shell->startupEnded.Subscribe([this](bool ok) { impl_->startupOk = ok; });
  impl_->launchHeard = s.shell->launchEnded.Subscribe([this](const std::string& key, bool ok) {
    impl_->launchOutcome = {key, ok};
  });
}

Player::Player(const std::string& key, PlayerOptions options) : Player(options) {
  if (!WaitForStartup()) throw PlayerError("start-up failed: " + Shell().Panels().FailureText());
  Open(key);
}

Player::~Player() {
  auto& s = *impl_;
  if (s.preferences) s.preferences->Save();  // as the program does when it ends
  if (KeyValueStore::Current() == s.preferenceStore.get()) KeyValueStore::SetCurrent(nullptr);
  s.runtime.reset();
  s.bridgeSystem.reset();
  s.gpu.reset();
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
  for (int i = 0; i < frames && !done(); ++i) impl_->Frame();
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
  s.launchOutcome.reset();
  Host("LoadData", SimulationItemJson(key));
  if (!RunUntil([&] { return s.launchOutcome.has_value(); }, kTimeLimit))
    throw PlayerError("the item " + key + " did not load in time");
  if (!s.launchOutcome->second)
    throw PlayerError("the item " + key + " did not load: " + Shell().Panels().FailureText());
  if (!s.world->LoadProblems().empty()) throw PlayerError(key + " did not load cleanly:\n" + s.world->LoadProblems());
  // The pupil's first look: the scene is in place and has run its first frame.
  RunUntil([&] { return s.world->SceneName() == key; }, kTimeLimit);
  Frames(1);
}

void Player::Host(const std::string& method, const std::string& text) {
  impl_->bridge.Enqueue(method, text);
  Frames(1);
}

const std::vector<std::string>& Player::Messages() const { return impl_->bridge.sent; }

const std::vector<std::string>& Player::OpenedAddresses() const { return impl_->opened; }

AddressableManager& Player::Shell() {
  if (impl_->world->Closed()) throw PlayerError("the program has quit");
  return *impl_->shell;
}

const std::string& Player::StoreBase() const { return impl_->storeBase; }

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
    auto box = o.Get<Control>() ? ScreenBox(o) : std::nullopt;
    float height = Screen().size.y;
    out.push_back(!box ? here
                       : here + " " + FormatFixed(box->x, 0) + "," + FormatFixed(height - box->y - box->height, 0) +
                             " " + FormatFixed(box->width, 0) + "x" + FormatFixed(box->height, 0));
    for (auto& c : o.Children()) visit(*c, here);
  };
  for (auto& r : impl_->world->Roots()) visit(*r, "");
  return out;
}

void Player::Press(const std::string& target) {
  Vec2 at = impl_->Resolve(target);
  impl_->PointerFrame(at, true, true, false);
  impl_->CheckNoException();
}

void Player::Move(const std::string& target) {
  Vec2 at = impl_->Resolve(target);
  Vec2 from = impl_->ui->input.position;
  for (int i = 1; i <= kDragFrames; ++i)
    impl_->PointerFrame(from + (at - from) * (static_cast<float>(i) / kDragFrames), false, true, false);
  impl_->CheckNoException();
}

void Player::Release() {
  impl_->PointerFrame(impl_->ui->input.position, false, false, true);
  impl_->CheckNoException();
}

void Player::Tap(const std::string& target) {
  Vec2 at = impl_->Resolve(target);
  impl_->PointerFrame(at, true, true, false);
  impl_->PointerFrame(at, false, false, true);
  impl_->CheckNoException();
}

void Player::Drag(const std::string& from, const std::string& to) {
  Press(from);
  Move(to);
  Release();
}

void Player::Slide(const std::string& target, float value) {
  Object* o = FindTarget(*impl_->world, target);
  Slider* slider = nullptr;
  for (Object* up = o; up && !slider; up = up->Parent()) slider = up->Get<Slider>();
  if (!slider) throw PlayerError(target + " is not a slider");
  // The slider maps its own width to its range; the finger starts on the knob.
  Rect track = slider->Owner().Get<RectLayout>()->ScreenRect();
  float y = track.y + track.height / 2;
  if (slider->handle) y = slider->handle->ScreenRect().Center().y;
  float t = slider->Max() > slider->Min() ? (value - slider->Min()) / (slider->Max() - slider->Min()) : 0;
  float knobX = track.x + track.width * slider->NormalizedValue();
  float goalX = track.x + track.width * Clamp01(t);
  impl_->PointerFrame({knobX, y}, true, true, false);
  for (int i = 1; i <= kDragFrames; ++i)
    impl_->PointerFrame({knobX + (goalX - knobX) * (static_cast<float>(i) / kDragFrames), y}, false, true, false);
  impl_->PointerFrame({goalX, y}, false, false, true);
  impl_->CheckNoException();
}

void Player::Pinch(float factor, const std::string& around) {
  if (!(factor > 0)) throw PlayerError("pinch takes a factor above 0");
  Vec2 centre = around.empty() ? Screen().size * 0.5f : impl_->Resolve(around);
  auto fingersAt = [&](float span) -> std::vector<std::optional<Vec2>> {
    return {centre - Vec2{span / 2, 0}, centre + Vec2{span / 2, 0}};
  };
  impl_->FingersFrame(fingersAt(kPinchSpan));
  for (int i = 1; i <= kDragFrames; ++i) {
    // The wheel stands in for the pinch as well, for what zooms by the wheel: the whole spread in the last frame.
    if (i == kDragFrames) impl_->ui->input.wheel = {0, (factor - 1) * kWheelStepsPerPinch};
    float t = static_cast<float>(i) / kDragFrames;
    impl_->FingersFrame(fingersAt(kPinchSpan * (1 + (factor - 1) * t)));
  }
  impl_->FingersFrame({std::nullopt, std::nullopt});
  impl_->CheckNoException();
}

void Player::Touch(int fingers, const std::string& from, const std::string& to) {
  if (fingers < 1 || fingers > kMostFingers) throw PlayerError("touch takes 1 to 5 fingers");
  Vec2 a = impl_->Resolve(from), b = impl_->Resolve(to);
  auto fingersAt = [&](Vec2 at) {
    std::vector<std::optional<Vec2>> places;
    for (int i = 0; i < fingers; ++i) places.push_back(at + Vec2{kFingerGap * static_cast<float>(i), 0});
    return places;
  };
  impl_->FingersFrame(fingersAt(a));
  for (int i = 1; i <= kDragFrames; ++i)
    impl_->FingersFrame(fingersAt(a + (b - a) * (static_cast<float>(i) / kDragFrames)));
  impl_->FingersFrame(std::vector<std::optional<Vec2>>(static_cast<size_t>(fingers)));
  impl_->CheckNoException();
}

void Player::Tilt(Vec3 eulerDegrees) {
  impl_->ui->input.attitude = Quat::Euler(eulerDegrees);
  impl_->Frame();
  impl_->CheckNoException();
}

void Player::HoldKey(const std::string& name, float seconds) {
  InputState& in = impl_->ui->input;
  in.keys.push_back(name);
  in.KeyDown(name);
  Wait(seconds);
  in.KeyUp(name);
  impl_->Frame();
  impl_->CheckNoException();
}

void Player::Pause() {
  impl_->world->SetPaused(true);
  impl_->Frame();
  impl_->CheckNoException();
}

void Player::Resume() {
  impl_->world->SetPaused(false);
  impl_->Frame();
  impl_->CheckNoException();
}

void Player::Quit() {
  impl_->world->Quit();
  impl_->CheckNoException();
}

void Player::Key(const std::string& name) {
  impl_->ui->input.keys.push_back(name);
  impl_->Frame();
  impl_->CheckNoException();
}

void Player::Type(const std::string& text) {
  impl_->ui->input.text = text;
  impl_->Frame();
  impl_->CheckNoException();
}

std::vector<std::string> Player::Texts() const {
  std::vector<std::string> out;
  impl_->world->Visit([&](Object& o) {
    if (!o.Active()) return;
    if (auto* label = o.Get<Label>(); label && label->ActiveAndEnabled() && !label->Text().empty())
      out.push_back(label->Text());
    if (auto* words = o.Get<WorldText>(); words && words->ActiveAndEnabled() && !words->Text().empty())
      out.push_back(words->Text());
  });
  return out;
}

bool Player::ShowsText(const std::string& text) const {
  auto texts = Texts();
  return std::find(texts.begin(), texts.end(), text) != texts.end();
}

std::string Player::TargetAt(Vec3 world, Vec2 offset) const {
  return PixelsOf(world, static_cast<float>(Height()), offset);
}

bool Player::Shows(const std::string& nameOrPath) const {
  const Object* o = impl_->world->Find(nameOrPath, true);
  return o && o->Active();
}

std::vector<std::string> Player::Sounds() {
  auto played = impl_->mixer->PlayedSounds();
  impl_->mixer->ClearPlayedSounds();
  return played;
}

void Player::Lint() {
  auto problems = impl_->LintWhole();
  if (problems.empty()) return;
  std::string all;
  for (auto& p : problems) all += "\n  " + p.path + ": " + p.message;
  throw PlayerError("the screen does not pass its checks:" + all);
}

size_t Player::StateDigest() const {
  // Every object's path, shown state and pose, and every component's schema fields as the scene would store them;
  // the shell's own objects hold this run's folders and addresses, so only the item's scene counts.
  std::string state;
  impl_->world->Visit([&](Object& o) {
    const Object* root = &o;
    while (root->Parent()) root = root->Parent();
    if (root->Name() == "Shell") return;
    Vec3 p = o.LocalPosition(), s = o.LocalScale();
    Quat r = o.LocalRotation();
    state += ObjectPath(o) + (o.Active() ? " on " : " off ") + FormatGeneral(p.x) + "," + FormatGeneral(p.y) + "," +
             FormatGeneral(p.z) + " " + FormatGeneral(r.x) + "," + FormatGeneral(r.y) + "," + FormatGeneral(r.z) + "," +
             FormatGeneral(r.w) + " " + FormatGeneral(s.x) + "," + FormatGeneral(s.y) + "," + FormatGeneral(s.z) + "\n";
    for (auto& c : o.Components()) {
      const ComponentType* type = schema::FindByType(typeid(*c));
      if (!type) continue;
      state += "  " + type->name + (c->Enabled() ? "" : " (off)") + "\n";
      for (auto& f : type->fields) state += "    " + f.name + " = " + f.write(*c).Dump() + "\n";
    }
  });
  // Handles number the engine's slots, which go on growing from run to run: name each by its first appearance.
  std::string canonical;
  std::map<std::string, size_t> names;
  const std::string mark = "\"$handle\":[";
  for (size_t at = 0;;) {
    size_t found = state.find(mark, at);
    size_t end = found == std::string::npos ? found : state.find(']', found);
    if (end == std::string::npos) {
      canonical.append(state, at);
      break;
    }
    std::string handle = state.substr(found, end - found);
    canonical.append(state, at, found - at)
        .append("handle " + std::to_string(names.emplace(handle, names.size()).first->second));
    at = end + 1;
  }
  return std::hash<std::string>()(canonical);
}

std::vector<std::string> Player::ScreenProblems() const {
  std::vector<std::string> out;
  for (auto& p : impl_->LintWhole(true)) out.push_back(p.path + ": " + p.message);
  return out;
}

void Player::Shot(const std::filesystem::path& file) {
  auto& s = *impl_;
  s.OpenGpu();
  auto image = s.renderer->Capture();
  std::string error;
  if (!image || !SavePng(*image, file.string(), &error)) throw PlayerError("the picture was not saved: " + error);
}

void Player::Checkpoint(const std::string& name) {
  Lint();
  const char* folder = std::getenv("EXPLORE_SHOTS");
  if (!folder || !*folder) return;
  std::filesystem::create_directories(folder);
  std::string key = impl_->world->SceneName();
  Shot(std::filesystem::path(folder) / (key + "-" + name + ".png"));
}

void Player::SetScreenSize(int width, int height) {
  auto& s = *impl_;
  SetScreen({static_cast<float>(width), static_cast<float>(height)});
  s.gpu.reset();  // the next picture opens one of the new size
  s.renderer->SetGpu(nullptr, false);
  s.Frame();
}

int Player::Width() const { return static_cast<int>(Screen().size.x); }
int Player::Height() const { return static_cast<int>(Screen().size.y); }

void Player::Seed(uint64_t seed) {
  Random::Shared().Seed(seed);
  impl_->monkeyRandom.Seed(seed);
}

void Player::Monkey(int steps) {
  auto& s = *impl_;
  std::string scene = s.world->SceneName();
  // The monkey's screens are whatever random input makes of them: it looks for crashes, not for layout.
  bool linting = std::exchange(s.lintScreens, false);
  struct Restore {
    bool& flag;
    bool value;
    ~Restore() { flag = value; }
  } restore{s.lintScreens, linting};
  for (int step = 0; step < steps; ++step) {
    // Aim at something touchable most of the time, anywhere now and then.
    std::vector<Object*> touchable;
    s.world->Visit([&](Object& o) {
      if (o.Active() && o.Get<Control>() && o.Get<RectLayout>()) touchable.push_back(&o);
    });
    Vec2 size = Screen().size;
    auto anywhere = [&] { return Vec2{s.monkeyRandom.Range(0.0f, size.x), s.monkeyRandom.Range(0.0f, size.y)}; };
    auto aim = [&] {
      if (touchable.empty() || s.monkeyRandom.Range(0, 5) == 0) return anywhere();
      Object* o = touchable[static_cast<size_t>(s.monkeyRandom.Range(0, static_cast<int>(touchable.size())))];
      return DrawnRect(*o).Center();
    };
    switch (s.monkeyRandom.Range(0, 4)) {
      case 0:
      case 1: {
        Vec2 at = aim();
        s.PointerFrame(at, true, true, false);
        s.PointerFrame(at, false, false, true);
        break;
      }
      case 2: {
        Vec2 a = aim(), b = anywhere();
        s.PointerFrame(a, true, true, false);
        for (int i = 1; i <= kDragFrames; ++i)
          s.PointerFrame(a + (b - a) * (static_cast<float>(i) / kDragFrames), false, true, false);
        s.PointerFrame(b, false, false, true);
        break;
      }
      default:
        for (int i = 0; i < kMonkeyWaitFrames; ++i) s.Frame();
    }
    s.CheckNoException();
    // A monkey that leaves the item opens it again.
    if (!scene.empty() && s.world->SceneName() != scene) Open(scene);
  }
}

std::vector<std::string> Player::Prefs() const {
  std::vector<std::string> out;
  for (auto& [key, value] : impl_->preferences->Describe()) out.push_back(key + " = " + value);
  return out;
}

std::vector<std::string> Player::LogLines() const {
  std::vector<std::string> out;
  for (auto& l : impl_->log) out.push_back(std::string(LogLevelName(l.level)) + ": " + l.text);
  return out;
}

void Player::ForgetLog() {
  impl_->CheckNoException();
  impl_->log.clear();
  impl_->logChecked = 0;
}

World& Player::GetWorld() { return *impl_->world; }

void Player::ForgetLeftPictures() { impl_->renderer->ForgetLeftPictures(); }

void Player::ObserveFrames(std::function<void(const FrameSample&)> observer) {
  impl_->frameObserver = std::move(observer);
}

void Player::Leave() {
  navigation::Leave();
  RunUntil([&] { return impl_->world->SceneName() == "Main"; }, kTimeLimit);
  impl_->CheckNoException();
}

}  // namespace explore
