/*
 * Drives draggable vectors whose components are simply the head's position relative to the root.
 * TailController moves the whole vector and HeadController moves the head alone, both snapping to
 * whole units. On late frames LengthController derives the bar's angle and length and the
 * arrowhead's rotation from the pivot and head, so a drag need not update them. TailController's
 * Outside flag stops head drags when quiz_ is not set, and RestorationController holds the
 * starting pose to which a vector can return.
 */
#include "simulations/physics/vector_addition/vectors.h"

#include <cmath>

#include "engine/animation/tween.h"
#include "engine/physics_scene/collider3d.h"
#include "simulations/physics/vector_addition/vector_rules.h"

namespace vectors {

COMPONENT(RestorationController,
          FIELDS(vectorPosition, vectorLocalEulers, vectorScale, headerPosition, headerLocalEulers, headerScale,
                 length1Position, length1LocalEulers, length1Scale, length2Position, length2LocalEulers, length2Scale,
                 Type),
          HANDLERS(Restore));
COMPONENT(HeadController, FIELDS(restorationController, tailController));
COMPONENT(QuizHeadController, FIELDS(restorationController, tailController));
COMPONENT(LengthController, FIELDS(Head, offset));
COMPONENT(QuizLengthController, BASE(LengthController));
COMPONENT(TailController, FIELDS(restorationController, Vector, Head, Outside));
COMPONENT(QuizTailController, FIELDS(restorationController, Vector, Head));

using explore::Vec2;
using explore::Vec3;

namespace {
constexpr float kReturnTime = 0.5f;
constexpr float kSmallTip = 0.5f;

// True for a head at most one cell away on both axes, such as (1, 0) or (-1, 1). Tip size and bar
// length both use this test, so they change together.
bool Short(Vec3 local) { return std::fabs(local.x) <= 1 && std::fabs(local.y) <= 1; }
}  // namespace

// These accessors rely on child order: the head is the root's child 0, the pivot child 1, and the
// bar the pivot's child 0. Reordering the children breaks them.
Object& HeadOf(const Object& root) { return root.Child(0); }
Object& PivotOf(const Object& root) { return root.Child(1); }
Object& BarOf(const Object& root) { return root.Child(1).Child(0); }
explore::SpriteRenderer* TipRenderer(const Object& root) {
  return HeadOf(root).Child(0).Get<explore::SpriteRenderer>();
}
explore::SpriteRenderer* BarRenderer(const Object& root) { return BarOf(root).Get<explore::SpriteRenderer>(); }
Vec2 Components(const Object& root) { return HeadOf(root).LocalPosition().XY(); }

// Whatever pose is found here becomes home, so it must run before the vector is moved. The root is
// kept in world position and its parts in local position, so the parts return relative to the
// root.
void RestorationController::OnStart() {
  Object& root = Owner();
  vectorPosition = root.Position();
  vectorLocalEulers = root.LocalEuler();
  vectorScale = root.LocalScale();
  Object& head = HeadOf(root);
  headerPosition = head.LocalPosition();
  headerLocalEulers = head.LocalEuler();
  headerScale = head.LocalScale();
  Object& pivot = PivotOf(root);
  length1Position = pivot.LocalPosition();
  length1LocalEulers = pivot.LocalEuler();
  length1Scale = pivot.LocalScale();
  Object& bar = BarOf(root);
  length2Position = bar.LocalPosition();
  length2LocalEulers = bar.LocalEuler();
  length2Scale = bar.LocalScale();
}

void RestorationController::Restore() {
  using explore::Tween::Move;
  using explore::Tween::MoveLocal;
  using explore::Tween::Rotate;
  using explore::Tween::Scale;
  Object& root = Owner();
  Move(Ref<Object>(&root), vectorPosition, kReturnTime);
  Rotate(Ref<Object>(&root), vectorLocalEulers, kReturnTime);
  Scale(Ref<Object>(&root), vectorScale, kReturnTime);
  struct Pose {
    Object& o;
    Vec3 p, e, s;
  };
  // The parts share the root's duration, so the whole vector settles together.
  for (const Pose& pose : {Pose{HeadOf(root), headerPosition, headerLocalEulers, headerScale},
                           Pose{PivotOf(root), length1Position, length1LocalEulers, length1Scale},
                           Pose{BarOf(root), length2Position, length2LocalEulers, length2Scale}}) {
    MoveLocal(Ref<Object>(&pose.o), pose.p, kReturnTime);
    Rotate(Ref<Object>(&pose.o), pose.e, kReturnTime);
    Scale(Ref<Object>(&pose.o), pose.s, kReturnTime);
  }
}

void HeadController::OnStart() {
  // The resultant's head follows the sum and cannot be grabbed.
  if (!quiz_ && restorationController && restorationController->Type == VectorType::Resultant)
    if (auto* c = Owner().Get<explore::Collider>()) c->SetEnabled(false);
}

void HeadController::OnLateFrame() {
  float s = Short(Owner().LocalPosition()) ? kSmallTip : 1;
  Owner().Child(0).SetLocalScale({s, s, s});
}

void HeadController::ChangePos(Vec3 p) {
  // Outside holds the result of the last Snap; a vector off the grid keeps its components.
  if (!quiz_ && tailController && tailController->Outside) return;
  Object& head = Owner();
  Object* root = head.Parent();
  if (!root) return;
  Vec3 tail = root->Position();
  // A world offset becomes a local position, which needs a root without rotation or scaling. Tail
  // (-2, -1) and p (3.6, 1.2) give d = (5.6, 2.2), so the head lands at (6, 2).
  Vec2 d{p.x - tail.x, p.y - tail.y};
  Vec2 local = SnapHead(d);
  head.SetLocalPosition({local.x, local.y, head.LocalPosition().z});
}

void LengthController::OnLateFrame() {
  if (!Head) return;
  Object& pivot = Owner();
  Vec3 from = pivot.Position();
  Vec3 to = Head->Position();
  Vec2 d{to.x - from.x, to.y - from.y};
  // Turned in the plane so that the bar (along the pivot's x) and the arrowhead point from tail to head.
  float angle = std::atan2(d.y, d.x) * 57.29578f;
  // Gives exact right angles for vertical vectors; a zero offset points up.
  if (d.x == 0) angle = d.y >= 0 ? 90.0f : -90.0f;
  pivot.SetLocalAngle(angle);
  // The pivot must be turned first, because the head copies its rotation.
  Head->SetRotation(pivot.Rotation());
  // The bar stops short of the head to leave room for the tip: with the pivot at the tail, a head
  // at (1, 1) gives 1.414 - 0.5 = 0.914.
  float length = d.Length() - (Short(Head->LocalPosition()) ? 0.5f : offset);
  if (pivot.ChildCount()) pivot.Child(0).SetLocalScale({length, 1, 1});
}

void TailController::ChangePos(Vec3 p) {
  if (Vector) Vector->SetPosition(p);
}

void TailController::Snap() {
  if (!Vector || !restorationController) return;
  Object& root = *Vector;
  Vec3 p = root.Position();
  switch (restorationController->Type) {
    case VectorType::Simple:
      // Tested before rounding: x = 22.4 would round to 22, yet it counts as outside. An outside
      // vector is left unrounded where it is.
      if (!OnGrid(p.XY())) {
        Outside = true;
        return;
      }
      Outside = false;
      root.SetPosition({RoundEven(p.x), RoundEven(p.y), RoundEven(p.z)});
      return;
    case VectorType::Resultant:
    case VectorType::QuizSimple: {
      Outside = false;
      // The grid's limits are whole numbers, so rounding after the clamp cannot push the tail back
      // out.
      Vec2 c = ClampToGrid(p.XY());
      root.SetPosition({RoundEven(c.x), RoundEven(c.y), p.z});
      return;
    }
    default:
      return;
  }
}

// Quiz vectors snap here, ahead of the late-frame work; the other types snap in OnLateFrame. The
// two conditions exclude each other, so a vector snaps at most once a frame through them.
void TailController::OnFrame() {
  if (quiz_ && restorationController && restorationController->Type == VectorType::QuizSimple) Snap();
}

void TailController::OnLateFrame() {
  if (!quiz_ && restorationController && restorationController->Type != VectorType::QuizSimple) Snap();
}

}  // namespace vectors
