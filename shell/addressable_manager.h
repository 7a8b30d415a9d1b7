#pragma once
// The shell facade: the one persistent object that starts the program, launches lessons, restarts and leaves them,
// reports to the host and shows the shell's panels. Other code reaches it through AddressableManager::Instance().
//
//   auto& shell = AddressableManager::Create(world, settings, services);  // starts up on its first enabling
//   AddressableManager::Instance()->LoadData(itemJson);                  // as the host does
//
// Everything runs on the main thread; requests are awaited in routines of the shell, which survive scene changes.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "engine/scene/world.h"
#include "shell/build_settings.h"
#include "shell/catalog.h"
#include "shell/config.h"
#include "shell/host_messages.h"
#include "shell/shell_panels.h"

namespace explore {

struct LessonBundle;

class ContentRoad;
class HttpClient;
class HostBridge;
class WorkerPool;

// Set per build (the desktop program reads them from --settings).
struct ShellSettings {
  AppMode addressableFrom = AppMode::Dev;  // the content folder mode
  AppMode buildFor = AppMode::Dev;         // the build mode
  NativeType nativeType = NativeType::Android;
  std::string androidVersion = "1.0.0";
  std::string contentEndpoint;   // the content store's address, ending with "/"
  std::string configAddress;     // the signed configuration address; never logged with its query
  int stallTimeoutSeconds = 30;  // a request that receives nothing for this long ends as a connection error
  // The download cache's size limit in megabytes; unset: the limit the first scene gives its housekeeping.
  std::optional<float> cacheLimitMegabytes;
};

// What the shell uses of the program around it. Every function may be empty.
struct ShellPlatform {
  HttpClient* client = nullptr;
  WorkerPool* pool = nullptr;  // background work that finishes on the main thread (model import)
  ContentRoad* road = nullptr;
  HostBridge* bridge = nullptr;  // null: no host
  // The built-in scene of this name ("Main", "ShellPanels"), from the bundles the program carries.
  std::function<std::optional<SceneDocument>(const std::string& name)> builtInScene;
  std::function<void(Orientation)> turnScreen;
  std::function<bool()> hasNetwork;  // empty: always reachable
  std::function<void(const std::string&)> openAddress;
  // Whether the download cache's folder can be written; the content system's initialisation asks it.
  std::function<bool(std::string* error)> prepareCache;
  std::function<void(bool)> keepAwake;
  std::function<std::vector<std::filesystem::path>()> cacheFolders;
  // The catalogue browser's hooks: show its main canvas, and fetch the catalogue API (developer builds).
  std::function<void()> showMainCanvas;
  std::function<void()> loadServerController;
};

class AddressableManager : public Component {
 public:
  // Makes the shell object, kept across scenes, builds its panels and starts up. A second call while a shell lives
  // returns the registered one.
  static AddressableManager& Create(World& world, ShellSettings settings, ShellPlatform platform);
  // The registered shell, or null.
  static AddressableManager* Instance();

  // ---- host entries ----
  void LoadData(const std::string& json);
  void LoadScene(const std::string& sceneKey);
  void Reset();
  void Exit();
  void stopDownload();
  void DisplayNotification(const std::string& message);
  // Runs an entry call by name, as the host bridge delivers them.
  void HandleHostCall(const std::string& method, const std::string& text);

  // A lesson that will be launched once start-up ends (a host that names its item at start): it is downloaded and
  // read while start-up waits after the version check, so that the launch finds it ready.
  void PrepareLaunch(const std::string& sceneKey);

  // For the catalogue browser: makes the item current and launches it as LoadData does.
  void LaunchItem(const Simulation& item);
  void Load3DModel(const Simulation& item);
  // Opens the model viewer's scene (build scene 1) without changing the model item.
  void OpenModelViewer();
  // Opens the first scene at once, replacing the current one, with no host message.
  void OpenFirstScene() { LoadFirstScene(); }

  // A host entry that a scene offers while it is open (the model viewer's ChangeSky); empty `entry` removes it.
  void SetSceneEntry(const std::string& method, std::function<void(const std::string&)> entry);

  // ---- panels ----
  // `resetAction` runs after retry hides the panel; `exitAction` runs after exit hides it, and then the panel
  // leaves as Exit does. With `autoMessage` the label keeps the text the caller put there.
  void ShowFailurePanel(const std::string& message, bool autoMessage, std::function<void()> resetAction,
                        std::function<void()> exitAction);
  ShellPanels& Panels() { return panels_; }
  // The generic failure panel; `why` goes to the log only. Retry opens the model viewer.
  void ShowPopup(const std::string& why);

  // ---- state ----
  const ShellSettings& Settings() const { return settings_; }
  bool IsFirstTime() const { return isFirstTime_; }
  // Whether a start-up run is under way.
  bool StartingUp() const { return runningChains_ > 0; }
  const std::optional<Config>& GetConfig() const { return config_; }
  const Simulation& CurrentItem() const { return json_; }
  const Simulation& ModelItem() const { return modelData_; }
  const std::string& CatalogAddress() const { return catalogAddress_; }
  bool HasOrientationTable() const { return orientations_.has_value(); }
  void CallNative(const std::string& message);

  // Raised at the end of every start-up run, also one that a failed configuration ended early; the argument tells
  // whether every step succeeded.
  Event<bool> startupEnded;
  // Raised when a launch ends and is still the latest: the key and whether its scene is loaded.
  Event<const std::string&, bool> launchEnded;

  void OnEnable() override;
  void OnDestroy() override;

 private:
  struct Request;
  Routine StartupChain();
  Routine Fetch(std::string address, std::shared_ptr<Request> request);
  Routine UpdateCatalogs();
  Routine ShowLoadingProgress(std::string key, uint64_t launch);
  Routine LeaveToFirstScene();
  Routine SlideNotification(uint64_t slide);
  // Fills the services the shell's own screens and widgets read (shell_services.h).
  void ShareWithScreens();
  void StartupFailed(const std::string& logLine, bool reportFailure);
  void SetOrientation(Orientation orientation);
  void LoadFirstScene();
  std::string RetryKey() const;
  std::string EditWebRequestURL(const std::string& address) const;

  ShellSettings settings_;
  ShellPlatform services_;
  Subscription backOnFirstScene_;
  std::unique_ptr<HostMessages> host_;
  ShellPanels panels_;
  bool isFirstTime_ = true;
  bool started_ = false;
  bool runFailed_ = false;
  int runningChains_ = 0;
  std::optional<Config> config_;
  std::optional<std::map<std::string, Orientation>> orientations_;
  std::string catalogAddress_;
  Simulation json_;
  Simulation modelData_;
  std::string preparedKey_;     // see PrepareLaunch
  std::string launchedKey_;     // the key of the latest LoadScene
  bool launchedByKey_ = false;  // the latest launch came with a key alone, not with the current item
  uint64_t launch_ = 0;         // grows with every launch and leave; an older load neither activates nor reports
  // The lesson on screen as it was read, so that a restart builds it again without reading, parsing and decoding
  // its bundle; let go on leaving, and not used once the catalogue names another bundle for the key.
  struct KeptLesson {
    std::string key;
    std::string sha256;
    std::shared_ptr<const LessonBundle> lesson;
  };
  std::optional<KeptLesson> kept_;
  const KeptLesson* KeptFor(const std::string& key) const;
  uint64_t slide_ = 0;
  std::map<std::string, std::function<void(const std::string&)>> sceneEntries_;
};

}  // namespace explore
