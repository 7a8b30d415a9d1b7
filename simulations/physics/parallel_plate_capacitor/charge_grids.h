#pragma once
// The pictures that show how much charge the capacitor holds: a grid of symbols on each plate and a grid of field
// lines between them, whose rows and columns grow with the charge, and the bulb's glow, which runs down with the
// discharge.
#include <vector>

#include "engine/core/math.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "simulations/physics/parallel_plate_capacitor/controls.h"

namespace CapacitorLab {

struct GridSize {
  int rows, columns;
};
// Rows and columns for a charge in pC: 2 × 2 at the least, 13 × 25 from about 2.2 pC.
GridSize GridSizeFor(float charge_pC, float minCharge = 0.01f, float maxCharge = 2.66f, int minRows = 2,
                     int maxRows = 13, int minColumns = 2, int maxColumns = 25);
// The symbols' places, row by row from the bottom edge, left to right, inside the four corners.
std::vector<Vec2> CalculateGridPositions(int rows, int columns, Vec2 bottomLeftCorner, Vec2 bottomRightCorner,
                                         Vec2 topLeftCorner, Vec2 topRightCorner);

class GridController : public explore::Component {
 public:
  Charges IHoldCharge = Charges::None;
  std::vector<Ref<Object>> _chargesInGrid;
  SpriteRef _onPositiveInput_Sprite, _onNegativeInput_Sprite;
  Ref<Object> _gridAnchorPos;
  Ref<Object> _bottomLeftCorner, _bottomRightCorner, _topLeftCorner, _topRightCorner;
  float minPossibleInputCharge = 0.01f, maxPossibleInputCharge = 2.66f;
  int minRows = 2, maxRows = 13, minColumns = 2, maxColumns = 25;
  std::vector<Vec2> CellPositions;
  float _inputCharges_pC = 0;

  float GetInputChargesElapsedVal() const;
  Charges GetChargesState() const { return IHoldCharge; }
  void OnEnable() override;
  void OnStart() override { UpdateGrid(); }
  void UpdateGrid();
  void OnDischargeCurrent(float valToDischarge);
  void ValidateDischargeState();

 private:
  void CalculateGridCells();
  void DisplayGridPositions();
  void ValidatePlateSprites();
  void ToggleChargesState();
  bool FirstShown() const;
};

class BulbLight : public explore::Component {
 public:
  void OnEnable() override;
  void OnDischargeCurrent(float scaleVal);
  void ValidateState();
};

}  // namespace CapacitorLab
