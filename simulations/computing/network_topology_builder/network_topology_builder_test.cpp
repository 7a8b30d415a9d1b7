// A pupil's play of the network topology builder, by pointer: a right star and a wrong one, a bus between two
// terminators, and a cable and a device deleted while the signal runs.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/scene/world.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/label.h"
#include "engine/ui/toggle.h"
#include "shell/audio_manager.h"
#include "shell/navigation/navigation.h"
#include "simulations/computing/network_topology_builder/cables.h"
#include "simulations/computing/network_topology_builder/devices.h"
#include "simulations/computing/network_topology_builder/topology_handler.h"
#include "simulations/computing/network_topology_builder/ui_handler.h"
#include "tools/play/player.h"

namespace NetworkTopologies {
namespace {

using explore::Object;
using explore::Player;
using ::testing::Contains;
using ::testing::Not;

constexpr float kRunSeconds = 1.5f + 1 + 0.1f;  // the signal's crossing, the pause, and a frame or two

struct Restarts {
  int count = 0;
  Restarts() {
    explore::navigation::SetOperations([] {}, [this] { ++count; });
  }
  ~Restarts() { explore::navigation::ClearOperations(); }
};

TopologyHandler& Checker(Player& p) { return *p.GetWorld().Find("Checker")->Get<TopologyHandler>(); }

// Drags a device from the palette to a point on the board (pixels from the top left) and returns it.
Object& Place(Player& p, const std::string& device, const std::string& where) {
  Object* area = p.GetWorld().Find("NetworkArea");
  size_t before = area->ChildCount();
  p.Drag("Palette/" + device, where);
  p.Frames(2);
  EXPECT_EQ(area->ChildCount(), before + 1) << device << " was not placed at " << where;
  return area->Child(area->ChildCount() - 1);
}

// Draws a cable from a device's connector point to another device's body.
void Cable(Player& p, Object& from, Object& to) {
  p.Drag(p.TargetAt(from.Child(0).Position()), p.TargetAt(to.Position()));
  p.Frames(2);
}

int CablesAt(Object& device) { return device.Child(0).Get<DeviceConnector>()->connectedCount; }

// The clip the scene's sound bank plays under a name; the player hears clips.
std::string Clip(Player& p, const std::string& name) {
  auto* bank = explore::AudioManager::Instance();
  for (auto& sound : bank->sounds)
    if (sound.name == name) return sound.clip ? sound.clip->name : "";
  ADD_FAILURE() << "no sound named " << name;
  return "";
}

bool Playing(const std::string& name) {
  for (auto& sound : explore::AudioManager::Instance()->sounds)
    if (sound.name == name) return sound.source && sound.source->IsPlaying();
  return false;
}

int SignalsOnScreen(Player& p) {
  int count = 0;
  p.GetWorld().Visit([&](Object& o) { count += o.Name() == "Signal" && o.Active(); });
  return count;
}

void Begin(Player& p) {
  p.Wait(1);
  EXPECT_THAT(p.Texts(), Contains("Choose a network topology"));
  EXPECT_TRUE(Playing("StartMusic"));
  p.Checkpoint("menu");
}

void Play(Player& p) {
  p.Tap("Play");
  p.Wait(1.7f);
  EXPECT_THAT(p.Sounds(), Contains(Clip(p, "PlayButton")));
  EXPECT_TRUE(Playing("GameMusic"));
  EXPECT_FALSE(Playing("StartMusic"));
}

// A switch in the middle of the board with three computers round it, each cabled to it.
struct StarNetwork {
  Object *hub, *a, *b, *c;
  explicit StarNetwork(Player& p) {
    hub = &Place(p, "Switch", "620,380");
    a = &Place(p, "Computer", "420,200");
    b = &Place(p, "Laptop", "820,200");
    c = &Place(p, "Server", "820,560");
    EXPECT_THAT(p.Sounds(), Contains(Clip(p, "ItemDrop")));
    Cable(p, *a, *hub);
    Cable(p, *b, *hub);
    Cable(p, *c, *hub);
  }
};

void RunNetwork(Player& p) {
  p.Tap("Controls/Run");
  EXPECT_THAT(p.Sounds(), Contains(Clip(p, "Click")));
  p.Frames(3);
}

TEST(NetworkTopologyBuilder, ARightStarWinsAndAStarWithALooseDeviceLoses) {
  Player pupil("NetworkTopologyBuilder");
  Begin(pupil);
  Play(pupil);
  auto* dropdown = pupil.GetWorld().Find("Controls/Topology/Field")->Get<explore::Dropdown>();
  EXPECT_EQ(dropdown->Value(), 0) << "the carousel's star is copied into the drop-down";
  TopologyHandler& checker = Checker(pupil);

  // A device let go over the palette is thrown away and never counts.
  pupil.Drag("Palette/Printer", "Palette/Switch");
  pupil.Frames(2);
  EXPECT_EQ(checker.node, 0);

  StarNetwork star(pupil);
  EXPECT_EQ(checker.node, 4);
  EXPECT_EQ(checker.vertices, 3);
  EXPECT_EQ(CablesAt(*star.hub), 3);
  EXPECT_THAT(pupil.Texts(), Contains("Server")) << "the last device touched is named";

  // A second cable between the same two devices is refused, in either direction.
  Cable(pupil, *star.hub, *star.a);
  EXPECT_EQ(checker.vertices, 3);
  // Nor does a cable let go on its own device, or on the empty board.
  Cable(pupil, *star.hub, *star.hub);
  pupil.Drag(pupil.TargetAt(star.a->Child(0).Position()), "620,640");
  pupil.Frames(2);
  EXPECT_EQ(checker.vertices, 3);
  EXPECT_EQ(CablesAt(*star.hub), 3);
  pupil.Checkpoint("star");

  RunNetwork(pupil);
  EXPECT_GT(SignalsOnScreen(pupil), 0) << "a signal crosses each cable";
  pupil.Checkpoint("running");
  pupil.Wait(kRunSeconds);
  EXPECT_TRUE(pupil.Shows("Congratulations"));
  EXPECT_THAT(pupil.Sounds(), Contains(Clip(pupil, "Win")));
  pupil.Wait(0.3f);  // the panel has eased in
  pupil.Checkpoint("win");
  pupil.Wait(3.8f);
  EXPECT_FALSE(pupil.Shows("Congratulations"));
  EXPECT_FALSE(pupil.GetWorld().Find("Controls/Run")->Get<explore::Toggle>()->IsOn()) << "the run toggle resets";
  EXPECT_EQ(SignalsOnScreen(pupil), 0);

  // A printer with no cable breaks the star.
  Place(pupil, "Printer", "420,560");
  RunNetwork(pupil);
  pupil.Wait(kRunSeconds);
  EXPECT_TRUE(pupil.Shows("Lose"));
  EXPECT_FALSE(pupil.Shows("Congratulations"));
  EXPECT_THAT(pupil.Sounds(), Contains(Clip(pupil, "Lose")));
  EXPECT_THAT(pupil.Texts(), Contains(::testing::HasSubstr("A star needs every device cabled to a switch")));
  pupil.Wait(0.3f);
  pupil.Checkpoint("lose");
}

TEST(NetworkTopologyBuilder, ABusBetweenTwoTerminatorsWithComputersOnItWins) {
  Player pupil("NetworkTopologyBuilder");
  Restarts restarts;  // after the player, so it stands in for the shell's restart
  Begin(pupil);
  for (int i = 0; i < 4; ++i) pupil.Tap("Menu/Panel/Next");
  std::vector<std::string> heard = pupil.Sounds();
  EXPECT_EQ(std::count(heard.begin(), heard.end(), Clip(pupil, "Click")), 4);
  pupil.Tap("Menu/Panel/Next");
  EXPECT_THAT(pupil.Sounds(), Not(Contains(Clip(pupil, "Click")))) << "Next on the last topology does nothing";
  EXPECT_TRUE(pupil.Shows("Menu/Panel/Container/Bus"));
  EXPECT_TRUE(pupil.Shows("Menu/Panel/Container/Tree")) << "its neighbour stands at the side";
  EXPECT_FALSE(pupil.Shows("Menu/Panel/Container/Mesh"));
  pupil.Checkpoint("carousel");
  Play(pupil);
  EXPECT_THAT(pupil.Texts(), Contains("Bus"));

  Object& left = Place(pupil, "Terminator", "340,380");
  Object& right = Place(pupil, "Terminator", "900,380");
  Cable(pupil, left, right);
  TopologyHandler& checker = Checker(pupil);
  EXPECT_EQ(checker.vertices, 1);
  auto* bus = pupil.GetWorld().FindFirst<BusAttachedLine>();
  ASSERT_NE(bus, nullptr) << "a terminator's point draws the bus";
  pupil.Frames(2);
  ASSERT_EQ(bus->distributedObjects.size(), 10u);
  Object& first = *bus->distributedObjects[1];
  Object& last = *bus->distributedObjects[8];
  EXPECT_TRUE(first.Active());
  EXPECT_FALSE(bus->distributedObjects[0]->Active()) << "the end points are hidden";

  Object& a = Place(pupil, "Computer", "440,200");
  Object& b = Place(pupil, "Printer", "800,200");
  pupil.Drag(pupil.TargetAt(a.Child(0).Position()), pupil.TargetAt(first.Position()));
  pupil.Drag(pupil.TargetAt(b.Child(0).Position()), pupil.TargetAt(last.Position()));
  pupil.Frames(2);
  EXPECT_EQ(checker.vertices, 3);
  EXPECT_EQ(first.Get<DeviceConnector>()->connectedCount, 1);
  pupil.Checkpoint("bus");

  RunNetwork(pupil);
  pupil.Wait(kRunSeconds);
  EXPECT_TRUE(pupil.Shows("Congratulations"));
  pupil.Wait(4.1f);

  // The same network judged as a star fails: the drop-down changes the topology, not the carousel.
  pupil.Tap("Controls/Topology/Field");
  pupil.Tap("Field/Options/Star");
  EXPECT_THAT(pupil.Sounds(), Contains(Clip(pupil, "DropdownChange")));
  RunNetwork(pupil);
  pupil.Wait(kRunSeconds);
  EXPECT_TRUE(pupil.Shows("Lose"));
  pupil.Wait(4.1f);

  pupil.Tap("Top bar/Buttons/Restart");
  EXPECT_EQ(restarts.count, 1);
}

TEST(NetworkTopologyBuilder, ASignalGoesWithItsCableWhenTheCableOrItsDeviceIsDeleted) {
  Player pupil("NetworkTopologyBuilder");
  Begin(pupil);
  Play(pupil);
  StarNetwork star(pupil);
  TopologyHandler& checker = Checker(pupil);
  RunNetwork(pupil);
  pupil.Wait(0.5f);
  ASSERT_EQ(SignalsOnScreen(pupil), 3);

  // Select the laptop's cable halfway along and delete it mid-run.
  explore::Vec3 from = star.b->Child(0).Position(), to = star.hub->Child(0).Position();
  pupil.Tap(pupil.TargetAt(from + (to - from) * 0.3f));
  EXPECT_THAT(pupil.Texts(), Contains("1")) << "one item selected";
  pupil.Tap("Controls/Delete");
  pupil.Frames(2);
  EXPECT_EQ(checker.vertices, 2);
  EXPECT_EQ(CablesAt(*star.b), 0);
  EXPECT_EQ(CablesAt(*star.hub), 2);
  EXPECT_EQ(SignalsOnScreen(pupil), 2) << "the deleted cable's signal goes with it";

  // Delete the switch, the end of the two other cables: they go on the next frame, with their signals.
  pupil.Tap(pupil.TargetAt(star.hub->Position() + explore::Vec3{0, 0.2f, 0}));
  pupil.Tap("Controls/Delete");
  pupil.Frames(3);
  EXPECT_EQ(checker.node, 3);
  EXPECT_EQ(checker.vertices, 0);
  EXPECT_EQ(CablesAt(*star.a), 0);
  EXPECT_EQ(SignalsOnScreen(pupil), 0) << "no signal is left stranded";
  pupil.Checkpoint("deleted");
  pupil.Wait(kRunSeconds);
  EXPECT_TRUE(pupil.Shows("Lose"));
}

// A device dropped by the board's right edge moves in until the whole of it lies on the board, as a dragged one
// stays; Delete looks ready only while something is selected.
TEST(NetworkTopologyBuilder, ADeviceDroppedByTheEdgeLiesWhollyOnTheBoardAndDeleteWakesWithASelection) {
  Player pupil("NetworkTopologyBuilder");
  Begin(pupil);
  Play(pupil);
  const std::string armed = "Network panel/Controls/Delete/Armed";
  EXPECT_FALSE(pupil.Shows(armed)) << "nothing is selected yet";

  WorldPointsCheck& limits = *WorldPointsCheck::Instance();
  // Past the right limit by less than the marker's inset, so still over the board.
  Object& laptop = Place(pupil, "Laptop", pupil.TargetAt({limits.worldRight + 0.4f, 0, 0}));
  EXPECT_LE(laptop.Position().x, limits.worldRight + 1e-4f);
  EXPECT_GT(laptop.Position().x, limits.worldRight - 0.1f) << "it moves in no further than it must";

  pupil.Tap(pupil.TargetAt(laptop.Position() + explore::Vec3{0, 0.2f, 0}));
  EXPECT_TRUE(pupil.Shows(armed));
  pupil.Tap("Controls/Delete");
  pupil.Frames(2);
  EXPECT_FALSE(pupil.Shows(armed)) << "the selection went with the deleted laptop";
}

}  // namespace
}  // namespace NetworkTopologies
