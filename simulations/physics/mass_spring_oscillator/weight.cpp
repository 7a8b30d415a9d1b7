/*
 * Moves a weight between its home, the pointer and the two springs, and draws its velocity and
 * acceleration arrows. A press records where the weight was taken, drag events move it and may
 * hook or unhook it, and a release leaves a short time for a contact with a spring's end to hook
 * it before it goes home. Whether it hangs is told by its joint's connected body, and the spring's
 * point2 has to change along with that, which Hook and Unhook see to. The arrows are worked out in
 * physics steps and drawn in the late frame.
 */
#include "simulations/physics/mass_spring_oscillator/weight.h"

#include <cmath>

#include "engine/input/axes.h"
#include "engine/physics_scene/collider3d.h"
#include "engine/physics_scene/physics3d_system.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/layers.h"
#include "engine/scene/schema.h"
#include "engine/ui/ui_input.h"
#include "kit/game_clock.h"
#include "kit/shown.h"
#include "simulations/physics/mass_spring_oscillator/clock.h"
#include "simulations/physics/mass_spring_oscillator/flags.h"
#include "simulations/physics/mass_spring_oscillator/oscillator_rules.h"
#include "simulations/physics/mass_spring_oscillator/springs.h"

namespace SpringAndMasses_Physics {

COMPONENT(SpringControl,
          FIELDS(isMouseDragging, isdestination1, isdestination2, Rb1, Rb2, DefualtPosition, AttachPoint1, AttachPoint2,
                 spring1, spring2, PausedButtonSpringOne, PausedButtonSpringTwo, MassRb, horizontalMovement,
                 isconnected1, isconnected2, Is_VectorOnSpringOne, Is_VectorOnSpringTwo, Is_TruOnTimeScaleZero1,
                 Is_TruOnTimeScaleZero2, floorY, depth),
          REQUIRED(Rb1, Rb2, DefualtPosition, AttachPoint1, AttachPoint2, spring1, spring2));
COMPONENT(VectorControl, FIELDS(object1, object2, toggle1, toggle2));
COMPONENT(ArrowGenerator, FIELDS(point1, point2));
COMPONENT(AccelerationArrowGenerator, BASE(ArrowGenerator));
COMPONENT(Calculate_Velocity_Vector, FIELDS(arrowGenerator, VelocityVector, rb, VectorControl, lowestTip, highestTip),
          REQUIRED(VelocityVector));
COMPONENT(Calculate_Acceleration_Vector,
          FIELDS(arrowGenerator, AccelerationVector, rb, prevVelocity, VectorControl, lowestTip, highestTip),
          REQUIRED(AccelerationVector));

namespace {
constexpr float kBackHome = 0.15f;     // seconds after a release that a loose weight goes home
constexpr float kHookedRun = 0.1f;     // seconds the paused lab runs so that a joint takes hold
constexpr float kReleaseStrength = 1;  // N/m, until the spring's own strength is given again
// Indexed by spring number. A free end must carry its tag for Touching to hook onto it; a hook
// made during a drag takes the tag away and the release gives it back.
const char* const kTags[2] = {"SpringOne", "SpringTwo"};
constexpr const char* kHooked = "Player";
constexpr const char* kLoose = "Untagged";

bool Paused() { return explore::Time::Scale() == 0; }

// The depth is the distance from the camera at which the pointer is placed in the world. Callers
// pass the weight's own depth, so that the weight moves in its own plane.
explore::Vec3 PointerWorld(explore::Vec2 screen, float depth) {
  explore::Camera* camera = explore::Camera::Main();
  return camera ? camera->ScreenToWorld({screen.x, screen.y, depth}) : explore::Vec3{screen.x, screen.y, 0};
}
}  // namespace

explore::Rigidbody* SpringControl::Body() const { return Owner().Get<explore::Rigidbody>(); }
explore::SpringJoint* SpringControl::Joint() const { return Owner().Get<explore::SpringJoint>(); }
VectorControl* SpringControl::Arrows() const { return Owner().Get<VectorControl>(); }

// Compares bodies, not tags, so a joint connected to something other than this spring's anchor
// counts as not hooked.
bool SpringControl::HookedTo(int spring) const {
  explore::SpringJoint* joint = Joint();
  return joint && joint->connectedBody && joint->connectedBody.Get() == Anchor(spring);
}

void SpringControl::OnStart() { ConstrainAll(); }

// Only ever shows: a false argument leaves that arrow as it is, and hiding is done by the callers.
void SpringControl::ShowArrows(bool velocity, bool acceleration) {
  VectorControl* arrows = Arrows();
  if (!arrows) return;
  if (velocity) explore::kit::SetShown(arrows->object1, true);
  if (acceleration) explore::kit::SetShown(arrows->object2, true);
}

// Every weight may move only up and down, without turning.
void SpringControl::ConstrainAll() {
  // Goes through the whole list, not just this weight, and skips empty entries. The y axis is
  // released explicitly so that the weights can oscillate.
  for (auto& rb : MassRb) {
    if (!rb) continue;
    rb->freezePositionX = rb->freezePositionZ = true;
    rb->freezeRotationX = rb->freezeRotationY = rb->freezeRotationZ = true;
    rb->freezePositionY = false;
  }
}

// Does nothing without both the spring and the joint, so the two are never changed singly. The
// velocity is cleared so that the weight doesn't carry the motion of the drag or fall into its
// first swing.
void SpringControl::Hook(int spring, explore::Vec3 at) {
  DrawSpring* s = Spring(spring);
  explore::SpringJoint* joint = Joint();
  if (!s || !joint) return;
  Owner().SetTag(kHooked);
  Owner().SetPosition(at);
  if (auto* body = Body()) body->SetVelocity({0, 0, 0});
  joint->connectedBody = explore::Ref<explore::Rigidbody>(Anchor(spring));
  // With the weight as its lower point the spring no longer counts as free: it draws itself to the
  // weight, gives it strength and mass, and OnFrame switches off its end's collider and ring.
  s->point2 = explore::Ref<explore::Object>(&Owner());
  (spring == 0 ? Is_TruOnTimeScaleZero1 : Is_TruOnTimeScaleZero2) = true;
}

// The isdestination flag is lowered so that a contact with the same end doesn't hook the weight
// straight back; a later drag event or the release raises it again.
void SpringControl::Unhook(int spring) {
  (spring == 0 ? isdestination1 : isdestination2) = false;
  explore::SpringJoint* joint = Joint();
  if (joint) {
    joint->connectedBody.Reset();
    // Hook doesn't set the anchors, so an offset left here would carry over to the next spring.
    joint->anchor = joint->connectedAnchor = {0, 0, 0};
  }
  // The spring gets its own end back as its lower point, which is how IsFree, going by name, knows
  // it can take a weight again.
  if (DrawSpring* s = Spring(spring)) s->point2 = explore::Ref<explore::Object>(Attach(spring));
  Owner().SetTag(kLoose);
  // A weight off the springs shows no arrows, whichever of them were on.
  if (VectorControl* arrows = Arrows()) {
    explore::kit::SetShown(arrows->object1, false);
    explore::kit::SetShown(arrows->object2, false);
  }
}

void SpringControl::OnFrame() {
  for (int s = 0; s < 2; ++s) {
    explore::Object* end = Attach(s);
    if (!end) continue;
    bool free = Spring(s) && Spring(s)->IsFree();
    // A spring that holds a weight has no active end collider, so a second weight can't hook onto
    // it by touching it.
    if (auto* box = end->Get<explore::BoxCollider>()) box->SetEnabled(free);
    // The ring marks where a weight hangs on; a spring that holds one shows none.
    if (auto* ring = end->Get<explore::SpriteRenderer>()) ring->SetEnabled(free);
  }
  explore::SpringJoint* joint = Joint();
  bool hooked = joint && joint->connectedBody;
  // isMouseDragging stays true until wait() runs, 0.15 s after the release. Without that delay a
  // dropped weight would be sent home here before a contact could hook it.
  if (!isMouseDragging && !hooked && DefualtPosition) {
    Owner().SetPosition(DefualtPosition->Position());
    if (auto* body = Body()) body->SetVelocity({0, 0, 0});  // it sits still at home
  }
  auto* input = explore::UiInput::Current();
  // Counts any touch the UI reports, not only one on this weight. The previous frame's state is
  // kept so that a press or release is seen in one frame only.
  bool held = input && input->FrameInput().touches.size() > 0;
  bool releasedNow = wasHeld_ && !held;
  bool pressedNow = !wasHeld_ && held;
  wasHeld_ = held;
  if (!Paused() && Flags().Is_TimeScale && releasedNow) {
    ConstrainAll();
    Flags().Is_TimeScale = false;
  } else if (Paused() && pressedNow) {
    ConstrainAll();
  }
  VectorControl* arrows = Arrows();
  if (!arrows || !hooked) return;
  // Repeated every frame, so arrows hidden during a drag or a pause come back by themselves once
  // the lab runs and the weight is let go, each if its toggle is on.
  if (!Paused() && !isMouseDragging) {
    ShowArrows(arrows->VelocityOn(), arrows->AccelerationOn());
  } else if (Paused()) {
    explore::kit::SetShown(arrows->object1, false);
    explore::kit::SetShown(arrows->object2, false);
  }
}

void SpringControl::OnPointerPress(const explore::PointerEvent& e) {
  explore::Camera* camera = explore::Camera::Main();
  if (!camera) return;
  isMouseDragging = true;
  screenPoint = camera->WorldToScreen(Owner().Position());
  // Keeps the grabbed point under the pointer instead of jumping the weight's origin to it. A
  // weight at x = 2 taken at 1.7 has an offset of 0.3; with the pointer at 2.5 it stands at 2.8.
  offset = Owner().Position() - PointerWorld(e.screen, screenPoint.z);
  currentPosition = Owner().Position();
}

void SpringControl::OnPointerDrag(const explore::PointerEvent& e) {
  explore::SpringJoint* joint = Joint();
  if (!joint) return;
  // The sideways move of this drag since its last event, on the pointer axis's scale. The frame's pointer axis also
  // counted the jump from wherever the pointer last was, so taking a weight again after a tap elsewhere read as a
  // flick and pulled it off its spring.
  horizontalMovement = e.delta.x * kPointerAxisPerPixel;
  // This is the position left by the press or by the previous drag event, since the pointer's new
  // place is worked out only further down. The windows are therefore tested one event behind the
  // pointer.
  float x = currentPosition.x, y = currentPosition.y;
  bool slowSideways = std::abs(horizontalMovement) < kFlick;
  if (Paused() && !joint->connectedBody) {
    // A paused lab hooks by place rather than by contact. For example (-0.45, -1.3) lies in window
    // one and (1.8, -1.3) in window two.
    if (InWindowOne(x, y)) {
      if (spring1 && spring1->IsFree()) {
        Hook(0, AttachPoint1->Position());
        // Without its tag the end is passed over by Touching, so the same spring isn't hooked a
        // second time by contact during this drag.
        AttachPoint1->SetTag(kLoose);
      }
    } else if (Owner().Tag() == kHooked) {
      Unhook(0);
    }
  }
  if (!joint->connectedBody && InWindowTwo(x, y)) {
    if (slowSideways) {
      if (spring2 && spring2->IsFree()) {
        Hook(1, AttachPoint2->Position());
        AttachPoint2->SetTag(kLoose);
        currentPosition.x = Owner().Position().x;
      }
    } else if (Owner().Tag() == kHooked) {
      Unhook(1);
    }
  }
  explore::Vec3 p = PointerWorld(e.screen, screenPoint.z) + offset;
  currentPosition = {p.x, p.y, Owner().Position().z};
  // Must come before DragOnSpring: if a flick unhooks the weight there, the flag that Unhook
  // lowers stays down after this event.
  isdestination1 = isdestination2 = true;
  for (int s = 0; s < 2; ++s)
    if (HookedTo(s) && Owner().Tag() == kHooked) DragOnSpring(s);
  // Checked after DragOnSpring, because a flick may just have made the weight loose, and only a
  // loose weight is held above the floor. With the floor at -2 and a depth of 0.3 it stops at
  // -1.7.
  if (!joint->connectedBody) currentPosition.y = std::max(currentPosition.y, floorY + depth);
  Owner().SetPosition(currentPosition);
  if (auto* body = Body()) body->SetVelocity({0, 0, 0});  // a held weight is let go from rest
}

// A hooked weight is dragged only up and down, between two heights; a quick sideways flick while the lab runs pulls
// it off its spring.
void SpringControl::DragOnSpring(int spring) {
  // Undoes the spring's hold button: the body obeys forces again, and the button can be pressed
  // for the next hold.
  if (auto* body = Body()) body->isKinematic = false;
  auto& pauseButton = spring == 0 ? PausedButtonSpringOne : PausedButtonSpringTwo;
  if (pauseButton) pauseButton->SetInteractable(true);
  if (spring == 0 ? Is_TruOnTimeScaleZero1 : Is_TruOnTimeScaleZero2) currentPosition.x = Owner().Position().x;
  if (std::abs(horizontalMovement) < kFlick) {
    currentPosition.x = Owner().Position().x;
    (spring == 0 ? isconnected1 : isconnected2) = false;
    VectorControl* arrows = Arrows();
    if (arrows && (spring == 0 ? arrows->VelocityOn() : arrows->AccelerationOn())) {
      explore::kit::SetShown(arrows->object1, false);
      explore::kit::SetShown(arrows->object2, false);
      (spring == 0 ? Is_VectorOnSpringOne : Is_VectorOnSpringTwo) = true;
    }
  } else if (!Paused()) {
    // Returns before the height limits below, which hold only for a weight on a spring.
    Unhook(spring);
    return;
  }
  // Outside the limits the weight keeps the height it has rather than moving to the limit, so a
  // fast drag that jumps past the end leaves it where the last accepted event put it.
  if (currentPosition.y < kLowestDrag || currentPosition.y > kHighestDrag) currentPosition.y = Owner().Position().y;
}

void SpringControl::OnPointerRelease(const explore::PointerEvent&) {
  if (auto* body = Body()) body->isKinematic = false;
  isdestination1 = isdestination2 = true;
  // Together with the flags above this reopens both ends to contact, also one whose tag was taken
  // by a hook during the drag.
  if (AttachPoint1) AttachPoint1->SetTag(kTags[0]);
  if (AttachPoint2) AttachPoint2->SetTag(kTags[1]);
  // Lasts only briefly: the spring's OnFrame gives a hooked weight the slider's strength again,
  // and wait() sets a loose one to 0.
  if (auto* joint = Joint()) joint->spring = kReleaseStrength;
  After(kBackHome, [this] { wait(); });
  VectorControl* arrows = Arrows();
  bool hooked = HookedTo(0) || HookedTo(1);
  if (arrows && hooked && (Is_VectorOnSpringOne || Is_VectorOnSpringTwo))
    ShowArrows(arrows->VelocityOn(), arrows->AccelerationOn());
}

// Ends the drag for OnFrame as well. A weight hooked by contact in the meantime stays where it
// hangs; a loose one goes home, and its joint, at strength 0, exerts no pull.
void SpringControl::wait() {
  isMouseDragging = false;
  explore::SpringJoint* joint = Joint();
  if (joint && !joint->connectedBody) {
    if (DefualtPosition) Owner().SetPosition(DefualtPosition->Position());
    joint->spring = 0;
  }
}

// Called both when a contact begins and while it lasts, so a weight already resting against a free
// end can still hook once the release has raised the flags.
void SpringControl::Touching(const explore::ContactEvent& e) {
  explore::Object* other = e.other.Get();
  if (!other) return;
  for (int s = 0; s < 2; ++s) {
    bool may = s == 0 ? isdestination1 : isdestination2;
    // Both are needed: the flag says this weight may hook, and the tag says the touched object is
    // this spring's end.
    if (!may || other->Tag() != kTags[s]) continue;
    Hook(s, other->Position());
    if (VectorControl* arrows = Arrows()) ShowArrows(arrows->VelocityOn(), arrows->AccelerationOn());
    if (Flags().Is_Paused) {
      // The paused lab runs for a moment, so that the joint takes hold, and is paused again.
      explore::game_clock::Resume();
      After(kHookedRun, [] { explore::game_clock::Pause(); });
    }
  }
  // Weights are known by their layers. The pair is told to ignore each other, so a weight dragged
  // past another neither pushes it nor is stopped by it.
  std::string layer = explore::Layers::NameOf(other->Layer());
  if (layer == "L1" || layer == "L2" || layer == "L3" || layer == "L4") {
    auto* mine = Owner().Get<explore::Collider>();
    auto* theirs = e.collider ? dynamic_cast<explore::Collider*>(e.collider.Get()) : nullptr;
    if (mine && theirs) explore::Physics3D::IgnoreCollision(*mine, *theirs);
  }
}

void VectorControl::OnStart() {
  // Child(3) needs at least four children. With fewer, the arrows set in the fields are kept.
  if (Owner().ChildCount() > 3) {
    object1 = explore::Ref<explore::Object>(&Owner().Child(2));
    object2 = explore::Ref<explore::Object>(&Owner().Child(3));
  }
  if (toggle1) Listen(toggle1->onChange, [this](bool) { ToggleObject(object1.Get(), toggle1.Get()); });
  if (toggle2) Listen(toggle2->onChange, [this](bool) { ToggleObject(object2.Get(), toggle2.Get()); });
  explore::kit::SetShown(object1, false);
  explore::kit::SetShown(object2, false);
}

// Off a spring the arrow isn't touched, but the toggle keeps its state, and ShowArrows reads it
// when the weight is hooked.
void VectorControl::ToggleObject(explore::Object* object, explore::Toggle* toggle) {
  auto* joint = Owner().Get<explore::SpringJoint>();
  if (!object || !toggle || !joint || !joint->connectedBody) return;
  explore::kit::SetShown(object, toggle->IsOn());
}

// Reads the world positions as they are now, so it has to run after SetTip has moved the tip, or
// the line would lag behind the head.
void ArrowGenerator::_UpdateLine() {
  auto* line = Owner().Get<explore::LineRenderer>();
  if (!line || !point1 || !point2) return;
  line->SetPointCount(2);
  line->SetPoint(0, point1->Position());
  line->SetPoint(1, point2->Position());
}

// Changes only the height, in the parent's coordinates. The head is drawn pointing up and turned
// by 180 degrees for down. It shrinks with a short arrow: a height of 0.05 gives a scale of 0.25,
// and 0 makes the head vanish.
void SetTip(explore::Object& tip, float height, bool headUp) {
  explore::Vec3 at = tip.LocalPosition();
  tip.SetLocalPosition({at.x, height, at.z});
  if (tip.ChildCount() == 0) return;
  explore::Object& head = tip.Child(0);
  head.SetLocalEuler({0, 0, headUp ? 0.0f : 180.0f});
  float s = HeadScale(height);
  head.SetLocalScale({s, s, 1});
}

void Calculate_Velocity_Vector::OnStart() {
  if (!rb) rb = explore::Ref<explore::Rigidbody>(Owner().Get<explore::Rigidbody>());
}

void Calculate_Velocity_Vector::OnStep() {
  if (!rb) return;
  // The velocity is divided by the scale and capped: -2 m/s with a scale of 4 gives -0.5, while 9
  // m/s with a scale of 2 would give 4.5 and is cut to kLongestArrow.
  tip_ = VelocityTip(rb->Velocity().y, VectorControl);
  stepped_ = true;
}

void Calculate_Velocity_Vector::OnLateFrame() {
  // If no physics step ran since the last drawing there is nothing new to show, and the arrow
  // keeps its picture.
  if (!stepped_ || !VelocityVector) return;
  stepped_ = false;
  // The limits are world heights but the tip is local to its parent, so the parent's height is
  // needed to compare them. The head's direction is then taken from the limited tip, so that it
  // agrees with what is drawn.
  float base = VelocityVector->Parent() ? VelocityVector->Parent()->Position().y : 0;
  float tip = TipWithin(tip_, base, lowestTip, highestTip);
  SetTip(*VelocityVector, tip, VelocityHeadUp(tip));
  if (arrowGenerator) arrowGenerator->_UpdateLine();
}

void Calculate_Acceleration_Vector::OnStart() {
  if (!rb) rb = explore::Ref<explore::Rigidbody>(Owner().Get<explore::Rigidbody>());
  // Starts from the body's present velocity; otherwise the first step would show a body already
  // moving as a sudden acceleration.
  if (rb) prevVelocity = rb->Velocity();
}

void Calculate_Acceleration_Vector::OnStep() {
  if (!rb) return;
  explore::Vec3 v = rb->Velocity();
  // The mean acceleration over one step: from 0 to 0.03 m/s in 0.01 s is 3 m/s². The old velocity
  // is replaced only after this, or the difference would be zero.
  float a = (v.y - prevVelocity.y) / explore::Time::StepLength();
  prevVelocity = v;
  tip_ = AccelerationTip(a, VectorControl);
  stepped_ = true;
}

void Calculate_Acceleration_Vector::OnLateFrame() {
  // As with the velocity arrow, several steps in one frame leave only the last one's tip to draw,
  // not their average.
  if (!stepped_ || !AccelerationVector) return;
  stepped_ = false;
  float base = AccelerationVector->Parent() ? AccelerationVector->Parent()->Position().y : 0;
  float tip = TipWithin(tip_, base, lowestTip, highestTip);
  SetTip(*AccelerationVector, tip, AccelerationHeadUp(tip));
  if (arrowGenerator) arrowGenerator->_UpdateLine();
}

}  // namespace SpringAndMasses_Physics
