#pragma once
// The graph of the freed electrons' kinetic energy against the light's frequency: every freed electron adds a point,
// drawn large and shrinking to its size, from a pool of points that reuses the oldest when all are shown. The line
// K = hf − φ of the chosen metal rises from its threshold frequency f₀, which a marker on the frequency
// axis shows while it lies on the graph.
#include "engine/render/line_renderer.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/scene/single_instance.h"
#include "engine/ui/label.h"

namespace PHOTOELECTRIC_EFFECT {

class GraphController : public explore::SingleInstance<GraphController, explore::InstanceRule::kLatestReplaces> {
 public:
  explore::Ref<explore::Object> ActiveList, PoolList;  // parents of the shown and the idle points
  explore::Ref<explore::Object> Origin, Max;           // (400 THz, 0 eV) and (1199 THz, 2 eV)
  float x = 0, y = 0;                                  // Max − Origin, taken when it starts
  explore::Ref<explore::LineRenderer> lawLine;         // K = hf − φ
  explore::Ref<explore::Object> lawEnd;                // where the line leaves the graph, which its name follows
  explore::Ref<explore::Object> threshold;             // the f₀ marker on the frequency axis
  explore::Ref<explore::Label> beyond;                 // says where f₀ lies when it is past the graph

  void OnCreate() override;
  void OnFrame() override;
  void GeneratePoint(float energy, float frequency);
  void RemoveAllPoints();
  // Draws the line K = hf − φ for a work function φ (eV) and marks its threshold frequency.
  void ShowMetal(float workFunction);
  explore::Vec2 Spans() const { return {x, y}; }
};

}  // namespace PHOTOELECTRIC_EFFECT
