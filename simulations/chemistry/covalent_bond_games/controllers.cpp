/*
 * Runs a match from the choice of a level to its clean-up, and the sound around it. PlayGame has
 * the LevelController pick and build a level, then starts the clock and opens the gate. In
 * catching, a routine drops atoms, and each catch comes back through PotAtoms, which updates the
 * count on show and passes a win or loss to the UiController. In drawing, a copy of a structure
 * template is put into the holder. ResetData must run between matches, because building a level
 * does not clear what the last one left.
 */
#include "simulations/chemistry/covalent_bond_games/controllers.h"

#include <string>

#include "engine/core/log.h"
#include "engine/scene/scene_messages.h"
#include "engine/scene/world.h"
#include "shell/key_value_store.h"
#include "simulations/chemistry/covalent_bond_games/bond_drawing.h"
#include "simulations/chemistry/covalent_bond_games/catching.h"

namespace CovalentBond {

COMPONENT(GameController, FIELDS(_uiControllerRef, _levelControllerRef, _audioControllerRef, round));
COMPONENT(LevelController,
          FIELDS(CovalentBonds_Levels, covalentBondsLevelHodler, Classic_Levels, instantiatePositions, elementTemplate,
                 waitTime_OnStart, minWaitTime_WaveInterval, maxWaitTime_WaveInterval, PreviousLevelClassic_Key,
                 PreviousLevelCovalentBonds_Key),
          REQUIRED(covalentBondsLevelHodler, elementTemplate));
COMPONENT(AudioController,
          FIELDS(BgSrc, SfxSrc, ClickClip, CorrectClip, WrongClip, GlassHitClip, SoundButtonIcon, SoundOn_Sprite,
                 SoundOff_Sprite),
          HANDLERS(ToggleAudio));

// One set of slots for the scene, so that the mouth that raises an action and the flask that
// listens meet without knowing each other.
GameEvents& Events() { return explore::SceneShared<GameEvents>(); }

// Null until AudioController::OnStart has registered with the hub, so callers test the result.
AudioController* Audio() {
  auto* game = GameController::Instance();
  return game ? game->GetAudioControllerRef() : nullptr;
}

// ---- the hub ----

void GameController::PlayGame(GameMode mode) {
  // Nothing here empties the last match: caught atoms left in pottedAtoms would count towards the
  // new formula, and an old wave would go on dropping atoms beside the new one.
  _currentMode = mode;
  if (auto* levels = GetLevelControllerRef()) levels->GetRandomMolecule(mode);
  ResetTimer();
  StartTimer();
  SetInteractionState(true);
  SetMatchOver(false);
}

void GameController::StartTimer() {
  if (round) round->StartClock();
}

void GameController::StopTimer() {
  if (round) round->StopClock();
}

void GameController::ResetTimer() {
  // A new round: the clock back at a full minute, the last result's stars out.
  if (round) round->Replay();
}

void GameController::OnMatchOver() {
  _matchOver = true;
  // FlaskItem::OnFrame moves only during a drag, so clearing this stops the flask where it is,
  // even with the pointer still down.
  _currentlyDragging = false;
  _canInteract = false;
  StopTimer();
}

float GameController::SecondsLeft() const { return round ? round->ClockSeconds() : 0; }

// ---- levels ----

void LevelController::OnStart() {
  if (auto* game = GameController::Instance()) game->_levelControllerRef = Ref<LevelController>(this);
}

// No store, no key or unreadable text all give 0, so level 0 then counts as the one played last.
// std::stoi throws both for text without a number and for one too large for an int, and the catch
// covers both.
int LevelController::ReadIndex(const std::string& key) {
  auto* store = explore::KeyValueStore::Current();
  if (!store || !store->Has(key)) return 0;
  try {
    return std::stoi(store->GetString(key));
  } catch (const std::exception&) {
    return 0;  // a value that is not a number reads as the default
  }
}

void LevelController::WriteIndex(const std::string& key, int index) {
  if (auto* store = explore::KeyValueStore::Current()) {
    store->SetString(key, std::to_string(index));
    store->Save();
  }
}

void LevelController::GetRandomMolecule(GameMode mode) {
  auto& random = explore::Random::Shared();
  if (mode == GameMode::Classic) {
    if (Classic_Levels.empty()) return;
    int pick = PickLevel(static_cast<int>(Classic_Levels.size()), GetPreviousLevel_Classic(), random);
    // Set before building, which reads the target for its text and for the atoms to drop.
    TargetSymbol = Classic_Levels[static_cast<size_t>(pick)].Symbol;
    SetPreviousLevelIndexClassic(pick);
    StartLevelBuilding_Classic();
  } else {
    if (CovalentBonds_Levels.empty()) return;
    int pick = PickLevel(static_cast<int>(CovalentBonds_Levels.size()), GetPreviousLevel_CovalentBonds(), random);
    CovalentBondStructureItem* level = CovalentBonds_Levels[static_cast<size_t>(pick)].Get();
    if (!level) return;
    TargetName = level->GetElementName();
    // Stored only once the template is known to exist, so a pick that could not be played is not
    // remembered.
    SetPreviousLevelIndexCovalentBonds(pick);
    StartLevelBuilding_CovalentBonds(*level);
  }
}

void LevelController::StartLevelBuilding_Classic() {
  auto* game = GameController::Instance();
  if (auto* ui = game ? game->GetUiControllerRef() : nullptr) ui->SetClassicTargetText(FormulaText(TargetSymbol));
  // With nothing caught yet this writes the starting lines, for water "H: 0 of 2" and "O: 0 of 1".
  ShowCaught();
  StartRoutine(StartWave_Classic(waitTime_OnStart));
}

// Drops one atom a turn and never returns by itself; StopRoutines in ResetData ends it. It goes on
// after the match is over, when the flask ignores whatever still falls in.
explore::Routine LevelController::StartWave_Classic(float wait) {
  auto& random = explore::Random::Shared();
  for (;;) {
    co_await explore::Seconds(wait);
    // Drawn before the checks below, so a turn that is skipped with continue still waits before
    // the next try.
    wait = random.Range(minWaitTime_WaveInterval, maxWaitTime_WaveInterval);
    if (!elementTemplate || instantiatePositions.empty() || TargetSymbol.empty()) continue;
    auto& spawn =
        instantiatePositions[static_cast<size_t>(random.Range(0, static_cast<int>(instantiatePositions.size())))];
    if (!spawn) continue;
    explore::Object& copy = explore::World::Current().Instantiate(elementTemplate->Owner(), spawn->Position(),
                                                                  explore::Quat::Identity(), nullptr);
    auto* atom = copy.Get<ElementItem>();
    if (!atom) continue;
    // Every kind of the formula falls as often, whatever its count.
    atom->SetId(TargetSymbol[static_cast<size_t>(random.Range(0, static_cast<int>(TargetSymbol.size())))].Atom);
    // Shown only after SetId, so the atom appears with its own symbol and not the template's.
    copy.SetActive(true);
    instantiatedElements_Classic.emplace_back(atom);
  }
}

void LevelController::PotAtoms(const std::string& symbol) {
  // The atom goes in before the judging, since JudgeCatch expects a flask that already holds it.
  Pot(pottedAtoms, symbol);
  ShowCaught();
  GenerateResult_Classic(symbol);
}

void LevelController::GenerateResult_Classic(const std::string& atom) {
  auto* game = GameController::Instance();
  auto* ui = game ? game->GetUiControllerRef() : nullptr;
  if (!ui) return;
  // Won and lost cards share this sentence. For water a third H gives "The flask caught one H too
  // many." followed by the formula with its 2 hydrogen atoms and 1 oxygen atom.
  std::string answer = FormulaText(TargetSymbol) + " is made of " + AtomsInWords(TargetSymbol) + ".";
  switch (JudgeCatch(TargetSymbol, pottedAtoms, atom)) {
    case CatchOutcome::Lost:
      ui->MatchOver("You Failed !", false, "The flask caught one " + atom + " too many. " + answer);
      break;
    case CatchOutcome::Won:
      explore::Log::Info("Same number of elements");
      ui->MatchOver("You Won !", true, answer);
      break;
    case CatchOutcome::Waiting:
      break;
  }
}

// Lists the formula's kinds in the formula's order, one line each. A caught atom that is not in
// the formula gets no line here; the result's text names it.
void LevelController::ShowCaught() {
  auto* game = GameController::Instance();
  auto* ui = game ? game->GetUiControllerRef() : nullptr;
  if (!ui) return;
  std::string text;
  for (const Symbol& t : TargetSymbol) {
    int caught = 0;
    for (const Symbol& p : pottedAtoms)
      if (p.Atom == t.Atom) caught = p.Count;
    if (!text.empty()) text += "\n";
    text += t.Atom + ": " + std::to_string(caught) + " of " + std::to_string(t.Count);
  }
  ui->SetCaughtText(text);
}

void LevelController::UnregisterElement(ElementItem& atom) {
  // Also drops references whose atom is already gone. An atom that is not in the list changes
  // nothing.
  std::erase_if(instantiatedElements_Classic, [&](const Ref<ElementItem>& a) { return !a || a.Get() == &atom; });
}

void LevelController::StartLevelBuilding_CovalentBonds(CovalentBondStructureItem& level) {
  auto* game = GameController::Instance();
  auto* ui = game ? game->GetUiControllerRef() : nullptr;
  if (ui) ui->SetCovalentBondsTargetText(TargetName);
  // The match is played on a copy, so the template stays without lines for the next time it is
  // picked.
  explore::Object& copy = explore::World::Current().Instantiate(level.Owner(), covalentBondsLevelHodler.Get());
  copy.SetLocalPosition({0, 0, 0});
  copy.SetActive(true);
  auto* structure = copy.Get<CovalentBondStructureItem>();
  if (!structure) return;
  instantiatedElements_CovalentBonds.emplace_back(structure);
  if (ui) ui->SetValenceText(ValenceText(structure->Elements(), structure->Required()));
}

CovalentBondStructureItem* LevelController::CurrentStructure() const {
  // A structure marked for destruction can still be reachable through its reference, so it is
  // passed over.
  for (auto& s : instantiatedElements_CovalentBonds)
    if (s && !s->Owner().Doomed()) return s.Get();
  return nullptr;
}

// Destroys the atoms still falling and the structures in play; caught atoms have left this list
// and go with FlaskItem::ResetFlask. The objects are destroyed before the lists are cleared, as
// the lists are how they are found.
void LevelController::ResetData() {
  TargetSymbol.clear();
  TargetName.clear();
  for (auto& atom : instantiatedElements_Classic)
    if (atom) explore::World::Current().Destroy(atom->Owner());
  for (auto& structure : instantiatedElements_CovalentBonds)
    if (structure) explore::World::Current().Destroy(structure->Owner());
  instantiatedElements_Classic.clear();
  instantiatedElements_CovalentBonds.clear();
  pottedAtoms.clear();
  // Without this the old wave would run on into the next match, and two waves would drop atoms at
  // once.
  StopRoutines();
}

// ---- sound ----

void AudioController::OnStart() {
  if (auto* game = GameController::Instance()) game->_audioControllerRef = Ref<AudioController>(this);
  PlayBGMusic();
}

void AudioController::PlayBGMusic() {
  if (!_AudioOn || !BgSrc) return;
  BgSrc->loop = true;
  BgSrc->Play();
}

void AudioController::ToggleAudio() {
  bool wasOn = _AudioOn;
  // Flipped before PlayBGMusic, which does nothing while the flag is off. Only the music is
  // stopped here; an effect already playing runs to its end.
  _AudioOn = !_AudioOn;
  if (wasOn && BgSrc) BgSrc->Stop();
  if (!wasOn) PlayBGMusic();
  if (SoundButtonIcon) SoundButtonIcon->sprite = _AudioOn ? SoundOn_Sprite : SoundOff_Sprite;
}

void AudioController::PlaySfx(const explore::SoundRef& clip) {
  if (!_AudioOn || !SfxSrc || !clip) return;
  // All effects share one source, so each new clip takes the place of the one before.
  SfxSrc->clip = clip;
  SfxSrc->Play();
}

}  // namespace CovalentBond
