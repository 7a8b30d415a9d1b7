#include "simulations/physics/significant_figures_quiz/quiz.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/tween.h"
#include "engine/scene/schema.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_layout.h"
#include "kit/shown.h"
#include "simulations/physics/significant_figures_quiz/questions.h"

namespace SIGFIG_QUIZ {

using explore::Ease;
using explore::Object;
using explore::Vec2;
using explore::Vec3;
namespace Tween = explore::Tween;

COMPONENT(GameController,
          FIELDS(QuestionNumber, round, QuizTitle, StartButton, QuestionPanel, QuestionContainer, Answer1Container,
                 Answer2Container, Answer3Container, Answer4Container, NextContainer, StarsContainer, TimerContainer,
                 ConstellationContainer, ConstellationPositionContainer, AllAnswerSprites, QuestionText, Answer1Text,
                 Answer2Text, Answer3Text, Answer4Text, StarText, QuestionNumberText, LeaderBoardStarText,
                 RightCountText, StarTarget, TimeUpNote, RightAnswerSprite, WrongAnswerSprite, UnAnsweredSprite),
          HANDLERS(OnLetsStart, OnAnswer, OnNextQuestion, OnTimeUp));

namespace {
constexpr int kFrameRate = 60;
constexpr float kOffstage = 1000;  // design pixels the title and start button travel
constexpr float kSlide = 1500;     // design pixels the question panel's boxes slide in from
// The boxes are in place within 0.3 s of a question loading, one a moment after another.
constexpr float kMoveSeconds = 0.24f;
constexpr float kStagger = 0.015f;
constexpr float kStarCountRate = 10;  // stars a second the counter climbs
constexpr float kResultDelay = 1;     // seconds from the last answer to the result, to see it marked

explore::RectLayout* RectOf(const Ref<Object>& o) { return o ? o->Get<explore::RectLayout>() : nullptr; }
Vec2 Place(const Ref<Object>& o) {
  auto* r = RectOf(o);
  return r ? r->anchoredPosition : Vec2{};
}
void PutAt(const Ref<Object>& o, Vec2 at) {
  if (auto* r = RectOf(o)) r->anchoredPosition = at;
}
// Moves a box from `from` to `to` on the canvas, after a delay.
explore::TweenHandle MoveBox(const Ref<Object>& o, Vec2 from, Vec2 to, float delay, Ease ease) {
  auto* r = RectOf(o);
  if (!r) return {};
  r->anchoredPosition = from;
  return Tween::AnchoredPosition(Ref<explore::RectLayout>(r), to, kMoveSeconds).SetDelay(delay).SetEase(ease);
}
// Sends a box off the screen, where it is out of reach too.
void MoveAway(const Ref<Object>& o, Vec2 by) {
  Vec2 at = Place(o);
  Ref<Object> box = o;
  MoveBox(o, at, at + by, 0, Ease::InBack).OnComplete([box] {
    if (box) box->SetActive(false);
  });
}
// The scale shake of a pressed answer: a quick wobble that fades out.
void ShakeScale(const Ref<Object>& o) {
  if (!o) return;
  Ref<Object> target = o;
  Tween::Value(Ref<explore::Entity>(o.Get()), 1, 0, 0.3f, [target](float left) {
    if (!target) return;
    float wobble = 1 + 0.25f * left * std::sin((1 - left) * 10 * 2 * explore::kPi);
    target->SetLocalScale({wobble, wobble, 1});
  }).SetEase(Ease::Linear);
}
void ShakeRotation(const Ref<Object>& o) {
  if (!o) return;
  Ref<Object> target = o;
  Tween::Value(Ref<explore::Entity>(o.Get()), 1, 0, 0.3f, [target](float left) {
    if (target) target->SetLocalAngle(10 * left * std::sin((1 - left) * 10 * 2 * explore::kPi));
  }).SetEase(Ease::Linear);
}
SIGFIGSoundController* Sounds() { return SIGFIGSoundController::Instance(); }
}  // namespace

std::vector<Ref<Object>> GameController::Answers() const {
  return {Answer1Container, Answer2Container, Answer3Container, Answer4Container};
}

void GameController::OnStart() {
  explore::Time::SetTargetFrameRate(kFrameRate);
  followstar = static_cast<float>(Stars());
  if (StarText) StarText->SetText(std::to_string(Stars()));
  nextIn_ = Place(NextContainer);
  nextOut_ = nextIn_ - Vec2{0, kSlide};
  for (auto& a : Answers()) answerIn_.push_back(Place(a));
  Vec2 title = Place(QuizTitle), start = Place(StartButton);
  MoveBox(QuizTitle, title + Vec2{0, kOffstage}, title, 0, Ease::OutBack);
  MoveBox(StartButton, start - Vec2{0, kOffstage}, start, 0, Ease::OutBack);
  explore::kit::SetShown(TimeUpNote, false);
}

// The counter climbs to the stars won rather than jumping.
void GameController::OnFrame() {
  float goal = static_cast<float>(Stars());
  float step = kStarCountRate * explore::Time::Delta();
  followstar = std::abs(goal - followstar) <= step ? goal : followstar + (goal > followstar ? step : -step);
  if (StarText) StarText->SetText(std::to_string(static_cast<int>(followstar)));
}

// Answered, the buttons go inert rather than dimmed, so the right and wrong marks keep their full colour.
void GameController::SetAnswersInteractable(bool on) {
  for (auto& a : Answers())
    if (auto* b = a ? a->Get<explore::Button>() : nullptr) b->SetEnabled(on);
}

void GameController::Mark(int button, const explore::SpriteRef& sprite) {
  if (button >= 1 && button <= static_cast<int>(AllAnswerSprites.size()) && AllAnswerSprites[button - 1])
    AllAnswerSprites[button - 1]->SetSprite(sprite);
}

void GameController::LoadQuestion() {
  canAnswer = true;
  SetAnswersInteractable(true);
  explore::kit::SetShown(TimeUpNote, false);
  if (NextContainer) {
    Tween::KillAll(*NextContainer);
    // Out of sight below the screen, and out of reach.
    NextContainer->SetActive(false);
  }
  PutAt(NextContainer, nextOut_);
  if (QuestionNumberText) QuestionNumberText->SetText(std::to_string(QuestionNumber) + "/15");
  // Each question has the whole time: the clock shows 00:16 and reaches 00:00 as the question runs out.
  if (round) {
    round->ResetClock();
    round->StartClock();
  }
  const Question* q = QuestionAt(QuestionNumber);
  if (!q) return;
  if (QuestionText) QuestionText->SetText(q->text);
  Ref<explore::Label> texts[] = {Answer1Text, Answer2Text, Answer3Text, Answer4Text};
  for (int i = 0; i < 4; ++i)
    if (texts[i]) texts[i]->SetText(q->answers[i]);
}

void GameController::OnLetsStart() {
  if (auto* s = Sounds()) s->OnClickSound();
  MoveAway(QuizTitle, {0, kOffstage});
  MoveAway(StartButton, {0, -kOffstage});
  LoadQuestion();
  if (QuestionPanel) QuestionPanel->SetActive(true);
  SlideQuestionIn();
  Vec2 stars = Place(StarsContainer), timer = Place(TimerContainer);
  MoveBox(StarsContainer, stars - Vec2{kSlide, 0}, stars, 2 * kStagger, Ease::OutBack);
  MoveBox(TimerContainer, timer + Vec2{kSlide, 0}, timer, 2 * kStagger, Ease::OutBack);
}

void GameController::OnNextQuestion() {
  if (auto* s = Sounds()) s->OnClickSound();
  ++QuestionNumber;
  for (int b = 1; b <= 4; ++b) Mark(b, UnAnsweredSprite);
  LoadQuestion();
  if (QuestionPanel) QuestionPanel->SetActive(true);
  SlideQuestionIn();
}

// The question box comes in from the left and the answers from the right.
void GameController::SlideQuestionIn() {
  Vec2 q = Place(QuestionContainer);
  MoveBox(QuestionContainer, q - Vec2{kSlide, 0}, q, 0, Ease::OutBack);
  auto answers = Answers();
  for (size_t i = 0; i < answers.size(); ++i)
    MoveBox(answers[i], answerIn_[i] + Vec2{kSlide, 0}, answerIn_[i], kStagger * static_cast<float>(i + 1),
            Ease::OutBack);
}

void GameController::BringNextIn() {
  if (QuestionNumber == kQuestionCount || !NextContainer) return;
  NextContainer->SetActive(true);
  MoveBox(NextContainer, Place(NextContainer), nextIn_, 0, Ease::OutBack);
}

// The question is over: no more answers, the clock stops, and the next question is offered.
void GameController::Answered() {
  canAnswer = false;
  if (round) round->StopClock();
  SetAnswersInteractable(false);
  BringNextIn();
}

void GameController::OnAnswer(int k) {
  if (!canAnswer) return;
  if (auto* s = Sounds()) s->OnClickSound();
  Answered();
  const Question* q = QuestionAt(QuestionNumber);
  if (!q) return;
  if (k == q->right)
    Right(k);
  else
    Wrong(k);
}

void GameController::OnTimeUp() {
  if (canAnswer) Missed();
}

void GameController::Right(int k) {
  if (auto* s = Sounds()) s->OnRightAnswerSound(0.3f);
  ShakeScale(Answers()[k - 1]);
  Mark(k, RightAnswerSprite);
  if (round) round->AddScore(kStarsPerRightAnswer);
  StarFlight();
  CompletionCheck();
}

void GameController::Wrong(int k) {
  if (auto* s = Sounds()) s->OnWrongAnswerSound();
  if (k >= 1 && k <= 4) {
    ShakeScale(Answers()[k - 1]);
    ShakeRotation(Answers()[k - 1]);
  }
  Mark(k, WrongAnswerSprite);
  Mark(QuestionAt(QuestionNumber)->right, RightAnswerSprite);
  CompletionCheck();
}

void GameController::Missed() {
  if (auto* s = Sounds()) s->OnWrongAnswerSound();
  Answered();
  explore::kit::SetShown(TimeUpNote, true);
  // The answer the pupil should have given is shown as right, like after a wrong answer.
  if (const Question* q = QuestionAt(QuestionNumber)) Mark(q->right, RightAnswerSprite);
  CompletionCheck();
}

void GameController::StarFlight() {
  if (!ConstellationContainer || !ConstellationPositionContainer || !StarTarget) return;
  Vec2 target = Place(StarTarget);
  for (size_t i = 0; i < ConstellationContainer->ChildCount(); ++i) {
    Ref<Object> piece(&ConstellationContainer->Child(i));
    Vec2 start = i < ConstellationPositionContainer->ChildCount()
                     ? Place(Ref<Object>(&ConstellationPositionContainer->Child(i)))
                     : Vec2{};
    PutAt(piece, start);
    piece->SetActive(true);
    piece->SetLocalScale({0, 0, 1});
    float delay = 0.1f * static_cast<float>(i);
    Tween::Scale(piece, Vec3::One(), 0.5f).SetDelay(delay).SetEase(Ease::OutBack).OnComplete([piece, target] {
      if (!piece) return;
      if (auto* r = RectOf(piece))
        Tween::AnchoredPosition(Ref<explore::RectLayout>(r), target, 0.5f).SetEase(Ease::Linear);
      Tween::Scale(piece, {0, 0, 1}, 0.5f).SetEase(Ease::Linear);
    });
  }
}

// After the last question the result eases in, a moment later, showing the stars won.
void GameController::CompletionCheck() {
  if (QuestionNumber != kQuestionCount || !round) return;
  if (LeaderBoardStarText) LeaderBoardStarText->SetText(std::to_string(Stars()));
  if (RightCountText) RightCountText->SetText(RightAnswersLine(Stars()));
  After(kResultDelay, [this] {
    if (round) round->Finish(0);
  });
}

}  // namespace SIGFIG_QUIZ
