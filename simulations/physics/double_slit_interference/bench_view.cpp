/*
 * Fits the camera to the shape of its viewport, on creation and again each frame, so a resize is
 * picked up and a pose set elsewhere is overwritten.
 */
#include "simulations/physics/double_slit_interference/bench_view.h"

#include "engine/scene/schema.h"

namespace DoubleSlit {

COMPONENT(BenchView,
          FIELDS(camera, narrowBelow, widePosition, wideRotation, narrowPosition, narrowRotation, wideStage,
                 narrowStage),
          REQUIRED(camera));

// Returns one of its own arguments by reference, so both poses must outlive the result.
const BenchPose& PoseFor(float aspect, float narrowBelow, const BenchPose& wide, const BenchPose& narrow) {
  return aspect < narrowBelow ? narrow : wide;
}

void BenchView::Apply() {
  explore::Rect view = camera->ViewportPixels();
  // A view without height has no aspect to divide out; the camera keeps its pose.
  if (view.height <= 0) return;
  BenchPose wide{widePosition, wideRotation, wideStage}, narrow{narrowPosition, narrowRotation, narrowStage};
  const BenchPose& pose = PoseFor(view.width / view.height, narrowBelow, wide, narrow);
  explore::Object& eye = camera->Owner();
  if (eye.Position() != pose.position) eye.SetPosition(pose.position);
  explore::Quat turn = explore::Quat::Euler(pose.rotation);
  if (eye.Rotation() != turn) eye.SetRotation(turn);
  camera->stage = pose.stage;
}

}  // namespace DoubleSlit
