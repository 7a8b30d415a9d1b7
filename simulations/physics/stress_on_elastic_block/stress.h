#pragma once
// The rules of the stress lab: how far a stack of boxes presses into the soft block, and the stress it makes.
#include <span>
#include <string>

namespace STRESS_LAB {

// One box laid flat stands on its wide face and is one box height tall; upright it stands on its narrow face,
// half the area, and is two heights tall. The load is the summed y scales of the boxes shown, so it counts weight
// per contact area: n upright boxes load the block twice as much as n flat ones.
struct BoxState {
  float yScale = 1;
  bool shown = true;
};
float TotalLoad(std::span<const BoxState> boxes);

// The full travel (load 10, five upright boxes) is split into ten steps.
constexpr float kStepsInTravel = 10;
float TravelStep(float maxY, float minY);
// Where the stack's base heads: down from the unloaded top by one step per unit of load.
float TargetY(float maxY, float step, float load);
// The deformation weight of the narrow-face block, 0 (fully pressed) to 100 (unloaded); the wide-face block takes
// 100 minus it.
float NarrowShapeWeight(float targetY, float minY, float travel);
// The share of the remaining way covered in one frame.
float ApproachFactor(float frameTime);
float Approach(float value, float goal, float factor);

// The card's figures: a box weighs kBoxWeight newtons; its faces are kNarrowFaceArea and twice that.
constexpr float kBoxWeight = 20;
constexpr float kNarrowFaceArea = 0.01f;  // m², a 10 cm by 10 cm face
float ContactArea(bool upright);
float StressPascal(int boxes, bool upright);
// A whole number of pascals as the card writes it: "3000 Pa", and from five figures on in groups of three joined by a
// no-break space, "10 000 Pa".
std::string PascalText(long pascals);

}  // namespace STRESS_LAB
