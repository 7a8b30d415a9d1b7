#pragma once
// Small builders shared by the 2D physics tests.
#include <vector>

#include "engine/physics2d/world2d.h"

namespace explore::test2d {

inline ColliderDef2D BoxDef(Vec2 at, Vec2 size, BodyId2D body = {}, bool trigger = false) {
  ColliderDef2D def;
  def.shape = Shape2D::Box;
  def.size = size;
  def.position = at;
  def.body = body;
  def.trigger = trigger;
  return def;
}

inline ColliderDef2D CircleDef(Vec2 at, float radius, BodyId2D body = {}, bool trigger = false) {
  ColliderDef2D def = BoxDef(at, {}, body, trigger);
  def.shape = Shape2D::Circle;
  def.radius = radius;
  return def;
}

inline ColliderDef2D PolygonDef(std::vector<Vec2> points, Vec2 at = {}, BodyId2D body = {}) {
  ColliderDef2D def = BoxDef(at, {}, body);
  def.shape = Shape2D::Polygon;
  def.points = std::move(points);
  return def;
}

inline BodySettings2D Settings(BodyType2D type, float gravityScale = 1) {
  BodySettings2D s;
  s.type = type;
  s.gravityScale = gravityScale;
  return s;
}

// A C shape with ten corners: 4 wide, 4 tall, open to the right between y = 1 and y = 3.
inline std::vector<Vec2> TenCornerC() {
  return {{0, 0}, {4, 0}, {4, 1}, {1, 1}, {1, 3}, {4, 3}, {4, 4}, {0, 4}, {-0.5f, 3}, {-0.5f, 1}};
}

}  // namespace explore::test2d
