#pragma once
// The rheostat lab's components: the sliding contact, the electrons and meters of the circuit, and the wire drawn
// to the contact.
#include "engine/render/line_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/component.h"
#include "engine/scene/single_instance.h"
#include "simulations/common/flow_markers.h"

namespace RHEOSTAT_LAB {

using explore::Object;
using explore::Ref;
using explore::SpriteRenderer;
using explore::Vec3;

// Drags the sliding contact along the coil; the contact's position sets the number of turns in the circuit.
class TouchController : public explore::SingleInstance<TouchController, explore::InstanceRule::kLatestReplaces> {
 public:
  Ref<Object> SnappedElement;
  int value = 11;
  Ref<Object> Prompt;  // the hint, hidden at the first grab

  void OnLateFrame() override;
};

// Electrons running round the circuit through the turns in use, slower the more turns there are, and the bulb,
// needle and room that follow the current.
class RheoCurrentFlowController : public explore::flow::FlowMarkers {
 public:
  Ref<Object> Parent;  // where the electrons in use are placed: its visibility is the electrons toggle
  Ref<SpriteRenderer> BulbSprite;
  Ref<Object> GalvanoNeedle;
  Ref<Object> BULB, GALVANO;
  Ref<Object> electronContainer;
  Ref<SpriteRenderer> Room;  // the room behind the apparatus, lit by the bulb
  Ref<Object> RoomLabel;     // its name, shown with it
  Ref<Object> Contact;       // where the sliding contact touches the rod
  float speedFactor = 30;

  void OnFrame() override;
  void GeneratePoints();
  void GetNormalizedPeak();
  void OnBulbSelection();
  void OnGalvanoSelection();
  void OnElectronsVisibility(bool on);

 protected:
  // The room and its name show only while the bulb is in the circuit to light it.
  void ShowRoom(bool shown);
  // The turns in use, then up the sliding contact and along the rod to its terminal.
  std::vector<explore::flow::Side> Sides() const override;
};

// The lead to the contact: its line follows the corner objects, its fourth point the contact.
class RheoStatTrailController : public explore::Component {
 public:
  Ref<explore::LineRenderer> lr;
  std::vector<Ref<Object>> Points;
  bool MoveAblePoint = true;
  void OnStart() override;
  void OnFrame() override;
};

}  // namespace RHEOSTAT_LAB
