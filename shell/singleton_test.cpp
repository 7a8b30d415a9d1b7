/*
 * Checks both singleton bases on small scenes written as JSON and loaded straight into a World.
 * Load creates the objects, so registration can be read at once, while a duplicate's removal shows
 * only after a Frame. The value field tells which copy won.
 */
#include "shell/singleton.h"

#include <gtest/gtest.h>

#include "engine/scene/schema.h"

namespace explore {

// Test classes: each records whether its own creation work ran after the base step.
class Hub : public Singleton<Hub> {
 public:
  int value = 0;
  bool ownWork = false;
  void OnCreate() override {
    // The base step only marks a duplicate for removal and returns, so the line after it runs in
    // every copy.
    Singleton::OnCreate();
    ownWork = true;
  }
};
COMPONENT(Hub, FIELDS(value));

class OtherHub : public Singleton<OtherHub> {};
COMPONENT(OtherHub);

class Keeper : public SingletonDontDestroy<Keeper> {
 public:
  int value = 0;
};
COMPONENT(Keeper, FIELDS(value));

namespace {

class SingletonTest : public ::testing::Test {
 protected:
  void Load(const std::string& objects) {
    std::string error;
    ASSERT_TRUE(world.LoadNow({"scene", *Json::Parse(R"({"objects":)" + objects + "}"), nullptr}, &error)) << error;
  }
  World world;
};

TEST_F(SingletonTest, TheFirstRegistersAndALaterCopyDestroysItsWholeObject) {
  Load(R"([{"name":"A","components":[{"type":"Hub","value":1}]},
           {"name":"B","components":[{"type":"Hub","value":2},{"type":"OtherHub"}]}])");
  ASSERT_TRUE(Hub::Instance);
  EXPECT_EQ(Hub::Instance->value, 1);
  // B can still be found here because destruction waits for the end of the frame.
  Hub* duplicate = world.Find("B")->Get<Hub>();
  EXPECT_TRUE(duplicate->ownWork) << "a subclass's own work also runs in the duplicate";
  EXPECT_EQ(&OtherHub::Instance->Owner(), world.Find("B")) << "closed types keep separate fields";
  world.Frame(0.01f);
  EXPECT_FALSE(world.Find("B")) << "the whole object goes, with its other components";
  // OtherHub registered from B, so its field empties when B goes, though it was no duplicate
  // itself.
  EXPECT_FALSE(OtherHub::Instance);
  EXPECT_EQ(&Hub::Instance->Owner(), world.Find("A"));
}

TEST_F(SingletonTest, TheNextSceneCopyRegistersOnceTheOldOneIsGone) {
  Load(R"([{"name":"A","components":[{"type":"Hub","value":1},{"type":"OtherHub"}]}])");
  Load(R"([{"name":"C","components":[{"type":"Hub","value":3}]}])");
  ASSERT_TRUE(Hub::Instance);
  EXPECT_EQ(Hub::Instance->value, 3);
  EXPECT_FALSE(OtherHub::Instance) << "gone with its scene";
}

TEST_F(SingletonTest, TheFirstSurvivingInstanceStaysTheOnlyOne) {
  const char* scene = R"([{"name":"K","components":[{"type":"Keeper","value":1}]},{"name":"Plain"}])";
  Load(scene);
  // 42 differs from the 1 in the scene, so it can come only from the survivor and not from the new
  // copy.
  Keeper::instance->value = 42;
  Load(scene);
  world.Frame(0.01f);
  ASSERT_TRUE(Keeper::instance);
  EXPECT_EQ(Keeper::instance->value, 42);
  EXPECT_EQ(world.FindAll<Keeper>().size(), 1u);
  EXPECT_EQ(world.Roots().size(), 2u) << "the survivor and the new scene's plain object";
}

}  // namespace
}  // namespace explore
