/*
 * Keeps the state that the cards and panels share: the current pair, the pairs cleared, the sound
 * switches and the two flags that gate dragging. Each chosen pair is also stored, so that the
 * first choice of a later play can avoid it. isLevelCleared has to run before GetRandomLevel,
 * because the choice reads the list it appends to.
 */
#include <string>

#include "engine/core/random.h"
#include "engine/scene/world.h"
#include "shell/key_value_store.h"
#include "simulations/computing/communication_modes/mode_rules.h"
#include "simulations/computing/communication_modes/modes_game.h"

namespace DCModes {

COMPONENT(GameController, FIELDS(Levels, round, levelCleared, levelClearedList, currentlyDragging, _canInteract,
                                 currentLevelIndex, Sound, Music));

namespace {

int LastPlayedLevel() {
  explore::KeyValueStore* store = explore::KeyValueStore::Current();
  if (!store || !store->Has(kLastPlayedLevelKey)) return 0;
  try {
    // Text that is no number, or one too large for an int, makes stoi throw; both count as level
    // 0, like a missing key.
    return std::stoi(store->GetString(kLastPlayedLevelKey));
  } catch (const std::exception&) {
    return 0;
  }
}

void StoreLastPlayedLevel(int level) {
  explore::KeyValueStore* store = explore::KeyValueStore::Current();
  if (!store) return;
  store->SetString(kLastPlayedLevelKey, std::to_string(level));
  store->Save();
}
}  // namespace

void GameController::SetAudioControllerRef(AudioController* a) { _audioControllerRef = Ref<AudioController>(a); }
void GameController::SetUiControllerRef(UiController* u) { _uiControllerRef = Ref<UiController>(u); }

void GameController::ToggleMusic() {
  bool wasOn = Music;
  Music = !Music;
  if (auto* audio = GetAudioController()) {
    if (wasOn)
      audio->StopMusic();
    else
      audio->PlayMusic();
  }
}

// Not a plain query: each call counts the current pair as cleared, so call it once per match.
bool GameController::isLevelCleared() {
  ++levelCleared;
  levelClearedList.push_back(currentLevelIndex);
  return levelCleared >= static_cast<int>(Levels.size());
}

// The cast drops the fraction, so 30.9 seconds count as 30 and still earn three stars.
int GameController::GetStarsCount() const { return round ? StarsFor(static_cast<int>(round->ElapsedSeconds())) : 0; }

const Level& GameController::GetRandomLevel() {
  static const Level kNone;
  if (Levels.empty()) return kNone;
  int r = ChooseLevel(static_cast<int>(Levels.size()), LastPlayedLevel(), levelClearedList,
                      [](int n) { return explore::Random::Shared().Range(0, n); });
  currentLevelIndex = r;
  currentLevel = Levels[r];
  StoreLastPlayedLevel(r);
  return currentLevel;
}

void GameController::StartTimer() {
  if (round) round->StartClock();
}

void GameController::Finish() {
  if (round) round->Finish(GetStarsCount());
}

}  // namespace DCModes
