#pragma once
// The kit's dialogs (start, choice, result): a modal canvas with a dimmed screen and a card. Hidden until shown;
// showing eases it in within a quarter of a second.
#include "engine/scene/component.h"
#include "engine/scene/object.h"

namespace explore::kit {

class Dialog : public Component {
 public:
  Ref<Object> card;  // the card that grows in; the whole canvas fades in
  // A dialog the pupil may put away (a list to look at, not a choice to make): the phone's back, or Escape, hides it.
  bool closesOnBack = false;

  void OnFrame() override;
  void Show();
  void Hide();
  bool Showing() const { return Owner().ActiveSelf(); }
};

// Lights the first `lit` stars of a row made by kit.stars: a star is lit by showing its first child.
void LightStars(Object& row, int lit);
// The first `lit` stars' lights grow in one after another, each over `seconds` of real time, so a result that
// pauses the lesson still shows them arrive.
void GrowStarsIn(Object& row, int lit, float seconds);

}  // namespace explore::kit
