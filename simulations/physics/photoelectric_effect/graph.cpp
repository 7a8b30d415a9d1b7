/*
 * Plots electron energies against frequency and draws the line the chosen metal predicts. Points
 * move between two parents, PoolList for spare ones and ActiveList for shown ones, whose child
 * order is their age. A new point appears at double size and shrinks to rest, while ShowMetal
 * places the line, its end and the threshold mark through the same GraphPoint mapping as the
 * points, so that they line up.
 */
#include "simulations/physics/photoelectric_effect/graph.h"

#include <algorithm>
#include <cmath>

#include "engine/core/format.h"
#include "engine/scene/schema.h"
#include "simulations/physics/photoelectric_effect/rules.h"

namespace PHOTOELECTRIC_EFFECT {

COMPONENT(GraphController, FIELDS(ActiveList, PoolList, Origin, Max, lawLine, lawEnd, threshold, beyond),
          REQUIRED(ActiveList, PoolList, Origin, Max));

namespace {
constexpr float kNewScale = 2, kRestScale = 1;
constexpr float kShrinkPerSecond = 5;  // of real time, so that slow motion shrinks them as fast
}  // namespace

void GraphController::OnCreate() {
  if (!Register()) return;
  explore::Vec3 span = Max->Position() - Origin->Position();
  x = span.x;
  y = span.y;
}

void GraphController::GeneratePoint(float energy, float frequency) {
  explore::Object* point = PoolList->ChildCount() > 0 ? &PoolList->Child(0) : nullptr;
  if (point) {
    point->SetActive(true);
    point->SetParent(ActiveList.Get());
  } else if (ActiveList->ChildCount() > 0) {
    // With the pool used up, the oldest point is moved to the new reading, so the number of points
    // never grows.
    point = &ActiveList->Child(0);  // the oldest shown point
  } else {
    return;
  }
  point->SetLocalScale({kNewScale, kNewScale, 1});
  // Moving it to the end keeps child 0 the oldest, which the reuse above relies on.
  point->SetSiblingIndex(ActiveList->ChildCount() - 1);
  explore::Vec3 o = Origin->Position();
  explore::Vec2 at = GraphPoint(energy, frequency, {o.x, o.y}, {x, y});
  point->SetPosition({at.x, at.y, point->Position().z});
}

void GraphController::OnFrame() {
  float shrink = kShrinkPerSecond * explore::Time::UnscaledDelta();
  for (const auto& child : ActiveList->Children()) {
    // The clamp stops the shrinking at rest size: from 2 to 1 at 5 a second takes 0.2 s.
    float s = std::clamp(child->LocalScale().x - shrink, kRestScale, kNewScale);
    child->SetLocalScale({s, s, 1});
  }
}

void GraphController::RemoveAllPoints() {
  // Moving child 0 to the pool shortens the list each time, which is what ends the loop.
  while (ActiveList->ChildCount() > 0) {
    explore::Object& point = ActiveList->Child(0);
    point.SetActive(false);
    point.SetParent(PoolList.Get());
  }
}

void GraphController::ShowMetal(float workFunction) {
  float f0 = ThresholdFrequencyTHz(workFunction);
  explore::Vec3 o = Origin->Position();
  // A threshold at or past the right edge leaves no line to draw, so the line and marks are hidden
  // and the text gives f₀ instead. For φ = 2.75 eV, f₀ is about 665 THz and the line ends at K =
  // 4.96 − 2.75 = 2.21 eV.
  bool onGraph = f0 < kGraphHighTHz;
  if (lawLine) {
    lawLine->Owner().SetActive(onGraph);
    if (onGraph) {
      // From (f₀, 0) to the graph's right edge, where K = h × 1199 THz − φ.
      float most = static_cast<float>(kGraphHighTHz * 1e12 * kPlanckEvSeconds) - workFunction;
      explore::Vec2 a = GraphPoint(0, f0, {o.x, o.y}, {x, y});
      explore::Vec2 b = GraphPoint(most, kGraphHighTHz, {o.x, o.y}, {x, y});
      lawLine->points = {{a.x, a.y, 0}, {b.x, b.y, 0}};
      if (lawEnd) lawEnd->SetPosition({b.x, b.y, 0});
    }
  }
  if (lawEnd) lawEnd->SetActive(onGraph);
  if (threshold) {
    // Held to the right edge, so the mark's position stays within the graph's width even while it
    // is hidden.
    explore::Vec2 at = GraphPoint(0, std::min(f0, kGraphHighTHz), {o.x, o.y}, {x, y});
    threshold->SetPosition({at.x, at.y, 0});
    threshold->SetActive(onGraph);
  }
  if (beyond) beyond->SetText(onGraph ? "" : "f₀ = " + explore::FormatReading(f0, 0, "THz") + ",\nbeyond this graph");
}

}  // namespace PHOTOELECTRIC_EFFECT
