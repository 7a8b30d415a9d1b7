// What lies on the device between runs: the preferences file and the game-progress record kept in it. The first
// byte picks the reader.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/record.h"
#include "engine/storage/preferences.h"
#include "engine/text/utf8.h"
#include "shell/persistent_data_manager.h"

namespace {

enum Reader { kPreferencesFile, kGameData, kReaders };

std::filesystem::path ScratchFolder() {
  static const std::filesystem::path folder = [] {
    auto path = std::filesystem::temp_directory_path() / ("explore-fuzz-" + std::to_string(getpid()));
    std::filesystem::create_directories(path);
    return path;
  }();
  return folder;
}

void ReadPreferences(const std::string& text) {
  std::filesystem::path folder = ScratchFolder();
  // A damaged file is renamed aside; start each input from an empty folder.
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  std::filesystem::path file = folder / "prefs.json";
  std::ofstream(file, std::ios::binary) << text;
  explore::Preferences preferences(file);
  for (auto& [key, value] : preferences.Describe()) {
    preferences.GetInt(key);
    preferences.GetFloat(key);
    preferences.GetString(key);
  }
  preferences.SetString("fuzz", text);
  preferences.Save();
  // A saved text must read back as it was (texts are UTF-8; malformed bytes are not kept).
  explore::Preferences again(file);
  bool wellFormed = explore::EncodeUtf8(explore::DecodeUtf8(text)) == text;
  if (wellFormed && again.GetString("fuzz") != text) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
  switch (data[0] % kReaders) {
    case kPreferencesFile:
      ReadPreferences(text);
      break;
    case kGameData:
      explore::ParseRecord<explore::Utility::GameData>(text);
      break;
  }
  return 0;
}
