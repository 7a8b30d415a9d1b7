/*
 * Lets the children of a list be dragged to another place in it or into another list. A press
 * remembers the child under the pointer, the first drag lifts it (or a copy) onto the canvas,
 * later drags move it along with a placeholder that shows where it would land, and the end of the
 * drag lands it or puts it back. The list where the drag began holds the carried element, the
 * placeholder and the event data throughout, even while the pointer is over another list.
 */
#include "engine/ui/reorderable_list.h"

#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout.h"
#include "engine/ui/ui_input.h"

namespace explore {

COMPONENT(ReorderableElement, FIELDS(draggable));
COMPONENT(ReorderableList, FIELDS(interactable, hitPadding, content, allowDrag, copyOnDrag, allowReorder, allowDrop,
                                  onElementGrabbed, onElementAdded, onElementDropped));

namespace {

// The rectangle and the scale an object gives its children.
Rect RectFor(const Object& parent) {
  if (auto* r = parent.Get<RectLayout>()) return r->ScreenRect();
  if (auto* c = parent.Get<Canvas>()) return c->RootRect();
  return {};
}
float ScaleFor(const Object& parent) {
  if (auto* r = parent.Get<RectLayout>()) return r->Scale();
  if (auto* c = parent.Get<Canvas>()) return c->Scale();
  return 1;
}

// Puts an element of `size` design pixels with its centre at a screen point, pinned to its parent's lower left.
void PlaceCentre(Object& element, Vec2 centre, Vec2 size) {
  auto* r = element.Get<RectLayout>();
  if (!r || !element.Parent()) return;
  Rect parent = RectFor(*element.Parent());
  float s = ScaleFor(*element.Parent());
  if (s <= 0) s = 1;
  // Moves from the centre to the pivot, in screen pixels. With pivot.x 0, a width of 100 and a
  // scale of 2, a centre at 300 puts the pivot at 300 - 0.5 * 100 * 2 = 200; in a parent starting
  // at 0 that is an anchored x of 100.
  Vec2 pivot = centre + Vec2{(r->pivot.x - 0.5f) * size.x * s, (r->pivot.y - 0.5f) * size.y * s};
  r->anchorMin = r->anchorMax = {0, 0};
  r->sizeDelta = size;
  r->anchoredPosition = (pivot - Vec2{parent.x, parent.y}) / s;
}

void SetPlacement(RectLayout& r, const Placement& p) {
  r.anchorMin = p.anchorMin;
  r.anchorMax = p.anchorMax;
  r.pivot = p.pivot;
  r.anchoredPosition = p.anchoredPosition;
  r.sizeDelta = p.sizeDelta;
}

// Whether a child at `r` comes before the point in the order its layout reads.
bool Before(const Rect& r, Vec2 p, const LayoutGroup* group) {
  Vec2 c = r.Center();
  // Screen y grows upward, so a child comes before a point lower than its centre: a centre at 300
  // and a point at 250 give true.
  if (group && group->kind == LayoutKind::Column) return p.y < c.y;
  if (group && group->kind == LayoutKind::Row) return p.x > c.x;
  // Lines from the top: a child on a line above the point, or on its line and left of it.
  return p.y < r.y || (p.y <= r.y + r.height && p.x > c.x);
}

const ReorderableListEvent*& RaisingSlot() {
  static const ReorderableListEvent* raising = nullptr;
  return raising;
}

}  // namespace

const ReorderableListEvent* ReorderableList::Raising() { return RaisingSlot(); }

void ReorderableList::Raise(Listeners<>& event) {
  // The outer event is kept and put back, so a listener that makes another list raise its own
  // event finds the first one again afterwards. Outside a raise the slot is null.
  const ReorderableListEvent* outer = RaisingSlot();
  RaisingSlot() = &event_;
  event.Invoke();
  RaisingSlot() = outer;
}

Object& ReorderableList::Content() const { return content ? content->Owner() : Owner(); }

int ReorderableList::InsertionIndex(Vec2 screen, const Object* skip) const {
  const Object& c = Content();
  auto* group = c.Get<LayoutGroup>();
  int index = 0, kept = 0;
  // The last child found before the point sets the index, counted without the skipped object and
  // the placeholder. In a column with centres at 300, 200 and 100, a point at 150 gives 2.
  // Inactive children are counted but never set the index, and without a layout group the result
  // is the end of the list.
  for (auto& child : c.Children()) {
    if (child.get() == skip || child.get() == placeholder_.Get()) continue;
    ++kept;
    auto* r = child->Get<RectLayout>();
    if (!group || (child->ActiveSelf() && r && Before(r->ScreenRect(), screen, group))) index = kept;
  }
  return index;
}

bool ReorderableList::Takes(const ReorderableList& from, bool isCopy) const {
  if (!ActiveAndEnabled() || !IsInteractable()) return false;
  if (&from == this) return allowReorder && !isCopy;
  return allowDrop;
}

void ReorderableList::OnUiPress(const PointerEvent& e) {
  pressed_.Reset();
  if (!allowDrag || carried_) return;
  UiInput* input = UiInput::Current();
  Object* hit = input ? input->HitTest(e.screen) : nullptr;
  Object& c = Content();
  // Climbs from what was hit to the direct child of the content that holds it. A child without a
  // ReorderableElement may be dragged; one marked not draggable ends the search with nothing
  // remembered.
  for (Object* o = hit; o; o = o->Parent()) {
    if (o->Parent() != &c) continue;
    auto* mark = o->Get<ReorderableElement>();
    if (o->Get<RectLayout>() && (!mark || mark->draggable)) pressed_ = Ref<Object>(o);
    return;
  }
}

void ReorderableList::OnUiDrag(const PointerEvent& e) {
  if (!carried_ && pressed_) Grab(e);
  if (carried_) Carry(e.screen);
}

void ReorderableList::OnUiEndDrag(const PointerEvent& e) {
  pressed_.Reset();
  if (carried_) Land(e.screen);
}

void ReorderableList::OnDisable() {
  Control::OnDisable();
  pressed_.Reset();
  // Hidden mid-carry, the element goes home quietly.
  if (carried_) PutBack();
  DropPlaceholder();
}

void ReorderableList::Grab(const PointerEvent& e) {
  Object& element = *pressed_;
  pressed_.Reset();
  auto* r = element.Get<RectLayout>();
  Canvas* canvas = r ? r->OwningCanvas() : nullptr;
  if (!canvas) return;
  // Read before the element changes parent, because the rectangle and size are worked out from the
  // parents. The offset is taken from the press point, not the present one: pressed at x 130 on an
  // element centred at 150, the centre stays 20 to the right of the finger.
  Rect box = r->ScreenRect();
  size_ = r->Size();
  offset_ = box.Center() - e.pressScreen;
  fromPlacement_ = r->GetPlacement();

  event_ = {};
  event_.source = Ref<Object>(&element);
  event_.fromList = Ref<ReorderableList>(this);
  event_.fromIndex = static_cast<int>(element.SiblingIndex());
  event_.isCopy = copyOnDrag;
  World& world = World::Current();
  Object& carried = copyOnDrag ? world.Instantiate(element, &canvas->Owner()) : element;
  if (!copyOnDrag) {
    // The gap it leaves stays open while it is carried, until it is over another place.
    Object& gap = world.CreateObject("Placeholder", &Content());
    gap.Add<RectLayout>().sizeDelta = size_;
    gap.SetSiblingIndex(static_cast<size_t>(event_.fromIndex));
    placeholder_ = Ref<Object>(&gap);
    carried.SetParent(&canvas->Owner(), false);
  }
  carried.SetSiblingIndex(canvas->Owner().ChildCount());  // on top of everything on its canvas
  carried_ = Ref<Object>(&carried);
  event_.element = carried_;
  PlaceCentre(carried, e.screen + offset_, size_);
  Raise(onElementGrabbed);
}

void ReorderableList::Carry(Vec2 screen) {
  PlaceCentre(*carried_, screen + offset_, size_);
  MovePlaceholder(TargetAt(screen), screen);
}

ReorderableList* ReorderableList::TargetAt(Vec2 screen) const {
  UiInput* input = UiInput::Current();
  Object* hit = input ? input->HitTest(screen, carried_.Get()) : nullptr;
  for (Object* o = hit; o; o = o->Parent()) {
    // The nearest active list decides alone: if it refuses, a list around it is not asked.
    if (auto* list = o->Get<ReorderableList>(); list && list->ActiveAndEnabled())
      return list->Takes(*this, event_.isCopy) ? list : nullptr;
  }
  return nullptr;
}

void ReorderableList::MovePlaceholder(ReorderableList* target, Vec2 screen) {
  // Over nothing that takes it, a moved element keeps its gap at home; a copy opens none.
  if (!target) {
    if (event_.isCopy) {
      DropPlaceholder();
      return;
    }
    target = this;
  }
  Object& into = target->Content();
  // The placeholder belongs to this list, so another target has to be told to leave it out of its
  // count. At home with reordering allowed, the gap follows the point even over nothing that takes
  // the element; Land asks TargetAt again and does not rely on the gap alone.
  int index = target == this && !allowReorder ? event_.fromIndex : target->InsertionIndex(screen, placeholder_.Get());
  if (!placeholder_) {
    Object& gap = World::Current().CreateObject("Placeholder", &into);
    gap.Add<RectLayout>().sizeDelta = size_;
    placeholder_ = Ref<Object>(&gap);
  } else if (placeholder_->Parent() != &into) {
    placeholder_->SetParent(&into, false);
  }
  placeholder_->SetSiblingIndex(static_cast<size_t>(index));
}

void ReorderableList::DropPlaceholder() {
  if (placeholder_) World::Current().DestroyNow(*placeholder_);
  placeholder_.Reset();
}

void ReorderableList::Land(Vec2 screen) {
  ReorderableList* target = TargetAt(screen);
  if (target && target == this && !allowReorder) target = nullptr;
  if (!target) {
    PutBack();
    Raise(onElementDropped);
    return;
  }
  Object& into = target->Content();
  // Read before the placeholder is dropped, so the element lands exactly where the gap was shown.
  int index = placeholder_ && placeholder_->Parent() == &into ? static_cast<int>(placeholder_->SiblingIndex())
                                                              : target->InsertionIndex(screen, placeholder_.Get());
  DropPlaceholder();
  Object& element = *carried_;
  carried_.Reset();
  element.SetParent(&into, false);
  element.SetSiblingIndex(static_cast<size_t>(index));
  // Without a layout group the element stays where it was let go.
  if (!into.Get<LayoutGroup>()) PlaceCentre(element, screen + offset_, size_);
  event_.toList = Ref<ReorderableList>(target);
  event_.toIndex = static_cast<int>(element.SiblingIndex());
  if (target != this) {
    // Raise publishes the event of the list it is called on, so the target needs its own copy. Its
    // onElementAdded comes before this list's onElementDropped.
    target->event_ = event_;
    target->Raise(target->onElementAdded);
  }
  Raise(onElementDropped);
}

void ReorderableList::PutBack() {
  DropPlaceholder();
  Ref<Object> carried = carried_;
  carried_.Reset();
  if (!carried) return;
  if (event_.isCopy) {
    World::Current().Destroy(*carried);
    return;
  }
  carried->SetParent(&Content(), false);
  carried->SetSiblingIndex(static_cast<size_t>(event_.fromIndex));
  // PlaceCentre has overwritten the anchors, size and position while carrying, so going home needs
  // the placement saved in Grab as well as the old index.
  if (auto* r = carried->Get<RectLayout>()) SetPlacement(*r, fromPlacement_);
}

}  // namespace explore
