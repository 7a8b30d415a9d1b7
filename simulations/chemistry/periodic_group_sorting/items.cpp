/*
 * Turns presses on tiles into picks and keeps each tube's stack of tiles, its look and its lock. A
 * press goes to the hub, which alone decides whether the tile may be carried. A tile handed to a
 * tube is either stacked on top or sent back to its holder, and the level controller then realigns
 * the holders. Sorting compares the colour stored on each tile, not the one drawn, so a verdict
 * needs no colours on show.
 */
#include "simulations/chemistry/periodic_group_sorting/items.h"

#include "engine/animation/tween.h"
#include "engine/physics_scene/collider3d.h"
#include "engine/scene/scene_messages.h"
#include "engine/scene/schema.h"
#include "simulations/chemistry/periodic_group_sorting/game.h"

namespace Groups {

using explore::Vec3;

COMPONENT(ElementItem,
          FIELDS(Symbol_text, AtomicNumber_text, spriteRenderer, circleCollider, recentTube, HintClr, OriginalParent));
COMPONENT(TubeItem, FIELDS(TubeLockFX, HighlightFX, TubeRenderer, Capacity, islock));
COMPONENT(PromptItem);

namespace {

// A tile in a tube stands this far above the one below it, the lowest this far below the tube's middle.
constexpr float kTubeStep = 1.4f;
constexpr float kTubeBottom = -2.0f;
// The taller tube, for four tiles, stands this much higher.
constexpr float kMediumRaise = 0.5f;
constexpr int kSmallTubeTiles = 3;
// The two tube pictures' sizes in world units, and their colliders'.
constexpr explore::Vec2 kMediumTubeSize{2.0f, 6.25f};
constexpr explore::Vec2 kMediumGlowSize{2.4f, 6.6f};
constexpr Vec3 kMediumColliderSize{2.1f, 6.6f, 0.2f};
// The prompt opens and closes its vertical scale over these times.
constexpr float kPromptOpenSeconds = 0.35f;
constexpr float kPromptCloseSeconds = 0.25f;

}  // namespace

// ---- tiles ----

void ElementItem::OnStart() {
  // A holder already set is kept; otherwise the parent at start becomes the place ResetPosition
  // returns the tile to.
  if (!OriginalParent) OriginalParent = explore::Ref<explore::Object>(Owner().Parent());
}

void ElementItem::OnEnable() {
  // HintClr is read when the message arrives, so a colour set after enabling still shows.
  Listen(explore::SceneMessage<ShowHintAction>(), [this](const ShowHintAction&) { Paint(HintClr); });
  Listen(explore::SceneMessage<HideHintAction>(), [this](const HideHintAction&) { Paint(explore::Color::White()); });
}

void ElementItem::OnPointerPress(const explore::PointerEvent&) {
  auto* game = GameController::Instance();
  // The gate must be open and no other tile carried, so a press while one is held does nothing.
  if (game && game->CanPickElement()) game->Pick(*this);
}

void ElementItem::SetSymbolText(const std::string& text) {
  if (Symbol_text) Symbol_text->text = text;
}
void ElementItem::SetAtomicNumberText(const std::string& text) {
  if (AtomicNumber_text) AtomicNumber_text->text = text;
}
void ElementItem::SetTube(TubeItem* tube) { recentTube = explore::Ref<TubeItem>(tube); }
std::string ElementItem::GetSymbol() const { return Symbol_text ? Symbol_text->text : ""; }
void ElementItem::DisableCollider() {
  if (circleCollider) circleCollider->SetEnabled(false);
}
void ElementItem::EnableCollider() {
  if (circleCollider) circleCollider->SetEnabled(true);
}
// Changes the drawn colour only; HintClr, which the tubes compare, stays as it was.
void ElementItem::Paint(explore::Color c) {
  if (spriteRenderer) spriteRenderer->color = c;
}
explore::Color ElementItem::ShownColor() const {
  return spriteRenderer ? spriteRenderer->color : explore::Color::White();
}

void ElementItem::ResetPosition() {
  if (OriginalParent) Owner().SetParent(OriginalParent.Get());
  for (auto* level : explore::World::Current().FindAll<LevelController>()) level->AdjustElementsPosition_Holders();
}

// ---- tubes ----

void TubeItem::OnEnable() {
  if (auto* game = GameController::Instance()) game->RegisterTube(*this);
}

void TubeItem::OnDisable() {
  if (auto* game = GameController::Instance()) game->UnregisterTube(*this);
}

ElementItem* TubeItem::GetElementAtTop() const {
  return AvailableElements.empty() ? nullptr : AvailableElements.back().Get();
}

void TubeItem::Active_HighlightFX() {
  if (HighlightFX) HighlightFX->SetActive(true);
}
void TubeItem::Deacitve_HighlightFX() {
  if (HighlightFX) HighlightFX->SetActive(false);
}

// Up to three tiles, only the capacity changes. Above that, the raise is added to the current
// positions, so call this once per tube: a second call with 4 would lift the parts by 1 in all.
void TubeItem::SetTubeCapacity(int n) {
  Capacity = n;
  if (n <= kSmallTubeTiles) return;
  auto* game = GameController::Instance();
  UiController* ui = game ? game->_uiControllerRef.Get() : nullptr;
  // The glass takes the taller picture; its light, a soft outline, stretches to the same height.
  if (TubeRenderer) {
    if (ui) TubeRenderer->sprite = ui->GetMeduimSizeSprite();
    TubeRenderer->size = kMediumTubeSize;
  }
  if (HighlightFX)
    if (auto* glow = HighlightFX->Get<explore::SpriteRenderer>()) glow->size = kMediumGlowSize;
  for (explore::Object* part : {TubeRenderer ? &TubeRenderer->Owner() : nullptr, HighlightFX.Get()}) {
    if (!part) continue;
    Vec3 p = part->LocalPosition();
    part->SetLocalPosition({p.x, p.y + kMediumRaise, p.z});
  }
  if (auto* box = Owner().Get<explore::BoxCollider>()) {
    box->center = {box->center.x, box->center.y + kMediumRaise, box->center.z};
    box->size = kMediumColliderSize;
  }
}

void TubeItem::RegisterElement(ElementItem& tile) {
  // A refused tile gets its collider back so that it can be pressed again; an accepted one keeps
  // its collider's state.
  if (!IsSpaceAvailable() || islock) {
    tile.ResetPosition();
    tile.EnableCollider();
    return;
  }
  tile.Owner().SetParent(&Owner());
  AvailableElements.emplace_back(&tile);
  tile.SetTube(this);
  // The tile is already in the list, so its index is size minus one: a third tile stands at 2 ×
  // 1.4 − 2 = 0.8.
  tile.Owner().SetLocalPosition({0, (AvailableElements.size() - 1) * kTubeStep + kTubeBottom, 0});
  for (auto* level : explore::World::Current().FindAll<LevelController>()) level->AdjustElementsPosition_Holders();
}

// Also drops references to tiles that are gone. The others keep their heights until Restack, and
// the tile's recentTube still names this tube.
void TubeItem::RemoveElement(ElementItem& tile) {
  std::erase_if(AvailableElements, [&](const explore::Ref<ElementItem>& e) { return !e || e.Get() == &tile; });
}

void TubeItem::Restack() {
  // Gone tiles leave first so that no index is skipped: if the middle of three is gone, the top
  // one moves from 0.8 to −0.6.
  std::erase_if(AvailableElements, [](const explore::Ref<ElementItem>& e) { return !e; });
  for (size_t i = 0; i < AvailableElements.size(); ++i)
    AvailableElements[i]->Owner().SetLocalPosition({0, i * kTubeStep + kTubeBottom, 0});
}

// Bottom first, the order TubeSorted expects.
std::vector<explore::Color> TubeItem::TileColors() const {
  std::vector<explore::Color> colors;
  for (auto& e : AvailableElements)
    if (e) colors.push_back(e->GetElementColor());
  return colors;
}

// Once set, the lock is not cleared here, even if there is room again. A full tube of mixed
// colours stays unlocked.
bool TubeItem::CheckIfTubeCompleted() {
  if (IsSpaceAvailable()) return islock;
  if (TubeSorted(TileColors(), Capacity)) islock = true;
  return islock;
}

// ---- the prompt ----

void PromptItem::OnEnable() {
  Owner().SetLocalScale({-1, 0, 1});  // mirrored: the hand points back at the tiles
  explore::Tween::Scale(explore::Ref<explore::Object>(&Owner()), {-1, 1, 1}, kPromptOpenSeconds);
}

void PromptItem::DisablePrompt() {
  // The object is switched off only when the closing ends, or the shrinking would not be seen.
  explore::Tween::Scale(explore::Ref<explore::Object>(&Owner()), {-1, 0, 1}, kPromptCloseSeconds).OnComplete([this] {
    Owner().SetActive(false);
  });
}

}  // namespace Groups
