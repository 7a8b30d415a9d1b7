/*
 * Loads small JSON scenes into a World and checks which copy Instance() returns under each of the
 * three rules. A losing copy is only marked for destruction while its scene is built, and it goes
 * when World::Frame ends. Tests can therefore look at it after loading and confirm its absence
 * after one frame. The registration is static per class and outlives a single test, but it reads
 * as null again once the fixture's World has destroyed its objects.
 */
#include "engine/scene/single_instance.h"

#include <gtest/gtest.h>

#include "engine/scene/schema.h"

namespace explore {

// Test classes: each records whether its own creation work ran after the rule let it stay.
class FirstHub : public SingleInstance<FirstHub> {
 public:
  int value = 0;
  bool ownWork = false;
  void OnCreate() override {
    // The losing copy still exists until the frame ends, so a test can read its ownWork and find
    // it false.
    if (!Register()) return;
    ownWork = true;
  }
};
COMPONENT(FirstHub, FIELDS(value));

class OtherHub : public SingleInstance<OtherHub> {};
COMPONENT(OtherHub);

class LatestHub : public SingleInstance<LatestHub, InstanceRule::kLatestReplaces> {
 public:
  int value = 0;
};
COMPONENT(LatestHub, FIELDS(value));

class Keeper : public SingleInstance<Keeper, InstanceRule::kKeepAcrossScenes> {
 public:
  int value = 0;
};
COMPONENT(Keeper, FIELDS(value));

namespace {

class SingleInstanceTest : public ::testing::Test {
 protected:
  void Load(const std::string& objects) {
    std::string error;
    // Creation calls run inside LoadNow, so Instance() can be read straight after Load.
    ASSERT_TRUE(world.LoadNow({"scene", *Json::Parse(R"({"objects":)" + objects + "}"), nullptr}, &error)) << error;
  }
  World world;
};

TEST_F(SingleInstanceTest, TheFirstRegistersAndALaterCopyDestroysItsWholeObject) {
  Load(R"([{"name":"A","components":[{"type":"FirstHub","value":1}]},
           {"name":"B","components":[{"type":"FirstHub","value":2},{"type":"OtherHub"}]}])");
  ASSERT_TRUE(FirstHub::Instance());
  EXPECT_EQ(FirstHub::Instance()->value, 1);
  EXPECT_FALSE(world.Find("B")->Get<FirstHub>()->ownWork) << "the copy that goes does none of its own work";
  // B is already doomed here, yet its OtherHub has registered, because the object is destroyed
  // only when the frame ends.
  EXPECT_EQ(&OtherHub::Instance()->Owner(), world.Find("B")) << "each class keeps its own instance";
  world.Frame(0.01f);
  EXPECT_FALSE(world.Find("B")) << "the whole object goes, with its other components";
  EXPECT_FALSE(OtherHub::Instance());
  EXPECT_EQ(&FirstHub::Instance()->Owner(), world.Find("A"));
}

TEST_F(SingleInstanceTest, TheLatestReplacesTheOlder) {
  Load(R"([{"name":"A","components":[{"type":"LatestHub","value":1}]},
           {"name":"B","components":[{"type":"LatestHub","value":2}]}])");
  EXPECT_EQ(LatestHub::Instance()->value, 2);
  world.Frame(0.01f);
  EXPECT_FALSE(world.Find("A")) << "the older copy's object goes";
  EXPECT_EQ(&LatestHub::Instance()->Owner(), world.Find("B"));
}

TEST_F(SingleInstanceTest, AnInstanceReadsAsAbsentOnceItsSceneIsGone) {
  Load(R"([{"name":"A","components":[{"type":"FirstHub","value":1},{"type":"OtherHub"}]}])");
  // A has to be gone before C is created; otherwise keep-first would find A's copy and drop the
  // one with value 3.
  Load(R"([{"name":"C","components":[{"type":"FirstHub","value":3}]}])");
  ASSERT_TRUE(FirstHub::Instance());
  EXPECT_EQ(FirstHub::Instance()->value, 3) << "the next scene's copy registers once the old one is gone";
  EXPECT_FALSE(OtherHub::Instance()) << "gone with its scene";
}

TEST_F(SingleInstanceTest, TheFirstKeptAcrossScenesStaysTheOnlyOne) {
  const char* scene = R"([{"name":"K","components":[{"type":"Keeper","value":1}]},{"name":"Plain"}])";
  Load(scene);
  Keeper::Instance()->value = 42;
  Load(scene);
  // Until this frame ends the second Keeper is still in the scene: three roots, not two.
  world.Frame(0.01f);
  ASSERT_TRUE(Keeper::Instance());
  EXPECT_EQ(Keeper::Instance()->value, 42);
  EXPECT_EQ(world.FindAll<Keeper>().size(), 1u);
  EXPECT_EQ(world.Roots().size(), 2u) << "the survivor and the new scene's plain object";
}

}  // namespace
}  // namespace explore
