// A pupil's play-through of the transistor lab: the small base current opens and shuts the large collector current.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "engine/physics_scene/collider2d.h"
#include "engine/physics_scene/hinge_joint2d.h"
#include "engine/physics_scene/rigidbody2d.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "simulations/physics/transistor_flow/streams.h"
#include "simulations/physics/transistor_flow/transistor.h"
#include "tools/play/player.h"
#include "tools/play/pointer_targets.h"

namespace TRANSISTOR_LAB {
namespace {

using explore::Object;
using explore::Player;

// The collector current as the pupil sees it: collector electrons falling past a line below the gate, each
// second. Electrons are followed frame by frame, so each crossing counts once.
struct Ammeter {
  Player& pupil;
  float lineY;
  std::map<const Object*, float> lastY;

  Ammeter(Player& p) : pupil(p) {
    Object& gate = *p.GetWorld().Find("Gate");
    lineY = gate.Position().y - 2.0f;
  }
  int Count(const char* pool, float seconds) {
    int crossings = 0;
    lastY.clear();
    for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
      pupil.Frames(1);
      for (auto& e : pupil.GetWorld().Find(pool)->Children()) {
        float y = e->Position().y;
        auto it = lastY.find(e.get());
        if (it != lastY.end() && it->second >= lineY && y < lineY) ++crossings;
        lastY[e.get()] = y;
      }
    }
    return crossings;
  }
  float PerSecond(float seconds) { return Count("Collector active", seconds) / seconds; }
};

float FlapAngle(Player& p) { return p.GetWorld().Find("Flap")->Get<explore::HingeJoint2D>()->Angle(); }
float GateTurn(Player& p) {
  float z = p.GetWorld().Find("Gate")->Euler().z;
  return z > 180 ? z - 360 : z;
}

TEST(TransistorFlow, CollectorCurrentFlowsOnlyWhileTheBaseCurrentDoes) {
  Player pupil("TransistorFlow");
  auto& streams = *pupil.GetWorld().Find("Streams")->Get<TransistorController>();
  EXPECT_FALSE(streams.Flow) << "the base stream runs at first";
  const size_t collectors = pupil.GetWorld().Find("Collector waiting")->ChildCount() +
                            pupil.GetWorld().Find("Collector active")->ChildCount();
  pupil.Wait(4);
  pupil.Checkpoint("flowing");
  Ammeter meter(pupil);
  float flowing = meter.PerSecond(3);
  EXPECT_GT(FlapAngle(pupil), 20) << "base electrons hold the flap open";
  EXPECT_NEAR(GateTurn(pupil), -FlapAngle(pupil), 2) << "and the gate turns with it, the other way";
  EXPECT_GT(flowing, 15) << "a large collector current";
  {
    // While the valve is open the stream runs past it: few electrons lie on it or just above it (a heap of some
    // seventy stood there when twice as many went round).
    float gateY = pupil.GetWorld().Find("Gate")->Position().y;
    size_t heaped = 0;
    for (auto& e : pupil.GetWorld().Find("Collector active")->Children())
      if (e->Position().y > gateY - 1.5f && e->Position().y < gateY + 1) ++heaped;
    EXPECT_LT(heaped, 25u) << "the collector electrons heap up above the open valve";
  }
  size_t logged = pupil.LogLines().size();
  pupil.Wait(1);
  EXPECT_EQ(pupil.LogLines().size(), logged) << "the streams write nothing to the log as they run";

  pupil.Tap("Stop");
  EXPECT_TRUE(streams.Flow);
  auto* button = pupil.GetWorld().Find("Base button")->Get<explore::Image>();
  EXPECT_EQ(button->color, streams.FlowOnColor);
  EXPECT_NE(std::find(pupil.Texts().begin(), pupil.Texts().end(), "Start"), pupil.Texts().end());
  Object& waiting = *pupil.GetWorld().Find("Base waiting");
  size_t waitingThen = waiting.ChildCount();
  // With no current the electrons do not go: each one in the circuit stands where it was, still shown.
  std::map<const Object*, explore::Vec3> stood;
  for (const char* pool : {"Base active", "Collector active"})
    for (auto& e : pupil.GetWorld().Find(pool)->Children()) stood[e.get()] = e->Position();
  ASSERT_GT(stood.size(), 20u) << "electrons fill the emitter, the base and the leads";
  pupil.Wait(5);  // the spring shuts the flap, and the valve with it
  EXPECT_NEAR(FlapAngle(pupil), 0, 3);
  EXPECT_NEAR(GateTurn(pupil), 0, 3);
  EXPECT_GE(waiting.ChildCount(), waitingThen) << "no base electron is launched while held";
  EXPECT_EQ(meter.PerSecond(3), 0) << "no base current, no collector current";
  // None is made, lost or sent in while they wait: no heap builds on the closed valve.
  pupil.Wait(2);
  Object& inFlight = *pupil.GetWorld().Find("Collector active");
  EXPECT_EQ(inFlight.ChildCount() + pupil.GetWorld().Find("Collector waiting")->ChildCount(), collectors);
  size_t still = 0;
  for (const char* pool : {"Base active", "Collector active"})
    for (auto& e : pupil.GetWorld().Find(pool)->Children()) {
      auto at = stood.find(e.get());
      ASSERT_NE(at, stood.end()) << "an electron set off while the current was stopped";
      still += (e->Position() - at->second).Length() < 0.01f;
      EXPECT_EQ(e->Get<explore::SpriteRenderer>()->color.a, 1.0f) << "an electron vanishes when the current stops";
    }
  EXPECT_EQ(still, stood.size()) << "every electron stands still";
  pupil.Checkpoint("held");

  pupil.Tap("Start");
  EXPECT_FALSE(streams.Flow);
  EXPECT_EQ(button->color, streams.FlowOffColor);
  pupil.Wait(0.5f);
  size_t moved = 0;
  for (auto& [e, at] : stood) moved += (e->Position() - at).Length() > 0.05f;
  EXPECT_GT(moved, stood.size() / 2) << "the electrons that stood go on again";
  pupil.Wait(2.5f);
  EXPECT_GT(meter.PerSecond(3), 15) << "the collector current comes back with the base current";
  pupil.Checkpoint("released");
}

TEST(TransistorFlow, BaseElectronsLeaveAtMostFiveASecondAndOnlyElectronsAreRecycled) {
  Player pupil("TransistorFlow");
  Object& launched = *pupil.GetWorld().Find("Base active");
  size_t before = launched.ChildCount();
  pupil.Wait(1);
  size_t after = launched.ChildCount();
  EXPECT_LE(after - before, 6u) << "one every 0.2 s";
  EXPECT_GE(after - before, 4u);

  // Something that is not an electron falls into the catcher and stays where it is.
  Object& catcher = *pupil.GetWorld().Find("Catcher");
  Object& stone = pupil.GetWorld().CreateObject("Stone", catcher.Parent());
  stone.SetPosition(catcher.Position() + explore::Vec3{0, 0.6f, 0});
  stone.Add<explore::Rigidbody2D>();
  stone.Add<explore::CircleCollider2D>().radius = 0.1f;
  pupil.Wait(0.5f);
  EXPECT_EQ(stone.Parent(), catcher.Parent());
  EXPECT_LT(stone.Position().y, catcher.Position().y) << "it did fall through the catcher";
}

// The base current's name stands beside the base lead, the wire that carries it alone, and not beside the wire from
// the battery's − terminal to the emitter, which carries the whole emitter current: at every screen shape its right
// edge lies just left of the lead's inner wall, and the rest of it inside the circuit's loop.
TEST(TransistorFlow, TheBaseCurrentIsNamedBesideTheBaseLead) {
  Player pupil("TransistorFlow");
  explore::World& world = pupil.GetWorld();
  auto screenX = [](Object& o) { return explore::Camera::Main()->WorldToScreen(o.Position()).x; };
  auto screenY = [](explore::Vec3 p) { return explore::Camera::Main()->WorldToScreen(p).y; };
  for (auto [width, height] : {std::pair{960, 720}, {1280, 720}, {1600, 720}}) {
    pupil.SetScreenSize(width, height);
    pupil.Frames(2);
    explore::Rect name = *explore::ScreenBox(*world.Find("Labels/Base current label"));
    float lead = screenX(*world.Find("Base lead inner wall"));
    float collector = screenX(*world.Find("Collector right wall"));
    EXPECT_LE(name.x + name.width, lead) << width << "x" << height;
    EXPECT_GT(name.x + name.width, lead - 20) << width << "x" << height << ": next to the lead";
    EXPECT_GT(name.x, collector) << width << "x" << height << ": inside the loop";
    float floor = screenY(world.Find("Base floor")->Position());
    float rail = screenY(world.Find("Catcher")->Position() + explore::Vec3{0, 0.45f, 0});
    EXPECT_LT(name.y + name.height, floor) << "below the base channel";
    EXPECT_GT(name.y, rail) << "above the wire joining the leads";
  }
  pupil.Checkpoint("names");
}

// A caught electron leaves the picture where the leads enter the battery, and shows again when it is launched.
TEST(TransistorFlow, CaughtElectronsAreUnseenUntilTheyAreLaunchedAgain) {
  Player pupil("TransistorFlow");
  explore::World& world = pupil.GetWorld();
  auto alpha = [](Object& e) { return e.Get<explore::SpriteRenderer>()->color.a; };
  float catcherY = world.Find("Catcher")->Position().y;
  int seenFalling = 0, falling = 0;
  for (int frame = 0; frame < 180; ++frame) {
    pupil.Frames(1);
    for (const char* pool : {"Base waiting", "Collector waiting"})
      for (auto& e : world.Find(pool)->Children())
        if (e->Position().y > catcherY - 3) {
          ++falling;
          seenFalling += alpha(*e) > 0;
        }
  }
  EXPECT_GT(falling, 0) << "caught electrons fall past the leads' ends";
  EXPECT_EQ(seenFalling, 0) << "a caught electron is seen on its way to the bin";
  for (const char* pool : {"Base active", "Collector active"})
    for (auto& e : world.Find(pool)->Children()) EXPECT_EQ(alpha(*e), 1.0f) << pool;
}

}  // namespace
}  // namespace TRANSISTOR_LAB
