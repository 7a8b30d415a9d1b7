/*
 * Runs the network the pupil built and judges the result. Switching the run toggle on starts a
 * signal routine on every cable, and a timed callback then takes a snapshot of the scene, passes
 * it to the plain rules and shows the win or lose panel. A second callback hides the panels and
 * switches the toggle off again. The snapshot replaces object pointers by list positions, so
 * devices and cables are collected before the points that refer to them.
 */
#include "simulations/computing/network_topology_builder/topology_handler.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include "engine/scene/world.h"
#include "engine/ui/toggle.h"
#include "kit/dialog.h"
#include "kit/shown.h"
#include "shell/audio_manager.h"
#include "simulations/computing/network_topology_builder/cables.h"
#include "simulations/computing/network_topology_builder/devices.h"
#include "simulations/computing/network_topology_builder/ui_handler.h"

namespace NetworkTopologies {

COMPONENT(TopologyHandler, FIELDS(node, vertices, signalTransitionDuration, uIHandler));

using explore::Object;
using explore::World;

namespace {
constexpr float kResultDelay = 1;    // seconds after the signals arrive
constexpr float kResultSeconds = 4;  // how long a result panel stays

std::string Lower(std::string s) {
  // The cast matters: std::tolower is undefined for a negative char, which a non-ASCII letter can
  // be.
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// Compares pointers, not contents. The -1 for an absent item is also what NetworkPoint uses for no
// device and no bus.
template <class T>
int IndexOf(const std::vector<T*>& list, const T* item) {
  auto it = std::find(list.begin(), list.end(), item);
  return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

}  // namespace

void PlaySound(const char* name) {
  if (auto* sounds = explore::AudioManager::Instance()) sounds->Play(name);
}

void TopologyHandler::OnStart() {
  if (!uIHandler) uIHandler = Ref<UIHandler>(UIHandler::Instance());
  UIHandler* ui = uIHandler.Get();
  if (!ui || !ui->toggleRunNetwork) return;
  Listen(ui->toggleRunNetwork->onChange, [this](bool on) {
    if (!on) return;
    PlaySound("Click");
    RunNetwork();
  });
}

void TopologyHandler::RunNetwork() {
  for (AttachedLine* cable : World::Current().FindAll<AttachedLine>()) cable->StartRoutine(cable->MoveSignalRoutine());
  // The wait is a fixed time and does not depend on the routines ending: with the default 1.5 s
  // the check comes 2.5 s after the start.
  After(signalTransitionDuration + kResultDelay, [this] { CheckTopologyResult(); });
}

void TopologyHandler::CheckTopologyResult() {
  UIHandler* ui = uIHandler.Get();
  bool right = IsCorrectTopology();
  PlaySound(right ? "Win" : "Lose");
  if (ui) explore::kit::SetShown(right ? ui->pnlCongratulations : ui->pnlLose, true);
  After(kResultSeconds, [this] { ClosePanels(); });
}

void TopologyHandler::ClosePanels() {
  UIHandler* ui = uIHandler.Get();
  if (!ui) return;
  explore::kit::SetShown(ui->pnlCongratulations, false);
  explore::kit::SetShown(ui->pnlLose, false);
  // OnStart's listener runs the network only for a change to on, so the toggle has to be off
  // before the next press can start a run.
  if (ui->toggleRunNetwork) ui->toggleRunNetwork->SetOnSilently(false);
}

bool TopologyHandler::IsCorrectTopology() {
  int index = uIHandler ? uIHandler->topologyIndex : 0;
  // The range is tested before the cast to the enum: 0 to 4 pass and 5 throws. Without a UI
  // handler the index is 0, the star.
  if (index < 0 || index >= kTopologyCount) throw std::logic_error("no check for topology " + std::to_string(index));
  return IsTopology(Snapshot(), static_cast<Topology>(index));
}

Network TopologyHandler::Snapshot() {
  World& world = World::Current();
  Network n;
  std::vector<DragAndDrop*> devices;
  for (DragAndDrop* d : world.FindAll<DragAndDrop>())
    if (d->Enabled()) devices.push_back(d);  // a copy still carried from the palette is not in the network yet
  // Names are pushed in the order of the pointer list, so a position in one is valid in the other.
  for (DragAndDrop* d : devices) n.devices.push_back(Lower(d->Name));

  auto connectorAt = [](const explore::Ref<Object>& end) { return end ? end->Get<DeviceConnector>() : nullptr; };
  std::vector<AttachedLine*> cables;
  for (AttachedLine* c : world.FindAll<AttachedLine>())
    if (connectorAt(c->stPoint) && connectorAt(c->endPoint)) cables.push_back(c);  // else it goes this frame
  std::vector<DeviceConnector*> points = world.FindAll<DeviceConnector>();
  // A cable may still end on a bus connection point that the bus hid as it got shorter; it counts as a point.
  for (AttachedLine* c : cables)
    for (DeviceConnector* end : {connectorAt(c->stPoint), connectorAt(c->endPoint)})
      if (IndexOf(points, end) < 0) points.push_back(end);

  for (DeviceConnector* p : points) {
    NetworkPoint point;
    Object& o = p->Owner();
    // Gives -1 when the connector has no listed device above it, for example one still being
    // carried.
    point.device = IndexOf(devices, o.GetInParent<DragAndDrop>());
    if (Object* parent = o.Parent())
      if (auto* bus = parent->Get<BusAttachedLine>()) point.bus = IndexOf(cables, static_cast<AttachedLine*>(bus));
    n.points.push_back(point);
  }
  // Both ends of each kept cable are in the point list by now, so neither lookup gives -1; the
  // rules index by these values unchecked.
  for (AttachedLine* c : cables)
    n.cables.push_back({IndexOf(points, connectorAt(c->stPoint)), IndexOf(points, connectorAt(c->endPoint)),
                        dynamic_cast<BusAttachedLine*>(c) != nullptr});
  return n;
}

}  // namespace NetworkTopologies
