/*
 * Settles which folder to use, creating it if needed, and separately holds the one path shared by
 * the whole process. DataFolder only returns its result; a caller has to pass it to
 * SetPersistentDataFolder for the shared path to change.
 */
#include "engine/storage/data_folder.h"

#include <SDL.h>

#include <system_error>

#include "engine/core/log.h"

namespace explore {

namespace {
std::filesystem::path& Persistent() {
  static std::filesystem::path folder;
  return folder;
}
}  // namespace

const std::filesystem::path& PersistentDataFolder() { return Persistent(); }
void SetPersistentDataFolder(std::filesystem::path folder) { Persistent() = std::move(folder); }

std::filesystem::path DataFolder(const std::filesystem::path& given) {
  if (given.empty()) {
    char* path = SDL_GetPrefPath("Explore", "Explore");
    if (!path) {
      Log::Error(std::string("No per-user data folder: ") + SDL_GetError());
      return {};
    }
    std::filesystem::path folder(path);
    // The string belongs to the caller and is freed once the path has copied it.
    SDL_free(path);
    return folder;  // SDL has created it
  }
  std::error_code ec;
  // A folder that already exists is no error here.
  std::filesystem::create_directories(given, ec);
  if (ec) {
    Log::Error("Cannot create the data folder " + given.string() + ": " + ec.message());
    return {};
  }
  return given;
}

}  // namespace explore
