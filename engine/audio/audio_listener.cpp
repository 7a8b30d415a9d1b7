#include "engine/audio/audio_listener.h"

#include "engine/audio/audio_system.h"

namespace explore {

COMPONENT(AudioListener);

namespace {
int existing = 0;   // listeners alive
int listening = 0;  // of those, enabled

// Silent while listeners exist and every one is switched off.
void Apply() {
  if (AudioSystem* audio = AudioSystem::Current()) audio->GetMixer().SetSilenced(existing > 0 && listening == 0);
}
}  // namespace

void AudioListener::OnCreate() {
  ++existing;
  Apply();
}
void AudioListener::OnEnable() {
  ++listening;
  Apply();
}
void AudioListener::OnDisable() {
  --listening;
  Apply();
}
void AudioListener::OnDestroy() {
  --existing;
  Apply();
}

}  // namespace explore
