#pragma once
// How a computer does arithmetic: the pupil drags the names of its five units onto a block diagram that follows
// 2 + 3 from the keyboard to the screen. The victory form of the drag-to-slot activities, under this lesson's names;
// a wrong drop buzzes, and each name card turns into a picture of its unit while it is dragged and once it is placed.
#include <optional>

#include "engine/ui/rect_layout.h"
#include "simulations/common/drag_to_slot.h"

namespace Computer_Arithmetics {

// ---- the picture rules, by the item's id (0 input, 1 control unit, 2 arithmetic and logic unit, 3 memory,
// 4 output); any other id keeps its picture and size throughout ----

// What a press does: the unit's picture, and the item's scale where it changes.
struct PressLook {
  bool picture = false;
  std::optional<float> scale;
};
PressLook PressRule(int id);

// What a release does after the drop test, on the item's slot or not.
struct ReleaseLook {
  bool changes = false;  // false: the item is left as it is
  bool picture = false;  // the unit's picture, else the name card
  std::optional<float> scale;
  std::optional<float> tickScale;
  std::optional<explore::Vec3> tickPosition;  // local to the item
};
ReleaseLook ReleaseRule(int id, bool onSlot);

// Whether the item stands exactly on its slot, as it does after a right drop.
bool OnSlot(explore::Vec3 item, explore::Vec3 slot);

// A unit's name card; right only on its own place in the diagram.
class DragAndDrop : public explore::drag_to_slot::VictoryItem {
 public:
  explore::SpriteRef Change;   // the unit's picture, while dragged and once placed
  explore::SpriteRef Defualt;  // the name card
  int id = -1;

  void SnapToDestination() override;
  // Whether the unit's picture shows, and which.
  bool ShowsPicture() const { return showsPicture_; }
  const explore::SpriteRef& Picture() const { return showsPicture_ ? Change : Defualt; }

 protected:
  void Pressed() override;

 private:
  bool showsPicture_ = false;
};

// The card on the screen that shows an item: the name card with its caption, or the unit's picture sized by the
// item's scale.
class UnitCard : public explore::Component {
 public:
  explore::Ref<DragAndDrop> item;
  explore::Ref<explore::Image> picture;   // the item's picture: the name card or the unit
  explore::Ref<explore::Object> caption;  // the unit's name, on the name card only
  explore::Vec2 nameSize{220, 60};        // design pixels
  explore::Vec2 pictureSize{300, 200};    // design pixels at scale 1

  void OnStart() override { Apply(); }
  void OnLateFrame() override { Apply(); }
  void Apply();
};

}  // namespace Computer_Arithmetics
