// A pupil's play-through of the transistor lab: the small base current opens and shuts the large collector current.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "engine/physics_scene/collider2d.h"
#include "engine/physics_scene/hinge_joint2d.h"
#include "engine/physics_scene/rigidbody2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "simulations/physics/transistor_flow/streams.h"
#include "simulations/physics/transistor_flow/transistor.h"
#include "tools/play/player.h"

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
  pupil.Wait(5);  // the last base electrons drain away and the spring shuts the flap
  EXPECT_NEAR(FlapAngle(pupil), 0, 3);
  EXPECT_GE(waiting.ChildCount(), waitingThen) << "no base electron is launched while held";
  EXPECT_EQ(meter.PerSecond(3), 0) << "no base current, no collector current";
  // Without base current the emitter sends nothing in: the electrons in flight pass the valve before it shuts or
  // go on to the catcher, and none is left lying in the base or the emitter (a heap of them once stood on the
  // closed valve). None is made or lost while they wait.
  pupil.Wait(2);
  Object& inFlight = *pupil.GetWorld().Find("Collector active");
  EXPECT_EQ(inFlight.ChildCount() + pupil.GetWorld().Find("Collector waiting")->ChildCount(), collectors);
  float gateY = pupil.GetWorld().Find("Gate")->Position().y;
  size_t lying = 0;
  for (auto& e : inFlight.Children()) lying += e->Position().y > gateY;
  EXPECT_LE(lying, 3u) << "collector electrons heap up on the closed valve";
  float flapX = pupil.GetWorld().Find("Flap")->Position().x;
  for (auto& e : pupil.GetWorld().Find("Base active")->Children())
    EXPECT_LT(e->Position().x, flapX + kPastFlap) << "a base electron past the closed flap runs on to the battery";
  pupil.Checkpoint("held");

  pupil.Tap("Start");
  EXPECT_FALSE(streams.Flow);
  EXPECT_EQ(button->color, streams.FlowOffColor);
  pupil.Wait(3);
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

// A caught electron leaves the picture where the leads enter the battery, and shows again when it is launched.
TEST(TransistorFlow, CaughtElectronsAreUnseenUntilTheyAreLaunchedAgain) {
  Player pupil("TransistorFlow");
  explore::World& world = pupil.GetWorld();
  auto alpha = [](Object& e) { return e.Get<explore::SpriteRenderer>()->color.a; };
  float catcherY = world.Find("Catcher")->Position().y;
  pupil.Tap("Stop");  // the base electrons caught from now on wait under the leads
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
  pupil.Tap("Start");
  pupil.Wait(1);
  for (const char* pool : {"Base active", "Collector active"})
    for (auto& e : world.Find(pool)->Children()) EXPECT_EQ(alpha(*e), 1.0f) << pool;
}

}  // namespace
}  // namespace TRANSISTOR_LAB
