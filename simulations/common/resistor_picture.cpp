/*
 * Sets a resistor's text and sprites from a whole number of ohms, which ShowResistance takes from
 * a slider.
 */
#include "simulations/common/resistor_picture.h"

#include <string>

#include "engine/core/format.h"
#include "engine/scene/object.h"

namespace explore {

void ShowResistorPicture(SpriteRenderer* body, const std::vector<SpriteRef>& codes,
                         const std::vector<SpriteRef>& bodies, int ohms) {
  if (!body || ohms < 1) return;
  // Entry 0 stands for 1 ohm, so 4 ohms reads index 3. Each list is checked by itself, so a short
  // one leaves only its own picture unchanged.
  size_t i = static_cast<size_t>(ohms - 1);
  if (i < bodies.size()) body->sprite = bodies[i];
  Object& o = body->Owner();
  if (o.ChildCount() > 0 && i < codes.size())
    if (auto* code = o.Child(0).Get<SpriteRenderer>()) code->sprite = codes[i];
}

void ShowResistance(const Slider* slider, Label* text, SpriteRenderer* body, const std::vector<SpriteRef>& codes,
                    const std::vector<SpriteRef>& bodies) {
  if (!slider) return;
  int r = RoundToInt(slider->Value());
  if (text) text->SetText(std::to_string(r) + " Ω");
  ShowResistorPicture(body, codes, bodies, r);
}

}  // namespace explore
