/*
 * Turns the input gathered since the last frame into control events. The InputState methods record
 * what the source reports; UiInput::Pointer then lays out the canvases, hit tests, and works
 * through hover, press, drag, release, click, drop, wheel and keys in that order. Hit tests find
 * elements, and ControlOf walks up from an element to the control that takes the event. Handlers
 * run in the middle of this and may change the state, so targets are kept as Ref handles and read
 * again between calls.
 */
#include "engine/ui/ui_input.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/control.h"
#include "engine/ui/drawn_frame.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_layout.h"
#include "engine/ui/ui_tree.h"

namespace explore {

namespace {

UiInput*& CurrentSlot() {
  static UiInput* current = nullptr;
  return current;
}

// What an element offers the pointer: a control's hit area, else a blocking picture's rectangle.
bool Hits(const Object& o, Vec2 p) {
  if (!GroupStateOf(o).blocksPointer) return false;
  MaskClip clip = ClipOf(o);
  // The mask is tested with the point as drawn, before the next step rewrites p as the laid-out
  // point.
  if (clip.clipped && !clip.rect.Contains(p)) return false;
  // Tested against the upright rectangle, at the point of it that is drawn under the pointer.
  if (!LaidOutPoint(FrameOnCanvas(o), p, p)) return false;
  // Whether the control is interactable is not asked here: one that is not still covers what lies
  // below it, and ControlOf passes over it to a parent.
  if (auto* c = o.Get<Control>(); c && c->Enabled() && c->HitRect().Contains(p)) return true;
  auto* g = o.Get<Graphic>();
  auto* r = o.Get<RectLayout>();
  return g && g->Enabled() && g->blocksPointer && r && r->ScreenRect().Contains(p);
}

// The point of a world canvas's plane, in its upright layout, under a screen point; false when there is none.
bool OnWorldCanvas(const Canvas& canvas, const std::function<Vec3(Vec2, float)>& screenToWorld, Vec2 screen, Vec2& at) {
  if (!screenToWorld) return false;
  const Object& top = *TopCanvasOf(canvas.Owner());
  const float z = canvas.Owner().Position().z;
  Mat4 standing = WorldCanvasTurn(top);
  const Vec3 upright = top.Position();
  // The top canvas's depth is cancelled before the test, so standing at another z does not by
  // itself make a canvas count as turned.
  if (IsUpright(Mat4::Trs({0, 0, -upright.z}, Quat::Identity(), Vec3::One()) * standing)) {
    at = screenToWorld(screen, z).XY();
    return true;
  }
  // A turned canvas: where the pointer's ray meets its plane.
  Mat4 toPlane = standing.Inverse();
  // Two points on the pointer's ray, one unit of depth apart, in the space where the canvas is the
  // plane z = 0.
  Vec3 a = toPlane.TransformPoint(screenToWorld(screen, z)), b = toPlane.TransformPoint(screenToWorld(screen, z + 1));
  if (std::fabs(b.z - a.z) < 1e-6f) return false;
  // With a.z = 3 and b.z = 1 the factor is 1.5: the meeting point may lie beyond b, as a and b
  // only give the line. The check above keeps a ray parallel to the plane from dividing by almost
  // zero.
  Vec3 meet = a + (b - a) * (-a.z / (b.z - a.z));
  at = meet.XY();
  return true;
}

// The nearest live control at or above a hit element.
Control* ControlOf(Object* o, bool (*wants)(const Control&) = nullptr) {
  for (; o; o = o->Parent()) {
    for (auto& comp : o->Components()) {
      auto* c = ComponentAs<Control>(comp.get());
      if (c && c->ActiveAndEnabled() && c->IsInteractable() && (!wants || wants(*c))) return c;
    }
    // Checked after the object's own components, so a control on the top canvas itself is still
    // found. A nested canvas has a parent canvas and lets the walk go on.
    if (o->Get<Canvas>() && !o->Get<Canvas>()->ParentCanvas()) break;
  }
  return nullptr;
}

}  // namespace

// The new instance takes the slot and keeps the one it displaced, for the destructor to put back.
UiInput::UiInput() : previous_(CurrentSlot()) { CurrentSlot() = this; }

UiInput::~UiInput() {
  if (CurrentSlot() == this) CurrentSlot() = previous_;
}

UiInput* UiInput::Current() { return CurrentSlot(); }

// Stops at the first hit, which is the topmost. A hit ends the visit before the layer's modal flag
// is read, so `blocked` stays false then, even on a modal canvas.
Object* UiInput::HitTest(Vec2 p, const Object* ignore, bool* blocked) const {
  Object* top = nullptr;
  VisitHits(p, ignore, blocked, [&](Object& o) {
    top = &o;
    return false;
  });
  return top;
}

std::vector<Object*> UiInput::HitTestAll(Vec2 p) const {
  std::vector<Object*> all;
  VisitHits(p, nullptr, nullptr, [&](Object& o) {
    all.push_back(&o);
    return true;
  });
  return all;
}

void UiInput::VisitHits(Vec2 p, const Object* ignore, bool* blocked, const std::function<bool(Object&)>& hit) const {
  if (blocked) *blocked = false;
  auto layers = CollectLayers(World::Current());
  for (auto layer = layers.rbegin(); layer != layers.rend(); ++layer) {
    // A world canvas is laid out in world units on its own plane.
    Vec2 at = p;
    // A world canvas the pointer cannot reach skips only its elements; its modal flag still ends
    // the search.
    bool reachable = true;
    if (layer->canvas->mode == CanvasMode::World) reachable = OnWorldCanvas(*layer->canvas, screenToWorld, p, at);
    for (auto e = layer->elements.rbegin(); reachable && e != layer->elements.rend(); ++e) {
      if (ignore && ((*e) == ignore || (*e)->IsDescendantOf(*ignore))) continue;
      if (Hits(**e, at) && !hit(**e)) return;
    }
    if (layer->canvas->modal) {
      if (blocked) *blocked = true;
      return;
    }
  }
}

Control* UiInput::ControlAt(Vec2 p) const { return ControlOf(HitTest(p)); }

void UiInput::Select(Control* control) {
  Ref<Control> old = selected_;
  if (old.Get() == control) return;
  // Stored before the old control is told, so its handler already sees the new selection, and a
  // selection made by that handler is not overwritten.
  selected_ = Ref<Control>(control);
  if (Control* c = old.Get()) Deliver(c, "OnUiDeselect", [](Control& c) { c.OnUiDeselect(); });
}

PointerEvent UiInput::Event() const {
  PointerEvent e;
  e.pointerId = input.touchId;
  e.screen = input.position;
  e.delta = input.position - lastAt_;
  e.world = input.position;
  e.pressScreen = pressAt_;
  e.dragging = dragging_;
  return e;
}

void UiInput::Deliver(Control* c, const char* what, const std::function<void(Control&)>& call) {
  if (!c) return;
  World::Guard(c, what, [&] { call(*c); });
}

bool InputState::KeyHeld(std::string_view key) const {
  return std::find(heldKeys.begin(), heldKeys.end(), key) != heldKeys.end();
}

void InputState::FingerDown(int finger, Vec2 at, bool isTouch) {
  if (fingers.Down(finger, at) != 0) return;  // a further finger is a touch only
  position = at;
  down = held = true;
  touch = isTouch;
  touchId = 0;
}

void InputState::FingerMove(int finger, Vec2 at) {
  int id = fingers.Move(finger, at);
  // The mouse moves the pointer with its button up too, for hovering.
  if (id == 0 || (finger == 0 && !fingers.AnyDown())) position = at;
}

void InputState::FingerUp(int finger, Vec2 at) {
  if (fingers.Up(finger, at) != 0) return;
  position = at;
  held = false;
  // `down` is left alone: a tap that starts and ends between two frames reaches Pointer with both
  // set and gets its press and release in one pass.
  up = true;
}

void InputState::KeyDown(const std::string& key) {
  if (!KeyHeld(key)) heldKeys.push_back(key);
}

void InputState::KeyUp(const std::string& key) { std::erase(heldKeys, key); }

void UiInput::Pointer() {
  const World& world = World::Current();
  // Comes first, because the hit tests below read the rectangles placed here.
  LayoutCanvases(world);
  input.touches = input.fingers.TakeFrame();
  input.pointerDelta = pointerSeen_ ? input.position - lastPointer_ : Vec2{};
  lastPointer_ = input.position;
  pointerSeen_ = true;
  input.axes.Update(input.heldKeys, input.pointerDelta, input.wheel, Time::UnscaledDelta());
  // Copied before the handlers run and before the one-frame parts are cleared, so later systems
  // still see down, up, wheel and keys.
  frame_ = input;
  Vec2 p = input.position;
  bool blocked = false;
  Object* over = HitTest(p, nullptr, &blocked);
  overUi_ = over != nullptr || blocked;
  modalOpen_ = false;
  for (Canvas* c : world.FindAll<Canvas>())
    if (c->modal && c->Enabled()) modalOpen_ = true;
  overUi_ = overUi_ || modalOpen_;

  // Enter and exit: a mouse is over whatever lies under it; a finger only while it touches.
  bool pointing = !input.touch || input.down || input.held || input.up;
  Control* hover = pointing ? ControlOf(over) : nullptr;
  if (hover != hovered_.Get()) {
    Ref<Control> left = hovered_;
    // Set before either event, so both handlers see the new hover. Enter reads the handle again
    // because the exit handler may have changed it.
    hovered_ = Ref<Control>(hover);
    Deliver(left.Get(), "OnUiExit", [&](Control& c) { c.OnUiExit(Event()); });
    Deliver(hovered_.Get(), "OnUiEnter", [&](Control& c) { c.OnUiEnter(Event()); });
  }

  if (input.down) {
    Control* target = ControlOf(over);
    // The press selects first, so every handler sees the new selection.
    Select(target);
    pressed_ = Ref<Control>(target);
    dragTarget_.Reset();
    dragging_ = false;
    // Starting both here gives the press event a zero delta and measures the drag threshold from
    // this point.
    pressAt_ = lastAt_ = p;
    Deliver(target, "OnUiPress", [&](Control& c) { c.OnUiPress(Event()); });
  }

  if ((input.held || input.up) && pressed_) {
    // The distance must exceed the threshold. With 10, a move of (6, 8) is exactly 10 and starts
    // nothing, while (7, 8) is about 10.6 and does. Moving back closer does not end the drag.
    if (!dragging_ && pressed_->ActiveAndEnabled() && (p - pressAt_).Length() > dragThreshold) {
      dragging_ = true;
      Object* from = &pressed_->Owner();
      // The nearest control that takes drags, from the pressed one upwards. If there is none, the
      // pressed control gets the drag itself, and can still be clicked on release.
      Control* taker = ControlOf(from, [](const Control& c) { return c.TakesDrag(); });
      dragTarget_ = Ref<Control>(taker ? taker : pressed_.Get());
    }
    // A hidden control gets no more drags, but its release and end of drag still come.
    if (dragging_ && dragTarget_ && dragTarget_->ActiveAndEnabled())
      Deliver(dragTarget_.Get(), "OnUiDrag", [&](Control& c) { c.OnUiDrag(Event()); });
  }

  if (input.up) {
    Control* pressed = pressed_.Get();
    // Release goes to the pressed control wherever the pointer is, shown or not.
    Deliver(pressed, "OnUiRelease", [&](Control& c) { c.OnUiRelease(Event()); });
    // Read again, since the release handler may have called ReleasePointer. A drag taken by
    // another control rules out the click.
    pressed = pressed_.Get();
    bool dragTaken = dragging_ && dragTarget_.Get() != pressed;
    if (pressed && !dragTaken && pressed->ActiveAndEnabled() && pressed->IsInteractable()) {
      // Tested afresh, as the release handler may have changed what is shown. The click needs the
      // pointer on the pressed object or one of its descendants.
      Object* now = HitTest(p);
      if (now && (now == &pressed->Owner() || now->IsDescendantOf(pressed->Owner())))
        Deliver(pressed, "OnUiClick", [&](Control& c) { c.OnUiClick(Event()); });
    }
    if (dragging_ && dragTarget_) {
      Control& dragged = *dragTarget_;
      // The dragged object is skipped, or it would hide the drop target beneath it.
      Object* under = HitTest(p, &dragged.Owner());
      Control* drop = ControlOf(under, [](const Control& c) { return c.TakesDrop(); });
      Deliver(drop, "OnUiDrop", [&](Control& c) { c.OnUiDrop(dragged, Event()); });
      Deliver(dragTarget_.Get(), "OnUiEndDrag", [&](Control& c) { c.OnUiEndDrag(Event()); });
    }
    pressed_.Reset();
    dragTarget_.Reset();
    dragging_ = false;
  }

  if (input.wheel.x != 0 || input.wheel.y != 0) {
    Control* scroller = ControlOf(over, [](const Control& c) { return c.TakesScroll(); });
    Vec2 wheel = input.wheel;
    Deliver(scroller, "OnUiScroll", [&](Control& c) { c.OnUiScroll(wheel); });
  }
  // Runs after the press, so text typed in the same frame goes to the newly selected control.
  if (!input.keys.empty() || !input.text.empty())
    Deliver(Selected(), "OnUiKeys", [&](Control& c) { c.OnUiKeys(input.keys, input.text); });

  for (Control* c : world.FindAll<Control>())
    if (c->Enabled()) c->RefreshLook(pressed_.Get() == c);

  lastAt_ = p;
  // Only the one-frame parts are cleared; position, held and heldKeys are states that last until
  // the source reports a change.
  input.down = input.up = false;
  input.wheel = {};
  input.keys.clear();
  input.text.clear();
}

// The fields are emptied before the handlers run, so a handler that calls this again finds nothing
// to release, and Pointer ignores the still held finger until the next press. Events sent from
// here therefore carry dragging as false, unlike those of an ordinary release.
void UiInput::ReleasePointer() {
  Ref<Control> pressed = pressed_;
  Ref<Control> dragged = dragging_ ? dragTarget_ : Ref<Control>();
  pressed_.Reset();
  dragTarget_.Reset();
  dragging_ = false;
  Deliver(pressed.Get(), "OnUiRelease", [&](Control& c) { c.OnUiRelease(Event()); });
  Deliver(dragged.Get(), "OnUiEndDrag", [&](Control& c) { c.OnUiEndDrag(Event()); });
}

// Drops the handles without calling any handler, so not even a selected control hears
// OnUiDeselect.
void UiInput::SceneUnloaded() {
  selected_.Reset();
  hovered_.Reset();
  pressed_.Reset();
  dragTarget_.Reset();
  dragging_ = false;
}

}  // namespace explore
