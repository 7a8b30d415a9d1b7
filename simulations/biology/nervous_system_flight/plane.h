#pragma once
// The pupil's plane: it flies in when a match begins, follows the finger up and down while tilting toward it, checks
// each cloud it touches and shows its hearts by its smoke. And the background layers that scroll while a match runs.
#include "engine/render/particle_system.h"
#include "engine/scene/assets.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/scene/routine.h"
#include "simulations/biology/nervous_system_flight/flight.h"
#include "simulations/biology/nervous_system_flight/rules.h"

namespace HumanNervousSystem {

class PlaneController : public explore::Component {
 public:
  float moveSpeed = 2;     // units a second, up or down
  float rotateAngle = 25;  // degrees of tilt while climbing or diving
  float yLimit = 3.75f;    // the plane stays within centreY ± yLimit
  float centreY = 0;       // the middle of the band the plane flies in, under the question card
  int totalHealth = 3;
  Ref<explore::ParticleSystem> smokeParticles;
  explore::SpriteRef WhiteTexture, DimTexture, DarkTexture;
  Ref<GameController> _gameControllerRef;
  float TargetRotaionZ = 0;
  int _currentHealth = 3;

  void OnStart() override;
  void OnFrame() override;
  void OnContactBegin(const explore::ContactEvent& contact) override;

  float GetMousePosY_World() const;
  void MoveTowardsPosY(float posY);
  void RotateTowardsInput();
  void ResetOrientation();
  void ChangeParticlesColor_White();
  void ChangeParticlesColor_Dim();
  void ChangeParticlesColor_Dark();
  void DeductHealth();
  void ResetData();

 private:
  bool Playing() const;
  void SetSmoke(Smoke smoke);
};

// The plane's flight in from the left when the play field is shown; the match begins when it arrives.
class StartSequence : public explore::Component {
 public:
  float moveSpeed = 5;
  float TargetPosX = -8.5f;
  explore::Vec3 _initialPos;

  void OnEnable() override;
  void OnDisable() override;

 private:
  explore::Routine MoveTowardsStartPos();
};

// One background layer: still until a match starts, scrolling left during it; it jumps right by `resetOffset` once
// it has moved past its left limit, so that copies side by side make an endless row.
class BGScroller : public explore::Component {
 public:
  float moveSpeed = -21;
  float resetOffset = 7678.4f;
  float AddOffset_OnPosX = -250;
  float posX = 0;
  bool stopScroller = true;

  void OnEnable() override;
  void OnFrame() override;
  void ResetPosition();
  void OnToggleParallax() { stopScroller = !stopScroller; }
};

}  // namespace HumanNervousSystem
