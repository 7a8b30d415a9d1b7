#pragma once
// The magnetization lab's components: the mode switch, the bar that feels the magnet and the flame, and the domains.
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "engine/scene/schema.h"
#include "engine/scene/single_instance.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace PHY12C17MAGNETIZATIONDEMGANETIZATION {

class MagnetInteraction;

// Shows the objects of the chosen mode (magnetize, erase or stop) and sets the clock: stop freezes the scene.
class MagnetizationDemagnetization : public explore::SingleInstance<MagnetizationDemagnetization> {
 public:
  explore::Ref<MagnetInteraction> interactBar;
  explore::Ref<explore::Object> magnetization, erase, stop;  // what belongs to each mode: its caption
  explore::Ref<explore::Object> burner, magnet_in_Hand;
  // The mode buttons (magnetize, erase, stop): the chosen one is filled, the others drawn as outlines.
  std::vector<explore::Ref<explore::Image>> modeButtons;
  explore::Color chosenColor = explore::Color::White(), otherColor = explore::Color::White();

  // The switch of the running scene.
  void OnStart() override;
  void StopToggle();
  void MagnetizationToggle();
  void EraseToggle();

 private:
  void Show(bool magnet, bool flame, bool magnetizing, bool erasing, bool stopped);
  void ShowChosen();
};

// One small magnet in the iron: an arrow from its S to its N that the magnet's passes and the flame turn.
class MagnetInsideBox : public explore::Component {
 public:
  bool IsAlign = false;

  void OnStart() override { IsAlign = false; }
  void StartRotate() { StartRoutine(RotationManager()); }
  void StartHeat() { StartRoutine(HeatRotationManager()); }

 private:
  explore::Routine RotationManager();
  explore::Routine HeatRotationManager();
};

// The iron bar's trigger area: each pass of the magnet spins the domains not yet lined up and lets those that are
// play their aligned animation; the flame heats them.
class MagnetInteraction : public explore::Component {
 public:
  explore::Ref<explore::Object> targetMagnet;  // the magnet in the hand
  explore::Ref<explore::Object> fire;          // the flame
  std::vector<explore::Ref<MagnetInsideBox>> domains;

  void StartHeatingCall();
  void StartHeating();
  void OnContactBegin(const explore::ContactEvent& contact) override;
  void OnContactEnd(const explore::ContactEvent& contact) override;
};

// The letters at the bar's ends: the domains point from S to N, so once they line up along the bar (to the right,
// the way the stroking S pole drags them) its right end is an N pole and its left an S pole. The letters grow
// clearer as more domains line up, and fade as the flame shakes them out of line.
class BarPoles : public explore::Component {
 public:
  explore::Ref<MagnetInteraction> bar;
  explore::Ref<explore::Label> north, south;
  // Says the bar is a magnet once every domain is lined up.
  explore::Ref<explore::Object> magnetizedNote;
  void OnLateFrame() override;
  float Strength() const { return strength_; }

 private:
  float strength_ = 0;
};

}  // namespace PHY12C17MAGNETIZATIONDEMGANETIZATION
