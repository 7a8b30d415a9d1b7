/*
 * Drives a drop emitter from a stored size and speed. Apply turns the size into starting, resizing
 * or stopping the jet, while the speed goes straight to the emitter. On late frames, the points
 * where drops landed become splashes.
 */
#include "simulations/common/water_stream.h"

#include <algorithm>

#include "engine/scene/schema.h"

namespace explore {

COMPONENT(WaterStream, FIELDS(drops, splash, dropSize, dropSpeed, minSize, sizePerDrop, maxSize, splashPerLanding),
          HANDLERS(SetDropSize, SetDropSpeed, Restore));

float WaterStream::DrawnSize(float size) const { return std::min(maxSize, minSize + size * sizePerDrop); }

void WaterStream::SetDropSize(float size) {
  dropSize = std::max(0.0f, size);
  Apply();
}

void WaterStream::SetDropSpeed(float speed) {
  dropSpeed = speed;
  if (drops) drops->speed = speed;
}

void WaterStream::Restore() {
  if (drops) drops->Stop(true);
  if (splash) splash->Clear();
  Apply();
}

void WaterStream::OnStart() {
  if (drops) {
    drops->playOnStart = false;
    drops->Stop(true);
  }
  SetDropSpeed(dropSpeed);
  Apply();
}

void WaterStream::Apply() {
  if (!drops) return;
  if (!Flowing()) {
    // Called without the true that Restore and OnStart pass, so that drops already in the air
    // finish their fall.
    drops->Stop();
    return;
  }
  // With the default fields, a size of 0.1 is drawn as 0.06 + 0.1 × 1 = 0.16.
  float s = DrawnSize(dropSize);
  drops->startSize = s;
  drops->endSize = s * 1.15f;  // a falling stream spreads a little
  if (!drops->Emitting()) drops->Play();
}

void WaterStream::OnLateFrame() {
  if (!drops || !splash) return;
  for (Vec2 p : drops->Landings()) splash->EmitAt(p, splashPerLanding);
}

}  // namespace explore
