/*
 * The slider and button handlers change the boxes at once and then recompute the target; OnFrame
 * eases the stack and both blocks' shape weights towards it. The load is derived from the boxes'
 * scales and active flags, so UpdateTarget has to follow each change to them. OnStart has to set
 * step and diff before the target and weights are worked out.
 */
#include "simulations/physics/stress_on_elastic_block/stress_controller.h"

#include <array>
#include <cmath>

#include "simulations/physics/stress_on_elastic_block/stress.h"

namespace STRESS_LAB {

COMPONENT(StressController,
          FIELDS(Box1, Box2, Box3, Box4, Box5, TotalWeight, Min, Max, WeightContainer, step, diff, target,
                 VerticalContainer, HorizontalContainer, oritentation),
          HANDLERS(OnNumberOfBoxesChange, ChangeOrientation),
          REQUIRED(Box1, Box2, Box3, Box4, Box5, Min, Max, WeightContainer, VerticalContainer, HorizontalContainer));

namespace {
constexpr int kBoxes = 5;
}

explore::Object* StressController::BoxAt(int k) const {
  const explore::Ref<explore::Object>* boxes[kBoxes] = {&Box1, &Box2, &Box3, &Box4, &Box5};
  return boxes[k]->Get();
}

void StressController::OnStart() {
  diff = Max->LocalPosition().y - Min->LocalPosition().y;
  step = TravelStep(Max->LocalPosition().y, Min->LocalPosition().y);
  UpdateTarget();
}

void StressController::OnFrame() {
  float k = ApproachFactor(explore::FrameTime());
  Vec3 p = WeightContainer->LocalPosition();
  WeightContainer->SetLocalPosition(
      {Approach(p.x, target.x, k), Approach(p.y, target.y, k), Approach(p.z, target.z, k)});
  float w = NarrowShapeWeight(target.y, Min->LocalPosition().y, diff);
  // The hidden block is eased too, so a turn brings in one that has kept up with the load. At load
  // 4 of 10, w is 60 and the other block heads for 40.
  VerticalContainer->SetShapeWeight(Approach(VerticalContainer->ShapeWeight(), w, k));
  HorizontalContainer->SetShapeWeight(Approach(HorizontalContainer->ShapeWeight(), 100 - w, k));
}

float StressController::GetTotalWeight() const {
  std::array<BoxState, kBoxes> boxes;
  for (int k = 0; k < kBoxes; ++k) {
    explore::Object* box = BoxAt(k);
    boxes[k] = {box->LocalScale().y, box->ActiveSelf()};
  }
  return TotalLoad(boxes);
}

void StressController::UpdateTarget() {
  Vec3 p = WeightContainer->LocalPosition();
  target = {p.x, TargetY(Max->LocalPosition().y, step, GetTotalWeight()), p.z};
}

void StressController::OnNumberOfBoxesChange(float value) {
  for (int n = 1; n <= kBoxes; ++n) {
    // A value that is not exactly 1 to 5 leaves the boxes as they are.
    if (value != static_cast<float>(n)) continue;
    for (int k = 0; k < kBoxes; ++k) BoxAt(k)->SetActive(k < n);
  }
  UpdateTarget();
}

void StressController::ChangeOrientation() {
  // Read before the loop rescales Box1; from here on flat means the orientation being left.
  bool flat = Box1->LocalScale().x != 1;
  oritentation = flat ? Orientation::Vertical : Orientation::Horizontal;
  HorizontalContainer->Owner().SetActive(!flat);
  VerticalContainer->Owner().SetActive(flat);
  for (int k = 0; k < kBoxes; ++k) {
    explore::Object* box = BoxAt(k);
    box->SetLocalScale(flat ? Vec3{1, 2, 1} : Vec3{2, 1, 1});
    // Standing up moves a centre from k + 0.5 to 2k + 1, a shift of k + 0.5: for k = 2, from 2.5
    // to 5. Turning back subtracts the same amount. Hidden boxes move too, so they fit when shown
    // later.
    float shift = (k + 1) - 0.5f;
    box->Translate({0, flat ? shift : -shift, 0});
  }
  UpdateTarget();
}

int StressController::ShownBoxes() const {
  int n = 0;
  for (int k = 0; k < kBoxes; ++k) n += BoxAt(k)->ActiveSelf() ? 1 : 0;
  return n;
}

bool StressController::Upright() const { return Box1->LocalScale().x == 1; }

}  // namespace STRESS_LAB
