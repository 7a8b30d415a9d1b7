// The crossword's end: submission, the result panel and its animation, the answer view, restart and leaving.
#include "engine/animation/tween.h"
#include "engine/core/log.h"
#include "engine/scene/schema.h"
#include "engine/scene/world.h"
#include "engine/ui/rect_layout.h"
#include "shell/navigation/navigation.h"
#include "simulations/common/crossword.h"
#include "simulations/common/crossword_cells.h"

namespace CrossWord {

using explore::Object;
using explore::Vec3;
namespace Log = explore::Log;
namespace Tween = explore::Tween;
using explore::Ease;
using namespace cells;

COMPONENT(AnimationManager, FIELDS(variant, stars, Buttons, Positions, Panel, ani1, ani2));

namespace {
constexpr float kResultPause = 1.5f;  // seconds between grading and the result panel (English)
// The English panel's entrance, step by step, in seconds: every dialog is in within 0.3 s, so the panel pops in, its
// first button slides to its place and the other two grow in that time; only the stars bounce in after it.
constexpr float kPanelPopIn = 0.15f;
constexpr float kButtonSlide = 0.1f;
constexpr float kButtonsGrow = 0.05f;

bool LetterRight(Object* cell, const std::string& letter) {
  auto* v = cell ? cell->Get<Box_Value>() : nullptr;
  return v && !letter.empty() && letter == v->Box_value;
}
}  // namespace

void GridLayoutManager::ShowResult() {
  for (int i = 0; i < CellCount(); ++i) {
    Object* cell = Cell(i);
    bool right = LetterRight(cell, Letter(i));
    if (right)
      if (auto* v = cell->Get<Box_Value>()) v->Box_Correct = true;
    Paint(cell, right ? kRight : kWrong);
  }
  CompileResults();
  if (variant == Variant::Urdu) {
    PaintBlack();
    ShowResultPanel();
  } else {
    Hal();
  }
  ShowStopwatchResult();
}

void GridLayoutManager::CompileResults() {
  auto* data = Data();
  if (!data) return;
  std::vector<bool> right(CellCount());
  for (int i = 0; i < CellCount(); ++i) {
    auto* v = Cell(i)->Get<Box_Value>();
    right[i] = v && v->Box_Correct;
  }
  correctCount += RightWords(data->indices, right,
                             [](int cell) { Log::Error("Index " + std::to_string(cell) + " is out of bounds."); });
}

void GridLayoutManager::Hal() {
  for (int i = 0; i < CellCount(); ++i) SetButtonOn(Cell(i), false);
  SetShown(ResultPanel, false);
  SetShown(submit, false);
  SetShown(check, false);
  SetShown(erase, false);
  SetShown(reset, false);
  if (variant == Variant::Urdu) {
    // The graded grid, when the scene offers it; Back returns to the result.
    SetShown(back, true);
    PaintBlack();
    return;
  }
  PaintBlack();
  After(kResultPause, [this] { ShowResultPanel(); });
}

void GridLayoutManager::ShowStopwatchResult() {
  if (!timer) return;
  timer->isRunning = false;
  // The running time is the top bar's clock chip: it stops at the time taken instead of going blank.
  if (timer->timerText) timer->timerText->SetText(StopwatchText(timer->minutes * 60 + timer->seconds));
  if (TimerText) {
    TimerText->Owner().SetActive(true);
    TimerText->SetText(StopwatchText(timer->minutes * 60 + timer->seconds));
  }
  timer->SetEnabled(false);
}

void GridLayoutManager::ShowResultPanel() {
  bool urdu = variant == Variant::Urdu;
  if (!urdu) Log::Info("Correct" + std::to_string(correctCount));
  SetShown(ResultPanel, true);
  if (ScoreText) ScoreText->SetText(std::to_string(correctCount) + "/10");
  if (!urdu && TimerText && timer) TimerText->SetText(StopwatchText(timer->minutes * 60 + timer->seconds));
  for (auto& arrow : {Left, Right})
    if (arrow)
      if (auto* b = arrow->Get<explore::Button>()) b->SetInteractable(false);
  for (auto& b : Buttons)
    if (b) b->SetEnabled(false);

  int stars = StarsFor(correctCount);
  PehlyReadyKaran = !urdu && stars == 0;
  MazeedBahtar = stars == 1;
  _Shabash = stars == 2;
  _Bahtreen = stars == 3;
  if (urdu) {
    SetShown(Mazeed_Bahtar_Karan, stars == 1);
    SetShown(Shabash, stars == 2);
    SetShown(Bahtreen, stars == 3);
    SetShown(DubaraKoshishKaran, stars == 0);
  }
  if (auto* animation = Owner().Get<AnimationManager>()) animation->EnableAnimations();
}

void GridLayoutManager::DisplayCorrectAnswer() {
  for (int i = 0; i < CellCount(); ++i) {
    Object* cell = Cell(i);
    if (variant == Variant::English) SetButtonOn(cell, false);
    Paint(cell, kWhite);
    if (Object* letter = Child(cell, "Letter")) letter->SetActive(false);
    if (auto* answer = AnswerOf(cell)) {
      answer->Owner().SetActive(true);
      auto* v = cell->Get<Box_Value>();
      answer->SetText(v && v->Enabled() ? v->Box_value : std::string());
    }
  }
}

void GridLayoutManager::ShowCorrectAnswer() {
  DisplayCorrectAnswer();
  SetShown(ResultPanel, false);
  SetShown(submit, false);
  SetShown(check, false);
  SetShown(erase, false);
  SetShown(reset, false);
  SetShown(back, true);
  ResetAllImages();
  PaintBlack();
}

void GridLayoutManager::Back() {
  for (int i = 0; i < CellCount(); ++i) {
    Object* cell = Cell(i);
    if (Object* letter = Child(cell, "Letter")) letter->SetActive(true);
    if (Object* answer = Child(cell, "Answer")) answer->SetActive(false);
  }
  for (int i = 0; i < CellCount(); ++i) Paint(Cell(i), LetterRight(Cell(i), Letter(i)) ? kRight : kWrong);
  PaintBlack();
  SetShown(ResultPanel, true);
}

void GridLayoutManager::Quit() {
  // The Urdu form leaves through the shell; the English one closes the application.
  if (variant == Variant::Urdu)
    explore::navigation::Leave();
  else
    explore::World::Current().Quit();
}

// ---- the result's animation ----

void AnimationManager::EnableAnimations() {
  if (variant == Variant::Urdu)
    Urdu();
  else
    English();
}

void AnimationManager::BounceStars(std::vector<int> which, float seconds) {
  if (which.empty()) return;
  int first = which.front();
  which.erase(which.begin());
  if (first < 0 || first >= static_cast<int>(stars.size()) || !stars[first]) return;
  Ref<Object> star = stars[first];
  star->SetActive(true);
  Tween::Scale(star, Vec3{kStarScale, kStarScale, kStarScale}, seconds)
      .SetEase(Ease::OutBounce)
      .OnComplete([this, which, seconds] { BounceStars(which, seconds); });
}

void AnimationManager::English() {
  if (!Panel) return;
  Tween::Scale(Panel, Vec3::One(), kPanelPopIn).SetEase(Ease::Linear).OnComplete([this] {
    if (Buttons.size() < 3 || !Buttons[0] || Positions.empty() || !Positions[0]) return;
    Buttons[0]->SetActive(true);
    // On a canvas the slide goes to the place's position within the card.
    auto* button = Buttons[0]->Get<explore::RectLayout>();
    auto* place = Positions[0]->Get<explore::RectLayout>();
    if (!button || !place) return;
    Tween::AnchoredPosition(Ref<explore::RectLayout>(button), place->anchoredPosition, kButtonSlide)
        .SetEase(Ease::OutQuart)
        .OnComplete([this] {
          for (int b : {1, 2})
            if (Buttons[b]) Buttons[b]->SetActive(true);
          if (Buttons[1]) Tween::Scale(Buttons[1], Vec3::One(), kButtonsGrow).SetEase(Ease::Linear);
          if (!Buttons[2]) return;
          Tween::Scale(Buttons[2], Vec3::One(), kButtonsGrow).SetEase(Ease::Linear).OnComplete([this] {
            if (GridLayoutManager::_Bahtreen)
              BounceStars({0, 1, 2}, 0.7f);
            else if (GridLayoutManager::_Shabash)
              BounceStars({0, 1}, 0.7f);
            else if (GridLayoutManager::MazeedBahtar)
              BounceStars({0}, 0.7f);
            else if (GridLayoutManager::PehlyReadyKaran)
              for (auto& s : stars) SetShown(s, false);
          });
        });
  });
}

void AnimationManager::Urdu() {
  SetShown(ani1, true);
  SetShown(ani2, true);
  if (GridLayoutManager::_Bahtreen) BounceStars({0, 1, 2}, 0.7f);
  if (GridLayoutManager::_Shabash) BounceStars({3, 4}, 0.7f);
  if (GridLayoutManager::MazeedBahtar) BounceStars({5}, 1.0f);
  auto star = [this](int i) { return i < static_cast<int>(stars.size()) ? stars[i] : Ref<Object>(); };
  Ref<Object> six = star(6);
  if (!six) return;
  Vec3 big{kDecorationScale, kDecorationScale, kDecorationScale};
  Tween::Scale(six, big, 0.6f).SetEase(Ease::Linear).OnComplete([this, six, big, star] {
    if (six->ChildCount() > 0) six->Child(0).SetActive(true);
    Ref<Object> seven = star(7);
    if (!seven) return;
    seven->SetActive(true);
    Tween::Scale(seven, big, 0.5f).SetEase(Ease::OutBounce).OnComplete([big, star] {
      for (int i : {8, 9})
        if (Ref<Object> s = star(i)) {
          s->SetActive(true);
          Tween::Scale(s, big, 0.5f).SetEase(Ease::OutBounce);
        }
    });
  });
}

}  // namespace CrossWord
