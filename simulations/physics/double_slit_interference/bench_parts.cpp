/*
 * Builds meshes in code and hands them to the MeshRenderer on the same object; without one,
 * nothing is built. Solid and Face do this once, on creation, so a later change of size does not
 * reach the mesh. FanToScreen builds at the start and again when an end moves, taking its shape
 * from Wedge and its optional fade from FadingLight.
 */
#include "simulations/physics/double_slit_interference/bench_parts.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/render/shapes.h"
#include "engine/scene/schema.h"

namespace DoubleSlit {

COMPONENT(Solid, FIELDS(size, round));
COMPONENT(Face, FIELDS(size));
COMPONENT(FanToScreen, FIELDS(apex, screen, halfWidth, halfHeight, fades), REQUIRED(apex, screen));

void Solid::OnCreate() {
  auto* r = Owner().Get<explore::MeshRenderer>();
  if (!r) return;
  float radius = size.x / 2, top = size.y / 2;
  // The lathe profile starts and ends on the axis, which closes the post at both ends; size.z
  // plays no part in it.
  r->mesh = std::make_shared<const explore::MeshData>(
      round ? explore::MakeLathe({{0, -top}, {radius, -top}, {radius, top}, {0, top}}) : explore::MakeBox(size));
}

void Face::OnCreate() {
  auto* r = Owner().Get<explore::MeshRenderer>();
  if (!r) return;
  explore::MeshData m;
  float w = size.x / 2, h = size.y / 2;
  m.positions = {{-w, -h, 0}, {w, -h, 0}, {w, h, 0}, {-w, h, 0}};
  m.normals.assign(4, {0, 0, -1});
  m.uvs = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
  // This order turns both triangles towards -z, in agreement with the normals.
  m.indices = {0, 2, 1, 0, 3, 2};
  r->mesh = std::make_shared<const explore::MeshData>(std::move(m));
}

namespace {
// The far end's u stops short of 1, where a repeating texture would wrap round to its start.
constexpr float kFarU = 0.98f;
}  // namespace

explore::MeshData Wedge(explore::Vec3 apex, float screenX, float halfWidth, float halfHeight) {
  explore::MeshData m;
  if (halfHeight <= 0) {
    m.positions = {apex, {screenX, apex.y, -halfWidth}, {screenX, apex.y, halfWidth}};
    m.normals.assign(3, {0, 1, 0});
    m.uvs = {{0, 0}, {kFarU, 0}, {kFarU, 1}};
    m.indices = {0, 1, 2};
    return m;
  }
  float low = apex.y - halfHeight, high = apex.y + halfHeight;
  explore::Vec3 corners[4] = {
      {screenX, low, -halfWidth}, {screenX, low, halfWidth}, {screenX, high, halfWidth}, {screenX, high, -halfWidth}};
  // Neighbouring sides keep their own copy of a shared corner, because its v is 1 on one side and
  // 0 on the next. The % 4 joins the last side to the first.
  for (int side = 0; side < 4; ++side) {
    auto base = static_cast<uint32_t>(m.positions.size());
    m.positions.insert(m.positions.end(), {apex, corners[side], corners[(side + 1) % 4]});
    m.normals.insert(m.normals.end(), 3, {0, 1, 0});
    m.uvs.insert(m.uvs.end(), {{0, 0}, {kFarU, 0}, {kFarU, 1}});
    m.indices.insert(m.indices.end(), {base, base + 1, base + 2});
  }
  return m;
}

explore::Bitmap FadingLight() {
  constexpr int kPixels = 64;
  constexpr float kFullShare = 0.55f;
  explore::Bitmap picture(kPixels, 1);
  for (int i = 0; i < kPixels; ++i) {
    float u = (static_cast<float>(i) + 0.5f) / kPixels;
    // t stays 0 up to u = 0.55; at u = 0.775 it is 0.5, and so is alpha.
    float t = std::clamp((u - kFullShare) / (1 - kFullShare), 0.0f, 1.0f);
    float alpha = 1 - t * t * (3 - 2 * t);
    uint8_t* p = picture.Pixel(i, 0);
    p[0] = p[1] = p[2] = 255;
    p[3] = static_cast<uint8_t>(std::lround(alpha * 255));
  }
  return picture;
}

void FanToScreen::OnLateFrame() {
  if (apex->Position() != apexAt_ || screen->Position() != screenAt_) Build();
}

void FanToScreen::Build() {
  auto* r = Owner().Get<explore::MeshRenderer>();
  if (!r) return;
  apexAt_ = apex->Position();
  screenAt_ = screen->Position();
  // The vertices come from world positions, so the owner's own transform must not be applied to
  // them again.
  r->worldSpace = true;
  r->mesh = std::make_shared<const explore::MeshData>(Wedge(apexAt_, screenAt_.x, halfWidth, halfHeight));
  // The picture does not depend on the ends, so it is made once and kept through later rebuilds.
  if (fades && !fade_) {
    fade_ = std::make_shared<const explore::Bitmap>(FadingLight());
    r->texture = fade_;
  }
}

}  // namespace DoubleSlit
