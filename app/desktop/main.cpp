// explore: the desktop program. It opens a window (or says in one line why it cannot), serves the built store to
// itself on loopback unless the settings name a content store, starts the shell and runs the frame loop.
#include <malloc.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <cstdio>
#include <iostream>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "app/desktop/settings.h"
#include "app/local_store/local_store.h"
#include "engine/content/download_cache.h"
#include "engine/core/format.h"
#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/device/host_bridge_system.h"
#include "engine/device/host_stdio.h"
#include "engine/device/reachability.h"
#include "engine/net/http_client.h"
#include "engine/net/worker_pool.h"
#include "engine/render/gpu.h"
#include "engine/render/scene_renderer.h"
#include "engine/render/window.h"
#include "engine/runtime/frame_pacer.h"
#include "engine/runtime/runtime.h"
#include "engine/runtime/window_input.h"
#include "engine/scene/component.h"
#include "engine/scene/world.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/preferences.h"
#include "engine/ui/screen.h"
#include "shell/addressable_manager.h"
#include "shell/browser/server_controller.h"
#include "shell/browser/ui_handler.h"
#include "shell/content/built_in_scenes.h"
#include "shell/content/content_road.h"
#include "shell/launch_rules.h"
#include "shell/preferences_store.h"

namespace {

constexpr const char* kConfigPath = "explore-by-zuf/config.json";
// Blocks of this size or more are mapped on their own and given back to the system when freed. Left to itself the
// allocator raises this bound after each large block it frees, so that a decoded picture's megabytes stay in the
// heap once it is on the GPU, and a lesson with large pictures holds them twice over.
constexpr int kOwnMappingBytes = 1 << 20;
// The longest the window waits for the shell's first answer.
constexpr std::chrono::milliseconds kConfigurationBeforeWindow{100};
// After a turn or a resize the picture goes out on this many frames, changed or not.
constexpr int kPresentsAfterResize = 3;

std::filesystem::path StoreBesideProgram() {
  std::error_code ec;
  auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? std::filesystem::path("store") : exe.parent_path().parent_path() / "store";
}

// The screen's size in the window's drawable pixels; true when it changed.
bool FollowWindow(const explore::Window& window) {
  explore::Vec2 drawable{static_cast<float>(window.PixelWidth()), static_cast<float>(window.PixelHeight())};
  if (drawable.x <= 0 || drawable.y <= 0 ||
      (drawable.x == explore::Screen().size.x && drawable.y == explore::Screen().size.y))
    return false;
  explore::SetScreen(drawable);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  mallopt(M_MMAP_THRESHOLD, kOwnMappingBytes);
  CLI::App app{"Explore: lessons for school pupils."};
  std::string settingsFile, dataDir, item, size = "1280x720";
  bool hostStdio = false;
  int frames = 0;
  app.add_option("--settings", settingsFile, "Build settings and addresses (JSON)");
  app.add_option("--data-dir", dataDir, "Folder for preferences, saves and the download cache");
  app.add_option("--item", item, "Launch this item once start-up is done, as a host would");
  app.add_flag("--host-stdio", hostStdio,
               "Talk to a desktop host through standard input and output; the log goes to standard error");
  app.add_option("--size", size, "Window size in points, WxH");
  app.add_option("--frames", frames, "Quit after this many frames (for smoke checks)");
  CLI11_PARSE(app, argc, argv);

  explore::AppSettings settings;
  std::string error;
  if (!settingsFile.empty() && !explore::LoadAppSettings(settingsFile, settings, &error)) {
    std::cerr << "explore: " << error << "\n";
    return 2;
  }
  int width = 1280, height = 720;
  if (!explore::ParseWindowSize(size, width, height)) {
    std::cerr << "explore: --size must look like 1280x720\n";
    return 2;
  }
  explore::ShellSettings shell = explore::ToShellSettings(settings);
  if (shell.contentEndpoint.empty() != shell.configAddress.empty()) {
    std::cerr << "explore: contentEndpoint and configAddress go together\n";
    return 2;
  }
  std::filesystem::path data = explore::DataFolder(dataDir);
  // Lessons' stored keys, saved when the program ends.
  explore::Preferences preferences(data / "preferences.json");
  explore::PreferencesKeyValueStore preferenceStore(preferences);
  explore::KeyValueStore::SetCurrent(&preferenceStore);
  explore::SetPersistentDataFolder(data);

  // The shell starts before the window opens, so that its first request is answered meanwhile. Until the window is
  // open the log is held back: if it cannot open, our one line says why, and nothing else does.
  std::mutex heldMutex;
  std::vector<explore::LogLine> held;
  explore::Log::SetEcho(false);
  int holding = explore::Log::AddSink([&](const explore::LogLine& line) {
    std::lock_guard lock(heldMutex);
    held.push_back(line);
  });
  // Declared before everything that draws or plays, so that those go first.
  std::unique_ptr<explore::Window> window;
  std::unique_ptr<explore::Gpu> gpu;
  bool portrait = false;  // as the shell last asked, before the window was there to turn

  std::unique_ptr<explore::LocalStore> store;
  if (shell.contentEndpoint.empty()) {
    explore::Random random(static_cast<uint64_t>(getpid()) * 2654435761u ^ static_cast<uint64_t>(time(nullptr)));
    std::string query = explore::RandomAccessQuery(random);
    store = std::make_unique<explore::LocalStore>(explore::LocalStoreSettings{StoreBesideProgram(), query});
    if (!store->Start()) {
      std::cerr << "explore: the built store cannot be served\n";
      return 1;
    }
    shell.contentEndpoint = store->BaseAddress();
    shell.configAddress = shell.contentEndpoint + kConfigPath + "?" + query;
  }

  // The window's size until it opens and says how many pixels it has.
  explore::SetScreen({static_cast<float>(width), static_cast<float>(height)});
  explore::WorkerPool pool(2);
  pool.Share();  // scenes hand it their own background work, such as preparing a video
  explore::HttpClient client(pool);
  explore::DownloadCacheSettings cacheSettings;
  cacheSettings.folder = data / "cache";
  explore::DownloadCache cache(cacheSettings, client, pool);
  explore::ContentRoad road(client, cache);
  explore::BuiltInScenes builtIn(explore::DefaultBuiltInFolder());
  std::unique_ptr<explore::StdioHostBridge> bridge;
  std::unique_ptr<explore::HostBridgeSystem> bridgeSystem;
  if (hostStdio) {
    bridge = std::make_unique<explore::StdioHostBridge>();
    bridgeSystem = std::make_unique<explore::HostBridgeSystem>(*bridge);
  }

  // Made last, so the world and its shell go before the services they use. The sound device opens once the
  // window has: the two must not start the platform's layers at once.
  explore::Runtime runtime({.soundDevice = false});
  explore::World& world = runtime.GetWorld();
  if (bridgeSystem) world.AddSystem(bridgeSystem.get());

  explore::ShellPlatform services;
  services.client = &client;
  services.pool = &pool;
  services.road = &road;
  services.bridge = bridge.get();
  services.builtInScene = [&](const std::string& name) { return builtIn.Find(name); };
  world.SetBuiltInScenes([&](int number) { return builtIn.FindByNumber(number); });
  services.turnScreen = [&](explore::Orientation o) {
    explore::Log::Info(o == explore::Orientation::Portrait ? "Screen: portrait" : "Screen: landscape");
    portrait = o == explore::Orientation::Portrait;
    if (window) window->SetPortrait(portrait);
  };
  services.openAddress = [&](const std::string& address) {
    explore::Log::Info("Opening the store page");
    if (window) window->OpenInBrowser(address);
  };
  services.hasNetwork = [] { return explore::device::NetworkReachable(); };
  services.prepareCache = [&](std::string* why) { return explore::PrepareCacheFolder(cacheSettings.folder, why); };
  bool awake = false;
  services.keepAwake = [&](bool keep) {
    awake = keep;
    if (window) window->KeepAwake(keep);
  };
  services.cacheFolders = [&] { return cache.Folders(); };
  services.showMainCanvas = [] {
    if (auto* handler = explore::ExploreByZUF::UIHandler::Instance()) handler->ShowMainCanvas();
  };
  services.loadServerController = [] {
    if (auto* server = explore::ExploreByZUF::ServerController::Instance()) server->LoadServerController();
  };
  // The first scene holds the catalogue browser; the shell starts over it.
  if (auto first = builtIn.Find("Main")) world.LoadNow(*first);
  auto& manager = explore::AddressableManager::Create(world, shell, services);
  explore::Subscription launchAfterStartup;
  if (!item.empty()) {
    manager.PrepareLaunch(item);
    launchAfterStartup = manager.startupEnded.Subscribe([&manager, item, launched = false](bool) mutable {
      if (launched) return;
      launched = true;
      manager.LoadData(explore::SimulationItemJson(item));
    });
  }

  // The configuration comes from a local store within milliseconds: frames run without a window until it has (for
  // a short while at most), so that the shell's pause after the version check goes on while the window opens.
  using Clock = explore::FramePacer::Clock;
  explore::FramePacer pacer(Clock::now());
  for (auto until = Clock::now() + kConfigurationBeforeWindow;
       !manager.GetConfig() && manager.StartingUp() && Clock::now() < until;) {
    pool.Poll();
    world.Frame(static_cast<float>(pacer.StartFrame(Clock::now())));
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }

  window = explore::Window::Open({"Explore", width, height, true, true}, &error);
  if (!window) {
    std::cerr << "explore: cannot open a window: " << error << "\n";
    return 1;
  }
  gpu = explore::Gpu::OpenWindow(window->Handle(), &error);
  if (!gpu) {
    std::cerr << "explore: no OpenGL ES 3.0: " << error << "\n";
    return 1;
  }
  // Turned as the shell asked meanwhile, the way a turn of an open window goes.
  if (portrait) window->SetPortrait(true);
  if (awake) window->KeepAwake(true);
  explore::Log::RemoveSink(holding);
  // The log goes to standard error, also with a host on standard output, which carries the host's messages only.
  {
    std::lock_guard lock(heldMutex);
    for (const explore::LogLine& line : held)
      std::fprintf(stderr, "[%s] %s\n", explore::LogLevelName(line.level), line.text.c_str());
    held.clear();
  }
  explore::Log::SetEcho(true);
  FollowWindow(*window);
  runtime.Renderer().SetGpu(gpu.get(), true);
  runtime.GetMixer().OpenDevice();

  bool running = true;
  int resized = kPresentsAfterResize;  // frames left that show the picture again; a window just opened counts
  auto loopStart = Clock::now();
  int frame = 0;
  // The pace once the first lesson shows, without the start-up's frames nor the one that opened it (which
  // decodes and uploads its pictures).
  int openingFrame = -1;
  std::optional<std::pair<int, Clock::time_point>> lessonOpened;
  explore::Subscription openingHeard = manager.launchEnded.Subscribe([&](const std::string&, bool loaded) {
    if (loaded && openingFrame < 0) openingFrame = frame;
  });
  for (; running && !world.QuitRequested() && (frames == 0 || frame < frames); ++frame) {
    explore::InputEvent event;
    explore::InputState& input = runtime.Ui().input;
    // The screen is the window's drawable as it is now: a turn or a resize is laid out and drawn in this frame, and
    // taps are read against it, whether or not the window system has reported the change yet.
    if (FollowWindow(*window)) resized = kPresentsAfterResize;
    while (window->Poll(event)) {
      if (event.type == explore::InputEvent::Type::Resize && FollowWindow(*window)) resized = kPresentsAfterResize;
      running = explore::ApplyWindowEvent(event, input, explore::Screen().size.y) && running;
      running = explore::ApplyWindowNotice(event, world) && running;
    }
    pool.Poll();
    world.Frame(static_cast<float>(pacer.StartFrame(Clock::now())));  // only a changed picture is drawn
    // The window system gives a resized window's surface its new size only as a picture goes out: the frames after
    // a turn or a resize show the picture again, though nothing in it changed, until the whole window holds it.
    if (resized > 0) {
      --resized;
      gpu->Present();
    }
    if (frame == openingFrame) lessonOpened.emplace(frame + 1, Clock::now());
    std::this_thread::sleep_for(pacer.WaitBefore(Clock::now(), explore::Time::TargetFrameRate()));
  }
  double seconds = std::chrono::duration<double>(Clock::now() - loopStart).count();
  explore::Log::Info("Ran " + std::to_string(frame) + " frames in " + explore::FormatFixed(seconds, 2) + " s, " +
                     explore::FormatFixed(frame / seconds, 1) + " a second");
  if (lessonOpened) {
    int lessonFrames = frame - lessonOpened->first;
    double lessonSeconds = std::chrono::duration<double>(Clock::now() - lessonOpened->second).count();
    explore::Log::Info("Ran " + std::to_string(lessonFrames) + " frames since the lesson showed in " +
                       explore::FormatFixed(lessonSeconds, 2) + " s, " +
                       explore::FormatFixed(lessonFrames / lessonSeconds, 1) + " a second");
  }
  // Components hear of the quit (the game data is written then) before the preferences go to disk.
  if (!world.QuitRequested()) world.Quit();
  preferences.Save();
  explore::KeyValueStore::SetCurrent(nullptr);
  return 0;
}
