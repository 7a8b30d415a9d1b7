/*
 * Runs the start panel, start popup and board tweens as coroutines, and plays sounds looked up by
 * id. The panel's intro starts from OnStart, while the popup and the board wait for a call. The
 * board routine ends by starting two chains side by side, and their ends call into
 * HamdSimulationManager to shuffle the answer places and then assign them. The sound half reads
 * its stored preferences at every play call, so a changed setting counts from the next call on.
 */
#include "simulations/urdu/hamd_matching/hamd_presentation.h"

#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/core/format.h"
#include "engine/ui/rect_layout.h"
#include "shell/key_value_store.h"
#include "simulations/urdu/hamd_matching/hamd_game.h"

namespace Hamd_Urdu {

using explore::Ease;
using explore::Object;
namespace Tween = explore::Tween;

COMPONENT(AnimationManager, FIELDS(StartGamePanel, StartGamePopup, GamePlayAnimationItem, GamePlayAnimationItemPosition,
                                   GameStartPanelEffect, GameStartPopupEffect));
COMPONENT(SoundManager, FIELDS(playSound, soundInfos, playMusic, musicInfos));

namespace {
// Every panel, the board and the result's stars are in place within 0.3 s: the chains keep their order, quickly.
constexpr float kIntroDelay = 0;
constexpr float kPanelMove = 0.2f, kPanelGrow = 0.1f;
constexpr float kPopupMove = 0.2f, kPopupGrow = 0.1f;
constexpr float kBoardMove = 0.1f, kBoardGrow = 0.1f;
// Five steps of 0.02 s make a chain of 0.1 s; after the board's 0.1 s move and 0.1 s growth that
// gives 0.3 s in all.
constexpr float kDealStep = 0.02f;
constexpr int kChainLength = 5;
constexpr float kMusicVolume = 0.2f;

// An index past the end gives null, which MoveTo, Grow and PlayOwn accept, so a short list in the
// scene skips a step instead of reading out of bounds.
Object* At(const std::vector<Ref<Object>>& list, size_t i) { return i < list.size() ? list[i].Get() : nullptr; }

// Moves an element to a marker's place: both lie in the same parent, so the marker's place is the goal.
explore::TweenHandle MoveTo(Object* item, Object* marker, float seconds, Ease ease) {
  auto* from = item ? item->Get<explore::RectLayout>() : nullptr;
  auto* to = marker ? marker->Get<explore::RectLayout>() : nullptr;
  if (!from || !to) return {};
  return Tween::AnchoredPosition(Ref<explore::RectLayout>(from), to->anchoredPosition, seconds).SetEase(ease);
}

// Only the goal, scale one, is set here; the growth shows only if the scene starts the item
// smaller.
explore::TweenHandle Grow(Object* item, float seconds, Ease ease) {
  if (!item) return {};
  return Tween::Scale(Ref<Object>(item), explore::Vec3::One(), seconds).SetEase(ease);
}

void PlayOwn(Object* o) {
  if (auto* a = o ? o->Get<explore::Animator>() : nullptr) a->Play(a->state);
}

// A stored preference read as a whole number; 0 when absent or not a number.
long long StoredInt(const char* key) {
  auto* store = explore::KeyValueStore::Current();
  // Callers treat 0 as "not silenced", so a missing store, key or number leaves the sound on.
  if (!store || !store->Has(key)) return 0;
  return explore::ParseInteger(store->GetString(key)).value_or(0);
}

}  // namespace

// ---- animations ----

void AnimationManager::OnStart() {
  After(kIntroDelay, [this] { StartPanelAnimation(); });
}

void AnimationManager::StartPanelAnimation() {
  StartRoutine(Intro(StartGamePanel, GameStartPanelEffect, kPanelMove, kPanelGrow));
}

void AnimationManager::GameStartPopupAnimation() {
  StartRoutine(Intro(StartGamePopup, GameStartPopupEffect, kPopupMove, kPopupGrow));
}

// The list comes by value, so the coroutine's frame holds its own copy across each co_await, after
// the starting call has returned.
explore::Routine AnimationManager::Intro(std::vector<Ref<Object>> parts, Ref<Object> effect, float moveSeconds,
                                         float growSeconds) {
  co_await MoveTo(At(parts, 1), At(parts, 3), moveSeconds, Ease::OutQuad);
  if (effect) effect->SetActive(true);
  co_await Grow(At(parts, 2), growSeconds, Ease::Linear);
  PlayOwn(At(parts, 2));
}

void AnimationManager::GamePlayAnimation() { StartRoutine(Board()); }

explore::Routine AnimationManager::Board() {
  co_await MoveTo(At(GamePlayAnimationItem, 1), At(GamePlayAnimationItemPosition, 0), kBoardMove, Ease::OutQuad);
  co_await Grow(At(GamePlayAnimationItem, 0), kBoardGrow, Ease::Linear);
  // The questions are enabled and the markers shown before the chains start, so both are in place
  // when the dealing begins.
  if (auto* game = HamdSimulationManager::Instance()) game->QuestionEnableRandom();
  for (auto& marker : GamePlayAnimationItemPosition)
    if (marker) marker->SetActive(true);
  // Both chains at once; the first one's end (the shuffle) runs before the second one's (the dealing).
  StartRoutine(Chain(2, 1, true));
  // Items 2 to 6 go to places 1 to 5 above, and items 7 to 11 to places 6 to 10 here, which uses
  // up the twelve items and eleven places.
  StartRoutine(Chain(2 + kChainLength, 1 + kChainLength, false));
}

// Both chains have the same number of steps and the same step time, so the order of their ends
// rests on the order they were started in. A change to one chain's length or timing can put the
// assigning before the shuffle.
explore::Routine AnimationManager::Chain(int firstItem, int firstPlace, bool shuffleAtEnd) {
  for (int k = 0; k < kChainLength; ++k)
    co_await MoveTo(At(GamePlayAnimationItem, firstItem + k), At(GamePlayAnimationItemPosition, firstPlace + k),
                    kDealStep, Ease::OutExpo);
  auto* game = HamdSimulationManager::Instance();
  if (!game) co_return;
  if (shuffleAtEnd)
    game->ShuffleAnswerPositions();
  else
    game->AssignPositionsToAnswers();
}

// ---- sound ----

void SoundManager::OnStart() { PlayMusic("main_menu", kMusicVolume); }

void SoundManager::PlaySound(const std::string& soundId) {
  if (StoredInt("SoundManager") != 0 || !playSound) return;
  // An unknown id matches nothing and leaves the player as it was.
  for (auto& s : soundInfos)
    if (s.soundId == soundId) {
      playSound->clip = s.soundClip;
      playSound->Play();
    }
}

void SoundManager::PlayMusic(const std::string& musicId, float volume) {
  if (!playMusic) return;
  // When silenced, the call also stops music that is already playing, so calling it again after
  // the preference changes is enough to quiet it.
  if (StoredInt("MusicManager") != 0) {
    playMusic->Stop();
    return;
  }
  for (auto& m : musicInfos)
    if (m.musicId == musicId) {
      playMusic->clip = m.musicClip;
      playMusic->Play();
      playMusic->volume = volume;
    }
}

// Stops the effect player only; the music plays on.
void SoundManager::SoundOff() {
  if (playSound) playSound->Stop();
}

void PlayEffect(const std::string& soundId) {
  if (auto* s = SoundManager::Instance(); s && s->Owner().Active()) s->PlaySound(soundId);
}

}  // namespace Hamd_Urdu
