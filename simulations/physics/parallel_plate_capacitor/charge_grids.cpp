/*
 * Draws a charge as a grid of pooled symbols and a voltage as the bulb's size. An update reads the
 * plates' charge from the GameController, turns it into rows and columns, spreads the cells
 * between four corner objects, then places and shows symbols from the pool. The symbols' sprite
 * follows the sign of the held voltage, and a change of sprite also flips the grid's own sign and
 * tells the plates through an event. During a discharge, methods scaled by the frame time work on
 * the grid and the bulb until little is left.
 */
#include "simulations/physics/parallel_plate_capacitor/charge_grids.h"

#include <algorithm>
#include <cmath>

namespace CapacitorLab {

COMPONENT(GridController,
          FIELDS(IHoldCharge, _chargesInGrid, _onPositiveInput_Sprite, _onNegativeInput_Sprite, _gridAnchorPos,
                 _bottomLeftCorner, _bottomRightCorner, _topLeftCorner, _topRightCorner, minPossibleInputCharge,
                 maxPossibleInputCharge, minRows, maxRows, minColumns, maxColumns));
COMPONENT(BulbLight);

namespace {
constexpr float kRowGrowth = 1.2f;     // rows reach their most at 1 / 1.2 of the charge range
constexpr float kColumnGrowth = 1.3f;  // and columns at 1 / 1.3
constexpr float kEmptyBelow_pC = 0.01f;
constexpr float kGlowMin = 0.2f;
constexpr float kGlowOut = 0.03f;
constexpr float kGlowRate = 0.95f;
}  // namespace

GridSize GridSizeFor(float q, float minCharge, float maxCharge, int minRows, int maxRows, int minColumns,
                     int maxColumns) {
  // For 1 pC with the default limits t = 0.99 / 2.65 = 0.374: rows are 2 + 11 × 0.448 = 6.9, so 7,
  // and columns 2 + 23 × 0.486 = 13.2, so 13. Charges outside the limits are clamped to the ends.
  float t = std::clamp((q - minCharge) / (maxCharge - minCharge), 0.0f, 1.0f);
  int rows = RoundSteps(static_cast<float>(minRows) +
                        static_cast<float>(maxRows - minRows) * std::clamp(kRowGrowth * t, 0.0f, 1.0f));
  int columns = RoundSteps(static_cast<float>(minColumns) +
                           static_cast<float>(maxColumns - minColumns) * std::clamp(kColumnGrowth * t, 0.0f, 1.0f));
  return {rows, columns};
}

std::vector<Vec2> CalculateGridPositions(int rows, int columns, Vec2 bl, Vec2 br, Vec2 tl, Vec2 tr) {
  std::vector<Vec2> out;
  if (rows <= 0 || columns <= 0) return out;
  // The inset h shrinks from 0.35 at two columns to 0.1 at nine or more, as the cells get
  // narrower.
  float a = std::clamp(static_cast<float>(columns - 2) / 7, 0.0f, 1.0f);
  float h = 0.35f - 0.25f * a;
  float centre = (bl.y + br.y + tl.y + tr.y) / 4;
  for (int i = 0; i < rows; ++i) {
    // A single row stays on the bottom edge, which also avoids dividing by rows - 1 = 0.
    float b = rows > 1 ? std::clamp(static_cast<float>(i) / static_cast<float>(rows - 1), 0.0f, 1.0f) : 0;
    float left = bl.x + (tl.x - bl.x) * b;
    float right = br.x + (tr.x - br.x) * b;
    // Each row starts twice the left edge's slant along: scenes place the corners with that in mind.
    float x0 = left + (rows > 1 ? (tl.x - bl.x) * static_cast<float>(i) / static_cast<float>(rows - 1) : 0);
    float step = (right - left) / static_cast<float>(columns);
    float y = bl.y + (tl.y - bl.y) * b;
    // Rows more than 0.2 from the corners' mean height move towards it by 0.15 × h: with h = 0.1
    // and the mean at 0.5, a row at y = 1 lands at 0.985.
    if (std::fabs(y - centre) > 0.2f) y += y > centre ? -0.15f * h : 0.15f * h;
    for (int j = 0; j < columns; ++j) {
      float x = x0 + static_cast<float>(j) * step;
      if (columns >= 3 && columns <= 11) x += h;
      if (columns == 2) x += h + 0.2f;
      out.push_back({x, y});
    }
  }
  return out;
}

float GridController::GetInputChargesElapsedVal() const {
  return std::clamp((_inputCharges_pC - minPossibleInputCharge) / (maxPossibleInputCharge - minPossibleInputCharge),
                    0.0f, 1.0f);
}

void GridController::OnEnable() {
  Listen(GameController::Events().UpdateGridsAction, [this] { UpdateGrid(); });
}

bool GridController::FirstShown() const {
  return !_chargesInGrid.empty() && _chargesInGrid[0] && _chargesInGrid[0]->ActiveSelf();
}

void GridController::UpdateGrid() {
  if (_gridAnchorPos) Owner().SetPosition(_gridAnchorPos->Position());
  // Every grid shows the charge the plates hold now, |C × held voltage|, whatever it showed when last hidden.
  if (auto* m = GameController::Instance())
    _inputCharges_pC = static_cast<float>(m->GetTopPlateCharges_ChargedVolts_pC());
  if (_inputCharges_pC != 0) {
    CalculateGridCells();
    ValidatePlateSprites();
  } else if (FirstShown()) {
    for (auto& s : _chargesInGrid)
      if (s) s->SetActive(false);
  }
}

void GridController::CalculateGridCells() {
  GridSize n = GridSizeFor(_inputCharges_pC, minPossibleInputCharge, maxPossibleInputCharge, minRows, maxRows,
                           minColumns, maxColumns);
  auto at = [](Ref<Object>& o) { return o ? o->Position().XY() : Vec2{}; };
  CellPositions = CalculateGridPositions(n.rows, n.columns, at(_bottomLeftCorner), at(_bottomRightCorner),
                                         at(_topLeftCorner), at(_topRightCorner));
  DisplayGridPositions();
}

void GridController::DisplayGridPositions() {
  for (auto& s : _chargesInGrid)
    if (s) s->SetActive(false);
  // The pool caps the grid: cells beyond the number of symbols are not drawn.
  size_t n = std::min(CellPositions.size(), _chargesInGrid.size());
  for (size_t k = 0; k < n; ++k) {
    Object* s = _chargesInGrid[k].Get();
    if (!s) continue;
    s->SetPosition({CellPositions[k].x, CellPositions[k].y, s->Position().z});
    s->SetActive(true);
  }
}

// The pictures follow the sign of the voltage the plates hold.
void GridController::ValidatePlateSprites() {
  GameController* m = GameController::Instance();
  if (!m || _chargesInGrid.empty() || !_chargesInGrid[0]) return;
  auto* first = _chargesInGrid[0]->Get<SpriteRenderer>();
  if (!first) return;
  const SpriteRef& want = m->GetChargedVolts() < 0 ? _onNegativeInput_Sprite : _onPositiveInput_Sprite;
  // The first symbol speaks for the whole grid. Leaving here when it already matches is what stops
  // ToggleChargesState, which flips rather than sets, from running on every update.
  if (first->sprite == want) return;
  for (auto& s : _chargesInGrid)
    if (s)
      if (auto* r = s->Get<SpriteRenderer>()) r->sprite = want;
  ToggleChargesState();
}

void GridController::ToggleChargesState() {
  if (IHoldCharge == Charges::None) return;
  IHoldCharge = IHoldCharge == Charges::Positive ? Charges::Negative : Charges::Positive;
  GameController::Events().UpdateChargesOnUIPlates.Raise();
}

void GridController::OnDischargeCurrent(float valToDischarge) {
  if (_inputCharges_pC < kEmptyBelow_pC) {
    _inputCharges_pC = 0;
    // With no cells left, DisplayGridPositions hides the symbols and shows none.
    CellPositions.clear();
    DisplayGridPositions();
    return;
  }
  _inputCharges_pC += explore::FrameTime() * valToDischarge;
  UpdateGrid();
}

void GridController::ValidateDischargeState() {
  _inputCharges_pC = 0;
  CellPositions.clear();
  for (auto& s : _chargesInGrid)
    if (s) s->SetActive(false);
}

void BulbLight::OnEnable() {
  GameController* m = GameController::Instance();
  // The glow is shown as size: 0.75 V gives 0.5, 3.3 V is held at 1, and 0.15 V would give 0.1 but
  // is raised to 0.2.
  float s = std::clamp(std::fabs(m ? m->GetChargedVolts() : 0) / kBatteryFullScale, kGlowMin, 1.0f);
  Owner().SetLocalScale({s, s, s});
}

void BulbLight::OnDischargeCurrent(float scaleVal) {
  float s = Owner().LocalScale().x;
  // Tests the scale before this frame's change, so the bulb goes out on the call after the one
  // that took it below 0.03.
  if (s < kGlowOut) Owner().SetActive(false);
  s += scaleVal * kGlowRate * explore::FrameTime();
  Owner().SetLocalScale({s, s, Owner().LocalScale().z});
}

void BulbLight::ValidateState() {
  GameController* m = GameController::Instance();
  if (!m || m->GetChargedVolts() <= 0) Owner().SetActive(false);
}

}  // namespace CapacitorLab
