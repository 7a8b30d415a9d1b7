/*
 * Snaps a dragged electron to the atom's orbit points and tells the arrow when the landing point
 * changes.
 */
#include "simulations/physics/hydrogen_spectrum/electron_drag.h"

#include "engine/scene/schema.h"
#include "simulations/physics/hydrogen_spectrum/arrow.h"
#include "simulations/physics/hydrogen_spectrum/atom.h"

namespace HydrogenSpectrum {

COMPONENT(ElectronInfo, BASE(explore::node_snap::Piece));
COMPONENT(TouchController, BASE(explore::node_snap::SnapDrag),
          FIELDS(Weights, hydrogenSpectrum, LastNearestNode, arrowHandler), REQUIRED(hydrogenSpectrum, arrowHandler));

std::vector<explore::Ref<explore::Object>> TouchController::Nodes(int) const { return hydrogenSpectrum->Points; }

void TouchController::Dragged(explore::Object& electron, explore::Vec2 finger) {
  std::vector<explore::Ref<explore::Object>> nodes = Nodes(0);
  std::vector<explore::Vec2> at;
  // An empty reference gets a far-off position instead of being skipped, so that index i means the
  // same point in both lists.
  for (const auto& n : nodes) at.push_back(n ? n->Position().XY() : explore::Vec2{1e9f, 1e9f});
  // Taken points are offered too: the two electrons may share one.
  int i = explore::node_snap::NearestFreeNode(finger, at, {}, SnappedDistance);
  // LastNearestNode is kept here, so coming back to the same point does not notify the arrow
  // again.
  if (i < 0) {
    NearestNode = ImaginaryPoint;
    return;
  }
  NearestNode = nodes[i];
  // Must come before OnOrbitChange, which reads the orbits from the electrons' positions.
  electron.SetPosition(nodes[i]->Position());
  if (NearestNode.Get() != LastNearestNode.Get()) {
    LastNearestNode = NearestNode;
    arrowHandler->OnOrbitChange();
  }
}

}  // namespace HydrogenSpectrum
