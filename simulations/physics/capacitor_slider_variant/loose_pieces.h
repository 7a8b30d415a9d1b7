#pragma once
// Smaller pieces of the slider version's set that its scene does not use: helpers for other layouts of the same
// apparatus (plates moved by dragging, a field picture stretched between them, grids filled inside an outline, leads
// drawn between points) and a press highlight.
#include <string>
#include <vector>

#include "engine/render/line_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/ui/slider.h"
#include "simulations/physics/capacitor_slider_variant/slider_capacitor.h"

namespace CapacitorLab {

// The points of a gridSizeX × gridSizeY lattice, started at each corner of an outline and stepped along its edge, that
// lie inside the outline.
std::vector<Vec2> GridPointsInside(const std::vector<Vec2>& outline, int gridSizeX, int gridSizeY);
bool InsideOutline(const std::vector<Vec2>& outline, Vec2 p);
// Where tile (x, y) of a GridRanderer sits.
Vec3 TilePlace(int x, int y, float tileSize);

// Takes the tag "T10" while it touches something tagged "T10", and its own tag again when that contact ends.
class ChangeObjectTag : public explore::Component {
 public:
  std::string currentTag;
  void OnContactBegin(const explore::ContactEvent& e) override;
  void OnContactEnd(const explore::ContactEvent& e) override;
};

// Points 0 and 1 of its line at two objects, every frame.
class DynamicLineRenderForUI : public explore::Component {
 public:
  Ref<explore::LineRenderer> lineRenderer;
  Ref<Object> meterPinConnectorPosition, anodeConnectorPosition;
  void OnStart() override { OnFrame(); }
  void OnFrame() override;
};

// Its vertical scale is its parent's, late in every frame.
class ChangeChildScaleWithParent : public explore::Component {
 public:
  void OnLateFrame() override;
};

// Yellow while pressed, black when let go.
class PressTint : public explore::Component {
 public:
  Ref<SpriteRenderer> image;
  void OnPointerPress(const explore::PointerEvent&) override;
  void OnPointerRelease(const explore::PointerEvent&) override;
};

// A gridWidth × gridHeight block of copies of a tile, named "Tile x,y".
class GridRanderer : public explore::Component {
 public:
  Ref<Object> tile;
  int gridHeight = 10, gridWidth = 10;
  float tileSize = 1;
  void OnStart() override;
};

// Fills the outline of its edge collider with copies of a plus symbol.
class CreateGrid : public explore::Component {
 public:
  Ref<Object> plusSymbol;
  int gridSizeX = 5, gridSizeY = 5;
  void OnStart() override;
};

// Sets the battery slider's range to ±1.5 when it starts.
class AdjustBatteryValue : public explore::Component {
 public:
  Ref<explore::Slider> battery;
  float step = 0.05f;
  float previousValue = 0;
  int lastactiveIndex = 0;
  void OnStart() override;
};

// Points 0 to 5 of its line at six objects' local places.
class AnodeController : public explore::Component {
 public:
  Ref<explore::LineRenderer> lineRenderer;
  Ref<Object> u1, l1, u2, l2, u3, l3;
  void OnFrame() override;
};

// Moves the upper plate to a slider's value and the lower one as far the other way.
class ChangeHeightBySlider : public explore::Component {
 public:
  Ref<Object> uPlate, dPlate;
  Ref<explore::Slider> slider;
  float minSeparation = 2, maxSeparation = 10, constantHeight = 10;
  float uPlateInitialY = 0, dPlateInitialY = 0;
  void OnStart() override;
  void OnFrame() override;
};

// A line between two objects, every frame.
class WireRenderer : public explore::Component {
 public:
  Ref<explore::LineRenderer> lineRenderer;
  Ref<Object> anode1, anode2;
  void OnStart() override { OnFrame(); }
  void OnFrame() override;
};

// Plates moved apart or together by dragging up and down, the plate grids opening or closing with them.
class HeightAdjustment : public explore::Component {
 public:
  float currentHeight = 0;
  Ref<Object> upperPlate, lowerPlate;
  float heightOffset = 0.02f;  // world units a drag step moves each plate
  Ref<SpacedGrid> upperPlateGrid, lowerPlateGrid;
  float pointerCurrentPosition = 0;
  void OnPointerPress(const explore::PointerEvent& e) override;
  void OnPointerDrag(const explore::PointerEvent& e) override;
  void OnHeightValueChange(float h);
};

// A picture stretched over the gap between the two plates.
class ElectricField : public explore::Component {
 public:
  Ref<Object> topPlate, bottomPlate, imageToStretch;
  float initialHeight = 1, heightOffset = -0.02f, widthOffset = 0;
  void OnLateFrame() override { VerticalStretching(); }
  void VerticalStretching();
  void ChangeElectricFieldImage(SpriteRef picture);
};

}  // namespace CapacitorLab
