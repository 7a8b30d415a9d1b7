#pragma once
// The cart pulled by the two teams, the rope that moves with it, the force bars and the buttons.
#include <string>
#include <vector>

#include "engine/physics_scene/rigidbody2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/scene/schema.h"
#include "engine/scene/single_instance.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/toggle.h"
#include "simulations/common/force_arrow.h"

namespace Basics {

class Info;

// Sums each team's pull over the members standing on the rope, moves the bars and values, drives the cart once
// started and swings the speedometer.
class ForceController : public explore::SingleInstance<ForceController, explore::InstanceRule::kLatestReplaces> {
 public:
  explore::Ref<explore::Rigidbody2D> rb;
  explore::Ref<explore::Object> BlueMenSquad, RedMenSquad;
  bool HasStarted = false;
  explore::Vec3 OriginalPos;
  explore::Ref<explore::Object> SumForceVector, LeftForceVector, RightForceVector;
  // The stop post's push on a cart held against it: as hard as the teams' resultant, the other way.
  explore::Ref<explore::Object> PostForceVector;
  explore::Ref<explore::Label> _PostPower;
  // The resultant's and the post's row names, set on the other side of the tail from their arrows.
  explore::Ref<explore::Label> ResultantName, PostName;
  // The teams' row names, beyond which a value stands when there is no room for it beyond its arrow's head.
  explore::Ref<explore::Label> BlueName, RedName;
  explore::Ref<explore::Object> Needle;
  explore::Ref<explore::Label> _LeftPower, _RightPower, _AvgPower1, _AvgPower2;
  explore::Ref<explore::Toggle> ValuesToggle, MeterToggle;
  explore::Ref<explore::Object> meter;

  void OnStart() override;
  void OnStep() override;
  // Each arrow's value stands in the arrow's own row, just beyond its head, so that the rows can stand close under
  // the speedometer and no value runs into another arrow or into the dial however far the cart has rolled.
  void OnLateFrame() override;
  void StartSimulation() { HasStarted = true; }
  // Started, and the cart stands at the end of its track against a stop post.
  bool AtPost() const;
  void Restart() { HasStarted = false; }
  float CalculateNetForce();
  // Whether any member stands on the rope: with nobody pulling there is nothing to start.
  bool AnyoneOnRope() const;
  // Sets the bars to the present pulls at once, without their growing or shrinking: after "Reset all" nobody pulls
  // and no arrow is left on the screen.
  void SettleBars();

 private:
  static float SquadPower(const explore::Object* squad);
  float Offset() const;  // metres from the start, towards red
};

// Keeps the rope at its first offset from the cart.
class RopeController : public explore::Component {
 public:
  explore::Ref<explore::Object> target;
  explore::Vec3 offset;
  explore::Vec3 originalPos;

  void OnStart() override;
  void OnLateFrame() override;
  void Restart() { Owner().SetPosition(originalPos); }
};

// A force bar, stretched along x by its local x scale, with its arrow tip, direction captions and value label.
class VectorArrowHandler : public explore::ForceArrow {};

// The buttons: start, bring the cart back, and bring everything back.
class UIController : public explore::Component {
 public:
  std::vector<explore::Ref<Info>> infos;
  explore::Ref<RopeController> RC;
  explore::Ref<ForceController> FC;
  // The start button says what the cart is doing: dimmed and "Running" once started, "At the stop post" while it
  // stands against a post, until a reset. It is dimmed too while nobody stands on the rope.
  explore::Ref<explore::Button> StartButton;
  explore::Ref<explore::Label> StartText;
  std::string startWord = "Start", runningWord = "Running", stoppedWord = "At the stop post";

  void OnFrame() override;
  void OnStartPulling();
  void OnReset();
  void OnResetLimited();

 private:
  void ShowStarted(bool started);
  bool started_ = false;
};

}  // namespace Basics
