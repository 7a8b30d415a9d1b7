/*
 * Runs the quiz from the instructions card to the end screen. Play starts the intro, which ends
 * with the clock paused, and TouchToStart sets it going. From then on a touched pickup goes
 * through ScoreCount and a capture through ReduceHealth, and these start the timed routines that
 * swap the maze or close the game. Those routines wait between their steps while play goes on, so
 * answered_ and IsGameEnd turn away answers and captures that come in the meantime.
 */
#include "simulations/biology/digestion_maze_quiz/game_manager.h"

#include "engine/audio/audio_system.h"
#include "engine/physics_scene/collider2d.h"
#include "engine/physics_scene/rigidbody2d.h"
#include "engine/scene/schema.h"
#include "engine/ui/rect_layout.h"
#include "kit/game_clock.h"
#include "kit/shown.h"
#include "simulations/biology/digestion_maze_quiz/movement.h"

namespace Maze::Simulation {

COMPONENT(Answer, FIELDS(answer, isTrigger));
COMPONENT(DisableWithDelay, FIELDS(delay));
COMPONENT(GameManager,
          FIELDS(winSound, loseSound, clickSound, captureSound, music, round, fadeScreen, startScreen, dmyScreen,
                 hintScreen, closeScreen, endScreen, dummyLevel, correct_Ans_Sign, wrong_Ans_Sign, startGame,
                 questionHeading, questionNumber, closeHeading, closeMessage, closeWon, closeLost, endHeading, endScore,
                 answerList, musicOn, musicOff, soundOn, soundOff, questions, blast, totalCorrect, totalWrong,
                 currentQuestion, totalHealth, totalTime, CurrentLevel),
          HANDLERS(Play, TouchToStart, OnMusic, OnSound));

// Being static, these two outlast any one manager; GoToGameStart sets both to false for a new
// game.
bool GameManager::IsGameEnd = false;
bool GameManager::IsTimerRunning = false;

namespace {
constexpr float kIntroSeconds = 5.02f;
constexpr float kBeforeFade = 1;  // the answer's mark stays in view
// Together with kBeforeFade this puts the swap 1.59 seconds after the answer; the fade screen goes
// 1.2 seconds later, 2.79 in all.
constexpr float kFadeBeforeSwap = 0.59f;
constexpr float kFadeAfterSwap = 1.2f;
constexpr float kClosingSeconds = 5;
constexpr float kEndFade = 1;
constexpr float kEndFadeOut = 0.2f;
constexpr int kLives = 3;

void SetAudioPaused(bool paused) {
  if (auto* audio = explore::AudioSystem::Current()) audio->GetMixer().SetPaused(paused);
}

void PlaySound(const Ref<explore::AudioSource>& source) {
  if (auto* s = source.Get()) s->Play();
}

void SetText(const Ref<explore::Label>& label, const std::string& text) {
  if (auto* l = label.Get()) l->SetText(text);
}

// Goes by the order of the children: the figures must be the first child, since EndScreenShow
// hides that one and leaves the second in view.
void ShowChildren(explore::Object* level, bool first, bool second) {
  if (!level) return;
  const auto& children = level->Children();
  if (children.size() > 0) children[0]->SetActive(first);
  if (children.size() > 1) children[1]->SetActive(second);
}
}  // namespace

// ---- pickups and passing marks ----

void Answer::OnStart() {
  if (auto* body = Owner().Get<explore::Rigidbody2D>()) body->bodyType = explore::BodyType2D::Kinematic;
  if (auto* box = Owner().Get<explore::BoxCollider2D>()) box->isTrigger = true;
}

void Answer::OnContactBegin(const explore::ContactEvent& e) {
  auto* other = e.other.Get();
  auto* player = other ? other->Get<MazePlayer>() : nullptr;
  // A caught figure runs on hidden until it stands at its start again: what it touches then answers nothing.
  if (!player || player->isCaptured || isTrigger) return;
  // This is Answer's own field, not the collider's of the same name set in OnStart: it marks the
  // pickup as used, so that a later contact returns above.
  isTrigger = true;
  auto* game = GameManager::Instance();
  if (!game) return;
  // Only the first pickup touched answers the question; a second one in the moments before the next maze is passed
  // over, left as it is.
  if (game->ScoreCount(IsRightAnswer(answer))) game->ShowSign(IsRightAnswer(answer), Owner().Position());
}

// The wait begins at each enabling, not once at the start, so an object shown again is also hidden
// again.
void DisableWithDelay::OnEnable() { StartRoutine(HideLater()); }

explore::Routine DisableWithDelay::HideLater() {
  co_await explore::Seconds(delay);
  Owner().SetActive(false);
}

// ---- the game ----

void GameManager::OnCreate() {
  if (!Register()) return;
  random_ = explore::Random::FromPlatform();
}

void GameManager::OnStart() {
  explore::kit::SetShown(hintScreen, true);
  // Worked out once from the full list, because LoadNextQuestion shortens questions as the game
  // goes on. Twelve questions give 7 to ask.
  asked_ = QuestionsAsked(static_cast<int>(questions.size()));
}

void GameManager::OnFrame() {
  if (!IsTimerRunning) return;
  if (auto* r = round.Get()) totalTime = r->ElapsedSeconds();
}

// Null for an empty list too, where SelectRandomQuestion leaves the index at 0. The pointer leads
// into questions, so it must not be used after an erase.
const Question* GameManager::Current() const {
  if (currentQuestion < 0 || currentQuestion >= static_cast<int>(questions.size())) return nullptr;
  return &questions[static_cast<size_t>(currentQuestion)];
}

void GameManager::Play() {
  // A second tap during the intro must not start a second routine beside the first.
  if (started_) return;
  started_ = true;
  explore::kit::SetShown(hintScreen, false);
  StartRoutine(GoToGameStart());
}

void GameManager::SelectRandomQuestion() {
  int n = static_cast<int>(questions.size());
  // The same index may be drawn twice without repeating a question: once number 4 is erased, the
  // old number 5 stands in its place.
  currentQuestion = n > 0 ? random_.Range(0, n) : 0;
}

void GameManager::ShowHeading() {
  const Question* q = Current();
  if (!q) return;
  SetText(questionHeading, q->Title);
  // CurrentLevel counts the answers given, from 0, so after two answers the card reads "Question 3
  // of 7".
  SetText(questionNumber, "Question " + std::to_string(CurrentLevel + 1) + " of " + std::to_string(asked_));
  if (auto* heading = questionHeading.Get())
    if (auto* parent = heading->Owner().Parent()) parent->SetActive(true);
}

void GameManager::ShowLevel(const Question& q) {
  if (auto* level = q.Level.Get()) {
    level->SetActive(true);
    ShowChildren(level, true, true);
  }
}

explore::Routine GameManager::GoToGameStart() {
  // EndScreenShow leaves the audio paused as its last step; a new game has to lift that.
  SetAudioPaused(false);
  totalTime = 0;
  totalCorrect = 0;
  totalWrong = 0;
  currentQuestion = 0;
  totalHealth = kLives;
  IsGameEnd = false;
  IsTimerRunning = false;
  answered_ = false;
  given_.clear();
  SelectRandomQuestion();

  explore::kit::SetShown(dmyScreen, true);
  explore::kit::SetShown(startScreen, true);
  explore::kit::SetShown(startGame, false);
  co_await explore::Seconds(kIntroSeconds);

  if (const Question* q = Current()) ShowLevel(*q);
  explore::kit::SetShown(dummyLevel, false);
  ShowHeading();
  explore::kit::SetShown(startScreen, false);
  explore::kit::SetShown(startGame, true);
  // The maze stands still until the pupil touches the screen.
  explore::game_clock::Pause();
}

void GameManager::TouchToStart() {
  // A touch counts once: before Play, after the end or with the timer already running it must not
  // start the clock.
  if (IsTimerRunning || IsGameEnd || !started_) return;
  explore::kit::SetShown(startGame, false);
  IsTimerRunning = true;
  explore::game_clock::Resume();
  if (auto* r = round.Get()) r->StartClock();
}

bool GameManager::ScoreCount(bool add) {
  // answered_ stays set until LoadNextQuestion has put the next maze up, so one maze gives one
  // answer. The result tells the caller whether to show a mark.
  if (answered_ || IsGameEnd) return false;
  answered_ = true;
  // Cue and answer are stored now, since the question is erased from the list long before
  // ListAnswers needs them.
  if (const Question* q = Current()) given_.push_back({q->Cue, q->RightAnswer, add});
  if (add) {
    ++totalCorrect;
    PlaySound(winSound);
    if (auto* r = round.Get()) r->AddScore(1);
  } else {
    ++totalWrong;
    PlaySound(loseSound);
  }
  ++CurrentLevel;
  // The question just answered is still in the list here, as its erase comes later. With twelve
  // questions the first answer passes 1 and 12, and the seventh, after six erases, passes 7 and 6
  // and closes the game.
  if (AnotherQuestionFollows(CurrentLevel, static_cast<int>(questions.size())))
    StartRoutine(LoadNextQuestion());
  else
    StartRoutine(EndScreenShow(false));
  return true;
}

void GameManager::ShowSign(bool value, explore::Vec3 position) {
  explore::Object* sign = (value ? correct_Ans_Sign : wrong_Ans_Sign).Get();
  if (!sign) return;
  // Only x and y follow the pickup; the sign keeps its own z, and so its depth in the scene.
  sign->SetPosition({position.x, position.y, sign->Position().z});
  sign->SetActive(false);  // shown afresh, so that its time starts again
  sign->SetActive(true);
}

void GameManager::BlastEffect(explore::Vec3 position) {
  explore::Object* b = blast.Get();
  if (!b) return;
  b->SetPosition({position.x, position.y, b->Position().z});
  b->SetActive(false);
  b->SetActive(true);
}

void GameManager::ReduceHealth() {
  if (IsGameEnd) return;
  PlaySound(captureSound);
  --totalHealth;
  if (auto* r = round.Get()) r->LoseLife();
  // From three lives, the first two captures leave 2 and 1 and play goes on; the third leaves 0
  // and closes the game.
  if (totalHealth > 0) return;
  StartRoutine(EndScreenShow(true));
}

explore::Routine GameManager::LoadNextQuestion() {
  co_await explore::Seconds(kBeforeFade);
  explore::kit::SetShown(fadeScreen, true);
  co_await explore::Seconds(kFadeBeforeSwap);
  if (IsGameEnd) co_return;  // caught for the last time while the mark showed

  // The level is switched off before the erase because q points into the list and no longer stands
  // for this question afterwards.
  if (const Question* q = Current()) {
    if (auto* level = q->Level.Get()) level->SetActive(false);
    questions.erase(questions.begin() + currentQuestion);
  }
  // Drawn after the erase, so the question just answered cannot come up again.
  SelectRandomQuestion();
  for (const Question& q : questions)
    if (auto* level = q.Level.Get()) level->SetActive(false);
  if (const Question* q = Current()) ShowLevel(*q);
  ShowHeading();
  answered_ = false;

  co_await explore::Seconds(kFadeAfterSwap);
  explore::kit::SetShown(fadeScreen, false);
}

explore::Routine GameManager::EndScreenShow(bool value) {
  if (IsGameEnd) co_return;  // the last answer and the last capture in one moment close the game once
  // Set before the first wait, so that ScoreCount and ReduceHealth refuse whatever the figure
  // still touches during the closing.
  IsGameEnd = true;
  IsTimerRunning = false;
  explore::kit::GameRound* r = round.Get();
  if (r) r->StopClock();
  // OnFrame stops copying the time once IsTimerRunning is false, so the final value is read here,
  // after the clock has stopped.
  totalTime = r ? r->ElapsedSeconds() : totalTime;
  if (const Question* q = Current()) ShowChildren(q->Level.Get(), false, true);
  SetText(closeHeading, value ? "Caught three times!" : "The last maze is done!");
  explore::kit::SetShown(closeWon, !value);
  explore::kit::SetShown(closeLost, value);
  SetText(closeMessage, value ? "The germs caught you three times. The game is over."
                              : "You have been through all " + std::to_string(asked_) + " mazes.");
  explore::kit::SetShown(closeScreen, true);
  co_await explore::Seconds(kClosingSeconds);

  explore::kit::SetShown(fadeScreen, true);
  explore::kit::SetShown(endScreen, false);
  // The list still holds the last question as well as those never asked: six levels after seven
  // answers out of twelve.
  for (const Question& q : questions)
    if (auto* level = q.Level.Get()) level->SetActive(false);
  co_await explore::Seconds(kEndFade);

  explore::kit::SetShown(closeScreen, false);
  explore::kit::SetShown(dummyLevel, true);  // the maze's picture again, behind the end screen
  SetText(endHeading, value ? "Caught three times" : "Quiz complete");
  SetText(endScore, "Right answers: " + std::to_string(totalCorrect) + " of " + std::to_string(asked_));
  ListAnswers();
  if (r) r->Finish(0);  // shows the end screen with the time taken
  co_await explore::Seconds(kEndFadeOut);

  explore::kit::SetShown(fadeScreen, false);
  SetAudioPaused(true);
}

// Each question answered, with a tick or a cross for the pupil's answer and the right one beside it, so that a wrong
// pick still teaches the fact; rows left over are hidden.
void GameManager::ListAnswers() {
  explore::Object* list = answerList.Get();
  if (!list) return;
  const auto& rows = list->Children();
  float hidden = 0;
  for (size_t k = 0; k < rows.size(); ++k) {
    explore::Object& row = *rows[k];
    // Rows and answers pair up by index: with three answers, rows 0 to 2 show and the rest are
    // hidden. The heights of the hidden rows add up for the card below; six hidden rows of 40
    // would make 240.
    row.SetActive(k < given_.size());
    if (k >= given_.size()) {
      if (auto* rect = row.Get<explore::RectLayout>()) hidden += rect->sizeDelta.y;
      continue;
    }
    // A row needs its tick, its cross and its label, in that order.
    if (row.Children().size() < 3) continue;
    row.Children()[0]->SetActive(given_[k].right);
    row.Children()[1]->SetActive(!given_[k].right);
    if (auto* text = row.Children()[2]->Get<explore::Label>()) text->SetText(given_[k].cue + ": " + given_[k].answer);
  }
  // The card is as tall as its rows, so that a short game leaves no empty band above the buttons.
  if (auto* card = list->Parent() ? list->Parent()->Get<explore::RectLayout>() : nullptr) {
    // The full height is kept from the first call, 0 meaning not yet stored. Taking hidden from
    // the current height instead would shrink the card further at each call.
    if (fullCardHeight_ == 0) fullCardHeight_ = card->sizeDelta.y;
    card->sizeDelta.y = fullCardHeight_ - hidden;
  }
}

// In both toggles true means off. The click is played first, and only the music source is switched
// here.
void GameManager::Music_Toggle(bool val) {
  PlaySound(clickSound);
  musicMuted_ = val;
  if (auto* m = music.Get()) m->SetEnabled(!val);
  explore::kit::SetShown(musicOn, !val);
  explore::kit::SetShown(musicOff, val);
}

void GameManager::Sound_Toggle(bool val) {
  soundMuted_ = val;
  // clickSound is among the effects, so this switch also covers the click that Music_Toggle plays.
  for (const auto* source : {&winSound, &loseSound, &clickSound, &captureSound})
    if (auto* s = source->Get()) s->SetEnabled(!val);
  explore::kit::SetShown(soundOn, !val);
  explore::kit::SetShown(soundOff, val);
}

}  // namespace Maze::Simulation
