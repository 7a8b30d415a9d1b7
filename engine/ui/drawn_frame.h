#pragma once
// Where a canvas element is drawn. Layout places every rectangle upright (see rect_layout.h); an element's rotation
// and the sign of its scale then turn and mirror it, and everything on it, about its pivot, as they would any object
// in the scene. The matrix below takes an element's laid-out coordinates (screen pixels, or world units on a world
// canvas's plane) to where it is drawn; drawing, hit testing and lint all go through it, so a turned or mirrored
// element takes the pointer, and is measured, where the pupil sees it.
//
// Only the turn within the canvas's plane and mirroring count on an overlay or camera canvas (a turn about x or y
// draws as its flat projection). A world canvas also takes its own object's turn in the world, about its position.
#include "engine/core/math.h"

namespace explore {

class Object;

// The top canvas an object is drawn on (its own object if it is one), or null.
const Object* TopCanvasOf(const Object& o);
// Whether a frame leaves everything where it was laid out.
bool IsUpright(const Mat4& frame);

// Whether an object's own rotation or the sign of its scale changes how it is drawn on a canvas.
bool TurnsOrMirrors(const Object& o);
// The turn and mirroring of an element's own rotation and scale, about its pivot (laid-out coordinates).
Mat4 OwnTurn(const Object& o, Vec2 pivot);
// A world canvas's turn in the world (about its object's position), and its plane's depth; its object's z for a
// canvas that is not turned.
Mat4 WorldCanvasTurn(const Object& canvas);

// Laid-out coordinates to drawn ones on the canvas's plane: the turns of the elements from the canvas down to this
// one, its own included. The identity when nothing there turns or mirrors.
Mat4 FrameOnCanvas(const Object& element);
// The same, given the frame of the element's parent (a pass from the top down carries it) and its laid-out
// rectangle.
Mat4 DrawnFrameIn(const Object& element, const Mat4& parentFrame, Rect laidOut);
// Laid-out coordinates to where the element is drawn: on a world canvas, its frame on the canvas stood in the world
// by the canvas's turn; elsewhere the frame on the canvas.
Mat4 DrawnFrame(const Object& element);

// The laid-out point of an element drawn at `drawn`, both on the canvas's plane (a frame on the canvas), for testing
// a pointer against its upright rectangle; false when the element is turned edge on.
bool LaidOutPoint(const Mat4& frame, Vec2 drawn, Vec2& laidOut);
// The upright box on the canvas's plane round a laid-out rectangle as a frame on the canvas draws it.
Rect DrawnBounds(const Mat4& frame, Rect laidOut);
// The same for an element's own rectangle as laid out now.
Rect DrawnRect(const Object& element);
// Whether a point of an overlay or camera canvas (screen pixels) lies inside an element's rectangle as it is drawn,
// turned or mirrored: a lesson's own test of where a finger is.
bool DrawnContains(const Object& element, Vec2 screen);

}  // namespace explore
