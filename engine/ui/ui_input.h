#pragma once
// The pointer on controls. The window or the headless player fills `input` before each frame; the frame loop calls
// Pointer() in its pointer phase, which lays out the canvases, hit tests and delivers control events.
//
// Hit testing goes from the top layer down and, inside a layer, from the last child back: the first picture or control
// under the pointer wins, inside the masks above it and unless a group lets the pointer through. A modal canvas stops
// the search below it, and keeps presses from the world's colliders too.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/input/axes.h"
#include "engine/input/touches.h"
#include "engine/scene/events.h"
#include "engine/scene/world.h"
#include "engine/ui/control.h"

namespace explore {

// The frame's input. The window or the player reports fingers through FingerDown, FingerMove and FingerUp (the mouse is
// finger 0): every one joins the touches, and touch 0, the first finger down, is also the primary pointer that
// controls and colliders take (position, down, held, up).
struct InputState {
  Vec2 position;      // the primary pointer, pixels from the bottom left
  bool down = false;  // this frame; down and up may fall in one frame
  bool held = false;
  bool up = false;
  int touchId = 0;     // the mouse is touch 0
  bool touch = false;  // a finger rather than a mouse: input fields open the on-screen pad
  bool alt = false;    // an Alt key is held (a desktop's keyboard)
  Vec2 wheel;
  std::vector<std::string> keys;      // pressed this frame: "Backspace", "Enter", "Escape", "Tab", "Left", "A"
  std::vector<std::string> heldKeys;  // held now, by the same names
  std::string text;                   // typed this frame, UTF-8
  // The device's attitude from its gyroscope, when it has one (the desktop has none).
  std::optional<Quat> attitude;

  // Set by the pointer phase for the frame: every touch in id order (engine/input/touches.h), the primary pointer's
  // movement since the last frame, and the named axes (engine/input/axes.h).
  std::vector<Touch> touches;
  Vec2 pointerDelta;
  InputAxes axes;
  int TouchCount() const { return static_cast<int>(touches.size()); }
  bool KeyHeld(std::string_view key) const;
  float Axis(std::string_view name) const { return axes.Read(name); }

  // What the source reports. `isTouch` marks a screen finger rather than the mouse.
  void FingerDown(int finger, Vec2 at, bool isTouch);
  void FingerMove(int finger, Vec2 at);
  void FingerUp(int finger, Vec2 at);
  void KeyDown(const std::string& key);
  void KeyUp(const std::string& key);
  TouchReport fingers;
};

class UiInput : public System {
 public:
  UiInput();
  ~UiInput() override;
  // The most recently made one still alive; controls ask it about selection.
  static UiInput* Current();

  InputState input;          // the per-frame parts (down, up, wheel, keys, text) are cleared once used
  float dragThreshold = 10;  // screen pixels
  // The input as the last pointer phase read it, down and up included, for the systems that run after it.
  const InputState& FrameInput() const { return frame_; }
  // Where a screen point meets the plane z = planeZ in the world: set by whoever owns the camera, so world canvases
  // take the pointer. Without it they take none.
  std::function<Vec3(Vec2 screen, float planeZ)> screenToWorld;

  void Pointer() override;
  void SceneUnloaded() override;

  Control* Selected() const { return selected_.Get(); }
  // Deselecting tells the old control (an input field ends its edit).
  void Select(Control* control);
  void ClearSelection() { Select(nullptr); }
  bool ControlSelected() const { return Selected() != nullptr; }
  // Lets go of the control under a held finger, as if it had been lifted: the control gets its release and end of
  // drag, and nothing more until the next press (a lab cuts a slider off at a limit this way).
  void ReleasePointer();
  // Whether the pointer was over a picture or control of a canvas, or a modal canvas is open, in the last pointer
  // phase. Lessons ignore presses on the world then.
  bool PointerOverControl() const { return overUi_; }
  bool ModalOpen() const { return modalOpen_; }
  // The control that would get a press at this point, or null.
  Control* ControlAt(Vec2 screen) const;
  // The topmost element under the point, skipping `ignore` and its children; `blocked` tells whether a modal canvas
  // stopped the search.
  Object* HitTest(Vec2 screen, const Object* ignore = nullptr, bool* blocked = nullptr) const;
  // Every element under the point that takes the pointer, topmost first, down to a modal canvas.
  std::vector<Object*> HitTestAll(Vec2 screen) const;
  // The control the pointer is over, as enter and exit last told.
  Control* Hovered() const { return hovered_.Get(); }

 private:
  void Deliver(Control* c, const char* what, const std::function<void(Control&)>& call);
  PointerEvent Event() const;
  // Calls `hit` with each element under the point, topmost first, until it returns false.
  void VisitHits(Vec2 screen, const Object* ignore, bool* blocked, const std::function<bool(Object&)>& hit) const;

  InputState frame_;
  Vec2 lastPointer_;
  bool pointerSeen_ = false;
  Ref<Control> selected_;
  Ref<Control> pressed_;
  Ref<Control> dragTarget_;
  Ref<Control> hovered_;
  bool dragging_ = false;
  Vec2 pressAt_;
  Vec2 lastAt_;
  bool overUi_ = false;
  bool modalOpen_ = false;
  World* world_ = nullptr;
  UiInput* previous_ = nullptr;
};

}  // namespace explore
