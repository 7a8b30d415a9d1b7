#pragma once
// The thin convex lens as plain rules: where the image of a point lies and how large it is, what the controls read,
// how the lens is drawn for its focal length, and the points of every ray the lab draws. Lengths are world units,
// the lens stands at `lens` on an axis along x, and a point left of it is the object's.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace OpticGeometry {

// A real image's x stops here: an object just beyond F sends its image towards infinity.
constexpr float kPositionLimit = 500;
// Rays are drawn a hundredth of a unit in front of the stage, so that they lie over the apparatus.
constexpr float kRayDepth = -0.01f;

enum class ImageKind {
  kReal,     // u > f: on the far side, inverted
  kVirtual,  // u < f: on the object's side, upright, seen only through the lens
  kAtFocus,  // u = f: the rays leave parallel and meet nowhere
  kNone,     // u or f is not a number
};

struct LensImage {
  ImageKind kind = ImageKind::kNone;
  float v = 0;             // image distance from the lens
  float m = 0;             // magnification: negative for an inverted image
  explore::Vec2 position;  // where the object's point lands
};

// The image of a point at distance u in front of a lens of focal length f, at height h above its axis:
// 1/u + 1/v = 1/f with real images positive, m = -v/u. A real image further than the position limit is held there
// along the ray through the lens's centre, so that every ray the lab draws still meets it.
LensImage ImageOf(float u, float h, float f, explore::Vec2 lens);

// The share of its magnified width that the image's arrow is drawn: a magnified image is drawn taller, with the
// object's shaft, as a ray diagram draws every arrow; a diminished one shrinks whole.
float ShaftWidthShare(float m);

// The image's opacity: whole at 2F, fading with its distance from 2F to a tenth at nine lens diameters.
float ImageAlpha(float distanceFrom2F, float diameter);

// The focal-length slider (2 to 5 world units) reads 48 to 120 cm, 24 cm a unit as the stage is drawn; the diameter
// slider (1 up) reads 60 cm a unit, the lens being drawn 2.5 units across a unit.
std::string FocalText(float s);
std::string DiameterText(float s);
// A lens of longer focal length is thinner: 1.5 across at f = 2, 1.2 at f = 5.
float LensThickness(float s);

// Fan ray j of n leaves the object's tip at this many degrees from its right axis: -60 to +60 inclusive.
float FanAngle(int j, int n);

// The live rays, point by point, each at the ray depth. `light` is the path the light takes, from the object; `back` is
// the line that traces it back through the lens to a virtual image (none for a real image), which is drawn dashed.
using Points = std::vector<explore::Vec3>;
struct Ray {
  Points light;
  Points back;
};
// A ray from the object's tip O through a point of the lens to the image's tip I. A virtual image's ray goes on
// from the lens, away from I, to a far point, and the line back to I is its backward extension.
Ray RayThroughLens(explore::Vec3 O, explore::Vec3 lensPoint, explore::Vec3 I, bool virtualImage);
// The three principal rays: parallel to the axis and through F; through F' and parallel; through the centre.
Ray ParallelRay(explore::Vec3 O, explore::Vec3 hit, explore::Vec3 F, explore::Vec3 I, bool virtualImage);
Ray FocalRay(explore::Vec3 O, explore::Vec3 hit, explore::Vec3 Fprime, explore::Vec3 I, bool virtualImage);
Ray CentralRay(explore::Vec3 O, explore::Vec3 I, bool virtualImage);

// Where the arrowheads stand on their rays' legs: each head half way along its leg, or, where that comes within
// `clearance` of a head placed before it, shifted along its leg to the nearest place that keeps clear; a head with
// no such place is left off (none). Heads are placed in the order given, so the first keep their middles.
struct Leg {
  explore::Vec3 from, to;
};
std::vector<std::optional<explore::Vec3>> SpreadHeads(const std::vector<std::optional<Leg>>& legs, float clearance);

// An upright rectangle of the stage plane (the part that the camera shows).
struct View {
  float left, bottom, right, top;
  bool Contains(explore::Vec2 p) const { return p.x >= left && p.x <= right && p.y >= bottom && p.y <= top; }
};
// A ray as the stage shows it: its ends that run out of the view cut at the view's edge. A ray whose middle leaves
// the view and comes back is left whole, since one line cannot be cut in two.
Points TrimToView(const Points& ray, const View& view);
// Whether any segment of a line passes through the box.
bool Crosses(const Points& line, const View& box);

}  // namespace OpticGeometry
