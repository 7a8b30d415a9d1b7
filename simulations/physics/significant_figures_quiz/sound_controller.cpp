/*
 * Plays the quiz's sounds and keeps its mute flag in the key-value store rather than in a field.
 * SetMuted stores the flag, then ApplyVolumes reads it back through isMuted and sets the sources'
 * volumes and the mute button's picture. The play methods do not look at the flag: a muted sound
 * still plays, at volume 0.
 */
#include "engine/render/camera.h"
#include "engine/scene/schema.h"
#include "engine/scene/world.h"
#include "shell/key_value_store.h"
#include "simulations/physics/significant_figures_quiz/quiz.h"

COMPONENT(SIGFIGSoundController,
          FIELDS(GameplayTitleTrack, GameCompletionSound, ClickSound, RightAnswerSound, WrongAnswerSound, FailureSound,
                 muteIcon, soundOnSprite, soundOffSprite),
          HANDLERS(ToggleMute, OnClickSound, OnWrongAnswerSound, OnFailureSound, OnGameCompletionSound, OnBackSound));

namespace {
constexpr const char* kMutedKey = "isMuted";
constexpr float kTitleTrackVolume = 0.75f;

void Play(const explore::Ref<explore::AudioSource>& source) {
  if (source) source->Play();
}
void Stop(const explore::Ref<explore::AudioSource>& source) {
  if (source) source->Stop();
}
}  // namespace

// Without a store, or with any stored text but "T", the quiz counts as not muted.
bool SIGFIGSoundController::isMuted() const {
  auto* store = explore::KeyValueStore::Current();
  return store && store->GetString(kMutedKey) == "T";
}

void SIGFIGSoundController::SetMuted(bool muted) {
  if (auto* store = explore::KeyValueStore::Current()) {
    store->SetString(kMutedKey, muted ? "T" : "F");
    store->Save();
  }
  // Must follow the write, because ApplyVolumes takes the flag from the store and not from the
  // argument.
  ApplyVolumes();
}

void SIGFIGSoundController::ApplyVolumes() {
  float v = isMuted() ? 0.0f : 1.0f;
  if (GameplayTitleTrack) GameplayTitleTrack->volume = kTitleTrackVolume * v;
  for (auto& s : {GameCompletionSound, ClickSound, RightAnswerSound, WrongAnswerSound, FailureSound})
    if (s) s->volume = v;
  if (muteIcon) muteIcon->SetSprite(v > 0 ? soundOnSprite : soundOffSprite);
}

void SIGFIGSoundController::OnStart() {
  // The stored flag holds from the first sound on, so a quiz left muted opens silent.
  ApplyVolumes();
}

void SIGFIGSoundController::OnFrame() {
  if (auto* camera = explore::Camera::Main()) Owner().SetPosition(camera->Owner().Position());
}

void SIGFIGSoundController::OnClickSound() { Play(ClickSound); }

void SIGFIGSoundController::OnRightAnswerSound(float delay) {
  explore::Ref<explore::AudioSource> source = RightAnswerSound;
  // GameController::Right passes 0.3 s, so this starts after the click of the same press.
  After(delay, [source] { Play(source); });
}

void SIGFIGSoundController::OnWrongAnswerSound() { Play(WrongAnswerSound); }

void SIGFIGSoundController::OnFailureSound() {
  Stop(GameplayTitleTrack);
  Play(FailureSound);
}

void SIGFIGSoundController::OnGameCompletionSound() {
  Stop(GameplayTitleTrack);
  Play(GameCompletionSound);
}

void SIGFIGSoundController::OnBackSound() {
  Stop(GameplayTitleTrack);
  Play(ClickSound);
}

void SIGFIGSoundController::OnCoinSound(float delay) {
  // Shares the completion source but, unlike OnGameCompletionSound, leaves the title track
  // running.
  explore::Ref<explore::AudioSource> source = GameCompletionSound;
  After(delay, [source] { Play(source); });
}
