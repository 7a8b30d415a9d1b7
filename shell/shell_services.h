#pragma once
// What the shell's own screens and widgets ask of the shell facade. The facade fills these when it starts; until
// then (and in tests that leave one empty) each falls back to what its comment says.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "shell/build_settings.h"

namespace explore {

class HttpClient;
class WorkerPool;

struct ShellServices {
  AppMode buildFor = AppMode::Dev;
  // True from the shell's creation until its start-up chain has run to its end.
  bool isFirstTime = false;
  // The content store's address, ending in "/": relative addresses in scenes are read from there.
  std::string storeBase;
  // The client for the shell's own requests; null: requests fail as connection errors.
  HttpClient* client = nullptr;
  // Background work whose answers run on the main thread; null: none is done.
  WorkerPool* pool = nullptr;
  // The full-screen loading indicator.
  std::function<void()> showLoading;
  std::function<void()> hideLoading;
  // The generic failure panel; the text is for the log, the panel shows its own words.
  std::function<void(const std::string&)> showPopup;
  // Hands an item's JSON to the shell, as a host would: it becomes the current item and opens.
  std::function<void(const std::string& itemJson)> loadData;
  // Opens a scene by key without changing the current item.
  std::function<void(const std::string& key)> loadScene;
  // Leaves the current item.
  std::function<void()> exit;
  // Turns the screen (no host message) and keeps it awake while the browser shows.
  std::function<void(Orientation)> turnScreen;
  std::function<void(bool)> keepAwake;
  // The download cache's folders.
  std::function<std::vector<std::filesystem::path>()> cacheFolders;
  // The build's limit on the download cache, in megabytes; unset: the scene's own.
  std::optional<float> cacheLimitMegabytes;
};

// The one set in use. Tests replace it with their own and restore it.
ShellServices& Services();

// Calls `f` with the arguments when it is set.
template <class F, class... Args>
void CallIfSet(const F& f, Args&&... args) {
  if (f) f(std::forward<Args>(args)...);
}

}  // namespace explore
