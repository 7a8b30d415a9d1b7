/*
 * A cell judges a drop by comparing the dragged object's name with its own class id written as
 * text, and passes the outcome to LevelController, which decides which cell to fill and calls
 * Place on it. A tile moves relative to the home position read when it is created, and lets the
 * pointer through while it is dragged so that the cell below can receive the drop. Ending a drag
 * or resetting the tile makes it block the pointer again.
 */
#include "simulations/chemistry/periodic_table_fill_in/cells.h"

#include "engine/animation/tween.h"
#include "engine/core/log.h"
#include "engine/scene/schema.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_layout.h"
#include "simulations/chemistry/periodic_table_fill_in/level_table.h"

namespace PlayTable {

namespace Log = explore::Log;

COMPONENT(PBox, FIELDS(moleculeName, symbol, number, groupID, boxColor, isBlank, placed, dense));
COMPONENT(Draggable, FIELDS(canvas));

namespace {

// A placed cell's edge, in design pixels.
constexpr float kPlacedOutline = 4;
// Seconds a let-go tile takes to fly home.
constexpr float kFlyHomeSeconds = 0.4f;

explore::Object* ChildNamed(explore::Object& o, const char* name) {
  for (size_t i = 0; i < o.ChildCount(); ++i)
    if (o.Child(i).Name() == name) return &o.Child(i);
  return nullptr;
}

}  // namespace

// A cell already placed before it starts keeps its white face instead of being painted over.
void PBox::OnStart() {
  if (auto* image = Owner().Get<explore::Image>(); image && !placed) image->color = boxColor;
}

void PBox::OnUiDrop(explore::Control& dragged, const explore::PointerEvent&) {
  Log::Info("GROUP NAME: " + dragged.Owner().Name());
  Log::Info("GROUP ID: " + std::to_string(groupID));
  auto* level = LevelController::Instance();
  if (!level) return;
  // The tile object must be named with the bare class id: "3" matches groupID 3, while "03" would
  // count as wrong.
  if (dragged.Owner().Name() == std::to_string(groupID))
    level->RightDrop(*this);
  else
    level->WrongDrop(*this);
}

void PBox::Place() {
  placed = true;
  if (auto* image = Owner().Get<explore::Image>()) {
    image->color = explore::Color::White();
    image->outlineWidth = kPlacedOutline;
    image->outlineColor = boxColor;
  }
  if (explore::Object* text = ChildNamed(Owner(), "Symbol"))
    if (auto* label = text->Get<explore::Label>()) label->SetText(symbol);
}

void Draggable::OnCreate() {
  if (auto* rect = Owner().Get<explore::RectLayout>()) initialPosition = rect->anchoredPosition;
  hasHome_ = true;
}

void Draggable::OnUiDrag(const explore::PointerEvent& e) {
  auto* rect = Owner().Get<explore::RectLayout>();
  if (!rect) return;
  // The first drag event doubles as the drag's start. A flight home still running must be stopped
  // here, or it would go on moving the tile against the finger.
  if (!dragging_) {
    Log::Info("Drag Begin");
    dragging_ = true;
    explore::Tween::KillAll(*rect);
    // The cell under the tile takes the drop, not the tile.
    if (auto* group = Owner().Get<explore::CanvasGroup>()) group->blocksPointer = false;
  }
  // Pointer travel is divided by the layout's scale: at scale 2, 100 pixels of travel move the
  // tile 50 units. The fallback to 1 avoids dividing by zero. The offset is taken from the press
  // each time, not added up, so no error builds up.
  float scale = rect->Scale() > 0 ? rect->Scale() : 1;
  rect->anchoredPosition = initialPosition + (e.screen - e.pressScreen) / scale;
}

void Draggable::OnUiEndDrag(const explore::PointerEvent&) {
  dragging_ = false;
  if (auto* group = Owner().Get<explore::CanvasGroup>()) group->blocksPointer = true;
  if (auto* rect = Owner().Get<explore::RectLayout>())
    explore::Tween::AnchoredPosition(explore::Ref<explore::RectLayout>(rect), initialPosition, kFlyHomeSeconds)
        .SetEase(explore::Ease::OutQuad);
}

void Draggable::ResetPlace() {
  // A tile never shown has not moved, and has not yet read its place.
  if (!hasHome_) return;
  // Any flight is ended before the position is set, since a running tween would move the tile
  // again.
  dragging_ = false;
  if (auto* rect = Owner().Get<explore::RectLayout>()) {
    explore::Tween::KillAll(*rect);
    rect->anchoredPosition = initialPosition;
  }
  if (auto* group = Owner().Get<explore::CanvasGroup>()) group->blocksPointer = true;
}

std::string Draggable::Text() const {
  for (size_t i = 0; i < Owner().ChildCount(); ++i)
    if (Owner().Child(i).Name() == "Name")
      if (auto* label = Owner().Child(i).Get<explore::Label>()) return label->Text();
  return "";
}

}  // namespace PlayTable
