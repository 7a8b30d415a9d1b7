/*
 * Holds small scene components for plates, wires, grids and tags, each working on the objects its
 * fields refer to. Some set things up once in OnStart, such as the grids and the slider's range;
 * others copy positions into lines or plates on every frame, or answer pointer and contact events.
 * References are tested before use, so an unassigned one leaves its part of the work undone. The
 * grid placement is kept in free functions that need no scene.
 */
#include "simulations/physics/capacitor_slider_variant/loose_pieces.h"

#include <algorithm>
#include <cmath>

#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/physics_scene/collider2d.h"
#include "engine/scene/world.h"

namespace CapacitorLab {

COMPONENT(ChangeObjectTag, FIELDS(currentTag));
COMPONENT(DynamicLineRenderForUI, FIELDS(lineRenderer, meterPinConnectorPosition, anodeConnectorPosition));
COMPONENT(ChangeChildScaleWithParent);
COMPONENT(PressTint, FIELDS(image));
COMPONENT(GridRanderer, FIELDS(tile, gridHeight, gridWidth, tileSize));
COMPONENT(CreateGrid, FIELDS(plusSymbol, gridSizeX, gridSizeY));
COMPONENT(AdjustBatteryValue, FIELDS(battery, step, previousValue, lastactiveIndex));
COMPONENT(AnodeController, FIELDS(lineRenderer, u1, l1, u2, l2, u3, l3));
COMPONENT(ChangeHeightBySlider,
          FIELDS(uPlate, dPlate, slider, minSeparation, maxSeparation, constantHeight, uPlateInitialY, dPlateInitialY));
COMPONENT(WireRenderer, FIELDS(lineRenderer, anode1, anode2));
COMPONENT(HeightAdjustment,
          FIELDS(currentHeight, upperPlate, lowerPlate, heightOffset, upperPlateGrid, lowerPlateGrid));
COMPONENT(ElectricField, FIELDS(topPlate, bottomPlate, imageToStretch, initialHeight, heightOffset, widthOffset));

namespace {
constexpr const char* kSharedTag = "T10";
const explore::Color kPressed{1, 0.92156863f, 0.015686275f, 1};
const explore::Color kReleased{0, 0, 0, 1};
constexpr float kBatteryRange = 1.5f;
constexpr float kSliderTravel = 100;
// Drags at this stage height or above are ignored.
constexpr float kHighestDrag = 5;
constexpr float kSpacingStep = 5;
}  // namespace

// Counts how many edges a ray from p towards positive x crosses; an odd count means inside. The
// outline closes itself, as j starts at the last point, and an empty one gives false.
bool InsideOutline(const std::vector<Vec2>& outline, Vec2 p) {
  bool inside = false;
  for (size_t i = 0, j = outline.size() - 1; i < outline.size(); j = i++) {
    const Vec2 &a = outline[i], &b = outline[j];
    // The first test passes only when the edge's ends lie on different sides of p.y, so b.y - a.y
    // is never 0 in the division. Counting one end as strictly above keeps a corner shared by two
    // edges from being counted twice.
    if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
  }
  return inside;
}

// Walks each edge of the outline, lays a small block of points from its start and keeps those that
// fall inside. Fewer than three points or a grid size of zero or less gives an empty list.
std::vector<Vec2> GridPointsInside(const std::vector<Vec2>& outline, int gridSizeX, int gridSizeY) {
  std::vector<Vec2> out;
  if (outline.size() < 3 || gridSizeX <= 0 || gridSizeY <= 0) return out;
  for (size_t e = 0; e < outline.size(); ++e) {
    // The remainder joins the last point back to the first.
    Vec2 from = outline[e], to = outline[(e + 1) % outline.size()];
    Vec2 d{to.x - from.x, to.y - from.y};
    float length = d.Length();
    // Two equal neighbouring points, such as a closed outline's repeated first point, have no
    // direction and would divide by zero below.
    if (!(length > 0)) continue;
    Vec2 u{d.x / length, d.y / length};
    // The step is the edge's extent shared among the grid's columns, but at most the unit
    // direction's part. An edge from (0, 0) to (10, 0) with 5 columns would step by 2 and is held
    // to 1; one that runs backwards gives 0.
    float sx = std::clamp(d.x / static_cast<float>(gridSizeX), 0.0f, std::max(u.x, 0.0f));
    float sy = std::clamp(d.y / static_cast<float>(gridSizeY), 0.0f, std::max(u.y, 0.0f));
    for (int i = 0; i < gridSizeX; ++i)
      for (int j = 0; j < gridSizeY; ++j) {
        Vec2 p{from.x + sx * static_cast<float>(i), from.y + sy * static_cast<float>(j)};
        if (InsideOutline(outline, p)) out.push_back(p);
      }
  }
  return out;
}

// For x = 2, y = 3 and t = 2 the product is 6, so the tile lands at (12, 6); a zero index puts it
// at the origin.
Vec3 TilePlace(int x, int y, float t) {
  float xy = static_cast<float>(x) * static_cast<float>(y);
  return {t * t * xy * 0.5f, t * t * xy * 0.25f, 0};
}

void ChangeObjectTag::OnContactBegin(const explore::ContactEvent& e) {
  // The owner then carries the shared tag itself, so it can pass it on to the next object it
  // touches.
  if (e.other && e.other->Tag() == kSharedTag) Owner().SetTag(kSharedTag);
}

void ChangeObjectTag::OnContactEnd(const explore::ContactEvent& e) {
  // currentTag is only read here, so it must already hold the tag to return to.
  if (e.other && e.other->Tag() == kSharedTag) Owner().SetTag(currentTag);
}

void DynamicLineRenderForUI::OnFrame() {
  if (!lineRenderer || !meterPinConnectorPosition || !anodeConnectorPosition) return;
  // Only a line that is too short is resized; further points of a longer one are left as they are.
  if (lineRenderer->points.size() < 2) lineRenderer->SetPointCount(2);
  lineRenderer->SetPoint(0, meterPinConnectorPosition->Position());
  lineRenderer->SetPoint(1, anodeConnectorPosition->Position());
}

void ChangeChildScaleWithParent::OnLateFrame() {
  Object* parent = Owner().Parent();
  if (!parent) return;
  Vec3 s = Owner().LocalScale();
  // Only y follows the parent's local scale; x and z stay the owner's own.
  Owner().SetLocalScale({s.x, parent->LocalScale().y, s.z});
}

void PressTint::OnPointerPress(const explore::PointerEvent&) {
  if (image) image->color = kPressed;
}

void PressTint::OnPointerRelease(const explore::PointerEvent&) {
  if (image) image->color = kReleased;
}

void GridRanderer::OnStart() {
  if (!tile) return;
  for (int x = 0; x < gridWidth; ++x)
    for (int y = 0; y < gridHeight; ++y) {
      Object& copy = explore::World::Current().Instantiate(*tile, &Owner());
      copy.SetName("Tile " + std::to_string(x) + "," + std::to_string(y));
      copy.SetLocalPosition(TilePlace(x, y, tileSize));
    }
}

// The outline comes from the owner's edge collider, and without one there is an error in the log
// and no grid. Copies become children of the owner, so the outline's points serve directly as
// their local positions.
void CreateGrid::OnStart() {
  auto* edge = Owner().Get<explore::EdgeCollider2D>();
  if (!edge) {
    explore::Log::Error("CreateGrid needs an edge collider");
    return;
  }
  if (!plusSymbol) return;
  for (Vec2 p : GridPointsInside(edge->points, gridSizeX, gridSizeY)) {
    Object& copy = explore::World::Current().Instantiate(*plusSymbol, &Owner());
    copy.SetLocalPosition({p.x, p.y, 0});
    // Makes the copy active even if the symbol it was made from is kept switched off.
    copy.SetActive(true);
  }
}

void AdjustBatteryValue::OnStart() {
  if (!battery) return;
  // Read before the range is set, so it records the value the battery had until then.
  previousValue = battery->Value();
  battery->SetRange(-kBatteryRange, kBatteryRange);
  Listen(battery->onChange, [](float) {});
}

void AnodeController::OnFrame() {
  if (!lineRenderer) return;
  // The order here is the order in which the line joins the ends. An unassigned end leaves its
  // point where it was.
  Ref<Object>* ends[] = {&u1, &l1, &u2, &l2, &u3, &l3};
  if (lineRenderer->points.size() < 6) lineRenderer->SetPointCount(6);
  for (size_t k = 0; k < 6; ++k)
    if (*ends[k]) {
      // Local positions are used and z is flattened to 0, so the six ends need a common parent
      // frame to line up.
      Vec3 p = (*ends[k])->LocalPosition();
      lineRenderer->SetPoint(k, {p.x, p.y, 0});
    }
}

// The plates' heights have to be read first, because the slider's range is built from the upper
// one: a plate at 40 gives a range of 40 to 140.
void ChangeHeightBySlider::OnStart() {
  if (uPlate) uPlateInitialY = uPlate->LocalPosition().y;
  if (dPlate) dPlateInitialY = dPlate->LocalPosition().y;
  if (slider) slider->SetRange(uPlateInitialY, uPlateInitialY + kSliderTravel);
}

void ChangeHeightBySlider::OnFrame() {
  if (!slider) return;
  float v = slider->Value();
  if (uPlate) {
    Vec3 p = uPlate->LocalPosition();
    // The slider's value is the upper plate's local height itself, not a distance from its start.
    uPlate->SetLocalPosition({p.x, v, p.z});
  }
  if (dPlate) {
    Vec3 p = dPlate->LocalPosition();
    dPlate->SetLocalPosition({p.x, dPlateInitialY - v, p.z});
  }
}

void WireRenderer::OnFrame() {
  if (!lineRenderer || !anode1 || !anode2) return;
  // The points below are world positions, so the line must not apply its own transform to them.
  lineRenderer->worldSpace = true;
  lineRenderer->points = {anode1->Position(), anode2->Position()};
}

void HeightAdjustment::OnPointerPress(const explore::PointerEvent& e) {
  pointerCurrentPosition = explore::PointerOnStage(e.screen).y;
}

void HeightAdjustment::OnPointerDrag(const explore::PointerEvent& e) {
  float h = explore::PointerOnStage(e.screen).y;
  if (h < kHighestDrag) OnHeightValueChange(h);
}

// Apart as the finger rises, together as it falls; the plates' symbols spread or close by a step each time.
void HeightAdjustment::OnHeightValueChange(float h) {
  // Only the direction of the movement counts, not its size, and an unchanged height counts as
  // falling.
  float dir = h > currentHeight ? 1.0f : -1.0f;
  // Each plate moves by heightOffset, so an offset of 0.1 changes the gap by 0.2 per call.
  if (upperPlate) upperPlate->Translate({0, dir * heightOffset, 0});
  if (lowerPlate) lowerPlate->Translate({0, -dir * heightOffset, 0});
  for (auto* g : {&upperPlateGrid, &lowerPlateGrid})
    if (*g) {
      // Spacing cannot go below 0, and y is half of x rounded down: 12 opens to 17 and 8, while 3
      // closes to 0 and 0.
      float x = std::max((*g)->spacing.x + dir * kSpacingStep, 0.0f);
      (*g)->SetSpacing({x, std::floor(x / 2)});
    }
  // Stored last, since the next call compares its height with this one.
  currentHeight = h;
}

// Fits the image between the plates: plates at y 2 and -1 put it at 0.5 with a distance of 3. With
// an initialHeight of 2 and a heightOffset of 0.1 its y scale becomes 3 / 2 - 0.1 = 1.4.
void ElectricField::VerticalStretching() {
  if (!topPlate || !bottomPlate || !imageToStretch) return;
  Vec3 a = topPlate->Position(), b = bottomPlate->Position();
  float distance = std::fabs(a.y - b.y);
  Vec3 at = imageToStretch->Position();
  imageToStretch->SetPosition({at.x, (a.y + b.y) / 2, at.z});
  Vec3 s = imageToStretch->LocalScale();
  float width = widthOffset + bottomPlate->LocalScale().x;
  // An initialHeight of zero or less would spoil the division, so the present y scale is kept
  // instead.
  imageToStretch->SetLocalScale({width, initialHeight > 0 ? distance / initialHeight - heightOffset : s.y, s.z});
}

void ElectricField::ChangeElectricFieldImage(SpriteRef picture) {
  if (!imageToStretch) return;
  // Only direct children are visited, and those without a sprite renderer are passed over.
  for (auto& c : imageToStretch->Children())
    if (auto* r = c->Get<SpriteRenderer>()) r->sprite = picture;
}

}  // namespace CapacitorLab
