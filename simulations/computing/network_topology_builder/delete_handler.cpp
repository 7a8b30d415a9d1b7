/*
 * Redraws the count and the armed look whenever the selection gains or loses an item, and empties
 * the selection by destroying its objects when the button is pressed.
 */
#include "simulations/computing/network_topology_builder/delete_handler.h"

#include <string>

#include "engine/scene/world.h"
#include "kit/shown.h"
#include "simulations/computing/network_topology_builder/topology_handler.h"

namespace NetworkTopologies {

COMPONENT(DeleteHandler, FIELDS(btnDelete, txtCount, armedLook));

void DeleteHandler::OnStart() {
  Listen(selecteditems.OnItemAdded, [this](const explore::Ref<explore::Object>&) { UpdateCountText(); });
  Listen(selecteditems.OnItemDeleted, [this](const explore::Ref<explore::Object>&) { UpdateCountText(); });
  if (btnDelete)
    Listen(btnDelete->onClick, [this] {
      DeleteItems();
      PlaySound("Click");
    });
  UpdateCountText();
}

void DeleteHandler::DeleteItems() {
  // An entry whose reference no longer yields an object is passed over; the list is emptied only
  // after the loop, so it is not changed while being walked.
  for (auto& item : selecteditems)
    if (explore::Object* o = item.Get()) explore::World::Current().Destroy(*o);
  selecteditems.clear();
  UpdateCountText();
}

void DeleteHandler::UpdateCountText() {
  if (txtCount) txtCount->SetText(std::to_string(selecteditems.size()));
  explore::kit::SetShown(armedLook, !selecteditems.empty());
}

}  // namespace NetworkTopologies
