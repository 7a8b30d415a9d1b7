/*
 * Runs the shell from start-up to leaving: it fetches the configuration, loads the content
 * catalogue and the orientation table, then opens lessons and models as the host or the screens
 * ask. Requests come in through HandleHostCall, the navigation operations and the functions shared
 * in ShellServices; scene changes go out through the World's load requests. Network answers land
 * in outcomes that routines wait on frame by frame. The counter launch_ ties launches and leaving
 * together: both raise it, and a load that finds its number outdated gives up.
 */
#include "shell/addressable_manager.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/net/http_client.h"
#include "engine/net/redact.h"
#include "shell/content/content_road.h"
#include "shell/launch_rules.h"
#include "shell/navigation/navigation.h"
#include "shell/shell_services.h"

namespace explore {

namespace {
constexpr const char* kFirstScene = "Main";
constexpr const char* kPanelsScene = "ShellPanels";
constexpr const char* kModelViewerScene = "ModelViewer";
constexpr const char* kOrientationsKey = "OrientationsContainer";
constexpr const char* kPopupMessage = "Something went wrong. Please try again later.";
constexpr float kVersionPause = 1.0f;      // real seconds after the version check
constexpr float kLeaveReportDelay = 1.0f;  // game seconds between leaving and "veskoExit"
constexpr float kBannerSlide = 1.0f;
constexpr float kBannerHold = 1.0f;
constexpr float kBannerHidden = -200;
constexpr std::uint64_t kConfigMaxBytes = 1024 * 1024;

// The host handler, the navigation operations and the shared services look the manager up here
// each time they run, and do nothing when there is none.
Ref<AddressableManager> instance;

// The tweening default, out-quad.
float EaseOutQuad(float t) { return 1 - (1 - t) * (1 - t); }
}  // namespace

// Owned jointly by the waiting routine and the HTTP callback, so a late answer still has somewhere
// to land.
struct AddressableManager::Request {
  bool done = false;
  HttpResult result;
};

// With a manager already live, that one is returned and the settings and platform passed in are
// ignored.
AddressableManager& AddressableManager::Create(World& world, ShellSettings settings, ShellPlatform platform) {
  if (AddressableManager* live = Instance()) return *live;
  Object& shell = world.CreateObject("Shell");
  // Kept inactive until the end of this method: OnEnable starts the start-up chain, which needs
  // the settings, services, host and panels to be in place.
  shell.SetActive(false);
  world.KeepAcrossScenes(shell);
  auto& manager = shell.Add<AddressableManager>();
  manager.settings_ = std::move(settings);
  manager.services_ = std::move(platform);
  manager.host_ = std::make_unique<HostMessages>(manager.settings_.buildFor, manager.settings_.nativeType,
                                                 manager.services_.bridge);
  instance = Ref<AddressableManager>(&manager);

  std::optional<SceneDocument> panels;
  if (manager.services_.builtInScene) panels = manager.services_.builtInScene(kPanelsScene);
  if (panels) {
    std::string error;
    // Built under the shell object, so the panels stay across scene changes with it. An error is
    // logged and whatever was built is still attached.
    world.Build(panels->json["objects"], panels->json["namespace"].AsString(), &shell, &error);
    if (!error.empty()) Log::Error("The shell's panels: " + error);
    manager.panels_.Attach(shell);
  } else {
    Log::Error("The shell's panels are missing; failures will show only in the log");
  }
  // The cancel button is offered only where a host can take over.
  manager.panels_.ShowCancel(IsStoreBuild(manager.settings_.buildFor));
  manager.panels_.ShowProgress(false);
  manager.panels_.OnCancel([&manager] { manager.stopDownload(); });

  if (manager.services_.bridge)
    manager.services_.bridge->SetHandler([](const HostCall& call) {
      if (AddressableManager* m = Instance()) m->HandleHostCall(call.method, call.text);
    });
  navigation::SetOperations(
      [] {
        if (AddressableManager* m = Instance()) m->Exit();
      },
      [] {
        if (AddressableManager* m = Instance()) m->Reset();
      },
      // Within a lesson the screen turns without a host message, as a lesson's own mode asks.
      [](bool portrait) {
        AddressableManager* m = Instance();
        if (m && m->services_.turnScreen)
          m->services_.turnScreen(portrait ? Orientation::Portrait : Orientation::Landscape);
      });
  // Must follow the moves into settings_ and services_ above, as it copies from them.
  manager.ShareWithScreens();
  // Back on the first scene after a lesson, the browser shows again (start-up shows it the first time).
  manager.backOnFirstScene_ = world.sceneLoaded.Subscribe([&world] {
    AddressableManager* m = Instance();
    if (m && world.SceneName() == kFirstScene && !m->StartingUp() && m->services_.showMainCanvas)
      m->services_.showMainCanvas();
  });
  shell.SetActive(true);
  return manager;
}

AddressableManager* AddressableManager::Instance() { return instance.Get(); }

// Plain values are copied, so a later change has to be made in both places, as StartupChain does
// with isFirstTime. The functions find the manager when called.
void AddressableManager::ShareWithScreens() {
  ShellServices& s = Services();
  s.buildFor = settings_.buildFor;
  s.isFirstTime = isFirstTime_;
  s.storeBase = settings_.contentEndpoint;
  s.client = services_.client;
  s.pool = services_.pool;
  s.showLoading = [] {
    if (auto* m = Instance()) m->panels_.ShowLoading(true);
  };
  s.hideLoading = [] {
    if (auto* m = Instance()) m->panels_.ShowLoading(false);
  };
  s.showPopup = [](const std::string& why) {
    if (auto* m = Instance()) m->ShowPopup(why);
  };
  s.loadData = [](const std::string& json) {
    if (auto* m = Instance()) m->LoadData(json);
  };
  s.loadScene = [](const std::string& key) {
    if (auto* m = Instance()) m->LoadScene(key);
  };
  s.exit = [] {
    if (auto* m = Instance()) m->Exit();
  };
  s.turnScreen = services_.turnScreen;
  s.keepAwake = services_.keepAwake;
  s.cacheFolders = services_.cacheFolders;
  s.cacheLimitMegabytes = settings_.cacheLimitMegabytes;
}

// Only remembers the key. The catalogue callback in StartupChain acts on it, so it has to be set
// before a catalogue arrives to have any effect.
void AddressableManager::PrepareLaunch(const std::string& sceneKey) { preparedKey_ = CleanSceneKey(sceneKey); }

// The reason goes to the log only; the pupil reads a fixed message. The panel's retry opens the
// model viewer instead of repeating what failed.
void AddressableManager::ShowPopup(const std::string& why) {
  Log::Warning("Popup: " + RedactNetworkText(why));
  ShowFailurePanel(kPopupMessage, false, [this] { OpenModelViewer(); }, {});
}

void AddressableManager::OnEnable() {
  // Enabling the object again must not run start-up twice; a retry starts the chain itself from
  // the failure panel.
  if (started_) return;
  started_ = true;
  StartRoutine(StartupChain());
}

void AddressableManager::OnDestroy() {
  // Only the registered manager takes down the shared hooks, so destroying another one would leave
  // the live one's hooks alone. The address rewriter holds a bare this and must not outlive it.
  if (instance.Get() == this) {
    navigation::ClearOperations();
    if (services_.bridge) services_.bridge->SetHandler({});
    if (services_.client) services_.client->SetAddressRewriter({});
  }
}

void AddressableManager::CallNative(const std::string& message) {
  // Without a host that listens, messages are dropped before they reach the log.
  if (!host_ || !host_->Sends()) return;
  Log::Info("To the host: " + message);
  host_->CallNative(message);
}

// ---- start-up ----

Routine AddressableManager::Fetch(std::string address, std::shared_ptr<Request> request) {
  HttpRequest r;
  r.address = std::move(address);
  r.maxBytes = kConfigMaxBytes;
  // A setting of zero or less becomes one second.
  r.stallTimeoutSeconds = std::max(1, settings_.stallTimeoutSeconds);
  services_.client->Get(r, [request](HttpResult result) {
    request->result = std::move(result);
    request->done = true;
  });
  // Awaiters are named: temporaries inside a co_await expression are not safe with every compiler.
  Request* pending = request.get();
  WaitAwaiter answered = Until([pending] { return pending->done; });
  co_await answered;
}

// Retry runs the whole chain again from the configuration; leaving tells the host first. This does
// not end the chain: it sets runFailed_ and the caller decides whether to go on. Configuration
// failures pass false for reportFailure, so the host hears nothing of them, while later failures
// send "veskoFailure".
void AddressableManager::StartupFailed(const std::string& logLine, bool reportFailure) {
  ShowFailurePanel(
      kSomethingWentWrong, false, [this] { StartRoutine(StartupChain()); },
      [this] {
        CallNative("veskoExit");
        panels_.ShowProgress(false);
      });
  Log::Error(logLine);
  runFailed_ = true;
  if (reportFailure) CallNative("veskoFailure");
}

Routine AddressableManager::StartupChain() {
  // Counts the chain for as long as its scope lasts, so each early co_return lowers the count too.
  // A count, unlike a flag, stays right if two chains overlap.
  struct Running {
    int& count;
    explicit Running(int& c) : count(c) { ++count; }
    ~Running() { --count; }
  } running(runningChains_);
  // Cleared for each run, so a retry is not judged by the failure before it.
  runFailed_ = false;
  if (services_.showMainCanvas) services_.showMainCanvas();
  panels_.ShowLoading(true);

  // The configuration.
  auto request = std::make_shared<Request>();
  Routine fetch = Fetch(settings_.configAddress, request);
  co_await fetch;
  const HttpResult& answer = request->result;
  if (answer.kind != HttpResultKind::Ok) {
    StartupFailed("The configuration did not load: " + RedactNetworkText(answer.error), false);
    startupEnded.Raise(false);
    co_return;
  }
  Log::Info("Received JSON: " + LoggableConfigText(answer.body));
  std::string why;
  auto config = ParseRecord<Config>(answer.body, &why);
  if (!config) {
    // A sign-in page, a cut answer or an empty one: as good as no answer.
    StartupFailed("The configuration does not parse: " + RedactNetworkText(why), false);
    startupEnded.Raise(false);
    co_return;
  }
  // Has to be stored before the address rewriter is installed below, since the rewriter takes its
  // access query from here.
  config_ = config;

  // The version check.
  std::string storeAddress = config_->androidStoreURL;
  // The address is copied into the handler, so the button does not depend on config_, which a
  // retry replaces.
  panels_.OnUpdate([this, storeAddress] {
    if (!IsOpenableStoreAddress(storeAddress)) {
      Log::Warning("Not opening the store address: it is neither a web nor a store address");
      return;
    }
    if (services_.openAddress) services_.openAddress(storeAddress);
  });
  // Any difference counts, whether the program is older or newer than the configuration says.
  // Start-up goes on behind the panel.
  if (settings_.androidVersion != config_->androidVersion) panels_.ShowUpdate(true);

  // The catalogue; from now on the store's requests carry the access query. It loads during the pause, and so do
  // the orientation table and a lesson named ahead once it has; their outcomes are read after the pause.
  catalogAddress_ =
      explore::CatalogAddress(settings_.contentEndpoint, settings_.addressableFrom, config_->catalogVersion);
  services_.client->SetAddressRewriter([this](const std::string& a) { return EditWebRequestURL(a); });
  services_.road->SetStallTimeout(std::max(1, settings_.stallTimeoutSeconds));
  // Held through shared_ptr by this routine and the callbacks, as a callback may come during the
  // pause, after it, or once the routine is gone.
  struct Outcome {
    bool done = false, ok = false;
    std::string error;
  };
  auto catalog = std::make_shared<Outcome>();
  auto table = std::make_shared<Outcome>();
  auto text = std::make_shared<std::string>();
  // An empty key leaves the address bare; a key "k=1" gives the address followed by "?k=1".
  std::string signedCatalog = catalogAddress_ + (config_->sasKey.empty() ? "" : "?" + config_->sasKey);
  ContentRoad* road = services_.road;
  services_.road->LoadCatalog(signedCatalog, [catalog, table, text, road](bool ok, const std::string& error) {
    *catalog = {true, ok, error};
    // The table is then never asked for and its outcome never becomes done. That holds up nothing,
    // because the table is waited for only after a catalogue that loaded.
    if (!ok) return;
    road->LoadAsset(kOrientationsKey, [table, text](std::optional<std::string> body, const std::string& error) {
      // The text is in place before the outcome is marked done, so the waiting routine never reads
      // it half set.
      if (body) *text = std::move(*body);
      *table = {true, body.has_value(), error};
    });
    // Looked up again instead of captured, because the manager may be gone when the catalogue
    // arrives.
    AddressableManager* m = Instance();
    if (m && !m->preparedKey_.empty()) road->Prepare(m->preparedKey_);
  });
  co_await RealSeconds(kVersionPause);

  // The bare pointer stays valid during the wait, as this routine's own shared_ptr keeps the
  // outcome alive.
  Outcome* catalogPending = catalog.get();
  WaitAwaiter catalogLoaded = Until([catalogPending] { return catalogPending->done; });
  co_await catalogLoaded;
  if (!catalog->ok) {
    StartupFailed("Failed to load catalog. " + RedactNetworkText(catalog->error), true);
  } else {
    // The content system's initialisation: the cache must be able to take downloads.
    Log::Info("Initializing content delivery");
    std::string error;
    // A cache that cannot be prepared marks the run as failed but does not stop it: the catalogue
    // check and the table still follow.
    if (services_.prepareCache && !services_.prepareCache(&error)) {
      StartupFailed("Content delivery failed to initialize: " + RedactNetworkText(error), true);
    } else {
      Log::Info("Content delivery initialized");
    }
    // Started and not awaited, so the check runs beside the rest of start-up and cannot hold it
    // up.
    StartRoutine(UpdateCatalogs());

    // The orientation table.
    Outcome* tablePending = table.get();
    WaitAwaiter tableLoaded = Until([tablePending] { return tablePending->done; });
    co_await tableLoaded;
    // Empty both when the table did not arrive and when it did not parse; either way the run
    // fails.
    auto parsed = table->ok ? ParseOrientationTable(*text) : std::nullopt;
    if (parsed) {
      Log::Info("Orientation Container Loaded!");
      orientations_ = std::move(parsed);
      // The table may load although the cache failed; the host is then not told that all is ready.
      if (!runFailed_) CallNative("veskoLoaded");
    } else {
      StartupFailed("Failed to load OrientationsContainer. " + RedactNetworkText(table->error), true);
    }
  }

  // Reached after success and after a catalogue, cache or table failure alike. Configuration
  // failures have returned earlier, raising startupEnded themselves, so listeners hear of each
  // finished run once.
  panels_.ShowLoading(false);
  if (services_.loadServerController) services_.loadServerController();
  isFirstTime_ = false;
  Services().isFirstTime = false;
  startupEnded.Raise(!runFailed_);
}

// The result is only logged; it has no bearing on whether start-up counts as a success.
Routine AddressableManager::UpdateCatalogs() {
  bool done = false;
  services_.road->UpdateCatalog(catalogAddress_ + (config_ && !config_->sasKey.empty() ? "?" + config_->sasKey : ""),
                                [&done](bool updated) {
                                  if (updated) Log::Info("Catalog updated");
                                  done = true;
                                });
  bool* finished = &done;
  WaitAwaiter checked = Until([finished] { return *finished; });
  co_await checked;
}

// Called by the client for its request addresses. Until there is a configuration the address
// passes unchanged; afterwards the content endpoint is handed along with the key for
// AppendAccessQuery to judge by.
std::string AddressableManager::EditWebRequestURL(const std::string& address) const {
  Log::Info("URL-" + RedactAddress(address));
  if (!config_) return address;
  return AppendAccessQuery(address, settings_.contentEndpoint, config_->sasKey);
}

// ---- panels ----

void AddressableManager::ShowFailurePanel(const std::string& message, bool autoMessage,
                                          std::function<void()> resetAction, std::function<void()> exitAction) {
  panels_.ShowFailure(true);
  // With autoMessage the panel keeps the text it already has and message goes unused.
  if (!autoMessage) panels_.SetFailureText(message);
  panels_.OnFailureButtons(
      [this, resetAction] {
        // Hidden before the action runs, so an action that fails at once can put the panel up
        // again without its being hidden afterwards.
        panels_.ShowFailure(false);
        if (resetAction) resetAction();
      },
      [this, exitAction] {
        panels_.ShowFailure(false);
        if (exitAction) exitAction();
        // Leaving happens with or without an action from the caller, and always after it.
        Exit();
      });
}

void AddressableManager::DisplayNotification(const std::string& message) {
  panels_.SetNotificationText(message);
  panels_.ShowNotification(true);
  // Each banner takes a new number, by which an older slide learns that it is no longer the
  // latest.
  StartRoutine(SlideNotification(++slide_));
}

Routine AddressableManager::SlideNotification(uint64_t slide) {
  // A coroutine lambda reads its captures from the closure, so the closure is a named local that
  // lives until both slides are over.
  auto move = [this](float from, float to) -> Routine {
    for (float t = 0; t < kBannerSlide;) {
      co_await NextFrame();
      // Unscaled time, so the banner moves even when game time is slowed or stopped.
      t += Time::UnscaledDelta();
      // Halfway through the slide in, the easing gives 1 - 0.5 * 0.5 = 0.75 and the offset is -200
      // + 200 * 0.75 = -50. The clamp makes a long last frame land exactly on the target.
      panels_.SetNotificationOffset(from + (to - from) * EaseOutQuad(std::min(1.0f, t / kBannerSlide)));
    }
  };
  panels_.SetNotificationOffset(kBannerHidden);
  Routine slideIn = move(kBannerHidden, 0);
  co_await slideIn;
  co_await RealSeconds(kBannerHold);
  Routine slideOut = move(0, kBannerHidden);
  co_await slideOut;
  // A later banner that is still moving keeps it up.
  if (slide == slide_) panels_.ShowNotification(false);
}

// ---- launch, restart and leave ----

void AddressableManager::HandleHostCall(const std::string& method, const std::string& text) {
  if (method == "LoadData") {
    LoadData(text);
  } else if (method == "LoadScene") {
    LoadScene(text);
  } else if (method == "Reset") {
    Reset();
  } else if (method == "Exit") {
    Exit();
  } else if (method == "stopDownload") {
    stopDownload();
  } else if (method == "DisplayNotification") {
    DisplayNotification(text);
  } else if (auto entry = sceneEntries_.find(method); entry != sceneEntries_.end()) {
    // Copied: the entry may remove itself.
    auto call = entry->second;
    call(text);
  } else {
    Log::Warning("The shell has no entry " + method);
  }
}

// One entry per name: a new function replaces the earlier one, and an empty function removes it.
void AddressableManager::SetSceneEntry(const std::string& method, std::function<void(const std::string&)> entry) {
  if (entry)
    sceneEntries_[method] = std::move(entry);
  else
    sceneEntries_.erase(method);
}

void AddressableManager::OpenModelViewer() {
  std::optional<SceneDocument> viewer;
  if (services_.builtInScene) viewer = services_.builtInScene(kModelViewerScene);
  // Without a built-in viewer the current scene simply stays.
  if (viewer) World::Current().RequestLoad(std::move(*viewer));
}

// Checks the item fully before LaunchItem stores it, so a bad message from the host changes
// nothing but the log and the report.
void AddressableManager::LoadData(const std::string& text) {
  std::string why;
  auto item = ParseRecord<Simulation>(text, &why);
  ItemKind kind = item ? ItemKindOf(item->type) : ItemKind::Other;
  // Models and simulations need an address; other kinds pass and are ignored later by LaunchItem.
  // An item that did not parse has kind Other, so the test stops there and never reads through the
  // empty optional; the next condition catches it.
  bool launchable = kind == ItemKind::Other || (item->meta && !item->meta->url.empty());
  if (!item || !launchable) {
    // The current item stays, so restart still opens what the pupil has.
    Log::Error("LoadData: the item cannot be opened: " + RedactNetworkText(item ? "it has no meta.url" : why));
    CallNative("veskoFailure");
    return;
  }
  LaunchItem(*item);
}

void AddressableManager::LaunchItem(const Simulation& item) {
  // Stored before the launch, since RetryKey reads the address from here.
  json_ = item;
  switch (ItemKindOf(item.type)) {
    case ItemKind::Model3d:
      Load3DModel(item);
      break;
    case ItemKind::Simulation:
      if (item.meta && !item.meta->url.empty()) {
        LoadScene(item.meta->url);
        // Must come after LoadScene, which sets the flag to true for launches by key alone.
        launchedByKey_ = false;
      }
      break;
    case ItemKind::Other:
      Log::Info("Ignoring an item of type \"" + item.type + "\"");
      break;
  }
}

// Returns at once; the load goes on in ShowLoadingProgress, which reports the result through
// launchEnded.
void AddressableManager::LoadScene(const std::string& sceneKey) {
  std::string key = CleanSceneKey(sceneKey);
  Log::Info("Scene key " + key);
  launchedKey_ = key;
  launchedByKey_ = true;
  // Without a table the iterator is a mere placeholder of the right type, and the check of
  // orientations_ on the next line keeps it from being compared.
  auto entry = orientations_ ? orientations_->find(key) : decltype(orientations_->end()){};
  if (orientations_ && entry != orientations_->end()) {
    // A key that is not in the table leaves the screen as it is, and the launch goes ahead.
    SetOrientation(entry->second);
  } else {
    Log::Warning("Orientation Container Issue");
  }
  // Raising the number here is what overtakes a load still running.
  StartRoutine(ShowLoadingProgress(key, ++launch_));
}

void AddressableManager::SetOrientation(Orientation orientation) {
  CallNative(orientation == Orientation::Landscape ? "setLandscape" : "setPortrait");
  if (services_.turnScreen) services_.turnScreen(orientation);
}

// The kept lesson counts only while the catalogue lists its key with the same sha256. If a
// catalogue update changes or drops the entry, this gives null and the lesson is loaded anew.
const AddressableManager::KeptLesson* AddressableManager::KeptFor(const std::string& key) const {
  if (!kept_ || kept_->key != key || !services_.road) return nullptr;
  auto entry = services_.road->Catalog().find(key);
  if (entry == services_.road->Catalog().end() || entry->second.sha256 != kept_->sha256) return nullptr;
  return &*kept_;
}

// Takes the key and the launch number by value, since the routine outlives the call that started
// it. It waits for the lesson, waits for its scene, then keeps the lesson and tells the host, or
// shows the failure panel. After each long wait the number is compared with launch_ again.
Routine AddressableManager::ShowLoadingProgress(std::string key, uint64_t launch) {
  panels_.ShowProgress(true);
  panels_.SetProgress("Loading...", nullptr, 0);
  struct Outcome {
    bool done = false;
    bool requested = false;  // the scene was asked for as the lesson arrived
    std::optional<LessonBundle> lesson;
    std::string error;
    HttpProgress progress;
  };
  auto outcome = std::make_shared<Outcome>();
  Ref<AddressableManager> self(this);
  // Serves both the kept lesson and the download. It holds a handle instead of this, because the
  // answer may come after the manager is gone.
  auto arrived = [outcome, self, launch](std::optional<LessonBundle> lesson, const std::string& error) {
    outcome->lesson = std::move(lesson);
    outcome->error = error;
    outcome->done = true;
    // Asked for at once (this runs on the pool's Poll, before the frame), the scene replaces the loading panel in
    // this frame instead of the next one.
    AddressableManager* manager = self.Get();
    // The outcome is filled in before this check, so the waiting loop ends even for a load that
    // was overtaken.
    if (!manager || launch != manager->launch_ || !outcome->lesson) return;
    manager->panels_.ShowProgress(false);
    World::Current().RequestLoad(outcome->lesson->FirstScene());
    outcome->requested = true;
  };
  if (const KeptLesson* kept = KeptFor(key)) {
    // A restart: the lesson as it was read. Copying its parsed scenes is left to a worker.
    auto copy = std::make_shared<std::optional<LessonBundle>>();
    // A second owner of the lesson: Exit may drop kept_ while the worker is still copying.
    auto from = kept->lesson;
    if (services_.pool) {
      services_.pool->Run([copy, from] { *copy = *from; }, [copy, arrived] { arrived(std::move(*copy), {}); });
    } else {
      // Without a pool the copy is made here, so the outcome is done before the loop below begins.
      arrived(*from, {});
    }
  } else {
    services_.road->LoadLesson(
        key, [outcome](HttpProgress p) { outcome->progress = p; }, arrived);
  }
  Log::Info("Loading " + key);
  while (!outcome->done) {
    // An overtaken load keeps waiting but leaves the panel to the newer launch.
    if (launch == launch_) {
      HttpProgress p = outcome->progress;
      // A zero total is kept away from the division below. With 512 of 2048 bytes received, the
      // bar gets 25.
      if (p.total == 0) {
        panels_.SetProgress("Loading...", nullptr, 0);
      } else {
        std::string size = SizeText(p.received, p.total);
        panels_.SetProgress("Downloading...", &size, 100.0f * static_cast<float>(p.received) / p.total);
      }
    }
    co_await NextFrame();
  }
  if (launch != launch_) {
    // A later launch or a leave took over: this download may stay in the cache, but it opens nothing.
    Log::Info("The load of " + key + " was overtaken");
    co_return;
  }
  panels_.ShowProgress(false);
  if (outcome->lesson) {
    if (!outcome->requested) {
      World::Current().RequestLoad(outcome->lesson->FirstScene());
      co_await NextFrame();
    }
    // The scene is in place and has started when the host hears of it.
    while (World::Current().LoadPending()) co_await NextFrame();
    // A new launch or a leave may have come while the scene was loading; this lesson is then
    // neither kept nor reported.
    if (launch != launch_) co_return;
    // Kept only with the catalogue's sha256, which KeptFor needs to tell whether it is still
    // current. The lesson is moved out, so nothing below may read it from the outcome.
    if (auto entry = services_.road->Catalog().find(key); entry != services_.road->Catalog().end())
      kept_ = KeptLesson{key, entry->second.sha256, std::make_shared<const LessonBundle>(std::move(*outcome->lesson))};
    Log::Info(key + " Loaded!");
    Log::Info("Total Size: " + std::to_string(outcome->progress.total));
    CallNative("simulationLoaded");
    launchEnded.Raise(key, true);
    co_return;
  }
  SetOrientation(Orientation::Portrait);
  // A platform that cannot tell is taken to be online.
  bool network = !services_.hasNetwork || services_.hasNetwork();
  std::string text = LaunchFailureText(network, config_);
  CallNative("veskoFailure");
  Log::Error("Failed to load " + key + ": " + RedactNetworkText(outcome->error));
  // The key is worked out when the button is pressed, not now.
  ShowFailurePanel(
      text, false, [this] { LoadScene(RetryKey()); },
      [this] {
        CallNative("veskoExit");
        panels_.ShowProgress(false);
      });
  launchEnded.Raise(key, false);
}

// If item A was launched and then key "B" on its own, json_ still holds A, but launchedByKey_ is
// set and "B" is returned. The result is empty when nothing was launched.
std::string AddressableManager::RetryKey() const {
  // After a launch by key alone the current item may be an older one, or none.
  if (!launchedByKey_ && json_.meta && !json_.meta->url.empty()) return json_.meta->url;
  return launchedKey_;
}

void AddressableManager::Reset() {
  // In the editor the open scene is reloaded in place, with no lesson key involved.
  if (settings_.addressableFrom == AppMode::Editor) {
    World::Current().RequestReload();
    return;
  }
  std::string key = RetryKey();
  if (key.empty()) {
    Log::Warning("Nothing to restart: no item was launched");
    return;
  }
  // LoadScene sets the flag to true; putting the old value back lets a second restart pick its key
  // the same way as the first.
  bool byKey = launchedByKey_;
  LoadScene(key);
  launchedByKey_ = byKey;
}

void AddressableManager::Exit() {
  Log::Info("Exit!");
  ++launch_;  // a load still running opens nothing after this
  // The lesson's memory is given up on leaving, so opening it again goes through the content road
  // and not through KeptFor.
  kept_.reset();
  panels_.ShowProgress(false);
  // A store build turns to portrait and reports to its host after a delay; other builds only go
  // back to the first scene.
  if (IsStoreBuild(settings_.buildFor)) {
    SetOrientation(Orientation::Portrait);
    StartRoutine(LeaveToFirstScene());
  } else {
    LoadFirstScene();
  }
}

// The first scene is requested before the pause, so it has a game second to come up before the
// host hears "veskoExit".
Routine AddressableManager::LeaveToFirstScene() {
  LoadFirstScene();
  co_await Seconds(kLeaveReportDelay);
  CallNative("veskoExit");
}

void AddressableManager::LoadFirstScene() {
  std::optional<SceneDocument> first;
  if (services_.builtInScene) first = services_.builtInScene(kFirstScene);
  // Leaving must work even without the built-in scene, so an empty one stands in. It carries the
  // same name, which the sceneLoaded handler in Create compares before showing the browser again.
  if (!first) {
    first = SceneDocument{};
    first->name = kFirstScene;
    first->json = *Json::Parse(R"({"objects": []})");
  }
  World::Current().RequestLoad(std::move(*first));
}

void AddressableManager::stopDownload() {
  if (!IsStoreBuild(settings_.buildFor)) return;
  SetOrientation(Orientation::Portrait);
  CallNative("veskoExit");
}

void AddressableManager::Load3DModel(const Simulation& item) {
  // Stored before the viewer's scene is requested, so the item is there by the time that scene
  // loads.
  modelData_ = item;
  panels_.ShowLoading(true);
  std::optional<SceneDocument> viewer;
  if (services_.builtInScene) viewer = services_.builtInScene(kModelViewerScene);
  if (!viewer) {
    Log::Error("This program has no model viewer");
    panels_.ShowLoading(false);
    return;
  }
  World::Current().RequestLoad(std::move(*viewer));
  // Hiding the panel directly here would undo ShowLoading(true) within the same call, and it would
  // never be seen.
  After(0, [this] { panels_.ShowLoading(false); });
}

}  // namespace explore
