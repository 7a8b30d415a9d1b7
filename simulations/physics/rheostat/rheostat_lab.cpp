/*
 * Connects the dragged contact to what the pupil sees. TouchController turns the pointer into a
 * clamped x and a value; RheoCurrentFlowController reads that value each frame to rebuild the
 * electrons' path, advance them, and set the bulb, needle and room. The trail controller
 * separately keeps one point of its line on the moving contact.
 */
#include "simulations/physics/rheostat/rheostat_lab.h"

#include <string>

#include "engine/physics_scene/collider3d.h"
#include "engine/physics_scene/physics3d_system.h"
#include "engine/render/camera.h"
#include "engine/scene/schema.h"
#include "engine/ui/ui_input.h"
#include "simulations/physics/rheostat/rheostat.h"

namespace RHEOSTAT_LAB {

using explore::Camera;

COMPONENT(TouchController, FIELDS(SnappedElement, value, Prompt));
COMPONENT(RheoCurrentFlowController,
          FIELDS(LengthPerPart, Marker, CoilEdges, Parent, BulbSprite, GalvanoNeedle, BULB, GALVANO, electronContainer,
                 Room, RoomLabel, Contact, speedFactor),
          HANDLERS(OnBulbSelection, OnGalvanoSelection, OnElectronsVisibility));
COMPONENT(RheoStatTrailController, FIELDS(lr, Points, MoveAblePoint));

namespace {
constexpr float kUnlimited = 1e6f;
constexpr size_t kContactPoint = 3;
}  // namespace

void TouchController::OnLateFrame() {
  auto* ui = explore::UiInput::Current();
  Camera* cam = Camera::Main();
  if (!ui || !cam) return;
  const auto& in = ui->FrameInput();
  if (in.down) {
    explore::RaycastHit hit;
    if (explore::Physics3D::Raycast(cam->ScreenRay(in.position), kUnlimited, ~0u, hit) && hit.collider) {
      if (Prompt) Prompt->SetActive(false);
      Object& grabbed = hit.collider->Owner();
      // The collider's parent is what gets dragged, so a hit area can be a child of the visible
      // contact; an object without a parent is dragged itself.
      SnappedElement = Ref<Object>(grabbed.Parent() ? grabbed.Parent() : &grabbed);
    }
  }
  if (in.held && SnappedElement) {
    // The distance from the camera to the plane z = 0, for a camera at negative z: at z = -10 the
    // depth is 10.
    float depth = -cam->Owner().Position().z;
    float x = ClampContact(cam->ScreenToWorld({in.position.x, in.position.y, depth}).x);
    Vec3 p = SnappedElement->Position();
    // Only x follows the pointer. Position and value both come from the same clamped x, so they
    // agree even when the pointer is dragged past the coil's end.
    SnappedElement->SetPosition({x, p.y, p.z});
    value = ContactValue(x);
  }
  if (in.up) SnappedElement.Reset();
}

void RheoCurrentFlowController::GeneratePoints() {
  auto* touch = TouchController::Instance();
  // Without a TouchController, 11 stands in, the same as that class's starting value.
  int v = touch ? touch->value : 11;
  // Names are written again on each call because the contact can move back: a turn left behind
  // must change from "P" to "P1". This has to come before Rebuild, since the names decide which
  // corners start sides.
  if (CoilEdges)
    for (size_t i = 0; i < CoilEdges->ChildCount(); ++i) {
      std::string name = CornerName(static_cast<int>(i), v);
      if (!name.empty()) CoilEdges->Child(i).SetName(name);
    }
  Rebuild(Parent.Get());
}

std::vector<explore::flow::Side> RheoCurrentFlowController::Sides() const {
  std::vector<explore::flow::Side> sides = FlowMarkers::Sides();
  if (!CoilEdges || !Contact || sides.empty() || CoilEdges->ChildCount() == 0) return sides;
  // The last side ends where the last turn in use ends, under the contact.
  Vec3 turnEnd = sides.back().to;
  Vec3 onRod = Contact->Position();
  // The foot lies at the contact's x but at the turn end's height and depth, so the path goes
  // across to the foot, up to the rod, then along it to the coil's first child.
  Vec3 foot{onRod.x, turnEnd.y, turnEnd.z};
  Vec3 terminal = CoilEdges->Child(0).Position();
  sides.push_back({turnEnd, foot});
  sides.push_back({foot, onRod});
  sides.push_back({onRod, terminal});
  return sides;
}

void RheoCurrentFlowController::GetNormalizedPeak() {
  auto* touch = TouchController::Instance();
  int v = touch ? touch->value : 11;
  // Adding a step per frame, rather than multiplying total time by the present speed, lets the
  // contact change the speed without making the electrons jump. With one turn and a factor of 30,
  // a 1/60 second frame adds 2.5 path points.
  NormalizedPeak += ElectronAdvance(explore::FrameTime(), speedFactor, v);
}

void RheoCurrentFlowController::OnFrame() {
  GeneratePoints();
  GetNormalizedPeak();
  currentFactor = NormalizedPeak;
  Place(NormalizedPeak);
  auto* touch = TouchController::Instance();
  int v = touch ? touch->value : 11;
  float a = CurrentShare(v);
  if (BulbSprite) BulbSprite->color = {1, 1, 1, a};
  if (GalvanoNeedle) GalvanoNeedle->SetLocalEuler({0, 0, NeedleAngle(v)});
  float g = RoomGrey(v);
  if (Room) Room->color = {g, g, g, 1};
}

void RheoCurrentFlowController::ShowRoom(bool shown) {
  if (Room) Room->Owner().SetActive(shown);
  if (RoomLabel) RoomLabel->SetActive(shown);
}

void RheoCurrentFlowController::OnBulbSelection() {
  if (GALVANO) GALVANO->SetActive(false);
  if (BULB) BULB->SetActive(true);
  ShowRoom(true);
}

void RheoCurrentFlowController::OnGalvanoSelection() {
  if (BULB) BULB->SetActive(false);
  if (GALVANO) GALVANO->SetActive(true);
  ShowRoom(false);
}

void RheoCurrentFlowController::OnElectronsVisibility(bool on) {
  if (electronContainer) electronContainer->SetActive(on);
}

void RheoStatTrailController::OnStart() {
  if (!lr) return;
  lr->SetPointCount(Points.size());
  for (size_t i = 0; i < Points.size(); ++i)
    if (Points[i]) lr->SetPoint(i, Points[i]->Position());
}

void RheoStatTrailController::OnFrame() {
  // The other points keep the positions read in OnStart; this one is read again each frame to
  // follow the contact.
  if (MoveAblePoint && lr && Points.size() > kContactPoint && Points[kContactPoint])
    lr->SetPoint(kContactPoint, Points[kContactPoint]->Position());
}

}  // namespace RHEOSTAT_LAB
