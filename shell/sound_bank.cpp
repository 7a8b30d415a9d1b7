/*
 * Reports a sound name that a bank lacks, first to the log, then to the event's subscribers.
 */
#include "shell/sound_bank.h"

#include <string>

#include "engine/audio/audio_system.h"
#include "engine/core/log.h"

namespace explore {

void ReportSoundNotFound(std::string_view name) {
  Log::Info(std::string(name) + "Sound Not Found :(");
  AudioSystem::UnknownSoundNamed().Raise(std::string(name));
}

}  // namespace explore
