#pragma once
// The chain's moving and reacting devices: the converters' spinning parts and their coast-down, the output devices
// (beaker, bulb, energy saver, fan) and the tap handle, the knock of a part that a packet hits, and the kettle's
// gas lever.
#include "engine/core/math.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "simulations/common/water_stream.h"
#include "simulations/physics/energy_conversion_chain/chain.h"

namespace EnergyChain {

class EnergyEmission;
class OutputManager;
class VerticalDrag;

// Spins a part for three seconds after its drive stops.
class Rotate : public explore::Component {
 public:
  float speed = 5;  // degrees a second
  float timeForRotaion = 3;
  bool isCycle = false;  // also keeps the rider pedalling slowly meanwhile
  bool isCycleStart = false;
  int number = 0;
  Ref<ElectricityManager> electricityManager;

  static constexpr float kCoastSeconds = 3;
  static constexpr float kRiderFrameSeconds = 0.4f;

  void OnEnable() override;
  void OnDisable() override { StopRoutines(); }
  void OnFrame() override;

 private:
  explore::Routine Rider();
};

// A converter's spinning part (or the solar panel, which does not spin), driven by its source.
class Generators : public explore::Component {
 public:
  bool isTapTurbine = false, isKattleTurbine = false, isCycleWheel = false, isSolarSystem = false;
  Ref<EnergyEmission> emission;  // the cyclist's
  Ref<OutputManager> tap;
  Ref<VerticalDrag> kattle;
  Ref<Rotate> endRotate;
  Ref<ElectricityManager> electricityManager;
  bool isRotation = false;

  void OnCreate() override;
  void OnFrame() override;
  void OnDisable() override;

 private:
  void Engage();
  void Release();
};

// An output device reacting to the packets that reach it, or the tap handle (with a water stream), or a handle
// dragged up and down.
class OutputManager : public explore::Component {
 public:
  bool isOutPut_Fan = false, isOutPut_Bulb = false, isOutPut_Beaker = false, isOutPut_enegySaver = false;
  bool isInput_Beaker = false;
  float tapSpeed = 0;                          // the tap's flow value
  float duration = 6;                          // fan seconds per packet
  float startValue = 0.15f, endValue = 0.65f;  // the beaker's cold and hot readings
  Ref<explore::WaterStream> spawner;
  Ref<Object> fillImage;  // the thermometer's column, whose height is the fill
  Ref<explore::SpriteRenderer> bulb_Fan_EnergySaver;
  Ref<Object> particles;  // the beaker's bubbles
  SpriteRef onSprte, offSprite;
  float stabilityTime = 2;
  int insideCount = 0;
  bool isBoiling = false;
  float fanRotateTime = 0;
  Ref<Object> initialPositionofWall;  // the tap handle's rest pose
  float fill = 0;

  static constexpr float kHoldSeconds = 3;
  static constexpr float kBubblesAbove = 0.3f;
  static constexpr float kFanDegreesPerSecond = 325;

  void UpdateTime(SpriteRef off, SpriteRef on);
  void UpdateTime();
  void UpdateOutPutCondition();
  void UpdateWaterParticles();
  // Turns the tap handle to a z angle, kept on its travel, and sets the flow.
  void TurnTapTo(float degrees);

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnFrame() override;
  void OnPointerPress(const explore::PointerEvent& e) override;
  void OnPointerDrag(const explore::PointerEvent& e) override;
  void OnPointerRelease(const explore::PointerEvent&) override { isDragging = false; }

 private:
  explore::Routine Heating();
  explore::Routine Cooling();
  explore::Routine Stabiliser();
  void SetFill(float value);
  void Heat(float k, bool warming);
  Ref<ElectricityManager> electricityManager;
  explore::Vec3 screenPos;
  float angleOffset = 0;
  explore::Vec3 offset;
  bool isDragging = false;
};

// A knock: the object jolts and settles back when a packet runs into it.
class TriggerWithShake : public explore::Component {
 public:
  float shakeAmount = 0.1f, shakeDuration = 0.5f, shakeSpeed = 10;
  bool shaking = false;

  void OnStart() override { originalPosition = Owner().Position(); }
  void OnContactBegin(const explore::ContactEvent& contact) override;
  void OnFrame() override;

 private:
  explore::Vec3 originalPosition;
  float shakeTimer = 0;
};

// The kettle's gas lever, dragged up and down between minY and maxY.
class VerticalDrag : public explore::Component {
 public:
  float minY = kKettleRestY;
  float maxY = 5;
  explore::Vec3 restPosition{-5.66f, kKettleRestY, 0};
  bool isDragging = false;

  void OnEnable() override;
  void OnPointerPress(const explore::PointerEvent& e) override;
  void OnPointerRelease(const explore::PointerEvent&) override { isDragging = false; }
  void OnPointerDrag(const explore::PointerEvent& e) override;

 private:
  explore::Vec3 initialPosition;
};

}  // namespace EnergyChain
