/*
 * Turns the coil's induced current into what the pupil sees: poles with field lines, a needle's
 * angle, a bulb's glow and markers running round the winding. Each display reads CoilCurrent() for
 * itself every frame, so none depends on another's copy of the value. The marker paths and markers
 * for both windings are built once at start; after that a change of winding only swaps sprites,
 * shows one set of markers and flips the sign in dir. The card's handlers pass the pupil's choices
 * on, and the drag at the end keeps a dragged magnet within its run along x.
 */
#include "simulations/physics/faradays_law/coil.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/world.h"
#include "kit/game_clock.h"
#include "simulations/common/flow_path.h"
#include "simulations/physics/faradays_law/magnet.h"

namespace FaradaysLaw {

using explore::World;

COMPONENT(CoilController, FIELDS(movementController, Magnet, Pole, LeftPole, RightPole));
COMPONENT(NeedleController, FIELDS(charge, slider, Needle, Current, dir), HANDLERS(OnCOilChange));
COMPONENT(BulbController, FIELDS(charge, slider, Bulb, Current));
COMPONENT(InducedCurrentController,
          FIELDS(Coil, LeftCoil, RightCoil, CoilFront, LeftCoilFront, RightCoilFront, LengthPerPart, Marker, charge,
                 slider, RightHandCoilEdges, LeftHandCoilEdges, NC, dir, coilType),
          HANDLERS(OnRightHand, OnLeftHand, Status));
COMPONENT(UIController, FIELDS(Galvo, Bulb, GalvanoRenderer, BulbRenderer, RightHand, LeftHand, ICC, AllCharges),
          HANDLERS(OnGalvano, OnBulb, OnRightHand, OnLeftHand, OnInducedCurrent, OnLines, OnSpeed));

COMPONENT(InputController, BASE(explore::AreaDrag));

constexpr float kSlowMotion = 0.25f;
constexpr float kMarkerRed = 1;

// Gives 0 while there is no calculator, so the displays rest at zero instead of failing.
float CoilCurrent() {
  auto* calculator = FieldIntensityCalculator::Instance();
  return calculator ? calculator->Current() : 0;
}

// The alpha is read once, before OnLateFrame starts overwriting it, and the left pole's value
// serves both ends.
void CoilController::OnStart() {
  if (LeftPole) lineAlpha_ = LeftPole->mat.a;
}

void CoilController::OnLateFrame() {
  if (!movementController || !LeftPole || !RightPole) return;
  // The poles are the current's: none while the magnet stands still and the current has died away, the far end
  // north while the nearing magnet drives the current one way, the near end north while the leaving magnet drives it
  // back.
  float current = CoilCurrent();
  RightPole->Charge = InducedPoleStrength(current);
  // Derived from the right pole, so the two ends stay equal and opposite whatever the current's
  // sign.
  LeftPole->Charge = -RightPole->Charge;
  LeftPole->maxLines = RightPole->maxLines = InducedPoleLines(current, movementController->GetMaxLines());
  float alpha = lineAlpha_ * InducedLineShare(current);
  LeftPole->SetTransparnecy(alpha);
  RightPole->SetTransparnecy(alpha);
}

void NeedleController::OnFrame() {
  Current = CoilCurrent();
  if (Needle && Needle->ActiveAndEnabled()) Needle->Owner().SetLocalEuler({0, 0, NeedleDegrees(Current, dir)});
}

void BulbController::OnFrame() {
  Current = CoilCurrent();
  // The bulb glows alike for either direction of current: -0.4 and 0.4 both give an alpha of 0.4.
  if (Bulb && Bulb->ActiveAndEnabled()) Bulb->color = {1, 1, 1, std::fabs(Current)};
}

// Corners are the children named "P", taken in child order, so their order under the edges object
// is the order of the winding. Without edges or a template the lists stay empty and that winding
// simply has no markers.
void InducedCurrentController::Build(Object* edges, std::vector<Vec3>& path, std::vector<Ref<Object>>& markers) {
  if (!edges || !Marker) return;
  std::vector<Vec3> corners;
  for (size_t i = 0; i < edges->ChildCount(); ++i)
    if (edges->Child(i).Name() == "P") corners.push_back(edges->Child(i).Position());
  explore::flow::AppendPath(corners, LengthPerPart, path);
  int n = static_cast<int>(path.size());
  for (int k = 0; k < explore::flow::MarkerCount(n); ++k) {
    Object& m = World::Current().Instantiate(*Marker, nullptr);
    m.SetActive(true);
    Place(m, path, explore::flow::PlaceMarker(k, 0, n, true));
    markers.push_back(Ref<Object>(&m));
  }
}

// On its point of the path, facing along it; behind the coil's front halves where the path runs round the back.
void InducedCurrentController::Place(Object& m, const std::vector<Vec3>& path, explore::flow::MarkerPlace place) const {
  Vec3 at = path[static_cast<size_t>(place.at)];
  m.SetPosition(at);
  m.SetLocalEuler({0, 0, explore::flow::FacingAngle(at, path[static_cast<size_t>(place.facing)])});
  // A point with z above 0 lies on the back, so its marker is drawn just over the back halves; the
  // others take the template's own order.
  if (auto* sprite = m.Get<SpriteRenderer>())
    sprite->sortingOrder = at.z > 0 && Coil ? Coil->sortingOrder + 1 : frontOrder_;
}

// The template's drawing order must be read before Build, which already places markers with it.
// OnRightHand comes last because it hides the left-hand markers that Build has just activated.
void InducedCurrentController::OnStart() {
  if (Marker)
    if (auto* sprite = Marker->Get<SpriteRenderer>()) frontOrder_ = sprite->sortingOrder;
  Build(RightHandCoilEdges.Get(), rightPath_, rightMarkers_);
  Build(LeftHandCoilEdges.Get(), leftPath_, leftMarkers_);
  OnRightHand();
}

void InducedCurrentController::OnFrame() {
  // The markers run as fast as the induced current, a path point a frame for a current of 1.
  float s = CoilCurrent();
  // The sum keeps fractions of a point, so a weak current still moves the markers: at 0.25 a
  // frame, four frames add up to one point. A negative product runs the sum back.
  currentFactor += s * static_cast<float>(dir);
  auto& path = coilType == CoilType::RightHand ? rightPath_ : leftPath_;
  auto& markers = coilType == CoilType::RightHand ? rightMarkers_ : leftMarkers_;
  int n = static_cast<int>(path.size());
  float signed_ = s * static_cast<float>(dir);
  for (size_t k = 0; k < markers.size(); ++k) {
    Object* m = markers[k].Get();
    if (!m) continue;
    auto* sprite = m->Get<SpriteRenderer>();
    // With no visible current the marker turns transparent and keeps its last place.
    if (MarkerAlpha(signed_) == 0 || std::isnan(signed_)) {
      if (sprite) sprite->color = {kMarkerRed, 0, 0, 0};
      continue;
    }
    Place(*m, path,
          explore::flow::PlaceMarker(static_cast<int>(k), explore::flow::WholeShift(currentFactor), n, signed_ > 0));
    if (sprite) sprite->color = {kMarkerRed, 0, 0, MarkerAlpha(s)};
  }
}

void InducedCurrentController::OnRightHand() {
  if (Coil) Coil->sprite = RightCoil;
  if (CoilFront) CoilFront->sprite = RightCoilFront;
  for (auto& m : rightMarkers_)
    if (m) m->SetActive(true);
  for (auto& m : leftMarkers_)
    if (m) m->SetActive(false);
  coilType = CoilType::RightHand;
  dir = 1;
  if (NC) NC->dir = 1;
}

void InducedCurrentController::OnLeftHand() {
  if (Coil) Coil->sprite = LeftCoil;
  if (CoilFront) CoilFront->sprite = LeftCoilFront;
  for (auto& m : leftMarkers_)
    if (m) m->SetActive(true);
  for (auto& m : rightMarkers_)
    if (m) m->SetActive(false);
  coilType = CoilType::LeftHand;
  // Wound the other way, the coil drives the same induced current round the other way through its leads: the
  // markers there run opposite to the right-hand winding's, as the needle swings the other way.
  dir = -1;
  // The needle keeps its own dir, which has to change together with this one or the meter and the
  // markers would disagree.
  if (NC) NC->dir = -1;
}

// Switches the renderers, not the objects, because the winding handlers use the objects' active
// state. Both sets are covered, so the choice survives a change of winding.
void InducedCurrentController::Status(bool on) {
  for (auto* list : {&rightMarkers_, &leftMarkers_})
    for (auto& m : *list)
      if (m)
        if (auto* s = m->Get<SpriteRenderer>()) s->SetEnabled(on);
}

namespace {
void Show(Ref<Object>& o, bool on) {
  if (o) o->SetActive(on);
}
}  // namespace

void UIController::OnGalvano() {
  Show(Bulb, false);
  Show(BulbRenderer, false);
  Show(Galvo, true);
  Show(GalvanoRenderer, true);
}

void UIController::OnBulb() {
  Show(Galvo, false);
  Show(GalvanoRenderer, false);
  Show(Bulb, true);
  Show(BulbRenderer, true);
}

void UIController::OnRightHand() {
  Show(LeftHand, false);
  Show(RightHand, true);
  if (ICC) ICC->OnRightHand();
}

void UIController::OnLeftHand() {
  Show(RightHand, false);
  Show(LeftHand, true);
  if (ICC) ICC->OnLeftHand();
}

void UIController::OnInducedCurrent(bool on) {
  if (ICC) ICC->Status(on);
}

void UIController::OnLines(bool on) {
  for (auto& c : AllCharges)
    if (c) c->Status(on);
}

void UIController::OnSpeed(bool on) { explore::game_clock::SetSlowMotion(on, kSlowMotion); }

// The base class handles the drag first; the clamp then corrects the position it left. Only x is
// limited, so the magnet can still be lifted off the axis, and a dragged object without a
// MovementController is left alone.
void InputController::OnFrame() {
  explore::AreaDrag::OnFrame();
  if (!SnappedElement) return;
  auto* magnet = SnappedElement->Get<MovementController>();
  if (!magnet) return;
  Vec3 p = SnappedElement->Position();
  float x = std::clamp(p.x, magnet->Min, magnet->Max);
  if (x != p.x) SnappedElement->SetPosition({x, p.y, p.z});
}

}  // namespace FaradaysLaw
