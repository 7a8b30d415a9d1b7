#pragma once
// Dragging the electrons from orbit to orbit: a press takes an electron; while the finger moves, the electron jumps
// to the orbit point nearest the finger, if one is within reach, and stays where it is otherwise. Both electrons may
// stand on one point. Each landing on a point other than the last one tells the arrow that the orbits changed.
#include <vector>

#include "simulations/common/node_snap.h"

namespace HydrogenSpectrum {

class HydrogenSpectrum;
class DimentionalArrowHandler;

class ElectronInfo : public explore::node_snap::Piece {
 public:
  int Kind() const override { return 0; }
};

class TouchController : public explore::node_snap::SnapDrag {
 public:
  std::vector<explore::Ref<explore::Object>> Weights;  // the two electrons
  explore::Ref<HydrogenSpectrum> hydrogenSpectrum;
  explore::Ref<explore::Object> LastNearestNode;
  explore::Ref<DimentionalArrowHandler> arrowHandler;

  void OnCreate() override { LastNearestNode = ImaginaryPoint; }

 protected:
  std::vector<explore::Ref<explore::Object>> Nodes(int) const override;
  std::vector<explore::Ref<explore::Object>> Pieces(int) const override { return Weights; }
  void Dragged(explore::Object& electron, explore::Vec2 finger) override;
  void Dropped(explore::Object&) override {}
};

}  // namespace HydrogenSpectrum
