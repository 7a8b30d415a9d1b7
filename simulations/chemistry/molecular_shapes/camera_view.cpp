/*
 * Turns touch and wheel input into a camera pose around a target, and turns a panorama into the
 * sky of the object that holds it. OnStart reads yaw and pitch from the starting rotation; OnFrame
 * then changes those or the distance, and UpdateCameraPosition rebuilds the whole pose from them.
 * The sky takes a separate path: ChangeSky schedules Build, which hands the conversion to a worker
 * and attaches the cube in a completion step.
 */
#include "simulations/chemistry/molecular_shapes/camera_view.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/log.h"
#include "engine/net/worker_pool.h"
#include "engine/render/camera.h"
#include "engine/scene/schema.h"
#include "engine/ui/ui_input.h"
#include "shell/model_viewer/panorama.h"

namespace MolecularShapes {

using explore::Quat;
using explore::Vec2;
using explore::Vec3;

// The listed x and y don't survive the start: OnStart overwrites both from the object's rotation.
COMPONENT(CameraOrbit,
          FIELDS(target, light, distance, minDistance, maxDistance, xSpeed, ySpeed, zoomSpeed, wheelStep, leftOffset,
                 upOffset, liftShare, x, y),
          REQUIRED(target));
COMPONENT(SkyboxChanger, FIELDS(source, CubemapResolution));

namespace {
// Where the light stands from the camera's view: above and to the left, as a desk lamp would.
const Quat kLightFromView = Quat::Euler(25, 20, 0);
}  // namespace

Vec2 Orbit(Vec2 yawPitch, Vec2 delta, float xSpeed, float ySpeed) {
  float yaw = yawPitch.x + delta.x * xSpeed * kOrbitFactor;
  // The limit stops short of 90°, so the view never reaches straight up or down, where yaw and
  // roll would coincide.
  float pitch = std::clamp(yawPitch.y - delta.y * ySpeed * kOrbitFactor, -kPitchLimit, kPitchLimit);
  return {yaw, pitch};
}

float Zoom(float distance, float before, float after, float zoomSpeed, float minDistance, float maxDistance) {
  // Spreading fingers bring the camera closer: at distance 8 and speed 0.5, a spread from 100 to
  // 104 pixels gives 6. The minimum must not exceed the maximum, as std::clamp requires.
  return std::clamp(distance + (before - after) * zoomSpeed, minDistance, maxDistance);
}

void CameraOrbit::OnStart() {
  Vec3 e = Owner().Euler();
  x = e.y;
  // Pitch has to be signed for Orbit's clamp: 350° becomes -10°, where it would otherwise jump to
  // 89.9° on the first drag.
  y = e.x > 180 ? e.x - 360 : e.x;
  UpdateCameraPosition();
}

void CameraOrbit::OnFrame() {
  explore::UiInput* ui = explore::UiInput::Current();
  if (!ui) return;
  const explore::InputState& in = ui->FrameInput();
  // A finger that went down on a control (a button, the menu) turns nothing as it slides off it.
  if (in.down) startedOverControls_ = ui->PointerOverControl();
  if (startedOverControls_ || ui->PointerOverControl()) return;
  bool moved = false;
  if (in.TouchCount() == 1 && in.touches[0].phase == explore::TouchPhase::kMoved) {
    Vec2 turned = Orbit({x, y}, in.touches[0].delta, xSpeed, ySpeed);
    x = turned.x, y = turned.y;
    moved = true;
  } else if (in.TouchCount() == 2) {
    const explore::Touch &a = in.touches[0], &b = in.touches[1];
    // Subtracting each finger's delta recovers where it was before this move, so no spread has to
    // be stored between frames.
    float before = ((a.position - a.delta) - (b.position - b.delta)).Length();
    float after = (a.position - b.position).Length();
    distance = Zoom(distance, before, after, zoomSpeed, minDistance, maxDistance);
    moved = true;
  }
  if (in.wheel.y != 0 && in.TouchCount() < 2) {
    distance = std::clamp(distance - in.wheel.y * wheelStep, minDistance, maxDistance);
    moved = true;
  }
  if (moved) UpdateCameraPosition();
}

void CameraOrbit::UpdateCameraPosition() {
  Quat turn = Quat::Euler(y, x, 0);
  Quat yaw = Quat::Euler(0, x, 0);
  Vec3 centre = target ? target->Position() : Vec3::Zero();
  // The sideways offset follows yaw alone, so it stays level however steep the pitch.
  Vec3 at = turn * Vec3{0, 0, -distance} + centre + yaw * Vec3{-1, 0, 0} * leftOffset + Vec3::Up() * upOffset;
  if (auto* camera = Owner().Get<explore::Camera>(); camera && liftShare != 0) {
    float halfHeight = distance * std::tan(camera->fieldOfView / 2 * explore::kDegToRad);
    // Lowering the camera along its own up axis raises the molecule in the picture. Scaling by the
    // half-height, which grows with distance, keeps that shift constant on screen while zooming.
    at -= turn * Vec3::Up() * (liftShare * halfHeight);
  }
  Owner().SetRotation(turn);
  Owner().SetPosition(at);
  if (explore::Object* lamp = light.Get()) lamp->SetRotation(turn * kLightFromView);
}

void SkyboxChanger::OnCreate() { ChangeSky(); }

void SkyboxChanger::ChangeSky() {
  StopRoutines();
  // A frame later, so the first picture of the scene is not held up by the cube's making.
  After(0, [this] { Build(); });
}

void SkyboxChanger::Build() {
  if (!source) {
    explore::Log::Error("Source texture is not assigned.");
    return;
  }
  // Decoding and sampling the panorama take longer than a frame: a worker does them, and the molecule keeps moving.
  struct Outcome {
    std::optional<explore::CubeFaces> cube;
    std::string error;
  };
  // Both lambdas share ownership of the result, which outlives this call. The work lambda captures
  // copies and never touches the component, which may be gone before it ends.
  auto outcome = std::make_shared<Outcome>();
  explore::SpriteRef picture = source;
  int resolution = CubemapResolution;
  auto work = [outcome, picture, resolution] {
    outcome->cube = explore::ModelViewer::PanoramaToCube(picture->png, resolution, &outcome->error);
  };
  explore::Ref<SkyboxChanger> self(this);
  auto done = [outcome, self] {
    SkyboxChanger* changer = self.Get();
    if (!changer) return;  // the scene has gone
    if (!outcome->cube) {
      explore::Log::Error("The sky's panorama could not be read: " + outcome->error);
      return;
    }
    auto* sky = changer->Owner().Get<explore::Skybox>();
    if (!sky) sky = &changer->Owner().Add<explore::Skybox>();
    sky->cube = std::make_shared<explore::CubeFaces>(std::move(*outcome->cube));
  };
  if (explore::WorkerPool* pool = explore::WorkerPool::Shared()) {
    pool->Run(work, done);
  } else {
    // Without a pool the same two steps run here in order, and the caller waits for the
    // conversion.
    work();
    done();
  }
}

}  // namespace MolecularShapes
