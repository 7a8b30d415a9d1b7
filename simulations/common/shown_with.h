#pragma once
// Shows an element exactly while another object is shown. A card on a canvas that stands for a world object (a
// dragged item) uses it to show the marks that the world object's own code shows and hides (its tick and cross).
// It sits on an object that stays shown, since a hidden element gets no frames of its own.
#include "engine/scene/component.h"
#include "engine/scene/object.h"

namespace explore {

class ShownWith : public Component {
 public:
  Ref<Object> source;   // whose shown state is copied
  Ref<Object> element;  // what is shown and hidden

  void OnStart() override { Apply(); }
  void OnLateFrame() override { Apply(); }
  void Apply();
};

}  // namespace explore
