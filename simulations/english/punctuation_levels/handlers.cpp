// The four handlers: level data, level and score, panels, and the words of the level being played.
#include <charconv>
#include <filesystem>

#include "engine/core/log.h"
#include "engine/scene/schema.h"
#include "kit/dialog.h"
#include "shell/audio_manager.h"
#include "shell/key_value_store.h"
#include "simulations/english/punctuation_levels/punctuation.h"

namespace Punctuation {

// The handlers meet in levelCounter: Level looks it up in the parsed level list, and both the word
// lists and the stars at submission come from the level it returns. FillWordsList has to run after
// levelCounter changes and before the board creates its tiles, as GameplayPanel::Rebuild does.
COMPONENT(PunctuationDataHandler, FIELDS(jsonData));
COMPONENT(GameplayHandler, FIELDS(levelCounter, round));
COMPONENT(UIHandler, FIELDS(menuPanel, gameplayPanel, levelPanel, instructionPanel, completePanel, exitPanel));
COMPONENT(PunctuationController, FIELDS(nonPunctuatedWords, punctuatedWords));

namespace {
constexpr int kFrameRate = 120;
}  // namespace

void Play(const std::string& name) {
  if (auto* sounds = explore::AudioManager::Instance()) sounds->Play(name);
}

// ---- level data ----

void PunctuationDataHandler::LoadLevelData() {
  if (!jsonData) return;
  std::string error;
  levelDataList = ParseLevels(jsonData->text, &error);
  if (!error.empty()) explore::Log::Error("level file: " + error);
}

// The save key is the level file's name without folder or extension, so "data/Set.json" gives
// "Set". Renaming the file leaves earlier progress under the old key.
std::string PunctuationDataHandler::Key() const {
  return jsonData ? std::filesystem::path(jsonData->name).stem().string() : std::string("PunctuationLevels");
}

int PunctuationDataHandler::Unlocked() const {
  auto* store = explore::KeyValueStore::Current();
  if (!store) return 0;
  std::string text = store->GetString(Key());
  int value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be a positive number: "3" gives 3, while "3x", "-2" and an empty text give
  // 0.
  return ec == std::errc() && end == text.data() + text.size() && value > 0 ? value : 0;
}

// Replaces the stored value without comparing, so a lower level overwrites a higher one.
void PunctuationDataHandler::StoreUnlocked(int level) const {
  auto* store = explore::KeyValueStore::Current();
  if (!store) return;
  store->SetString(Key(), std::to_string(level));
  if (!store->Save()) explore::Log::Warning("the unlocked level could not be saved");
}

// ---- level and score ----

void GameplayHandler::OnStart() { explore::Time::SetTargetFrameRate(kFrameRate); }

void GameplayHandler::NewRound() {
  if (round) round->Replay();
}

void GameplayHandler::Submit() {
  const LevelData* level = Level();
  // Without a valid level the round still finishes, with 0 stars.
  if (round) round->Finish(level ? StarsWon(correctCounter(), level->Stars) : 0);
}

void GameplayHandler::BackToBoard() {
  if (round) round->Resume();
}

// levelCounter counts from zero, so 0 is the level the board titles "Level-1". The pointer leads
// into levelDataList and must not be kept across LoadLevelData, which replaces the list.
const LevelData* GameplayHandler::Level() const {
  auto* data = PunctuationDataHandler::Instance();
  if (!data || levelCounter < 0 || levelCounter >= static_cast<int>(data->levelDataList.size())) return nullptr;
  return &data->levelDataList[levelCounter];
}

// ---- panels ----

void UIHandler::Show(explore::Component* panel) {
  if (!panel) return;
  if (auto* dialog = panel->Owner().Get<explore::kit::Dialog>())
    dialog->Show();
  else
    panel->Owner().SetActive(true);
}

void UIHandler::Hide(explore::Component* panel) {
  if (panel) panel->Owner().SetActive(false);
}

// Hiding comes first because the panel to show may be one of those hidden. The instruction panel
// is left as it is, and a null panel leaves the five hidden.
void UIHandler::LoadPanel(explore::Component* panel) {
  Hide(menuPanel.Get());
  Hide(gameplayPanel.Get());
  Hide(levelPanel.Get());
  Hide(completePanel.Get());
  Hide(exitPanel.Get());
  Show(panel);
}

// ---- words ----

void PunctuationController::FillWordsList() {
  // These lists share one index per word, so they are emptied and refilled together; with no level
  // they stay empty.
  nonPunctuatedWords.clear();
  punctuatedWords.clear();
  marks.clear();
  placed.clear();
  auto* game = GameplayHandler::Instance();
  const LevelData* level = game ? game->Level() : nullptr;
  if (!level) return;
  nonPunctuatedWords = original = SplitWords(level->NonPunctuated);
  punctuatedWords = SplitWords(level->Punctuated);
  // Levels give both forms with the same words; a shorter form leaves the rest unjudged.
  for (size_t i = 0; i < nonPunctuatedWords.size(); ++i) {
    marks.push_back(i < punctuatedWords.size() ? MarksOf(punctuatedWords[i]) : WordMarks{});
    placed.push_back(NothingPlaced(marks.back()));
  }
}

void PunctuationController::SetPlaced(const MarkPlace& where, bool in) {
  if (where.word < 0 || where.word >= static_cast<int>(placed.size())) return;
  auto& slots = where.after ? placed[where.word].after : placed[where.word].before;
  if (where.slot < 0 || where.slot >= static_cast<int>(slots.size())) return;
  slots[where.slot] = in;
  // Built afresh from the untouched original and the slots now filled, so a mark taken back
  // disappears from the word whatever order the marks were placed in.
  nonPunctuatedWords[where.word] = JoinedWord(original[where.word], marks[where.word], placed[where.word]);
}

}  // namespace Punctuation
