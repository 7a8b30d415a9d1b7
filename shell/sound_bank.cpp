#include "shell/sound_bank.h"

#include <cctype>
#include <string>

#include "engine/audio/audio_system.h"
#include "engine/core/log.h"

namespace explore {

void ReportSoundNotFound(std::string_view name) {
  Log::Info(std::string(name) + "Sound Not Found :(");
  AudioSystem::UnknownSoundNamed().Raise(std::string(name));
}

bool SameNameIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  return true;
}

}  // namespace explore
