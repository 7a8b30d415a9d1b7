/*
 * Puts the crossword's data into the grid's cells and handles a few small cell and music actions.
 * Box_Tag_Manager reads the file in OnCreate, then in OnStart gives cells their word numbers,
 * answers and shared-start tags. BlackBoxManager, on the same owner, uses that data to blacken
 * unused cells and show clue numbers, so the data must be read before it starts. The cells
 * themselves are made in GridLayoutManager::OnCreate and have to exist by then.
 */
#include "simulations/common/crossword.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/scene/data_record.h"
#include "engine/scene/schema.h"
#include "engine/scene/world.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect_layout.h"
#include "engine/ui/screen.h"
#include "simulations/common/crossword_cells.h"

namespace CrossWord {

using explore::Color;
using namespace cells;
using explore::Object;
using explore::Vec3;
namespace Log = explore::Log;

COMPONENT(Box_Value, FIELDS(Box_value, Box_ID, Box_Correct), HANDLERS(Result));
COMPONENT(_OnPointerDown, FIELDS(_IsDown));
COMPONENT(Box_Tag_Manager, FIELDS(Grid, json));
COMPONENT(BlackBoxManager, FIELDS(Grid));
COMPONENT(SoundManager, FIELDS(Music, MusicOn, MusicOff), HANDLERS(ClickMucicOn, ClickMucicOff));

// ---- the cell ----

void Box_Value::Result() {
  Object& cell = Owner();
  auto* letter = LetterOf(&cell);
  // With no letter typed or no answer set, both children stay as they are.
  if (!letter || letter->Text().empty() || Box_value.empty()) return;
  bool same = letter->Text() == Box_value;
  if (Object* a = Child(&cell, "Answer")) a->SetActive(same);
  if (Object* l = Child(&cell, "Letter")) l->SetActive(!same);
}

void _OnPointerDown::OnPointerPress(const explore::PointerEvent&) { Press(); }

void _OnPointerDown::Press() {
  // 7 is the larger of the two forms' tag counts; OnImageClick applies the form's own limit, and
  // clears the flag set here.
  if (MergeTagNumber(Owner().Tag(), 7) == 0) return;
  Log::Info("Down");
  _IsDown = true;
}

// ---- the data ----

void Box_Tag_Manager::OnCreate() {
  // Any failure here leaves loaded false and UsedBoxes empty, so no cell is numbered and the
  // painter takes every cell for a black one.
  if (!json) {
    Log::Error("The crossword has no data file");
    return;
  }
  std::string error;
  auto parsed = explore::ReadDataRecord<BoxData>(*json, &error);
  if (!parsed) {
    Log::Error("The crossword data file " + json->name + " does not read: " + error);
    return;
  }
  boxData = *parsed;
  loaded = true;
  // Words are numbered by their order in the file's entries, not by their keys, so entry 0 has to
  // be word 1. A cell where two words cross appears twice in UsedBoxes, which does not matter to a
  // membership test.
  for (auto& [word, cells] : boxData.ID_AssignArray.entries) indices.push_back(cells);
  for (auto& cells : indices) UsedBoxes.insert(UsedBoxes.end(), cells.begin(), cells.end());
}

void Box_Tag_Manager::OnStart() {
  if (!loaded) return;
  for (int k = 0; k < 10; ++k) {
    // Words before the gap have already been numbered when this stops.
    if (k >= static_cast<int>(indices.size()) || k >= static_cast<int>(boxData.boxValuesArrays.size())) {
      Log::Error("The crossword data file lists " + std::to_string(k) + " words, not 10");
      return;
    }
    EmplementTagAnswerBox(0, indices[k], boxData.boxValuesArrays[k], k + 1);
  }
}

void Box_Tag_Manager::EmplementTagAnswerBox(int, const std::vector<int>& cells, const std::vector<std::string>& values,
                                            int wordNumber) {
  if (!Grid) return;
  int count = static_cast<int>(Grid->ChildCount());
  // Gives null for an index outside the grid or a cell without a Box_Value, so such entries are
  // skipped.
  auto valueOf = [&](int index) -> Box_Value* {
    return index >= 0 && index < count ? Grid->Child(index).Get<Box_Value>() : nullptr;
  };
  for (int index : cells) {
    // Where words cross, the later one wins: a cell of words 2 and 5 starts with Box_ID 5.
    // Selecting a word renumbers its cells.
    if (auto* v = valueOf(index)) v->Box_ID = wordNumber;
    for (size_t m = 0; m < boxData.MergeWords.size(); ++m) {
      int merged = boxData.MergeWords[m];
      // Entry 0 becomes "T1", the form MergeTagNumber reads back. The tag depends only on m, so
      // setting it again for each cell changes nothing.
      if (merged >= 0 && merged < count) Grid->Child(merged).SetTag("T" + std::to_string(m + 1));
    }
  }
  for (size_t i = 0; i < values.size() && i < cells.size(); ++i)
    if (auto* v = valueOf(cells[i])) v->Box_value = values[i];
}

// ---- black cells and clue numbers ----

void BlackBoxManager::OnStart() {
  EmplementBlackColor();
  EnableHintText();
}

bool BlackBoxManager::checkForWhiteBox(int index) const {
  auto* data = Owner().Get<Box_Tag_Manager>();
  return data && Contains(data->UsedBoxes, index);
}

// Also runs after each click, because OnImageClick first paints every cell white, the black ones
// included.
void BlackBoxManager::EmplementBlackColor() {
  if (!Grid) return;
  for (size_t i = 0; i < Grid->ChildCount(); ++i) {
    if (checkForWhiteBox(static_cast<int>(i))) continue;
    Object* cell = &Grid->Child(i);
    Paint(cell, kBlack);
    SetButtonOn(cell, false);
    if (auto* v = cell->Get<Box_Value>()) v->SetEnabled(false);
    if (auto* letter = LetterOf(cell)) {
      letter->SetText(kFiller);
      letter->color = kBlack;
      // Black on black: the filler is never seen.
      letter->Owner().SetActive(false);
    }
  }
}

void BlackBoxManager::EnableHintText() {
  auto* data = Owner().Get<Box_Tag_Manager>();
  if (!Grid || !data) return;
  int count = static_cast<int>(Grid->ChildCount());
  auto& hints = data->boxData.HintIndicator;
  auto* grid = Owner().Get<GridLayoutManager>();
  for (size_t k = 0; k < hints.size(); ++k) {
    // A skipped entry keeps its number: if hints[1] is out of range, the next clue is still
    // labelled 3.
    if (hints[k] < 0 || hints[k] >= count) continue;
    if (Object* number = Child(&Grid->Child(hints[k]), "Number")) {
      number->SetActive(true);
      if (auto* label = number->Get<explore::Label>()) label->SetText(std::to_string(k + 1));
    }
  }
  // The Urdu cells show no extra marker.
  bool marker = !grid || grid->variant == Variant::English;
  auto& extra = data->boxData.ExtraHint;
  // The order matters: the list must be present and non-empty before its first entry is read.
  if (marker && extra && !extra->empty() && (*extra)[0] >= 0 && (*extra)[0] < count)
    if (Object* m = Child(&Grid->Child((*extra)[0]), "Extra")) m->SetActive(true);
  // Each numbered square's letter stands clear of its number.
  if (grid) grid->PlaceLetters();
}

// ---- music ----

void SoundManager::ClickMucicOn() {
  // MusicOn and MusicOff are always set opposite to each other, and Music follows MusicOn.
  SetShown(Music, true);
  SetShown(MusicOff, false);
  SetShown(MusicOn, true);
}

void SoundManager::ClickMucicOff() {
  SetShown(Music, false);
  SetShown(MusicOff, true);
  SetShown(MusicOn, false);
}

}  // namespace CrossWord
