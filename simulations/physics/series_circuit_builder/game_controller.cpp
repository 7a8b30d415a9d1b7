/*
 * Keeps the list of parts and solves the whole board afresh whenever a junction or a value
 * changes. Junctions are stored on the end points themselves, each pointing at the other, and not
 * in the hub. A solve numbers the live parts, copies their values and junctions into plain
 * vectors, runs the circuit functions on them and writes voltage and power back to the bulbs.
 * Nothing of that model is kept between solves, so its numbers hold only until the parts or
 * junctions change.
 */
#include "simulations/physics/series_circuit_builder/game_controller.h"

#include <algorithm>

#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "simulations/physics/series_circuit_builder/ui_controller.h"

namespace ElectricCurrent {

COMPONENT(GameController, FIELDS(snapConnectOnDistance, isVectorsTypeGraphics, _uiController));

namespace {}  // namespace

// Registering a part twice has no effect, so no part is counted twice in a loop.
void GameController::RegisterItem(CircuitItem& item) {
  for (auto& r : items_)
    if (r.Get() == &item) return;
  items_.emplace_back(&item);
}

// References whose part is already gone are swept out as well.
void GameController::UnregisterItem(CircuitItem& item) {
  std::erase_if(items_, [&](const Ref<CircuitItem>& r) { return !r || r.Get() == &item; });
}

// A doomed part may still be listed, but it is skipped here. The order of this result sets the
// part numbers in the model.
std::vector<CircuitItem*> GameController::Items() const {
  std::vector<CircuitItem*> out;
  for (auto& r : items_)
    if (CircuitItem* item = r.Get(); item && !item->Owner().Doomed()) out.push_back(item);
  return out;
}

std::vector<AnchorPointsItem*> GameController::Anchors() const {
  std::vector<AnchorPointsItem*> out;
  for (CircuitItem* item : Items())
    for (auto* end : {item->_anchorPointLeft.Get(), item->_anchorPointRight.Get()})
      if (end) out.push_back(end);
  return out;
}

// The list grows while it is being walked, so it is indexed: push_back may move its storage and
// would break iterators. The search for `next` ends the walk on a closed loop, where each part is
// met from both sides.
std::vector<CircuitItem*> GameController::GroupOf(CircuitItem& item) const {
  std::vector<CircuitItem*> group{&item};
  for (size_t i = 0; i < group.size(); ++i) {
    for (auto* end : {group[i]->_anchorPointLeft.Get(), group[i]->_anchorPointRight.Get()}) {
      if (!end || !end->_connectedAnchor) continue;
      CircuitItem* next = end->_connectedAnchor->AttachTo_Behaviour.Get();
      if (next && std::find(group.begin(), group.end(), next) == group.end()) group.push_back(next);
    }
  }
  return group;
}

void GameController::Join(AnchorPointsItem& a, AnchorPointsItem& b) {
  // If either end is already joined nothing changes, which keeps an end point to one partner.
  if (a._connectedAnchor || b._connectedAnchor) return;
  a._connectedAnchor = Ref<AnchorPointsItem>(&b);
  b._connectedAnchor = Ref<AnchorPointsItem>(&a);
  UpdateCircuitProperties();
}

// Clears both sides but does not solve; the caller does that once its changes are done, as Delete
// does after freeing two ends. A free end point is left as it was.
void GameController::Disconnect(AnchorPointsItem& a) {
  if (AnchorPointsItem* b = a._connectedAnchor.Get()) b->_connectedAnchor.Reset();
  a._connectedAnchor.Reset();
}

void GameController::Delete(CircuitItem& item) {
  for (auto* end : {item._anchorPointRight.Get(), item._anchorPointLeft.Get()})
    if (end) Disconnect(*end);
  UnregisterItem(item);
  explore::World::Current().Destroy(item.Owner());
  UpdateCircuitProperties();
}

// The part at index 2 has ends 4 and 5. An end point of an unlisted part gives kFree.
int GameController::Model::EndOf(const AnchorPointsItem& a) const {
  for (size_t i = 0; i < items.size(); ++i) {
    if (items[i]->_anchorPointLeft.Get() == &a) return LeftEnd(static_cast<int>(i));
    if (items[i]->_anchorPointRight.Get() == &a) return RightEnd(static_cast<int>(i));
  }
  return kFree;
}

GameController::Model GameController::BuildModel() const {
  Model m;
  m.items = Items();
  for (CircuitItem* item : m.items) m.values.push_back(item->Values());
  // Every end starts free. If part 0's right end is joined to part 1's left, partner[1] becomes 2
  // and partner[2] becomes 1. EndOf searches m.items, so that list must be filled first.
  m.partner.assign(m.items.size() * 2, kFree);
  for (size_t i = 0; i < m.items.size(); ++i) {
    int part = static_cast<int>(i);
    for (auto [end, index] : {std::pair{m.items[i]->_anchorPointLeft.Get(), LeftEnd(part)},
                              std::pair{m.items[i]->_anchorPointRight.Get(), RightEnd(part)}})
      if (end && end->_connectedAnchor) m.partner[index] = m.EndOf(*end->_connectedAnchor);
  }
  return m;
}

void GameController::UpdateCircuitProperties() {
  Model m = BuildModel();
  for (const std::vector<int>& group : Groups(static_cast<int>(m.items.size()), m.partner)) {
    LoopSolution s = SolveLoop(m.values, WalkLoop(group.front(), m.partner));
    for (int part : group) {
      CircuitItem& item = *m.items[part];
      // Open groups come through here too, with a current of 0, which darkens their bulbs. In a
      // loop of 12 V and two 6 ohm bulbs, 1 A flows and each bulb gets 6 V and 6 W.
      if (item.ObjectType != MainObject::Bulb) continue;
      item.Voltage = s.current * item.Resistance;
      item.UpdatePower(item.Resistance * s.current * s.current);
    }
  }
}

void GameController::SetAsVectorTypeGraphics(bool vectors) {
  // Set before the message goes out, because the parts read this flag when they receive it.
  isVectorsTypeGraphics = vectors;
  explore::SendSceneMessage(GraphicsPropertiesChanged{});
  HideSelectionLayout();
  // Back in the picture look, every loop is solved again so that its bulbs light whatever changed meanwhile.
  if (!vectors) UpdateCircuitProperties();
}

void GameController::ShowSelectionLayout(CircuitItem& item) {
  if (_uiController) _uiController->ShowLayoutFor(item);
}

void GameController::HideSelectionLayout() {
  if (_uiController) _uiController->HideSelectionLayouts();
}

}  // namespace ElectricCurrent
