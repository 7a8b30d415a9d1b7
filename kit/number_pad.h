#pragma once
// A number pad on a canvas, for typing a value into one of a few fields: digits, and minus and point where the
// value may be negative or a fraction. The keys type into the field the pupil chose last (the first one until then);
// Done ends the edit, as Enter does. A pad may show itself only while one of its fields is being edited.
#include <string>
#include <vector>

#include "engine/core/handle.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/ui/input_field.h"

namespace explore::kit {

class NumberPad : public Component {
 public:
  std::vector<Ref<InputField>> fields;
  Ref<Object> keys;                           // the part that holds the keys
  bool showWhileEditing = false;              // the keys show only while one of the fields is selected
  Color chosenColor = Color::Hex("#DBEAFE");  // the field being typed into
  Color idleColor = Color::Hex("#E3E8F2");

  InputField* Field() const { return field_.Get(); }
  // Makes `field` (one of `fields`) the one the keys type into.
  void Choose(InputField* field);

  void OnStart() override;
  void OnLateFrame() override;

 private:
  void Show(bool on);
  Ref<InputField> field_;
};

// One key of a number pad: a character, or "Backspace" or "Enter".
class NumberPadKey : public PadKey {
 public:
  Ref<NumberPad> pad;
  void OnUiClick(const PointerEvent& e) override;
};

}  // namespace explore::kit
