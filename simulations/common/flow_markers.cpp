/*
 * Turns a scene's corner objects into an evenly spaced path and keeps a pool of marker copies
 * standing on it. Build or Rebuild must run first: they fill the path and the pool, and put the
 * markers at shift 0. After that Circulate or Swing updates currentFactor, and Place turns it into
 * whole path points and moves the markers in use.
 */
#include "simulations/common/flow_markers.h"

#include <cmath>
#include <utility>

#include "engine/render/sprite_renderer.h"
#include "engine/scene/world.h"
#include "simulations/common/flow_path.h"

namespace explore::flow {

std::vector<Side> SidesOf(const Object& edges) {
  std::vector<Side> sides;
  size_t n = edges.ChildCount();
  // The remainder joins the last child to the first; a lone corner gives a side of no length,
  // which adds nothing to the path.
  for (size_t i = 0; i < n; ++i)
    if (edges.Child(i).Name() == "P") sides.push_back({edges.Child(i).Position(), edges.Child((i + 1) % n).Position()});
  return sides;
}

std::vector<Side> FlowMarkers::Sides() const { return CoilEdges ? SidesOf(*CoilEdges) : std::vector<Side>{}; }

int FlowMarkers::Shift() const { return WholeShift(currentFactor); }

void FlowMarkers::PutMarker(Object& marker, int at, bool forward) {
  auto i = static_cast<size_t>(at);
  marker.SetPosition(path_[i]);
  marker.SetLocalEuler({0, 0, FacingAngle(forward ? directions_[i] : -directions_[i])});
}

void FlowMarkers::Build(Object* parent) {
  built_ = false;
  Rebuild(parent);
}

void FlowMarkers::Rebuild(Object* parent) {
  EvenPath even = SpreadEvenly(Sides(), LengthPerPart, kPointsPerMarker);
  path_ = std::move(even.points);
  directions_ = std::move(even.directions);
  int n = static_cast<int>(path_.size());
  size_t wanted = static_cast<size_t>(MarkerCount(n));
  // Without a template no copies are made, and inUse_ below falls to what the pool holds.
  if (Marker)
    while (markers_.size() < wanted) {
      Object& m = World::Current().Instantiate(*Marker, parent);
      markers_.push_back(Ref<Object>(&m));
    }
  for (size_t k = 0; k < markers_.size(); ++k) {
    Object* m = markers_[k].Get();
    if (!m) continue;
    bool used = k < wanted;
    if (m->ActiveSelf() != used) m->SetActive(used);
    if (!used) continue;
    PutMarker(*m, PlaceMarker(static_cast<int>(k), 0, n, true).at, true);
  }
  inUse_ = std::min(wanted, markers_.size());
  built_ = true;
}

void FlowMarkers::Circulate(float drive, float factor) {
  // Fractions are kept in the sum: two drives of 1.5 give 3 points, not 1 + 1.
  currentFactor += drive * factor;
  Place(drive);
}

void FlowMarkers::Swing(float drive) {
  currentFactor = drive;
  Place(drive);
}

void FlowMarkers::Place(float drive) {
  int n = static_cast<int>(path_.size());
  // An empty path must stop here, for PlaceMarker takes a remainder by n.
  if (!built_ || n == 0 || std::isnan(drive)) return;
  if (drive != 0) forward_ = drive > 0;
  int shift = Shift();
  for (size_t k = 0; k < inUse_; ++k)
    if (Object* m = markers_[k].Get()) PutMarker(*m, PlaceMarker(static_cast<int>(k), shift, n, forward_).at, forward_);
}

void FlowMarkers::SetMarkerColour(Color colour) {
  for (auto& m : markers_)
    if (m)
      if (auto* s = m->Get<SpriteRenderer>()) s->color = colour;
}

void FlowMarkers::SetMarkersActive(bool active) {
  for (size_t k = 0; k < inUse_; ++k)
    if (Object* m = markers_[k].Get()) m->SetActive(active);
}

}  // namespace explore::flow
