#include "simulations/computing/network_topology_builder/delete_handler.h"

#include <string>

#include "engine/scene/world.h"
#include "simulations/computing/network_topology_builder/topology_handler.h"

namespace NetworkTopologies {

COMPONENT(DeleteHandler, FIELDS(btnDelete, txtCount));

void DeleteHandler::OnCreate() {
  if (Instance) {
    explore::World::Current().Destroy(static_cast<explore::Component&>(*this));
    return;
  }
  Instance = explore::Ref<DeleteHandler>(this);
}

void DeleteHandler::OnStart() {
  selecteditems.OnItemAdded.Add([this](const explore::Ref<explore::Object>&) { UpdateCountText(); });
  selecteditems.OnItemDeleted.Add([this](const explore::Ref<explore::Object>&) { UpdateCountText(); });
  if (btnDelete)
    btnDelete->onClick.Add([this] {
      DeleteItems();
      PlaySound("Click");
    });
  UpdateCountText();
}

void DeleteHandler::DeleteItems() {
  for (auto& item : selecteditems)
    if (explore::Object* o = item.Get()) explore::World::Current().Destroy(*o);
  selecteditems.clear();
  UpdateCountText();
}

void DeleteHandler::UpdateCountText() {
  if (txtCount) txtCount->SetText(std::to_string(selecteditems.size()));
}

}  // namespace NetworkTopologies
