#pragma once
// The pupil's hand: presses, drags and releases on parts and end points move a part, a free wire end or a whole
// group; end points that come within the snap distance of a free partner are pulled onto it and joined on release;
// a part dropped on the palette strip is deleted; a press and release that hardly moves a part opens its panel; a part
// dropped across the board's edge is pulled back onto the board with all that is joined to it.
#include <array>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/schema.h"
#include "engine/scene/single_instance.h"
#include "simulations/physics/series_circuit_builder/circuit_items.h"

namespace ElectricCurrent {

// The palette limit is the marker's world x times this.
constexpr float kPaletteLimitScale = 0.075f;

class InputHandler : public explore::SingleInstance<InputHandler, explore::InstanceRule::kLatestReplaces> {
 public:
  Ref<explore::Object> _leftLimitX_Rect;         // the palette marker
  float _ShowSelectOptions_MaxDistance = 0.15f;  // a release this close to the start is a tap
  float leftLimit_XVal = 0;                      // a part dropped with its centre at or left of this is deleted
  float dragableDistanceTravelled = 0;

  void OnStart() override;

  // From the pointer events of parts, end points, wire bodies and palette buttons. `end` is absent for a part.
  void Press(CircuitItem& part, AnchorPointsItem* end, explore::Vec2 screen);
  void Drag(explore::Vec2 screen);
  void Release();
  // Starts dragging a part that the palette has just made, with no grab offset.
  void SetDragTarget(CircuitItem& part);
  bool IsDragging() const { return static_cast<bool>(part_); }

 private:
  struct Search {
    Ref<AnchorPointsItem> end;
    Ref<AnchorPointsItem> nearest;  // the partner in range, if any
  };
  explore::Vec3 PointerWorld(explore::Vec2 screen) const;
  explore::Vec3 DraggedPosition() const;
  void MoveGroup(CircuitItem& part, explore::Vec3 delta);
  // Moves what was just dropped (a free wire end alone, else the part's whole group) until its pictures lie on the
  // board the camera shows.
  void KeepOnBoard(CircuitItem& part, AnchorPointsItem* freeEnd);
  void StartSearch();
  // Finds each searching end point's nearest free partner in range and pulls the end onto it.
  void SnapSearch();
  bool Pull(AnchorPointsItem& end, AnchorPointsItem& onto);

  Ref<CircuitItem> part_;      // the part being dragged
  Ref<AnchorPointsItem> end_;  // the end point pressed, if the press was on one
  Ref<CircuitItem> carried_;   // the part carried whole (pressed on its body, or fresh from the palette)
  Ref<CircuitItem> lastPressed_;
  explore::Vec3 offset_;
  explore::Vec3 initialPos_;
  std::array<Search, 2> search_;
};

}  // namespace ElectricCurrent
