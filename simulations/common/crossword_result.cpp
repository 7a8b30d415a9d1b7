// The crossword's end: submission, the result with its stars, the answer view, restart and leaving.
#include "engine/core/log.h"
#include "engine/scene/schema.h"
#include "engine/scene/world.h"
#include "engine/ui/rect_layout.h"
#include "shell/navigation/navigation.h"
#include "simulations/common/crossword.h"
#include "simulations/common/crossword_cells.h"

namespace CrossWord {

using explore::Object;
namespace Log = explore::Log;
using namespace cells;

namespace {
constexpr float kResultPause = 1.5f;  // seconds between grading and the result panel (English)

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
  // The clock stops at the time taken, which the top bar's chip and the result go on showing.
  if (round) round->StopClock();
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

void GridLayoutManager::ShowResultPanel() {
  bool urdu = variant == Variant::Urdu;
  if (!urdu) Log::Info("Correct" + std::to_string(correctCount));
  if (ScoreText) ScoreText->SetText(std::to_string(correctCount) + "/10");
  for (auto& arrow : {Left, Right})
    if (arrow)
      if (auto* b = arrow->Get<explore::Button>()) b->SetInteractable(false);
  for (auto& b : Buttons)
    if (b) b->SetEnabled(false);
  // Nothing more is typed: the keyboard goes, so the graded grid and the answers are not shown under dead keys.
  SetShown(OneKeyboard, false);
  SetShown(TwoKeyboard, false);

  int stars = StarsFor(correctCount);
  if (urdu) {
    SetShown(Mazeed_Bahtar_Karan, stars == 1);
    SetShown(Shabash, stars == 2);
    SetShown(Bahtreen, stars == 3);
    SetShown(DubaraKoshishKaran, stars == 0);
  }
  // The round lights the stars and shows the result once; coming back from the answers only shows it again.
  if (round && !round->Over())
    round->Finish(stars);
  else
    SetShown(ResultPanel, true);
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
  // The answers cover the pupil's letters; a square the pupil had wrong keeps its cross, so the answer there reads
  // as the mend of a mistake.
  for (int i = 0; i < CellCount(); ++i) {
    auto* v = Cell(i)->Get<Box_Value>();
    if (v && v->Enabled() && !LetterRight(Cell(i), Letter(i))) Paint(Cell(i), kWrong);
  }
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

}  // namespace CrossWord
