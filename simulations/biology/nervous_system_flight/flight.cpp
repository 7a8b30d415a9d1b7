/*
 * Runs a quiz in which a picture asks a question and clouds carrying possible answers fly past.
 * GameController is the hub: the screens, sounds and levels find it through Instance() in OnStart
 * and put themselves into its references, and they reach one another through it. StartButton_fn
 * clears the last match and shows the play field; StartGame then starts the clock and the first
 * question. IncrementScore closes a question and asks the next after a pause, until StartLevel
 * finds none left and calls MatchOver. The score itself is kept in the round.
 */
#include "simulations/biology/nervous_system_flight/flight.h"

#include <algorithm>

#include "engine/scene/scene_messages.h"
#include "engine/scene/schema.h"
#include "engine/scene/world.h"
#include "engine/ui/text_measure.h"
#include "kit/shown.h"
#include "simulations/biology/nervous_system_flight/plane.h"
#include "simulations/biology/nervous_system_flight/rules.h"

namespace HumanNervousSystem {

using explore::World;

COMPONENT(GameController, FIELDS(_audioControllerRef, _planeControllerRef, _uiControllerRef, _levelControllerRef, round,
                                 _canInteract, _matchOver));
COMPONENT(UIController,
          FIELDS(MenuUIScreen, GameUIScreen, Gameplay_Object, QuestionImage, Asking, Ready, Right, RightLine, AudioIcon,
                 AudioOn_Sprite, AudioOff_Sprite, endHeading, endScore, endPart, _gameControllerRef),
          HANDLERS(StartButton_fn, StartAgainButton_fn, CloseEndScreenButton_fn, AudioToggleButton_fn));
COMPONENT(AudioController, FIELDS(BgSrc, AnswerSrc, correctClip, wrongClip, AudioOn, _gameControllerRef));
// AnswerPrefab is required because CloudSpawning uses it without testing it first.
COMPONENT(LevelController,
          FIELDS(AnswerPrefab, cloudsRoot, Levels, questionFolder, minSpawnTime, maxSpawnTime, upperLaneY, midLaneY,
                 lowerLaneY, previousOptionIndex, currentLevel, CurrentAnswerSprite, ClearedLevels, instantiatedAnswers,
                 _gameControllerRef, previousYPosIndex),
          REQUIRED(AnswerPrefab));
COMPONENT(AnswerItem, FIELDS(moveSpeed, limitX, AnswerRenderer, CloudRenderer, Correct_Object, Wrong_Object,
                             PowParticle_Object, WordPlate, _availability));

namespace {
constexpr float kNextQuestionSeconds = 0.5f;  // real time between a right cloud and the next question
constexpr int kFrameRate = 60;
const explore::Color kSpentCloud{0.5f, 0.5f, 0.5f, 0.8f};
// Fainter than a spent cloud, with alpha 0.6 against 0.8; DisableAnswer uses it after taking the
// word away.
const explore::Color kDisabledCloud{0.5f, 0.5f, 0.5f, 0.6f};
// The answer on a spent cloud: near black on its light plate.
const explore::Color kSpentAnswer{0.02f, 0.03f, 0.06f, 1};
const explore::Vec2 kPlateMargin{0.22f, 0.12f};  // world units of plate beside and above the answer's ink
}  // namespace

// The hub.

void GameController::OnCreate() {
  if (!Register()) return;
  explore::Time::SetTargetFrameRate(kFrameRate);
}

void GameController::OnStart() {
  if (!round) return;
  // The number of questions is read each time the score is formatted, not captured now, because
  // LevelController fills in its reference in its own OnStart, which may come later. Three right
  // out of ten reads "3 / 10"; with no level controller yet the total is 0.
  round->scoreFormat = [this](float score) {
    int questions = _levelControllerRef ? static_cast<int>(_levelControllerRef->Levels.size()) : 0;
    return std::to_string(static_cast<int>(score)) + " / " + std::to_string(questions);
  };
  SetScore(0);
}

int GameController::GetScore() const { return round ? static_cast<int>(round->Score()) : 0; }

// The round gets the score first, so SetScoreCount then finds the same number there and does not
// write it a second time.
void GameController::SetScore(int amount) {
  if (round) round->SetScore(static_cast<float>(amount));
  if (_uiControllerRef) _uiControllerRef->SetScoreCount(amount);
}

void GameController::StartTimer() {
  if (!round) return;
  round->ResetClock();
  round->StartClock();
}
void GameController::StopTimer() {
  if (round) round->StopClock();
}
void GameController::ResetTimer() {
  if (!round) return;
  round->StopClock();
  round->ResetClock();
}

// Expects StartButton_fn to have cleared _matchOver already, since CloudSpawning ends at its first
// check while that is set. StartLevel comes last: with no questions it calls MatchOver at once,
// which then stops a clock and a parallax that have already been started.
void GameController::StartGame() {
  SetScore(0);
  _canInteract = true;
  StartTimer();
  explore::SendSceneMessage(ToggleBGParallax{});
  if (_levelControllerRef) _levelControllerRef->StartLevel();
}

// The flags go first, so that clouds stop moving and a waiting NextQuestionSoon gives up. The
// parallax message is a toggle, so this one pairs with the one sent by StartGame. The screen comes
// last because it reads the final score and closes the round.
void GameController::MatchOver() {
  _canInteract = false;
  _matchOver = true;
  StopTimer();
  if (_levelControllerRef) _levelControllerRef->StopSpawning();
  explore::SendSceneMessage(ToggleBGParallax{});
  if (_uiControllerRef) _uiControllerRef->OnMatchOver();
}

void GameController::IncrementScore() {
  SetScore(GetScore() + 1);
  // Copied now, because OnLevelClear below empties CurrentAnswerSprite.
  std::string answer = _levelControllerRef ? _levelControllerRef->CurrentAnswerSprite : std::string();
  if (_uiControllerRef) {
    _uiControllerRef->SetQuestion("");
    _uiControllerRef->ShowRightAnswer(answer);
  }
  if (_levelControllerRef) _levelControllerRef->OnLevelClear();
  // This runs on the hub, so the StopRoutines in OnLevelClear, which belongs to the level
  // controller, does not cancel it.
  StartRoutine(NextQuestionSoon());
}

explore::Routine GameController::NextQuestionSoon() {
  co_await explore::RealSeconds(kNextQuestionSeconds);
  // The last heart may have gone in the meantime: the match is over, and stays so.
  if (_matchOver) co_return;
  if (_levelControllerRef) _levelControllerRef->StartLevel();
}

void GameController::ResetData_OnRetry() {
  if (_levelControllerRef) _levelControllerRef->ResetData();
  if (_planeControllerRef) _planeControllerRef->ResetData();
}

// The screens.

void UIController::OnStart() {
  if (auto* hub = GameController::Instance()) {
    _gameControllerRef = hub;
    hub->_uiControllerRef = this;
  }
  explore::kit::SetShown(GameUIScreen, false);
  explore::kit::SetShown(Gameplay_Object, false);
  if (MenuUIScreen) MenuUIScreen->Show();
}

// Writes to the round only when the numbers differ, so a call coming from GameController::SetScore
// changes nothing more.
void UIController::SetScoreCount(int amount) {
  if (_gameControllerRef && _gameControllerRef->round && static_cast<int>(_gameControllerRef->round->Score()) != amount)
    _gameControllerRef->round->SetScore(static_cast<float>(amount));
}

// Shows either the picture with Asking or, when the name is empty or no sprite is found for it,
// Ready alone. The right-answer line is hidden in both cases.
void UIController::SetQuestion(const std::string& picture) {
  if (!QuestionImage) return;
  explore::SpriteRef sprite = picture.empty() ? nullptr : World::Current().Assets().FindSprite(picture);
  QuestionImage->SetSprite(sprite);
  QuestionImage->SetEnabled(sprite != nullptr);
  explore::kit::SetShown(Asking, sprite != nullptr);
  explore::kit::SetShown(Ready, sprite == nullptr);
  explore::kit::SetShown(Right, false);
}

void UIController::ShowRightAnswer(const std::string& answer) {
  // The right answer takes the place of the question, so nothing is shown while the question's
  // picture is still on.
  if (QuestionImage && QuestionImage->Enabled()) return;
  explore::kit::SetShown(Ready, false);
  explore::kit::SetShown(Right, true);
  if (RightLine) RightLine->SetText(PartLine(answer));
}

void UIController::OnMatchOver() {
  explore::kit::SetShown(GameUIScreen, false);
  explore::kit::SetShown(Gameplay_Object, false);
  GameController* hub = _gameControllerRef.Get();
  if (!hub || !hub->round) return;
  int score = hub->GetScore();
  int questions = hub->_levelControllerRef ? static_cast<int>(hub->_levelControllerRef->Levels.size()) : 0;
  if (endHeading) endHeading->SetText(EndHeading(score, questions));
  if (endScore) endScore->SetText(ScoreLine(score, questions));
  // A loss names the part of the picture left unanswered, so that the pupil leaves knowing it.
  std::string missed = hub->_levelControllerRef ? hub->_levelControllerRef->CurrentAnswerSprite : "";
  if (endPart) endPart->SetText(EndLine(score, questions, missed));
  hub->round->Finish(StarsFor(score, questions));
}

// Brings back the score, hearts and clock but not the cleared questions, which ResetData_OnRetry
// must have emptied after an earlier match. The clock is left stopped here and runs from
// StartGame.
void UIController::StartButton_fn() {
  GameController* hub = _gameControllerRef.Get();
  if (!hub) return;
  if (hub->round) {
    hub->round->Replay();  // every heart back, no stars lit
    hub->round->StopClock();
  }
  SetQuestion("");
  SetScoreCount(0);
  hub->_matchOver = false;
  hub->ResetTimer();
  if (hub->round && hub->round->result) hub->round->result->Hide();
  if (MenuUIScreen) MenuUIScreen->Hide();
  explore::kit::SetShown(GameUIScreen, true);
  explore::kit::SetShown(Gameplay_Object, true);  // the plane's start flight begins
}

void UIController::StartAgainButton_fn() {
  GameController* hub = _gameControllerRef.Get();
  if (hub && hub->round && hub->round->result) hub->round->result->Hide();
  // Must come before the start: with ClearedLevels still full, StartLevel would end the new match
  // at once.
  if (hub) hub->ResetData_OnRetry();
  StartButton_fn();
}

void UIController::CloseEndScreenButton_fn() {
  GameController* hub = _gameControllerRef.Get();
  // The same reset as for a retry, so that Start on the menu finds no cleared questions and no old
  // clouds.
  if (hub) hub->ResetData_OnRetry();
  if (hub && hub->round && hub->round->result) hub->round->result->Hide();
  if (MenuUIScreen) MenuUIScreen->Show();
}

void UIController::AudioToggleButton_fn() {
  GameController* hub = _gameControllerRef.Get();
  if (!hub || !hub->_audioControllerRef) return;
  hub->_audioControllerRef->ToggleAudio();
  if (AudioIcon) AudioIcon->SetSprite(hub->_audioControllerRef->isAudioOn() ? AudioOn_Sprite : AudioOff_Sprite);
}

// The sounds.

void AudioController::OnStart() {
  if (auto* hub = GameController::Instance()) {
    _gameControllerRef = hub;
    hub->_audioControllerRef = this;
  }
  PlayBG();
}

void AudioController::PlayBG() {
  if (AudioOn && BgSrc) BgSrc->Play();
}

// AudioOn changes even when there is no background source, because the answer sounds obey it too.
void AudioController::ToggleAudio() {
  bool was = AudioOn;
  AudioOn = !AudioOn;
  if (!BgSrc) return;
  if (was)
    BgSrc->Stop();
  else
    BgSrc->Play();
}

void AudioController::PlaySfx_Correct() {
  if (!AudioOn || !AnswerSrc) return;
  // Both answer sounds share one source, so the clip has to be set before every play.
  AnswerSrc->clip = correctClip;
  AnswerSrc->Play();
}

void AudioController::PlaySfx_Wrong() {
  if (!AudioOn || !AnswerSrc) return;
  AnswerSrc->clip = wrongClip;
  AnswerSrc->Play();
}

// The questions and clouds.

void LevelController::OnStart() {
  if (auto* hub = GameController::Instance()) {
    _gameControllerRef = hub;
    hub->_levelControllerRef = this;
  }
}

// The check for cleared questions also protects SetNewTargetLevel, whose redraw loop ends only if
// some index is not yet cleared.
void LevelController::StartLevel() {
  if (ClearedLevels.size() >= Levels.size()) {
    if (_gameControllerRef) _gameControllerRef->MatchOver();
    return;
  }
  SetNewTargetLevel();
  StartRoutine(CloudSpawning(SpawnWait()));
}

float LevelController::SpawnWait() { return random_.Range(minSpawnTime, maxSpawnTime); }

// Draws again until the index is new: with five levels and 0, 1 and 3 cleared, only 2 or 4 is
// accepted. The index is then used directly on Levels, so the draw must stay below its size.
void LevelController::SetNewTargetLevel() {
  int drawn = random_.Range(0, static_cast<int>(Levels.size()));
  while (std::find(ClearedLevels.begin(), ClearedLevels.end(), drawn) != ClearedLevels.end())
    drawn = random_.Range(0, static_cast<int>(Levels.size()));
  currentLevel = drawn;
  CurrentAnswerSprite = Levels[drawn].AnswerSprite;
  if (_gameControllerRef && _gameControllerRef->_uiControllerRef)
    _gameControllerRef->_uiControllerRef->SetQuestion(Levels[drawn].QuestionSprite);
}

void LevelController::OnLevelClear() {
  // Ends the spawning loop of this question, so that StartLevel does not leave two loops running
  // side by side.
  StopRoutines();
  // The question's clouds still flying go with it: under the next picture their words would be judged against a
  // question they do not answer, and a pupil reading the new picture truly could lose a heart to the last one's.
  std::erase_if(instantiatedAnswers, [](const Ref<AnswerItem>& answer) {
    // A cloud that flew past limitX has destroyed itself, and its empty reference is dropped here.
    if (!answer) return true;
    if (!answer->isAvailable()) return false;  // a cloud already hit keeps its mark as it flies off
    World::Current().Destroy(answer->Owner());
    return true;
  });
  if (currentLevel >= 0) ClearedLevels.push_back(currentLevel);
  CurrentAnswerSprite.clear();
  // -1 means no question is open; CloudSpawning stops when it sees it, and a second clear adds
  // nothing to ClearedLevels.
  currentLevel = -1;
}

// Between questions CurrentAnswerSprite is empty, and without the first test a cloud with no word
// would then match it.
bool LevelController::isCorrectAnswer(const std::string& picture) const {
  return !CurrentAnswerSprite.empty() && picture == CurrentAnswerSprite;
}

// The last lane's index goes into the draw and the new one is kept for the next cloud.
float LevelController::GetRandomYPos() {
  previousYPosIndex = DrawDifferent(3, previousYPosIndex, random_);
  switch (previousYPosIndex) {
    case 0:
      return upperLaneY;
    case 1:
      return midLaneY;
    default:
      return lowerLaneY;
  }
}

explore::Routine LevelController::CloudSpawning(float waitTime) {
  for (;;) {
    co_await explore::Seconds(waitTime);
    // Checked after the wait, because the match may have ended or the question closed in the
    // meantime.
    if (!_gameControllerRef || _gameControllerRef->isMatchOver() || currentLevel < 0) co_return;
    const Level& level = Levels[currentLevel];
    previousOptionIndex = DrawDifferent(static_cast<int>(level.OptionSprites.size()), previousOptionIndex, random_);
    // The prefab gives the starting x and z and its rotation; only the height changes, by lane.
    explore::Vec3 at = AnswerPrefab->Position();
    at.y = GetRandomYPos();
    Object& cloud = World::Current().Instantiate(*AnswerPrefab, at, AnswerPrefab->Rotation(), cloudsRoot.Get());
    cloud.SetActive(true);
    if (auto* answer = cloud.Get<AnswerItem>()) {
      if (!level.OptionSprites.empty()) answer->SetOption(level.OptionSprites[previousOptionIndex]);
      // OnLevelClear and ResetData find the clouds to remove through this list.
      instantiatedAnswers.push_back(answer);
    }
    waitTime = SpawnWait();
  }
}

// Removes the clouds already hit as well, which OnLevelClear spares. currentLevel may keep its old
// value, since the next StartLevel draws over it.
void LevelController::ResetData() {
  for (auto& answer : instantiatedAnswers)
    if (answer) World::Current().Destroy(answer->Owner());
  instantiatedAnswers.clear();
  ClearedLevels.clear();
}

void LevelController::StopSpawning() { StopRoutines(); }

// A cloud.

void AnswerItem::OnFrame() {
  // Clouds stand still once the match is over and wait there for ResetData.
  if (auto* hub = GameController::Instance(); hub && hub->isMatchOver()) return;
  explore::Vec3 at = Owner().Position();
  at.x += moveSpeed * explore::FrameTime();
  Owner().SetPosition(at);
  // Only the low side is tested, so moveSpeed has to be negative for a cloud ever to be removed
  // here.
  if (at.x < limitX) World::Current().Destroy(Owner());
}

void AnswerItem::SetOption(const std::string& picture) {
  if (AnswerRenderer) AnswerRenderer->SetText(picture);
}

// The text on the cloud is its answer; no other copy is kept, so after DisableAnswer this returns
// an empty one.
std::string AnswerItem::GetOption() const { return AnswerRenderer ? AnswerRenderer->Text() : std::string(); }

// Marks the cloud as used, so OnLevelClear lets it fly off instead of destroying it.
void AnswerItem::DisableAnswer() {
  if (!AnswerRenderer || !CloudRenderer) return;
  _availability = false;
  AnswerRenderer->SetText("");
  CloudRenderer->color = kDisabledCloud;
}

void AnswerItem::OnCorrect() {
  explore::kit::SetShown(Correct_Object, true);
  if (CloudRenderer) CloudRenderer->color = kSpentCloud;
  if (AnswerRenderer) AnswerRenderer->color = kSpentAnswer;
  // The plate is sized from the word, so the word must still be on the cloud at this point.
  ShowWordPlate();
}

void AnswerItem::OnWrong() {
  explore::kit::SetShown(Wrong_Object, true);
  if (CloudRenderer) CloudRenderer->color = kSpentCloud;
  if (AnswerRenderer) AnswerRenderer->color = kSpentAnswer;
  explore::kit::SetShown(PowParticle_Object, true);
  ShowWordPlate();
}

void AnswerItem::ShowWordPlate() {
  if (!WordPlate || !AnswerRenderer || AnswerRenderer->text.empty()) return;
  const explore::WorldText& t = *AnswerRenderer;
  constexpr float k = explore::kWorldTextPixelsPerUnit;
  explore::TextMeasure ink = explore::CurrentTextMeasurer().Measure(
      t.text, {t.fontSize * k, t.style, t.alignment, t.wrap, t.richText}, t.size * k);
  WordPlate->size = {ink.ink.x / k + 2 * kPlateMargin.x, ink.lines / k + 2 * kPlateMargin.y};
  explore::kit::SetShown(&WordPlate->Owner(), true);
}

}  // namespace HumanNervousSystem
