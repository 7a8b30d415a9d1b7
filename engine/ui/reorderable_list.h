#pragma once
// A list whose elements the pointer picks up and drops, to another place in the same list or into another list.
// The elements are the children of `content` (the list's own object when unset), usually placed by a layout group.
//
// While an element is carried it rides on top of its canvas, and an empty placeholder of its size opens a gap where
// it would land in the list under the pointer, so the others move apart. Let go over a list that takes it, it lands
// in that gap; anywhere else it goes back where it was (a copy is destroyed).
//
// A list that copies (`copyOnDrag`) keeps its elements: the pointer carries a copy, as from a tray of tools. An
// element with a ReorderableElement whose `draggable` is off stays put (a word among movable marks).
//
// Events, raised on the list named: grabbed (on the source, once the carried element has left), added (on the target,
// when the element arrives from another list), dropped (on the source, after every let-go, landed or not). Handlers
// read the record of the event through Raising() (one handler may serve several lists) or the list's LastEvent().
#include "engine/core/math.h"
#include "engine/scene/schema.h"
#include "engine/ui/control.h"
#include "engine/ui/rect_layout.h"

namespace explore {

class ReorderableList;

struct ReorderableListEvent {
  Ref<Object> element;  // what is carried: a copy when isCopy
  Ref<Object> source;   // what was picked up: the original of a copy, else the element itself
  Ref<ReorderableList> fromList;
  int fromIndex = -1;  // the source's place among the children of the source list's content
  Ref<ReorderableList> toList;
  int toIndex = -1;  // absent and -1 while carried and when it landed on no list that takes it
  bool isCopy = false;
};

// Marks an element of a reorderable list that stays where it is.
class ReorderableElement : public Component {
 public:
  bool draggable = true;
};

class ReorderableList : public Control {
 public:
  Ref<RectLayout> content;
  bool allowDrag = true;     // its elements may be picked up
  bool copyOnDrag = false;   // picking up carries a copy and leaves the element
  bool allowReorder = true;  // an element may be moved to another place of this list
  bool allowDrop = true;     // it takes elements from other lists
  Listeners<> onElementGrabbed;
  Listeners<> onElementAdded;
  Listeners<> onElementDropped;

  // The record of the event this list raised last.
  const ReorderableListEvent& LastEvent() const { return event_; }
  // The record of the event being raised now, by whichever list; null outside a raise.
  static const ReorderableListEvent* Raising();
  Object& Content() const;
  bool Carrying() const { return static_cast<bool>(carried_); }
  // Where an element let go at this screen point would land among the content's children, leaving out `skip`: in
  // reading order for rows, wrapping lines and grids, from the top for a column, at the end without a layout group.
  int InsertionIndex(Vec2 screen, const Object* skip = nullptr) const;
  // Whether this list takes an element carried from `from` (itself included).
  bool Takes(const ReorderableList& from, bool isCopy) const;

  bool TakesDrag() const override { return true; }
  void OnUiPress(const PointerEvent& e) override;
  void OnUiDrag(const PointerEvent& e) override;
  void OnUiEndDrag(const PointerEvent& e) override;
  void OnDisable() override;

 private:
  void Grab(const PointerEvent& e);
  void Carry(Vec2 screen);
  void Land(Vec2 screen);
  void PutBack();
  // The list under the point that would take the carried element, or null.
  ReorderableList* TargetAt(Vec2 screen) const;
  void MovePlaceholder(ReorderableList* target, Vec2 screen);
  void DropPlaceholder();
  void Raise(Listeners<>& event);

  ReorderableListEvent event_;
  Ref<Object> pressed_;
  Ref<Object> carried_;
  Ref<Object> placeholder_;
  Placement fromPlacement_;
  Vec2 size_;    // design pixels
  Vec2 offset_;  // screen pixels from the pointer to the carried element's centre
};

}  // namespace explore
