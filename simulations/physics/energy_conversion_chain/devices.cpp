/*
 * Runs the parts of the chain that move or react. Spinning converters read their source's slider,
 * lever height or tap flow each frame, turn by it, and hand over to a Rotate component when the
 * drive stops. Outputs are told of each arriving packet instead and count it in for a while; that
 * count decides between the heating and cooling routines, while the fan keeps a store of seconds.
 * Enabling a device resets its state, and disabling a converter or output destroys the packets
 * listed for its stage.
 */
#include "simulations/physics/energy_conversion_chain/devices.h"

#include <algorithm>
#include <cmath>

#include "engine/core/random.h"
#include "engine/render/camera.h"
#include "engine/scene/schema.h"
#include "engine/scene/world.h"
#include "simulations/physics/energy_conversion_chain/emission.h"
#include "simulations/physics/energy_conversion_chain/packets.h"

namespace EnergyChain {

using explore::Vec3;

COMPONENT(Rotate, FIELDS(speed, timeForRotaion, isCycle, number));
COMPONENT(Generators, FIELDS(isTapTurbine, isKattleTurbine, isCycleWheel, isSolarSystem, emission, tap, kattle,
                             endRotate, isRotation));
COMPONENT(OutputManager,
          FIELDS(isOutPut_Fan, isOutPut_Bulb, isOutPut_Beaker, isOutPut_enegySaver, isInput_Beaker, tapSpeed, duration,
                 startValue, endValue, spawner, fillImage, bulb_Fan_EnergySaver, particles, onSprte, offSprite,
                 stabilityTime, initialPositionofWall),
          HANDLERS(UpdateOutPutCondition, UpdateWaterParticles));
COMPONENT(TriggerWithShake, FIELDS(shakeAmount, shakeDuration, shakeSpeed));
COMPONENT(VerticalDrag, FIELDS(minY, maxY, restPosition));

namespace {
constexpr float kRadiansToDegrees = 57.29578f;
void Spin(Object& o, float degrees) { o.Rotate({0, 0, degrees}); }
}  // namespace

// ---- coast-down ----

void Rotate::OnEnable() {
  number = 0;
  timeForRotaion = kCoastSeconds;
  isCycleStart = false;
  if (!electricityManager) electricityManager = Ref<ElectricityManager>(ElectricityManager::Find());
}

void Rotate::OnFrame() {
  timeForRotaion -= explore::FrameTime();
  if (timeForRotaion <= 0) return;
  Spin(Owner(), speed * explore::FrameTime());
  if (isCycle && !isCycleStart) {
    isCycleStart = true;
    StartRoutine(Rider());
  }
}

explore::Routine Rotate::Rider() {
  for (;;) {
    // The time left is read before the wait, so one more picture follows after the coast has run
    // out. With 3 s and 0.4 s a picture the readings go 3, 2.6 ... 0.2, about -0.2, which makes
    // roughly nine pictures.
    float left = timeForRotaion;
    co_await explore::Seconds(kRiderFrameSeconds);
    if (electricityManager) {
      Cycle& rider = electricityManager->cycleAnim;
      if (rider.animatedCycle && !rider.straightCycle.empty()) {
        size_t n = static_cast<size_t>(number) % rider.straightCycle.size();
        rider.animatedCycle->sprite = rider.straightCycle[n];
        number = number + 1 < static_cast<int>(rider.straightCycle.size()) ? number + 1 : 0;
      }
    }
    if (left <= 0) co_return;
  }
}

// ---- converters ----

void Generators::OnCreate() {
  electricityManager = Ref<ElectricityManager>(ElectricityManager::Find());
  isRotation = false;
}

// Switches the coast off while the source drives, or both would turn the part in the same frame.
// Release enables it again, and Rotate::OnEnable then gives it a full three seconds.
void Generators::Engage() {
  isRotation = true;
  if (endRotate && endRotate->ActiveAndEnabled()) endRotate->SetEnabled(false);
}

void Generators::Release() {
  isRotation = false;
  if (endRotate && !endRotate->ActiveAndEnabled()) endRotate->SetEnabled(true);
}

void Generators::OnFrame() {
  float dt = explore::FrameTime();
  if (isCycleWheel) {
    if (!electricityManager || electricityManager->cycleAnim.playerStamina < 0) return;
    float v = emission && emission->slider ? emission->slider->Value() : 0;
    Spin(Owner(), WheelDegreesPerSecond(v) * dt);
    if (v > 0 && !isRotation) Engage();
    if (isRotation && v <= 0) Release();
    return;
  }
  if (isKattleTurbine) {
    // The lever rests below zero, so a smaller distance from zero means a higher lever. The
    // turbine is driven once that distance is within kKettleOff.
    float y = kattle ? kattle->Owner().Position().y : kKettleRestY;
    if (std::fabs(y) <= kKettleOff) {
      if (!isRotation) Engage();
      Spin(Owner(), KettleTurbineDegreesPerSecond(y) * dt);
    } else if (isRotation) {
      Release();
    }
    return;
  }
  if (isTapTurbine) {
    float s = tap ? tap->tapSpeed : 0;
    if (s > 0) {
      Spin(Owner(), TapTurbineDegreesPerSecond(s) * dt);
      if (!isRotation) Engage();
    } else if (isRotation) {
      Release();
    }
  }
}

// Destroys the packets of the stage this converter stands for. The tap and kettle turbines share
// one list, and isSolarSystem matters here although OnFrame has no branch for it.
void Generators::OnDisable() {
  if (!electricityManager) electricityManager = Ref<ElectricityManager>(ElectricityManager::Find());
  if (!electricityManager) return;
  auto& m = *electricityManager;
  if (isCycleWheel)
    DestroyPackets(m.turbineWheel.convertedObjects);
  else if (isSolarSystem)
    DestroyPackets(m.solarPanel.convertedObjects);
  else if (isTapTurbine || isKattleTurbine)
    DestroyPackets(m.turbine.convertedObjects);
}

// ---- outputs and the tap handle ----

void OutputManager::OnCreate() { electricityManager = Ref<ElectricityManager>(ElectricityManager::Find()); }

void OutputManager::SetFill(float value) {
  fill = value;
  if (fillImage) {
    Vec3 s = fillImage->LocalScale();
    fillImage->SetLocalScale({s.x, value, s.z});
  }
}

// OnDisable stops the Stabiliser routines that would have counted packets out again, so
// insideCount must be zeroed here; a leftover count would keep the device from ever cooling.
void OutputManager::OnEnable() {
  fanRotateTime = 0;
  insideCount = 0;
  isBoiling = false;
  if (spawner) {
    spawner->Restore();
    spawner->SetDropSize(0);
    tapSpeed = 0;
    if (initialPositionofWall) {
      Owner().SetPosition(initialPositionofWall->Position());
      Owner().SetRotation(initialPositionofWall->Rotation());
    }
  }
  if (isOutPut_Beaker) {
    SetFill(startValue);
    if (particles) particles->SetActive(false);
  }
  if ((isOutPut_Bulb || isOutPut_enegySaver) && onSprte && bulb_Fan_EnergySaver) {
    bulb_Fan_EnergySaver->sprite = onSprte;
    bulb_Fan_EnergySaver->color = {1, 1, 1, 0};
  }
  if (isOutPut_Fan) SetFill(startValue);
}

void OutputManager::OnDisable() {
  StopRoutines();
  if (!electricityManager) electricityManager = Ref<ElectricityManager>(ElectricityManager::Find());
  if (!electricityManager) return;
  auto& m = *electricityManager;
  if (isOutPut_Fan) DestroyPackets(m.fan.convertedObjects);
  if (isOutPut_Bulb) {
    if (isOutPut_enegySaver) DestroyPackets(m.energySaver.convertedObjects);
    DestroyPackets(m.bulb.convertedObjects);
  } else if (isOutPut_enegySaver) {
    DestroyPackets(m.energySaver.convertedObjects);  // the energy saver clears its own packets as the bulb does
  }
  if (isOutPut_Beaker) DestroyPackets(m.beaker.convertedObjects);
}

void OutputManager::UpdateTime(SpriteRef off, SpriteRef on) {
  onSprte = std::move(on);
  offSprite = std::move(off);
  UpdateOutPutCondition();
}

void OutputManager::UpdateTime() {
  if (isOutPut_Fan) {
    // A packet adds its seconds only while less than one packet's worth is left, which keeps the
    // total under twice duration. With 6, 2 s left becomes 8, and a packet arriving then adds
    // nothing.
    if (fanRotateTime < duration) fanRotateTime += duration;
    return;
  }
  UpdateOutPutCondition();
}

void OutputManager::UpdateOutPutCondition() {
  ++insideCount;
  if (!isBoiling && insideCount > 0) {
    isBoiling = true;
    StartRoutine(Heating());
  }
  if (insideCount == 0) {
    isBoiling = false;
    StartRoutine(Cooling());
  }
  StartRoutine(Stabiliser());
}

// Counts one packet out after three seconds, then allows stabilityTime more before cooling. With 2
// s of that, a lone packet at 0 s is counted out at 3 s and cooling starts at 5 s. If a second
// came at 4 s, the count is 1 at that check, so the device stays warm until the second one's own
// check at 9 s.
explore::Routine OutputManager::Stabiliser() {
  co_await explore::Seconds(kHoldSeconds);
  --insideCount;
  co_await explore::Seconds(stabilityTime);
  if (insideCount == 0) {
    isBoiling = false;
    StartRoutine(Cooling());
  }
}

void OutputManager::Heat(float k, bool warming) {
  if (isOutPut_Beaker) {
    float goal = warming ? endValue : startValue;
    SetFill(fill + (goal - fill) * k);
    if (particles) {
      if (warming && fill > kBubblesAbove) particles->SetActive(true);
      if (!warming && fill < kBubblesAbove) particles->SetActive(false);
    }
  } else if ((isOutPut_Bulb || isOutPut_enegySaver) && bulb_Fan_EnergySaver) {
    bulb_Fan_EnergySaver->sprite = onSprte;
    explore::Color c = bulb_Fan_EnergySaver->color;
    float goal = warming ? 1.0f : 0.0f;
    bulb_Fan_EnergySaver->color = {c.r + (1 - c.r) * k, c.g + (1 - c.g) * k, c.b + (1 - c.b) * k,
                                   c.a + (goal - c.a) * k};
  }
}

explore::Routine OutputManager::Heating() {
  bool lamp = isOutPut_Bulb || isOutPut_enegySaver;
  for (float t = 0; t < kHeatingSeconds; t += explore::FrameTime()) {
    Heat(lamp ? LampStep(t) : HeatingStep(t), true);
    co_await explore::NextFrame();
  }
}

explore::Routine OutputManager::Cooling() {
  for (float t = 0; t < kHeatingSeconds; t += explore::FrameTime()) {
    // A packet counted in meanwhile has started Heating, so cooling gives way; otherwise the two
    // would pull the level opposite ways.
    if (insideCount != 0) co_return;
    Heat(isOutPut_Bulb || isOutPut_enegySaver ? LampStep(t) : HeatingStep(t), false);
    co_await explore::NextFrame();
  }
}

void OutputManager::OnFrame() {
  if (isOutPut_Fan && fanRotateTime >= 0) {
    fanRotateTime -= explore::FrameTime();
    if (bulb_Fan_EnergySaver) Spin(bulb_Fan_EnergySaver->Owner(), kFanDegreesPerSecond * explore::FrameTime());
  }
}

void OutputManager::OnPointerPress(const explore::PointerEvent& e) {
  if (isInput_Beaker) {
    offset = Owner().Position() - e.world;
    isDragging = true;
    return;
  }
  if (!spawner) return;
  auto* camera = explore::Camera::Main();
  if (!camera) return;
  screenPos = camera->WorldToScreen(Owner().Position());
  Vec3 right = Owner().Right();
  // Stores how far the handle's angle is ahead of the pointer's, so that a drag turns it without a
  // jump. Gripped at 90° with the handle at 0°, the offset is -90°, and a pointer at 60° then asks
  // for -30°.
  angleOffset = (std::atan2(right.y, right.x) - std::atan2(e.screen.y - screenPos.y, e.screen.x - screenPos.x)) *
                kRadiansToDegrees;
  isDragging = true;
}

void OutputManager::OnPointerDrag(const explore::PointerEvent& e) {
  if (isInput_Beaker) {
    if (!isDragging) return;
    Vec3 p = Owner().Position();
    float y = std::clamp(e.world.y + offset.y, -0.35f, 0.4f) - 1;
    Owner().SetPosition({p.x, y, e.world.z + offset.z});
    tapSpeed = y;
    return;
  }
  if (!spawner) return;
  TurnTapTo(angleOffset + kRadiansToDegrees * std::atan2(e.screen.y - screenPos.y, e.screen.x - screenPos.x));
}

void OutputManager::TurnTapTo(float degrees) {
  float z = ClampTapAngle(degrees);
  Owner().SetLocalEuler({0, 0, z});
  // Shut is dealt with apart because UpdateWaterParticles measures the opening as 360 less the
  // angle: 330 is 30° open, but a shut handle read back as 0 would count as 360° open.
  if (z == kTapClosedDegrees) {
    // Turned back past shut: shut.
    tapSpeed = 0;
    if (spawner) spawner->SetDropSize(0);
    return;
  }
  UpdateWaterParticles();
}

void OutputManager::UpdateWaterParticles() {
  float z = Owner().LocalEuler().z;
  TapFlow f = TapFlowFor(360 - z);
  if (f.changed) tapSpeed = f.tapSpeed;
  if (spawner) spawner->SetDropSize(f.dropSize);
}

// ---- the knock ----

void TriggerWithShake::OnContactBegin(const explore::ContactEvent& contact) {
  Object* o = contact.other.Get();
  if (!o || !o->Get<EnergyForm>() || shaking) return;
  shaking = true;
  shakeTimer = shakeDuration;
}

void TriggerWithShake::OnFrame() {
  if (!shaking) return;
  auto& random = explore::Random::Shared();
  Vec3 d{random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f), 0};
  float length = std::sqrt(d.x * d.x + d.y * d.y);
  d = length > 0.00001f ? d * (1 / length) : Vec3{};
  // The jolt is measured from the starting position, so it cannot drift, and shrinks with the time
  // left. The timer runs shakeSpeed times as fast as the clock: 0.5 at speed 10 lasts 0.05 s,
  // about three frames at 60 a second.
  Owner().SetPosition(originalPosition + d * (shakeAmount * (shakeTimer / shakeDuration)));
  shakeTimer -= explore::FrameTime() * shakeSpeed;
  if (shakeTimer <= 0) {
    shaking = false;
    Owner().SetPosition(originalPosition);
  }
}

// ---- the kettle's gas lever ----

void VerticalDrag::OnEnable() { Owner().SetPosition(restPosition); }

void VerticalDrag::OnPointerPress(const explore::PointerEvent&) {
  isDragging = true;
  initialPosition = Owner().Position();
}

void VerticalDrag::OnPointerDrag(const explore::PointerEvent& e) {
  if (!isDragging) return;
  // The lever takes the pointer's own height, held within its travel, and keeps the x it had when
  // pressed.
  Owner().SetPosition({initialPosition.x, std::clamp(e.world.y, minY, maxY), 0});
}

}  // namespace EnergyChain
