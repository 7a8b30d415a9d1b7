#pragma once
// The gas molecules: each flies straight in a direction picked once at random, bounces off walls, the piston and one
// another, and is put back into the gas when it slips out of it.
#include "engine/physics_scene/rigidbody2d.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/scene/schema.h"

namespace BoylesLaw {

constexpr const char* kMoleculeTag = "Finish";
constexpr const char* kWallTag = "Player";  // walls and the piston

class ItemMovement : public explore::Component {
 public:
  float speed = 50;  // world units a second
  explore::Vec2 direction;

  void OnStart() override;
  void OnStep() override;
  void OnContactBegin(const explore::ContactEvent& e) override;
  void OnContactStay(const explore::ContactEvent& e) override;

 private:
  explore::Rigidbody2D* body_ = nullptr;
};

// The trigger area that holds the gas: whatever leaves it is put back at the reset point.
class SensorDetection : public explore::Component {
 public:
  explore::Ref<explore::Object> DefualtPosition;
  void OnContactEnd(const explore::ContactEvent& e) override;
};

// A trigger area that molecules must not enter: one found there is put back at the reset point every step.
class ExtraItemDetectionHurdle : public explore::Component {
 public:
  explore::Ref<explore::Object> DefualtPosition;
  void OnContactStay(const explore::ContactEvent& e) override;
  void OnContactEnd(const explore::ContactEvent& e) override;
};

}  // namespace BoylesLaw
