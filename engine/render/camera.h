#pragma once
// A camera looking along +z. Orthographic cameras show `size` world units above and below their centre; a camera
// with a stage fits that stage (width × height in world units) inside any screen, and the backdrop fills the rest;
// with a stage focus it keeps only the focus in view where the whole stage would not fill the screen's height.
#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace explore {

class Camera : public Component {
 public:
  bool orthographic = true;
  float size = 5;          // half the visible height, orthographic
  float fieldOfView = 60;  // degrees, perspective
  float nearClip = 0.3f;
  float farClip = 1000;
  Vec2 stage;  // world units to keep in view; zero: use size as it is
  // The middle of the stage that holds its apparatus (world units, centred like the stage); zero: all of it. A
  // screen too narrow for the whole stage gives up the stage's sides beyond the focus before it shrinks the view,
  // so at 4:3 the apparatus fills the stage's height instead of floating in a band.
  Vec2 stageFocus;
  Color background = Color::Hex("#0E1730");
  int depth = 0;  // cameras draw in order of depth
  Rect viewport;  // the part of the screen it draws to, in pixels; empty: the whole screen (set by code)

  // The first enabled camera tagged "MainCamera", else the first enabled camera.
  static Camera* Main();

  // The pixel rectangle this camera draws to, from the bottom left of the screen.
  Rect ViewportPixels() const;
  // Projection onto the whole screen's clip space, so a viewport is just a smaller part of it.
  Mat4 ScreenViewProjection() const;
  // Half the visible height after fitting the stage to the screen's shape.
  float EffectiveSize() const;
  // The same for a viewport of this shape (width over height).
  float SizeAt(float aspect) const;
  Mat4 View() const;
  Mat4 Projection() const;
  Mat4 ViewProjection() const { return Projection() * View(); }
  // Screen pixels from the bottom left (z: distance from the camera) to world, and back.
  Vec3 ScreenToWorld(Vec3 screen) const;
  Vec3 WorldToScreen(Vec3 world) const;
  // The point of the stage plane z = planeZ under a screen point (a pointer dragging apparatus, or a canvas element
  // dropped on the stage), for a camera looking along the stage's axis as every flat lab's does.
  Vec3 ScreenToStage(Vec2 screen, float planeZ = 0) const;
  // The upright rectangle of the stage plane z = planeZ that this camera's viewport shows, in world units: what a
  // lab clips its drawn lines to, or keeps a dragged part within.
  Rect ShownStage(float planeZ = 0) const;
  struct Ray {
    Vec3 origin, direction;
  };
  Ray ScreenRay(Vec2 screen) const;
};

}  // namespace explore
