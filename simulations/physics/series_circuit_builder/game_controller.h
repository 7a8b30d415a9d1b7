#pragma once
// The lab's hub: every part in the scene, the junctions between their end points, the look (pictures or symbols),
// and the solve that lights the bulbs of every closed loop. Parts reach it through Instance().
#include <vector>

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_messages.h"
#include "engine/scene/schema.h"
#include "engine/scene/single_instance.h"
#include "simulations/physics/series_circuit_builder/circuit.h"
#include "simulations/physics/series_circuit_builder/circuit_items.h"

namespace ElectricCurrent {

class UiController;

// Sent when the look changes; the look's pictures and the wires follow it.
struct GraphicsPropertiesChanged {};

class GameController : public explore::SingleInstance<GameController> {
 public:
  float snapConnectOnDistance = 0.45f;  // world units
  bool isVectorsTypeGraphics = false;   // the symbol look is on
  Ref<UiController> _uiController;

  void RegisterItem(CircuitItem& item);
  void UnregisterItem(CircuitItem& item);
  // Every part in the scene, in the order they were made.
  std::vector<CircuitItem*> Items() const;
  std::vector<AnchorPointsItem*> Anchors() const;
  // The parts joined to `item`, directly or through others, itself first.
  std::vector<CircuitItem*> GroupOf(CircuitItem& item) const;

  // A junction between two free end points, and its undoing.
  void Join(AnchorPointsItem& a, AnchorPointsItem& b);
  void Disconnect(AnchorPointsItem& a);
  // Parts the item from its neighbours and removes it from the scene.
  void Delete(CircuitItem& item);

  // The model's numbering of the parts now in the scene: values, and each end point's partner.
  struct Model {
    std::vector<CircuitItem*> items;
    std::vector<PartValues> values;
    std::vector<int> partner;
    int EndOf(const AnchorPointsItem& a) const;
  };
  Model BuildModel() const;
  // Solves every group again and lights the bulbs of each closed loop.
  void UpdateCircuitProperties();

  void SetAsVectorTypeGraphics(bool vectors);
  void ShowSelectionLayout(CircuitItem& item);
  void HideSelectionLayout();

 private:
  std::vector<Ref<CircuitItem>> items_;
};

}  // namespace ElectricCurrent
