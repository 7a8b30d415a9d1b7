#pragma once
// The things on the stage: element tiles (symbol and atomic number on a disc), the tubes they are sorted into, and
// the prompt that points at the tiles until the first is picked up.
#include <string>
#include <vector>

#include "engine/physics_scene/collider2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/world_text.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"

namespace Groups {

class TubeItem;

// Shows every tile's group colour, or takes it away: raised by the submit.
struct ShowHintAction {};
struct HideHintAction {};

class ElementItem : public explore::Component {
 public:
  explore::Ref<explore::WorldText> Symbol_text;
  explore::Ref<explore::WorldText> AtomicNumber_text;
  explore::Ref<explore::SpriteRenderer> spriteRenderer;
  explore::Ref<explore::CircleCollider2D> circleCollider;
  explore::Ref<TubeItem> recentTube;
  explore::Color HintClr = explore::Color::White();
  explore::Ref<explore::Object> OriginalParent;

  void OnStart() override;
  void OnEnable() override;
  void OnPointerPress(const explore::PointerEvent&) override;

  void SetSymbolText(const std::string& text);
  void SetAtomicNumberText(const std::string& text);
  void SetHintColor(explore::Color c) { HintClr = c; }
  void SetTube(TubeItem* tube);
  std::string GetSymbol() const;
  explore::Color GetElementColor() const { return HintClr; }
  TubeItem* GetRecentTube() const { return recentTube.Get(); }
  void DisableCollider();
  void EnableCollider();
  // Back on top of the holder it was dealt into.
  void ResetPosition();
  void Paint(explore::Color c);
  // The disc's colour as drawn: white until the submit shows the groups.
  explore::Color ShownColor() const;
};

class TubeItem : public explore::Component {
 public:
  explore::Ref<explore::Object> TubeLockFX;
  explore::Ref<explore::Object> HighlightFX;
  explore::Ref<explore::SpriteRenderer> TubeRenderer;
  std::vector<explore::Ref<ElementItem>> AvailableElements;
  int Capacity = 3;
  bool islock = false;

  void OnEnable() override;
  void OnDisable() override;

  bool IsElementAvailable() const { return !AvailableElements.empty(); }
  bool IsSpaceAvailable() const { return static_cast<int>(AvailableElements.size()) < Capacity; }
  bool IsEmpty() const { return AvailableElements.empty(); }
  bool IsLocked() const { return islock; }
  ElementItem* GetElementAtTop() const;
  void Active_HighlightFX();
  void Deacitve_HighlightFX();
  // Four tiles take the taller tube, which stands half a unit higher.
  void SetTubeCapacity(int n);
  void RegisterElement(ElementItem& tile);
  void RemoveElement(ElementItem& tile);
  // Tile i, from the bottom, at (0, i × 1.4 − 2).
  void Restack();
  // Locks a full tube of one colour; true when it is locked.
  bool CheckIfTubeCompleted();
  std::vector<explore::Color> TileColors() const;
};

class PromptItem : public explore::Component {
 public:
  void OnEnable() override;
  void DisablePrompt();
};

}  // namespace Groups
