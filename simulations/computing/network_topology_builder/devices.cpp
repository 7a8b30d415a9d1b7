/*
 * Carries a device from the palette to the board, then lets it be selected and moved there. A
 * palette press makes a copy with its DragAndDrop switched off, drags move it, and the release
 * either destroys it or bounds it, switches the component on and hangs it under the network area.
 * Once started, the device counts itself in TopologyHandler, and its presses edit the list in
 * DeleteHandler. Pointer positions reach the board through WorldUnder, and drops and later drags
 * share the limits that WorldPointsCheck reads at its start.
 */
#include "simulations/computing/network_topology_builder/devices.h"

#include <algorithm>

#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_layout.h"
#include "engine/ui/ui_input.h"
#include "simulations/computing/network_topology_builder/delete_handler.h"
#include "simulations/computing/network_topology_builder/topology_handler.h"
#include "simulations/computing/network_topology_builder/ui_handler.h"

namespace NetworkTopologies {

COMPONENT(DragAndDropUIItem,
          FIELDS(interactable, hitPadding, templateToSpawn, currentObject, draggedOrder, placedOrder));
COMPONENT(DragAndDrop, FIELDS(screenPoint, offset, isSelected, circleSprite, Name, Description));
COMPONENT(WorldPointsCheck, FIELDS(uiX_L, uiX_R, uiY_U, uiY_D, worldLeft, worldRight, worldUp, worldDown));

using explore::Object;
using explore::Vec2;
using explore::Vec3;
using explore::World;

namespace {
constexpr const char* kDropZone = "Network-Area-UI";
constexpr const char* kArea = "NetworkArea";
// The green of a selected cable, so that everything selected reads alike.
const explore::Color kSelectedTint = explore::Color::Hex("#16A34A");

void ShowDevice(const DragAndDrop& device) {
  UIHandler* ui = UIHandler::Instance();
  if (!ui) return;
  if (ui->txtTitle) ui->txtTitle->SetText(device.Name);
  if (ui->txtDescription) ui->txtDescription->SetText(device.Description);
}

void SetOrder(Object& device, int order) {
  if (auto* sprite = device.Get<explore::SpriteRenderer>()) sprite->sortingOrder = order;
}
}  // namespace

Vec3 WorldUnder(Vec2 screen) {
  explore::Camera* camera = explore::Camera::Main();
  if (!camera) return {screen.x, screen.y, 0};
  // The depth is the camera's distance from the plane z = 0: a camera at z = -10 gives 10.
  float depth = -camera->Owner().Position().z;
  Vec3 p = camera->ScreenToWorld({screen.x, screen.y, depth});
  return {p.x, p.y, 0};
}

// ---- the palette ----

void DragAndDropUIItem::OnUiPress(const explore::PointerEvent& e) {
  if (!templateToSpawn) return;
  Object& copy = World::Current().Instantiate(*templateToSpawn, WorldUnder(e.screen), {});
  currentObject = Ref<Object>(&copy);
  SetOrder(copy, draggedOrder);
  if (auto* device = copy.Get<DragAndDrop>()) {
    device->SetEnabled(false);
    ShowDevice(*device);
  }
}

void DragAndDropUIItem::OnUiDrag(const explore::PointerEvent& e) {
  if (Object* copy = currentObject.Get()) copy->SetPosition(WorldUnder(e.screen));
}

// A point kept within the limits that bound a placed device, so that none lies half under the panels beside the
// board; unchanged before the limits are known.
namespace {
Vec3 WithinLimits(Vec3 p) {
  if (WorldPointsCheck* limits = WorldPointsCheck::Instance()) {
    // The inner max keeps the upper bound from falling below the lower, which std::clamp does not
    // allow; with left 2 and right 1, x becomes 2.
    p.x = std::clamp(p.x, limits->worldLeft, std::max(limits->worldLeft, limits->worldRight));
    p.y = std::clamp(p.y, limits->worldDown, std::max(limits->worldDown, limits->worldUp));
  }
  return p;
}
}  // namespace

void DragAndDropUIItem::OnUiRelease(const explore::PointerEvent& e) {
  Object* copy = currentObject.Get();
  if (!copy) return;
  // Let go of the reference first, so that whichever way the release ends, a later drag has no
  // copy to move.
  currentObject.Reset();
  copy->SetPosition(WorldUnder(e.screen));
  explore::UiInput* input = explore::UiInput::Current();
  Object* over = input ? input->HitTest(e.screen) : nullptr;
  if (over && over->Name() != kDropZone) {
    World::Current().Destroy(*copy);
    return;
  }
  PlaySound("ItemDrop");
  // Dropped by the board's edge, the device moves in until the whole of it lies on the board.
  copy->SetPosition(WithinLimits(copy->Position()));
  SetOrder(*copy, placedOrder);
  if (auto* device = copy->Get<DragAndDrop>()) device->SetEnabled(true);
  if (copy->ChildCount() > 0) copy->Child(0).SetActive(true);
  if (Object* area = World::Current().Find(kArea)) copy->SetParent(area);
}

// ---- placed devices ----

void DragAndDrop::OnStart() {
  started_ = true;
  if (auto* checker = TopologyHandler::Instance()) ++checker->node;
  if (Owner().ChildCount() > 0)
    circleSprite = Ref<explore::SpriteRenderer>(Owner().Child(0).GetInChildren<explore::SpriteRenderer>(true));
}

void DragAndDrop::OnDestroy() {
  // Only a device that was counted in OnStart is taken off again, so a copy thrown away before it
  // started leaves the count alone.
  if (!started_) return;
  if (auto* checker = TopologyHandler::Instance()) --checker->node;
}

void DragAndDrop::OnPointerPress(const explore::PointerEvent& e) {
  if (!Enabled()) return;  // a copy still being carried from the palette
  isSelected = !isSelected;
  Ref<Object> self(&Owner());
  if (auto* deleter = DeleteHandler::Instance()) {
    if (isSelected) {
      deleter->selecteditems.Add(self);
    } else {
      deleter->selecteditems.Remove(self);
    }
  }
  if (circleSprite) circleSprite->color = isSelected ? kSelectedTint : explore::Color::White();
  ShowDevice(*this);
  Vec3 p = Owner().Position();
  Vec3 pointer = WorldUnder(e.screen);
  screenPoint = {e.screen.x, e.screen.y, p.z};
  // The gap between the device's centre and the pointer, kept so that the device does not jump
  // when dragged: gripped at x = 1.7 with its centre at 2, the gap is 0.3, and a pointer at 4 puts
  // the centre at 4.3.
  offset = {p.x - pointer.x, p.y - pointer.y, 0};
}

void DragAndDrop::OnPointerDrag(const explore::PointerEvent& e) {
  if (!Enabled()) return;
  // The limits apply after the offset is added, so they bound the device's position and not the
  // pointer's.
  Vec3 pointer = WithinLimits(WorldUnder(e.screen) + offset);
  Owner().SetPosition({pointer.x, pointer.y, Owner().Position().z});
}

// ---- the limits ----

void WorldPointsCheck::OnStart() {
  // Each limit is passed in as its own fallback, so a missing marker, or one without a layout,
  // leaves the value it had, such as -8 on the left.
  auto worldOf = [](const Ref<Object>& marker, Vec3 fallback) {
    Object* o = marker.Get();
    auto* layout = o ? o->Get<explore::RectLayout>() : nullptr;
    return layout ? WorldUnder(layout->ScreenRect().Center()) : fallback;
  };
  worldLeft = worldOf(uiX_L, {worldLeft, 0, 0}).x;
  worldRight = worldOf(uiX_R, {worldRight, 0, 0}).x;
  worldUp = worldOf(uiY_U, {0, worldUp, 0}).y;
  worldDown = worldOf(uiY_D, {0, worldDown, 0}).y;
}

}  // namespace NetworkTopologies
