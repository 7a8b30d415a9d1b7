#pragma once
// The current of a circuit drawn as arrow markers running along its wires. A scene lays out the corners of the path
// as children named "P" of one object; the path's points are spread evenly along it, a whole number of tens of them,
// and the markers are copies of a template, one on every tenth point, all shifted along the path by the same whole
// number of points and turned to face along their wire. So the markers stand evenly all round, across corners and
// across the join where an open branch meets the wire it leaves.
//
// Each lab's own controller derives from FlowMarkers, computes its drive and calls one of the two placements:
// Circulate (the shift grows by the drive every frame: direct current) or Swing (the drive is the shift: the markers
// swing about their rest points with an alternating current).
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "simulations/common/flow_path.h"

namespace explore::flow {

// The sides of the path laid out by the children of `edges`: each child named "P" starts a side that runs to the
// next child, whatever that one's name, and the last child joins the first.
std::vector<Side> SidesOf(const Object& edges);

class FlowMarkers : public Component {
 public:
  float LengthPerPart = 0.2f;  // spacing of the path points, in world units
  Ref<Object> Marker;          // the template copied for each marker
  Ref<Object> CoilEdges;       // parent of the path's corners
  float NormalizedPeak = 0;    // this frame's drive, in path points per frame (sign = direction)
  float currentFactor = 0;     // the markers' shift along the path, in path points

  const std::vector<Vec3>& Path() const { return path_; }
  const std::vector<Ref<Object>>& Markers() const { return markers_; }
  // Markers on the path now; the rest are kept hidden for a longer path.
  size_t MarkersInUse() const { return inUse_; }
  bool Built() const { return built_; }

  // The whole shift the markers show, in path points.
  int Shift() const;

 protected:
  // The sides the path runs along: SidesOf(CoilEdges). A lab whose wire has a moving part (a sliding contact)
  // gives its own.
  virtual std::vector<Side> Sides() const;
  // Builds the path from CoilEdges and copies one marker per ten points under `parent` (the top of the scene when
  // null), each on its rest point facing along the path.
  void Build(Object* parent = nullptr);
  // Rebuilds the path, keeping the markers already made and making or hiding the difference.
  void Rebuild(Object* parent = nullptr);
  // Steady current: the shift grows by `drive` × `factor` (path points) this frame.
  void Circulate(float drive, float factor = 1);
  // Alternating current: the shift is `drive`.
  void Swing(float drive);
  // Puts the markers at the present shift, facing forward for a positive drive and backward for a negative one; a
  // drive of zero keeps their last facing (a circulating current that stops leaves them standing where they are,
  // a swing through zero brings them to their rest points). A drive that is not a number leaves them as they are.
  void Place(float drive);
  void SetMarkerColour(Color colour);
  void SetMarkersActive(bool active);

 private:
  std::vector<Vec3> path_;
  std::vector<Vec3> directions_;  // the way along the wire at each path point
  std::vector<Ref<Object>> markers_;
  size_t inUse_ = 0;
  bool built_ = false;
  bool forward_ = true;
  void PutMarker(Object& marker, int at, bool forward);
};

}  // namespace explore::flow
