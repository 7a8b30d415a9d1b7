#pragma once
// Canvases hold the controls. An overlay canvas covers the screen and scales a 1280×720 design (720×1280 in portrait)
// to fit it; a camera canvas is laid out the same way but drawn by the camera; a world canvas is a rectangle in the
// scene. Canvases nest; a nested one with its own sorting is drawn, and hit, by its own sort order.
#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/schema.h"

namespace explore {

enum class CanvasMode { Overlay, Camera, World };
// Which side of the reference the screen matches: its width, its height, or whichever keeps all of it visible.
enum class ScaleMatch { Width, Height, Fit };

constexpr Vec2 kReferenceLandscape{1280, 720};
// The narrowest screen a lesson is laid out for (4:3); a canvas with this reference keeps its design sizes on every
// shape from 4:3 to 20:9 and gives the extra width to its anchored layout instead.
constexpr Vec2 kNarrowestLandscape{960, 720};

// Screen pixels per design pixel for a screen of `screen` pixels. A landscape reference turns to portrait on a
// portrait screen.
float CanvasScale(Vec2 screen, Vec2 reference, ScaleMatch match);
// Screen pixels per design pixel on a screen laid out at its design sizes: 1 on any screen 720 pixels high (or wide,
// in portrait) from 4:3 to 20:9. Sizes that lint checks are measured in these pixels.
float DesignScale(Vec2 screen);

class Canvas : public Component {
 public:
  CanvasMode mode = CanvasMode::Overlay;
  int sortOrder = 0;
  // A nested canvas normally draws with its parent; with this set it draws by its own sort order.
  bool overrideSorting = false;
  // Blocks pointer events to every canvas and collider below while shown: the shell's panels and dialogs.
  bool modal = false;
  Vec2 referenceResolution = kReferenceLandscape;
  ScaleMatch match = ScaleMatch::Fit;

  // The root of the drawing order: true for a top canvas and for a nested one that sorts itself.
  bool IsLayerRoot() const;
  // The rectangle the canvas's children are placed in (screen pixels; world units for a world canvas).
  Rect RootRect() const;
  float Scale() const;
  // The nearest canvas above this one, if any.
  Canvas* ParentCanvas() const;
};

// Alpha, interactability and pointer blocking for everything below this object.
class CanvasGroup : public Component {
 public:
  float alpha = 1;
  bool interactable = true;
  bool blocksPointer = true;
};

struct GroupState {
  float alpha = 1;
  bool interactable = true;
  bool blocksPointer = true;
};
// The combined effect of every enabled group on this object and its ancestors.
GroupState GroupStateOf(const Object& o);

// Clips its children (and itself) to its rectangle, for drawing and for the pointer.
class Mask : public Component {};

// The rectangle an element is clipped to by the masks above it; `clipped` is false when none applies.
struct MaskClip {
  Rect rect;
  bool clipped = false;
};
MaskClip ClipOf(const Object& o);

// Fits its rectangle to the screen's safe area, inside the parent's.
class SafeArea : public Component {};

}  // namespace explore

ENUM_NAMES(explore::CanvasMode, "overlay", "camera", "world");
ENUM_NAMES(explore::ScaleMatch, "width", "height", "fit");
