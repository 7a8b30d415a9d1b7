#include "simulations/physics/double_slit_interference/bench_parts.h"

#include <memory>

#include "engine/render/shapes.h"
#include "engine/scene/schema.h"

namespace DoubleSlit {

COMPONENT(Solid, FIELDS(size, round));
COMPONENT(Face, FIELDS(size));
COMPONENT(FanToScreen, FIELDS(apex, screen, halfWidth), REQUIRED(apex, screen));

void Solid::OnCreate() {
  auto* r = Owner().Get<explore::MeshRenderer>();
  if (!r) return;
  float radius = size.x / 2, top = size.y / 2;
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
  m.indices = {0, 2, 1, 0, 3, 2};
  r->mesh = std::make_shared<const explore::MeshData>(std::move(m));
}

explore::MeshData Wedge(explore::Vec3 apex, float screenX, float halfWidth) {
  explore::MeshData m;
  m.positions = {apex, {screenX, apex.y, -halfWidth}, {screenX, apex.y, halfWidth}};
  m.normals.assign(3, {0, 1, 0});
  m.uvs = {{0, 0}, {1, 0}, {1, 1}};
  m.indices = {0, 1, 2};
  return m;
}

void FanToScreen::OnLateFrame() {
  if (apex->Position() != apexAt_ || screen->Position() != screenAt_) Build();
}

void FanToScreen::Build() {
  auto* r = Owner().Get<explore::MeshRenderer>();
  if (!r) return;
  apexAt_ = apex->Position();
  screenAt_ = screen->Position();
  r->worldSpace = true;
  r->mesh = std::make_shared<const explore::MeshData>(Wedge(apexAt_, screenAt_.x, halfWidth));
}

}  // namespace DoubleSlit
