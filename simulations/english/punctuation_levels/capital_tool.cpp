// The capital tool: the pupil drags it onto a word; where the sentence starts that word with a capital letter, the
// word takes it and scores, and elsewhere the word flashes.
#include "engine/core/log.h"
#include "engine/scene/schema.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_layout.h"
#include "simulations/english/punctuation_levels/punctuation.h"

namespace Punctuation {

// A drag runs through three pointer events: the first drag event marks the tool as carried, each
// drag event places it from the press point, and the release picks the tile it overlaps most. That
// tile goes to Judge, which compares its label with the punctuated word of the same index and
// either raises the word and adds a point or flashes it. The tool then goes back to stPosition.
COMPONENT(DragAndDrop,
          FIELDS(interactable, hitPadding, words, correctSprite, normalSprite, wrongSprite, correctCounterBefore));

namespace {
constexpr float kCarriedAlpha = 0.6f;
constexpr float kFlashSeconds = 0.7f;

// Both sides must be positive before multiplying: rectangles apart on both axes give two negative
// sides, whose product would look like an overlap. Spans 0 to 100 and 80 to 130 share a width of
// 20; edges that only touch give 0.
float OverlapArea(const explore::Rect& a, const explore::Rect& b) {
  float w = std::min(a.x + a.width, b.x + b.width) - std::max(a.x, b.x);
  float h = std::min(a.y + a.height, b.y + b.height) - std::max(a.y, b.y);
  return w > 0 && h > 0 ? w * h : 0;
}

void SetCarried(explore::Object& o, bool carried) {
  if (auto* group = o.Get<explore::CanvasGroup>()) {
    group->alpha = carried ? kCarriedAlpha : 1;
    group->blocksPointer = !carried;
  }
}
}  // namespace

void DragAndDrop::OnStart() {
  if (auto* r = Layout()) stPosition = r->anchoredPosition;
}

void DragAndDrop::OnUiPress(const explore::PointerEvent&) { explore::Log::Info("OnPointerDown"); }

void DragAndDrop::OnUiDrag(const explore::PointerEvent& e) {
  auto* r = Layout();
  if (!r) return;
  if (!dragging_) {
    explore::Log::Info("OnBeginDrag");
    dragging_ = true;
    SetCarried(Owner(), true);
  }
  float s = r->Scale() > 0 ? r->Scale() : 1;
  // Measured from the press point rather than added up per event, so no error builds up. Screen
  // distance is divided by the scale: 100 pixels at scale 2 move the tool 50 units.
  r->anchoredPosition = stPosition + (e.screen - e.pressScreen) / s;
}

void DragAndDrop::OnUiEndDrag(const explore::PointerEvent&) {
  if (!dragging_) return;
  dragging_ = false;
  explore::Log::Info("OnEndDrag");
  SetCarried(Owner(), false);
  auto* r = Layout();
  // The word the tool covers most.
  explore::Object* best = nullptr;
  float bestArea = 0;
  if (r && words) {
    explore::Rect tool = r->ScreenRect();
    for (auto& c : words->Content().Children()) {
      auto* tile = c->Get<explore::RectLayout>();
      if (!c->Active() || !c->Get<WordItem>() || !tile) continue;
      float area = OverlapArea(tool, tile->ScreenRect());
      // Strictly greater, so a tile without overlap is never chosen and the earlier of two equal
      // tiles wins.
      if (area > bestArea) {
        bestArea = area;
        best = c.get();
      }
    }
  }
  if (best) {
    dropTarget = Ref<explore::Object>(best);
    Judge(*best);
  }
  if (r) r->anchoredPosition = stPosition;
}

// The tile must carry a WordItem, which the caller has checked. A word beyond the punctuated list
// is left without sound or score.
void DragAndDrop::Judge(explore::Object& tile) {
  auto* words = PunctuationController::Instance();
  auto* game = GameplayHandler::Instance();
  auto* label = tile.GetInChildren<explore::Label>(true);
  auto* image = tile.Get<explore::Image>();
  int word = tile.Get<WordItem>()->word;
  if (!words || !game || !label || word >= static_cast<int>(words->punctuatedWords.size())) return;
  explore::Log::Info("Dropped on: " + label->Text());
  correctCounterBefore = 0;
  for (auto& c : tile.Parent()->Children()) {
    if (c.get() == &tile) break;
    if (!c->Get<WordItem>()) ++correctCounterBefore;
  }
  const std::string& expected = words->punctuatedWords[word];
  explore::Log::Info(std::string(1, FirstLetter(label->Text())) + std::string(1, FirstLetter(expected)));
  if (!CapitalNeeded(label->Text(), expected)) {
    Play("Failed");
    // The flash ends on the look the word had, so a word raised earlier stays marked right.
    explore::SpriteRef before = image ? image->sprite : nullptr;
    if (image) image->SetSprite(wrongSprite);
    Ref<explore::Object> target(&tile);
    // The tile is held by a Ref because a rebuild of the board can destroy it before the flash
    // ends.
    After(kFlashSeconds, [this, target, before] { ResetToNormal(target, before); });
    explore::Log::Info("No Need to change");
    return;
  }
  explore::Log::Info("Change");
  if (image) image->SetSprite(correctSprite);
  // Only the label changes; the controller's word list keeps its spelling, so rebuilding the board
  // brings the small letter back.
  label->SetText(Capitalised(label->Text()));
  Play("Drag");
  game->AddPoint(1);
}

void DragAndDrop::ResetToNormal(Ref<explore::Object> tile, explore::SpriteRef sprite) {
  if (!tile) return;
  if (auto* image = tile->Get<explore::Image>()) image->SetSprite(sprite ? sprite : normalSprite);
}

}  // namespace Punctuation
