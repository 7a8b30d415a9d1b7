// The grid manager's building, selection, typing and word check.
#include <algorithm>
#include <cmath>

#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/scene/schema.h"
#include "engine/scene/world.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect_layout.h"
#include "engine/ui/screen.h"
#include "simulations/common/crossword.h"
#include "simulations/common/crossword_cells.h"

namespace CrossWord {

using explore::Color;
using explore::Object;
using explore::Vec2;
namespace Log = explore::Log;
using namespace cells;

COMPONENT(GridLayoutManager,
          FIELDS(variant, GridSetting, Grid, imageTemplate, numRows, numColumns, Hint, Right, Left, hexColor,
                 KeyboardEffecrt, OneKeyboard, TwoKeyboard, round, ResultPanel, Mazeed_Bahtar_Karan, Shabash, Bahtreen,
                 DubaraKoshishKaran, submit, check, reset, back, erase, ScoreText, Buttons, area),
          HANDLERS(HintRightArrow, HintLeftArrow, SelectButton, ClickWord, ShiftOne, ShiftTwo, CrossCurrentWord, Check,
                   ShowResult, Hal, ShowCorrectAnswer, Back, Quit));

namespace {
// Room left round the grid inside its area, as a share of the area.
constexpr float kFitMargin = 0.98f;
// A checked square's mark: a third of the square's side, from 16 to 24 design pixels.
constexpr float kMarkShare = 0.34f;
constexpr float kSmallestMark = 16;
constexpr float kLargestMark = 24;
// A square shorter than this holds its clue number and its letter side by side rather than one under the other; on
// so short a screen the squares are let out sideways into the spare width, up to this many times their height.
constexpr float kShortSquare = 56;
constexpr float kWidestSquare = 1.5f;
// An English letter under its clue number starts this far below the square's top edge.
constexpr float kNumberTop = 14;
// A clue number beside its letter: its inset from the square's edge and the gap it keeps from the letter.
constexpr float kNumberInset = 4;
constexpr float kNumberGap = 6;
// The clue bar: the room an arrow takes at its end, and the padding the clue keeps where no arrow shows.
constexpr float kArrowRoom = 88;
constexpr float kBarPadding = 16;
// A digit's width for its type size, where no text service measures it.
constexpr float kDigitShare = 0.62f;

// The width a shown clue number takes from its square's edge, its gap from the letter included; 0 when none shows.
float NumberClearance(Object* cell) {
  Object* number = Child(cell, "Number");
  auto* label = number && number->ActiveSelf() ? number->Get<explore::Label>() : nullptr;
  if (!label || label->text.empty()) return 0;
  float ink = label->Measure().ink.x;
  if (ink <= 0) ink = kDigitShare * label->size * static_cast<float>(label->text.size());
  return kNumberInset + ink + kNumberGap;
}
}  // namespace

// ---- building ----

void GridLayoutManager::OnCreate() {
  passes.assign(RulesFor(variant).passes, true);
  GenerateGrid();
}

std::string GridLayoutManager::DetectDeviceType() const {
  Vec2 size = explore::Screen().size;
  float ratio = size.y > 0 ? size.x / size.y : 1;
  Log::Info("Aspect Ratio: " + explore::FormatFixed(ratio, 4));
  std::string type = DeviceTypeFor(ratio);
  Log::Info("Detected device: " + type);
  return type;
}

void GridLayoutManager::GenerateGrid() {
  if (!Grid || !imageTemplate) {
    Log::Error("The crossword has no grid or cell template");
    return;
  }
  if (auto* letter = LetterOf(imageTemplate.Get())) letterDesignSize = letter->size;
  float cell = DetectDeviceType() == "Mobile" ? kMobileCellSize : kTabletCellSize;
  auto* layout = Grid->Get<explore::LayoutGroup>();
  if (!layout) layout = &Grid->Add<explore::LayoutGroup>();
  layout->kind = explore::LayoutKind::Grid;
  layout->cellSize = {cell, cell};
  layout->spacing = 0;
  layout->columns = numColumns;
  if (auto* rect = Grid->Get<explore::RectLayout>()) rect->sizeDelta = {cell * numColumns, cell * numRows};
  if (GridSetting)
    if (auto* rect = GridSetting->Get<explore::RectLayout>()) rect->sizeDelta = {cell * numColumns, cell * numRows};

  explore::World& world = explore::World::Current();
  for (int r = 0; r < numRows; ++r) {
    for (int c = 0; c < numColumns; ++c) {
      Object& copy = world.Instantiate(*imageTemplate, Grid.Get());
      copy.SetName(CellName(r, c));
      copy.SetActive(true);
      if (auto* button = copy.Get<explore::Button>()) {
        Ref<Object> self(&copy);
        Listen(button->onClick, [this, self, r, c] {
          typedWord = 0;  // the pupil picks the word now
          if (self) OnImageClick(*self, r, c);
        });
      }
    }
  }
  FitGrid();
}

void GridLayoutManager::FitGrid() {
  // The cells grow or shrink to fill the area at its own scale, so that the letters and clue numbers keep their
  // design sizes on every screen; the grid's corner stays pinned inside the board, and the board is moved so that
  // the grid sits in the middle of the area.
  if (!GridSetting || !Grid || !area) return;
  Object* board = GridSetting->Parent();
  auto* boardRect = board ? board->Get<explore::RectLayout>() : nullptr;
  auto* areaRect = area->Get<explore::RectLayout>();
  auto* layout = Grid->Get<explore::LayoutGroup>();
  if (!boardRect || !areaRect || !layout) return;
  Vec2 room = areaRect->Size();
  if (room.x <= 0 || room.y <= 0 || numColumns <= 0 || numRows <= 0) return;
  float across = std::floor(room.x / numColumns * kFitMargin), down = std::floor(room.y / numRows * kFitMargin);
  float height = std::min(across, down);
  if (height <= 0) return;
  float width = height < kShortSquare ? std::min(across, std::floor(height * kWidestSquare)) : height;
  Vec2 gridSize{width * numColumns, height * numRows};
  if (layout->cellSize.x != width || layout->cellSize.y != height) {
    layout->cellSize = {width, height};
    if (auto* rect = Grid->Get<explore::RectLayout>()) rect->sizeDelta = gridSize;
    if (auto* rect = GridSetting->Get<explore::RectLayout>()) rect->sizeDelta = gridSize;
    boardRect->sizeDelta = gridSize;
    float letterSize = LetterSizeFor(height, letterDesignSize, RulesFor(variant).letterShare);
    float mark = std::clamp(std::floor(height * kMarkShare), kSmallestMark, kLargestMark);
    for (int i = 0; i < CellCount(); ++i) {
      for (explore::Label* text : {LetterOf(Cell(i)), AnswerOf(Cell(i))})
        if (text && letterDesignSize > 0) text->size = letterSize;
      // The tick or cross keeps to its corner of a small square rather than covering the letter.
      for (const char* name : {"Tick", "Cross"})
        if (Object* m = Child(Cell(i), name)) {
          if (auto* rect = m->Get<explore::RectLayout>()) rect->sizeDelta = {mark, mark};
          if (auto* image = m->Get<explore::Image>()) image->cornerRadius = mark / 2;
          if (m->ChildCount() > 0)
            if (auto* icon = m->Child(0).Get<explore::RectLayout>()) icon->sizeDelta = {mark - 6, mark - 6};
        }
    }
    PlaceLetters();
  }
  Vec2 centre{kGridSettingPosition.x + gridSize.x / 2, kGridSettingPosition.y - gridSize.y / 2};
  board->SetLocalScale({1, 1, 1});
  boardRect->anchoredPosition = {-centre.x, -centre.y};
}

void GridLayoutManager::PlaceLetters() {
  auto* layout = Grid ? Grid->Get<explore::LayoutGroup>() : nullptr;
  if (!layout) return;
  bool urdu = variant == Variant::Urdu;
  // Nastaliq letters stand tall, so an Urdu letter always takes the square's whole height beside its number; an
  // English one does so only in a short square, and otherwise stands under its number.
  bool beside = urdu || layout->cellSize.y < kShortSquare;
  for (int i = 0; i < CellCount(); ++i) {
    float clear = beside ? NumberClearance(Cell(i)) : 0;
    for (const char* name : {"Letter", "Answer"}) {
      Object* text = Child(Cell(i), name);
      auto* rect = text ? text->Get<explore::RectLayout>() : nullptr;
      if (!rect) continue;
      rect->anchorMin = {0, 0};
      rect->anchorMax = {1, 1};
      rect->anchoredPosition = {0, 0};
      if (beside) {
        // The number stands in the corner where the word is read from: top left, or top right in Urdu.
        rect->pivot = {urdu ? 0.0f : 1.0f, 0.5f};
        rect->sizeDelta = {-clear, 0};
      } else {
        rect->pivot = {0.5f, 0};
        rect->sizeDelta = {0, -kNumberTop};
      }
    }
  }
}

void GridLayoutManager::FitClue() {
  Object* clues = !Hint.empty() && Hint[0] ? Hint[0]->Parent() : nullptr;
  auto* rect = clues ? clues->Get<explore::RectLayout>() : nullptr;
  if (!rect) return;
  // The clue takes the room of an arrow that is not shown: the first clue has no way back, the last none on. The
  // back arrow stands where reading starts, on the left, or on the right in Urdu.
  float back = Right && Right->ActiveSelf() ? kArrowRoom : kBarPadding;
  float on = Left && Left->ActiveSelf() ? kArrowRoom : kBarPadding;
  bool urdu = variant == Variant::Urdu;
  float left = urdu ? on : back, right = urdu ? back : on;
  rect->sizeDelta.x = -(left + right);
  rect->anchoredPosition.x = (left - right) / 2;
}

void GridLayoutManager::OnFrame() {
  FitClue();
  if (GridSetting)
    if (auto* rect = GridSetting->Get<explore::RectLayout>())
      rect->anchoredPosition = {kGridSettingPosition.x, kGridSettingPosition.y};
  FitGrid();
}

Object* GridLayoutManager::Cell(int index) const {
  return Grid && index >= 0 && index < CellCount() ? &Grid->Child(index) : nullptr;
}
int GridLayoutManager::CellCount() const { return Grid ? static_cast<int>(Grid->ChildCount()) : 0; }
std::string GridLayoutManager::Letter(int index) const {
  auto* l = LetterOf(Cell(index));
  return l ? l->Text() : std::string();
}
Color GridLayoutManager::CellColor(int index) const {
  auto* image = Cell(index) ? Cell(index)->Get<explore::Image>() : nullptr;
  return image ? image->color : Color::Clear();
}

Box_Tag_Manager* GridLayoutManager::Data() const { return Owner().Get<Box_Tag_Manager>(); }
BlackBoxManager* GridLayoutManager::Painter() const { return Owner().Get<BlackBoxManager>(); }
void GridLayoutManager::PaintBlack() {
  if (auto* p = Painter()) p->EmplementBlackColor();
}

// ---- selection ----

void GridLayoutManager::OnStart() {
  for (auto& h : Hint) SetShown(h, false);
  if (!Hint.empty()) SetShown(Hint[0], true);
  HintSelecter = 0;
  UpdateHintUI();
  After(RulesFor(variant).firstSelectAgain, [this] { waitsome(); });
}

void GridLayoutManager::waitsome() {
  auto* data = Data();
  if (data)
    if (auto* cellsOfWord = data->boxData.ID_AssignArray.Find(ID)) Compair_BoxAnswer(*cellsOfWord);
  if (!Hint.empty()) SetShown(Hint[0], true);
  HintSelecter = 0;
  UpdateHintUI();
}

void GridLayoutManager::ShowOnlyHint(int clue) {
  for (size_t h = 0; h < Hint.size(); ++h) SetShown(Hint[h], static_cast<int>(h) == clue);
  // The arrows follow the clue shown, however it was reached: a back arrow from the second clue on and a forward
  // arrow up to the last, so the bar never offers a step it cannot take or hides one it can.
  if (clue < 0 || clue >= static_cast<int>(Hint.size())) return;
  SetShown(Left, clue < 9);
  SetShown(Right, clue > 0);
}

void GridLayoutManager::UpdateHintUI() {
  auto* data = Data();
  if (data && HintSelecter >= 0 && HintSelecter < static_cast<int>(data->boxData.Array.size())) {
    int start = data->boxData.Array[HintSelecter];
    if (Object* cell = Cell(start))
      if (auto* v = cell->Get<Box_Value>()) v->Box_ID = HintSelecter + 1;
    SimulateClickOnImage(start);
  }
  ShowOnlyHint(HintSelecter);
  BoxCount = 0;
  currentIndex = 0;
}

void GridLayoutManager::SimulateClickOnImage(int index) {
  Log::Info("INDEX: " + std::to_string(index));
  if (index < 0 || index >= CellCount()) return;
  int row = index / numColumns;
  OnImageClick(*Cell(index), row, index - row * numColumns);
}

void GridLayoutManager::ResetAllImages() {
  for (int i = 0; i < CellCount(); ++i) Paint(Cell(i), kWhite);
}

void GridLayoutManager::OnImageClick(Object& cell, int row, int col) {
  ResetAllImages();
  Log::Info("Clicked on image at row " + std::to_string(row) + ", column " + std::to_string(col));
  childIndex = static_cast<int>(cell.SiblingIndex());
  if (cell.Get<explore::Image>()) {
    Log::Info("-----------( Clicked Image )---------------" + std::to_string(childIndex));
    auto* value = cell.Get<Box_Value>();
    ID = value ? value->Box_ID : 0;
    auto* down = cell.Get<_OnPointerDown>();
    auto* data = Data();
    if (down && down->_IsDown) {
      int k = MergeTagNumber(cell.Tag(), RulesFor(variant).mergeTags);
      if (k > 0 && data && k - 1 < static_cast<int>(data->boxData.MergeWordHint.size()))
        ID = data->boxData.MergeWordHint[k - 1];
      down->_IsDown = false;
    }
    HintSelecter = ID - 1;
    CheckHintStatus();
    if (data)
      if (auto* cellsOfWord = data->boxData.ID_AssignArray.Find(ID)) {
        Compair_BoxAnswer(*cellsOfWord);
        Paint(&cell, kSelected);
        ShowOnlyHint(ID - 1);
      }
  }
  PaintBlack();
}

void GridLayoutManager::CheckHintStatus() { ShowOnlyHint(HintSelecter); }

void GridLayoutManager::Compair_BoxAnswer(const std::vector<int>& cellsOfWord) {
  Color highlight;
  bool readable = Color::Parse(hexColor.c_str(), highlight);
  for (int index : cellsOfWord) {
    Object* cell = Cell(index);
    if (!cell || !readable) continue;
    Paint(cell, highlight);
    if (auto* v = cell->Get<Box_Value>()) v->Box_ID = ID;
  }
}

void GridLayoutManager::HintRightArrow() {
  typedWord = 0;
  // After the next-word search found nothing there is no current clue to step back from.
  if (HintSelecter < 0) return;
  if (HintSelecter > 0) {
    --HintSelecter;
    SetShown(Right, true);
  }
  UpdateHintUI();
  UpdaeButtonInteractable();
}

void GridLayoutManager::HintLeftArrow() {
  typedWord = 0;
  if (HintSelecter <= 8) {
    ++HintSelecter;
    SetShown(Left, true);
  }
  UpdateHintUI();
  UpdaeButtonInteractable();
}

void GridLayoutManager::UpdaeButtonInteractable() {
  SetShown(Left, HintSelecter < 9);
  SetShown(Right, HintSelecter > 0);
}

// ---- typing ----

void GridLayoutManager::ClickWord(const std::string& word) {
  SelectedWord = word;
  // Both of a key's calls have happened by then, whichever order the key makes them in.
  After(0.001f, [this] { Wait(); });
}

void GridLayoutManager::Wait() {
  if (Selectindex >= 0 && Selectindex < static_cast<int>(KeyboardEffecrt.size()))
    if (Ref<Object> flash = KeyboardEffecrt[Selectindex]) {
      flash->SetActive(true);
      After(0.2f, [flash] {
        if (flash) flash->SetActive(false);
      });
    }
  auto* letter = LetterOf(Cell(childIndex));
  if (!letter) return;  // nothing selected yet: the key only flashes
  letter->SetText(SelectedWord);
  typedWord = ID;
  CheckInputFieldValue();
}

bool GridLayoutManager::IsGridFilled() const {
  for (int i = 0; i < CellCount(); ++i)
    if (Letter(i).empty()) return false;
  return true;
}

int GridLayoutManager::isEmptyHitIndex() {
  auto* data = Data();
  if (!data) return -1;
  auto& starts = data->boxData.Array;
  return NextClue(data->boxData.MoveNextWordHelper, passes, static_cast<int>(starts.size()),
                  [&](int h) { return Letter(starts[h]).empty(); });
}

void GridLayoutManager::CheckInputFieldValue() {
  if (Letter(childIndex).empty()) return;
  auto* data = Data();
  const std::vector<int>* word = data ? data->boxData.ID_AssignArray.Find(ID) : nullptr;
  if (!word) return;
  bool urdu = variant == Variant::Urdu;
  int pos = PositionOf(*word, childIndex);
  if (!word->empty()) {
    BoxCount = pos + 1;
    currentIndex = pos + 1 == static_cast<int>(word->size()) ? 0 : pos + 1;
    // Copied: the selection below may renumber the cells but never changes the word's list.
    std::vector<int> cellsOfWord = *word;
    SimulateClickOnImage(cellsOfWord[currentIndex]);
    word = &cellsOfWord;
    if (!IsGridFilled()) {
      if (urdu) {
        Log::Info("!st if");
        Log::Info("BC: " + std::to_string(BoxCount));
      }
      if (BoxCount >= static_cast<int>(cellsOfWord.size())) {
        BoxCount = 0;
        HintSelecter = isEmptyHitIndex();
        if (urdu) Log::Error("outside IF: " + std::to_string(HintSelecter));
        if (HintSelecter != -1) {
          if (urdu) Log::Error("InIF: " + std::to_string(HintSelecter));
          ShowOnlyHint(HintSelecter);
          UpdateHintUI();
        }
      }
    }
  }
}

void GridLayoutManager::CrossCurrentWord() {
  if (auto* letter = LetterOf(Cell(childIndex))) letter->SetText("");
}

void GridLayoutManager::ShiftOne() {
  SetShown(OneKeyboard, false);
  SetShown(TwoKeyboard, true);
}

void GridLayoutManager::ShiftTwo() {
  SetShown(OneKeyboard, true);
  SetShown(TwoKeyboard, false);
}

int GridLayoutManager::CheckedWord() const {
  if (typedWord > 0) return typedWord;
  Object* selected = Cell(childIndex);
  auto* value = selected ? selected->Get<Box_Value>() : nullptr;
  return value ? value->Box_ID : 0;
}

void GridLayoutManager::Check() {
  if (!Cell(childIndex)) return;
  auto* data = Data();
  const std::vector<int>* word = data ? data->boxData.ID_AssignArray.Find(CheckedWord()) : nullptr;
  if (!word) {
    Log::Info("Tag not found in the dictionary.");
    return;
  }
  for (int index : *word) {
    Object* cell = Cell(index);
    if (!cell) continue;
    auto* v = cell->Get<Box_Value>();
    Paint(cell, v && Letter(index) == v->Box_value ? kRight : kWrong);
  }
}

}  // namespace CrossWord
