/*
 * Rewrites the card from the controller's state every frame and keeps no copy of it, so figures
 * and highlight switch at once while the stack is still easing.
 */
#include "simulations/physics/stress_on_elastic_block/stress_card.h"

#include <cmath>
#include <string>

#include "engine/scene/object.h"
#include "engine/scene/schema.h"
#include "simulations/physics/stress_on_elastic_block/stress.h"

namespace STRESS_LAB {

COMPONENT(StressCard, FIELDS(controller, force, area, stress, wideFace, narrowFace),
          REQUIRED(controller, force, area, stress, wideFace, narrowFace));

void StressCard::OnFrame() {
  int n = controller->ShownBoxes();
  bool upright = controller->Upright();
  force->SetText("Force = " + std::to_string(static_cast<int>(n * kBoxWeight)) + " N");
  area->SetText(upright ? "Area = 0.01 m²" : "Area = 0.02 m²");
  // Rounds because dividing by the float 0.01 may land just off a whole number, which truncation
  // could print one too low.
  stress->SetText("Stress = " + PascalText(std::lround(StressPascal(n, upright))));
  narrowFace->SetActive(upright);
  wideFace->SetActive(!upright);
}

}  // namespace STRESS_LAB
