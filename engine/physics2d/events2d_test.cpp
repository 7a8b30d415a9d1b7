/*
 * Checks which contact events a world raises, and when, by stepping small scenes and taking the
 * queue after each step or call. One parameterised suite walks two colliders through each other to
 * see which pairings raise trigger events. The Overlapping scene then tests what ends, keeps or
 * silences a pair that already overlaps. The last tests cover solid contacts and a trigger made of
 * several pieces.
 */
#include <gtest/gtest.h>

#include "engine/physics2d/physics2d_test_util.h"
#include "engine/physics2d/world2d.h"

namespace explore {
namespace {

using namespace test2d;

std::vector<ContactPhase> Phases(const std::vector<ContactEvent2D>& events) {
  std::vector<ContactPhase> phases;
  for (const auto& e : events) phases.push_back(e.phase);
  return phases;
}

// Steps once and returns the phases of that step's events.
std::vector<ContactPhase> StepPhases(World2D& world) {
  world.Step();
  return Phases(world.TakeEvents());
}

constexpr ContactPhase kBegin = ContactPhase::Begin;
constexpr ContactPhase kStay = ContactPhase::Stay;
constexpr ContactPhase kEnd = ContactPhase::End;
using Phases_ = std::vector<ContactPhase>;

// Body moves the case's first collider and Bodiless its second, whether or not that collider has a
// body.
enum class Mover { Body, Bodiless };

// One pairing of colliders. Events are expected when at least one side is a trigger and at least
// one sits on a kinematic or dynamic body.
struct TriggerCase {
  const char* name;
  std::optional<BodyType2D> firstBody;  // none: a collider without a body
  bool firstTrigger;
  std::optional<BodyType2D> secondBody;
  bool secondTrigger;
  Mover mover;  // which of the two is moved by pose writes
  bool expectEvents;
  // GoogleTest calls this to show the case by name in its messages instead of as raw bytes.
  friend void PrintTo(const TriggerCase& c, std::ostream* os) { *os << c.name; }
};

class TriggerPairs : public ::testing::TestWithParam<TriggerCase> {};

// Walks the first collider through the second by pose writes, one step per place, and checks the sequence.
TEST_P(TriggerPairs, BeginStayEndOncePerPair) {
  const TriggerCase& c = GetParam();
  World2D world;
  // Without gravity a dynamic body stays where the pose writes put it.
  world.SetGravity({0, 0});
  // Leaves body null for a collider without one, which place() tests later. With a body, the body
  // takes the position and the collider sits at its origin, so both kinds start in the same spot.
  auto make = [&](std::optional<BodyType2D> type, bool trigger, Vec2 at, BodyId2D& body) {
    if (!type) return world.CreateCollider(BoxDef(at, {1, 1}, {}, trigger));
    body = world.CreateBody(Settings(*type, 0), at);
    return world.CreateCollider(BoxDef({}, {1, 1}, body, trigger));
  };
  BodyId2D firstBody, secondBody;
  ColliderId2D first = make(c.firstBody, c.firstTrigger, {-5, 0}, firstBody);
  ColliderId2D second = make(c.secondBody, c.secondTrigger, {5, 0}, secondBody);
  // The second collider moves to -x because the first waits at -5: x = 4.6 puts it at -4.6, the
  // same 0.4 from its partner as when the first moves to 4.6 and the second waits at 5.
  auto place = [&](float x) {
    // Moving the first towards the second or the second towards the first: either way they meet at x.
    if (c.mover == Mover::Body) {
      if (firstBody) {
        world.SetBodyPose(firstBody, {x, 0}, 0);
      } else {
        world.SetColliderPose(first, {x, 0}, 0);
      }
    } else {
      if (secondBody) {
        world.SetBodyPose(secondBody, {-x, 0}, 0);
      } else {
        world.SetColliderPose(second, {-x, 0}, 0);
      }
    }
  };
  std::vector<ContactEvent2D> all;
  // Unit boxes overlap while their centres are less than 1 apart. The places 4.6, 4.8, 5 and 5.3
  // leave gaps of 0.4, 0.2, 0 and 0.3, so they give Begin and three Stays; 12 gives End, and the
  // second 12 shows that End is not repeated.
  for (float x : {-5.0f, 4.6f, 4.8f, 5.0f, 5.3f, 12.0f, 12.0f}) {
    place(x);
    world.Step();
    for (const auto& e : world.TakeEvents()) all.push_back(e);
  }
  if (!c.expectEvents) {
    EXPECT_TRUE(all.empty());
    return;
  }
  EXPECT_EQ(Phases(all), (Phases_{kBegin, kStay, kStay, kStay, kEnd}));
  for (const auto& e : all) {
    EXPECT_TRUE(e.trigger);
    // Which collider comes first in an event depends on its key, so either order is accepted.
    EXPECT_TRUE((e.a == first && e.b == second) || (e.a == second && e.b == first));
  }
}

constexpr auto kDyn = BodyType2D::Dynamic;
constexpr auto kKin = BodyType2D::Kinematic;
constexpr auto kStatic = BodyType2D::Static;
constexpr std::optional<BodyType2D> kNoBody;

// The last three cases expect silence: two have no kinematic or dynamic body, and the third has no
// trigger.
INSTANTIATE_TEST_SUITE_P(
    Partners, TriggerPairs,
    ::testing::Values(
        TriggerCase{"KinematicTriggerBodilessBoxMovedByBody", kKin, true, kNoBody, false, Mover::Body, true},
        TriggerCase{"KinematicTriggerBodilessBoxMovedByCollider", kKin, true, kNoBody, false, Mover::Bodiless, true},
        TriggerCase{"KinematicBoxBodilessTrigger", kKin, false, kNoBody, true, Mover::Bodiless, true},
        TriggerCase{"KinematicTriggerStaticBody", kKin, true, kStatic, false, Mover::Body, true},
        TriggerCase{"KinematicTriggerKinematicTrigger", kKin, true, kKin, true, Mover::Body, true},
        TriggerCase{"DynamicTriggerBodilessTrigger", kDyn, true, kNoBody, true, Mover::Bodiless, true},
        TriggerCase{"TwoBodilessColliders", kNoBody, true, kNoBody, false, Mover::Body, false},
        TriggerCase{"StaticTriggerBodiless", kStatic, true, kNoBody, false, Mover::Body, false},
        TriggerCase{"NeitherIsATrigger", kKin, false, kNoBody, false, Mover::Body, false}),
    [](const auto& info) { return info.param.name; });

// A kinematic trigger over a bodiless box from the start.
struct Overlapping : ::testing::Test {
  // Members are initialised in the order they are declared: the world must come before the body,
  // and the body before the trigger that uses its id.
  World2D world;
  BodyId2D body = world.CreateBody(Settings(BodyType2D::Kinematic), {0, 0});
  ColliderId2D trigger = world.CreateCollider(BoxDef({}, {1, 1}, body, true));
  // Half a unit to the side, so the unit boxes share a strip 0.5 wide.
  ColliderId2D box = world.CreateCollider(BoxDef({0.5f, 0}, {1, 1}));
};

// Nothing moves during the 200 steps, so Stay must come from the overlap itself and not from
// motion.
TEST_F(Overlapping, AnOverlapAtCreationBeginsAndStaysEveryStep) {
  EXPECT_EQ(StepPhases(world), Phases_{kBegin});
  for (int i = 0; i < 200; ++i) ASSERT_EQ(StepPhases(world), Phases_{kStay}) << "step " << i;
}

// Plain function pointers suffice because the lambdas below capture nothing; they reach the scene
// through their argument.
struct Removal {
  const char* name;
  void (*remove)(Overlapping&);
  void (*restore)(Overlapping&);  // null when the removal is for good
  friend void PrintTo(const Removal& c, std::ostream* os) { *os << c.name; }
};

// Overlapping is already a test fixture, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
class Removals : public Overlapping, public ::testing::WithParamInterface<Removal> {};

TEST_P(Removals, EndOnThePartnerThenBeginAgainOnEnabling) {
  EXPECT_EQ(StepPhases(world), Phases_{kBegin});
  GetParam().remove(*this);
  // Taken without a step in between: the End must be queued by the removal call itself.
  auto events = world.TakeEvents();
  ASSERT_EQ(Phases(events), Phases_{kEnd});
  EXPECT_TRUE(events[0].trigger);
  // The next steps must not raise a second End for the pair, nor a Begin while the collider is
  // off.
  EXPECT_TRUE(StepPhases(world).empty());
  EXPECT_TRUE(StepPhases(world).empty());
  if (!GetParam().restore) return;
  GetParam().restore(*this);
  // Begin and not Stay, since the removal made the tracker forget the pair.
  EXPECT_EQ(StepPhases(world), Phases_{kBegin});
  EXPECT_EQ(StepPhases(world), Phases_{kStay});
}

INSTANTIATE_TEST_SUITE_P(
    Ways, Removals,
    ::testing::Values(Removal{"DisableTrigger", [](Overlapping& f) { f.world.SetColliderEnabled(f.trigger, false); },
                              [](Overlapping& f) { f.world.SetColliderEnabled(f.trigger, true); }},
                      Removal{"DisablePartner", [](Overlapping& f) { f.world.SetColliderEnabled(f.box, false); },
                              [](Overlapping& f) { f.world.SetColliderEnabled(f.box, true); }},
                      Removal{"DisableBody",
                              [](Overlapping& f) {
                                // Reads, edits and writes back the settings, so that only the
                                // enabled flag differs.
                                auto s = f.world.BodySettings(f.body);
                                s.enabled = false;
                                f.world.SetBodySettings(f.body, s);
                              },
                              [](Overlapping& f) {
                                auto s = f.world.BodySettings(f.body);
                                s.enabled = true;
                                f.world.SetBodySettings(f.body, s);
                              }},
                      Removal{"DestroyPartner", [](Overlapping& f) { f.world.DestroyCollider(f.box); }, nullptr},
                      Removal{"DestroyTrigger", [](Overlapping& f) { f.world.DestroyCollider(f.trigger); }, nullptr}),
    [](const auto& info) { return info.param.name; });

// Rescaling destroys and remakes the fixtures, but the pair is tracked by collider id and so
// survives: the call raises nothing and the next step goes on with Stay.
TEST_F(Overlapping, RescalingKeepsTheContact) {
  EXPECT_EQ(StepPhases(world), Phases_{kBegin});
  world.SetColliderScale(trigger, {2, 2});
  EXPECT_TRUE(world.TakeEvents().empty());
  EXPECT_EQ(StepPhases(world), Phases_{kStay});
}

// Unlike removing one collider, clearing the world raises no End for the pair that was touching.
// Old ids are then unknown: Exists answers false and an edit throws.
TEST_F(Overlapping, ClearingRaisesNothingAndForgetsIds) {
  EXPECT_EQ(StepPhases(world), Phases_{kBegin});
  world.Clear();
  EXPECT_TRUE(world.TakeEvents().empty());
  EXPECT_TRUE(StepPhases(world).empty());
  EXPECT_FALSE(world.Exists(trigger));
  EXPECT_FALSE(world.Exists(body));
  EXPECT_THROW(world.SetColliderEnabled(box, false), std::out_of_range);
}

TEST_F(Overlapping, LayerMatrixSilencesAPair) {
  auto def = world.ColliderDef(box);
  def.layer = 5;
  world.SetColliderDef(box, def);
  // Set before the first step, so the pair has never begun and there is no End to expect.
  world.SetLayersCollide(0, 5, false);
  EXPECT_TRUE(StepPhases(world).empty());
  world.SetLayersCollide(0, 5, true);
  // Letting the layers collide again is enough for a Begin, though neither collider has moved.
  EXPECT_EQ(StepPhases(world), Phases_{kBegin});
}

TEST(Collisions, DisablingTheGroundEndsTheContactAtOnce) {
  World2D world;
  // The ground spans y from -1 to 0, so a unit box centred at 0.5 starts exactly on its top.
  ColliderId2D ground = world.CreateCollider(BoxDef({0, -0.5f}, {20, 1}));
  BodyId2D body = world.CreateBody(Settings(BodyType2D::Dynamic), {0, 0.5f});
  world.CreateCollider(BoxDef({}, {1, 1}, body));
  EXPECT_EQ(StepPhases(world), Phases_{kBegin});
  // Widens the ground from 20 to 20.2, which replaces its fixture under the box; the contact must
  // still count as the same one.
  world.SetColliderScale(ground, {1.01f, 1});
  EXPECT_EQ(StepPhases(world), Phases_{kStay});
  world.SetColliderEnabled(ground, false);
  auto events = world.TakeEvents();
  ASSERT_EQ(Phases(events), Phases_{kEnd});
  EXPECT_FALSE(events[0].trigger);
  // This step also lets the box start falling, which the overlap below depends on.
  EXPECT_TRUE(StepPhases(world).empty());
  world.SetColliderEnabled(ground, true);  // the box has fallen into the ground: an overlap on enabling
  EXPECT_EQ(StepPhases(world), Phases_{kBegin});
}

// The concave outline becomes several convex fixtures, and the box spans -2 to 6 on both axes.
// Several fixtures overlap it, yet events are per collider pair, so a single Begin is expected.
TEST(Collisions, ConcaveTriggerOfManyPiecesGivesOneEventPerPair) {
  World2D world;
  BodyId2D body = world.CreateBody(Settings(BodyType2D::Kinematic), {0, 0});
  ColliderDef2D c = PolygonDef(TenCornerC(), {}, body);
  c.trigger = true;
  world.CreateCollider(c);
  world.CreateCollider(BoxDef({2, 2}, {8, 8}));  // covers every piece
  EXPECT_EQ(StepPhases(world), Phases_{kBegin});
}

// The solver stops working on a sleeping body but its contact stays in the world's list, so Stay
// must go on with a usable point and normal.
TEST(Collisions, RestingBoxReportsPointAndNormalEveryStepWhileAsleep) {
  World2D world;
  ColliderId2D ground = world.CreateCollider(BoxDef({0, -0.5f}, {20, 1}));
  BodyId2D body = world.CreateBody(Settings(BodyType2D::Dynamic), {0, 0.5f});
  ColliderId2D box = world.CreateCollider(BoxDef({}, {1, 1}, body));
  EXPECT_EQ(StepPhases(world), Phases_{kBegin});
  // Long enough for the body to fall asleep.
  for (int i = 0; i < 300; ++i) {
    world.Step();
    auto events = world.TakeEvents();
    ASSERT_EQ(Phases(events), Phases_{kStay}) << "step " << i;
    const ContactEvent2D& e = events[0];
    EXPECT_FALSE(e.trigger);
    // The normal runs from a to b, and which of them is the ground depends on the keys. Turned to
    // run from ground to box, it must point up.
    Vec2 fromGroundToBox = e.a == ground ? e.normal : -e.normal;
    EXPECT_NEAR(fromGroundToBox.y, 1, 1e-4f);
    // The ground's top is at y = 0; the tolerance allows for the skins and the slight sinking of a
    // resting box.
    EXPECT_NEAR(e.point.y, 0, 0.02f);
    EXPECT_TRUE(e.a == box || e.b == box);
  }
  // Lifting the box away ends the contact.
  world.SetBodyPose(body, {0, 5}, 0);
  // Moving a body by pose doesn't forget its pairs, so this End comes from the step that no longer
  // finds the contact.
  EXPECT_EQ(StepPhases(world), Phases_{kEnd});
}

}  // namespace
}  // namespace explore
