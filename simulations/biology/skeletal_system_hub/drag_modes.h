#pragma once
// The hub's two drag modes, on the victory form of the drag-to-slot activities: labelling (names dragged onto the
// skeleton) and assembling (pieces dragged onto its outline). Both light a green banner and sound for a right drop
// and a red one for a miss, and show the victory dialog a second after the last placement. An assembling piece also
// puts its caption away once it is placed, as the assembled skeleton no longer needs it.
#include "simulations/common/drag_to_slot.h"

namespace LeblingSystemAndSkeletonSimulation {

constexpr float kLightSeconds = 1;  // how long the green or red banner shows
constexpr float kVictoryDelay = 1;  // after the last placement, before the victory dialog

class DragGameManager : public explore::drag_to_slot::VictoryManager {
 public:
  explore::Ref<explore::Object> red_light, green_light;
  explore::Ref<explore::AudioSource> correct_sound, wrong_sound;

  void CheckVictory() override;
  void completedelay();
  // The music with the right and wrong sounds; the effects alone.
  void MuteMusic();
  void MuteSound();
  static DragGameManager* Current();
};

class DragAndDrop : public explore::drag_to_slot::VictoryItem {
 public:
  void SnapToDestination() override;
  void RightLight();

 protected:
  // Hides what a placed piece no longer needs; nothing in the labelling mode.
  virtual void OnPlaced() {}
};

}  // namespace LeblingSystemAndSkeletonSimulation

namespace AssemblingSystemAndSkeletonSimulation {

// A placed piece's tick shows this long, then goes, so that the built skeleton is seen whole and not under ticks.
constexpr float kTickSeconds = 1;

class DragGameManager : public LeblingSystemAndSkeletonSimulation::DragGameManager {};

// A piece is drawn in the tray at its own scale (the hands and feet larger, so that they can be seen and taken; the
// long bones smaller, so that the tray holds them all) and at the outline's once it is placed, where its tick shows
// for a moment.
class DragAndDrop : public LeblingSystemAndSkeletonSimulation::DragAndDrop {
 public:
  explore::Ref<explore::Object> speling;      // the piece's caption, its third child
  explore::Ref<explore::Object> trayPicture;  // the piece's picture on the screen
  float trayScale = 1;                        // its size in the tray, to its size in the outline

  void OnCreate() override;
  void OnStart() override;

 protected:
  void OnPlaced() override;

 private:
  void DrawAt(float scale);
};

}  // namespace AssemblingSystemAndSkeletonSimulation
