#pragma once
// The delete control: the devices and cables the pupil has selected, counted on the button, and removed together when
// it is pressed. A device goes with the cables drawn from it; cables drawn to it follow on the next frame.
#include "engine/scene/schema.h"
#include "engine/scene/single_instance.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "simulations/computing/network_topology_builder/observable_list.h"

namespace NetworkTopologies {

class DeleteHandler : public explore::SingleInstance<DeleteHandler> {
 public:
  explore::Ref<explore::Button> btnDelete;
  explore::Ref<explore::Label> txtCount;
  // The button's look while something is selected: shown over its quiet face, so that an empty selection does not
  // look ready to delete.
  explore::Ref<explore::Object> armedLook;
  ObservableList<explore::Ref<explore::Object>> selecteditems;

  void OnStart() override;
  void DeleteItems();
  void UpdateCountText();
};

}  // namespace NetworkTopologies
