/*
 * Checks how long a Listen call made inside a component lasts. Hearer subscribes to an Announcer's
 * event and to a scene-wide message from either OnEnable or OnStart, and that choice decides
 * whether listening ends at disabling or with the component. The tests raise events while
 * listeners are hidden, shown and destroyed, then compare what each one heard.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/scene_messages.h"
#include "engine/scene/schema.h"
#include "engine/scene/world.h"

namespace explore {

// A source of events, and listeners that note what they hear: one listens while enabled, one for its whole life.
class Announcer : public Component {
 public:
  Event<int> said;
};
COMPONENT(Announcer);

struct News {
  std::string text;
};

class Hearer : public Component {
 public:
  Ref<Announcer> announcer;
  bool whileEnabled = false;
  std::vector<std::string> heard;
  void OnEnable() override {
    if (whileEnabled) ListenTo();
  }
  void OnStart() override {
    if (!whileEnabled) ListenTo();
  }

 private:
  void ListenTo() {
    // The callback captures this and no handle is kept here, so Listen has to end it before the
    // component is gone.
    Listen(announcer->said, [this](int n) { heard.push_back(std::to_string(n)); });
    Listen(SceneMessage<News>(), [this](const News& news) { heard.push_back(news.text); });
  }
};
COMPONENT(Hearer, FIELDS(announcer, whileEnabled));

namespace {

class ListeningTest : public ::testing::Test {
 protected:
  void Load(const std::string& objects) {
    std::string error;
    ASSERT_TRUE(world.LoadNow({"scene", *Json::Parse(R"({"objects":)" + objects + "}"), nullptr}, &error)) << error;
    // A lifelong Hearer subscribes in OnStart, which the load itself does not call, so one frame
    // has to pass.
    world.Frame(0.01f);
  }
  Hearer& Find(const char* name) { return *world.Find(name, true)->Get<Hearer>(); }
  World world;
};

constexpr const char* kScene = R"([{"name":"A","components":[{"type":"Announcer"}]},
  {"name":"Enabled","components":[{"type":"Hearer","announcer":{"$ref":"A"},"whileEnabled":true}]},
  {"name":"Lifelong","components":[{"type":"Hearer","announcer":{"$ref":"A"}}]}])";

TEST_F(ListeningTest, ListeningBegunWhenEnabledEndsWhenDisabledAndOtherwiseWithTheComponent) {
  Load(kScene);
  auto& said = world.Find("A")->Get<Announcer>()->said;
  said.Raise(1);
  world.Find("Enabled")->SetActive(false);
  world.Find("Lifelong")->SetActive(false);
  said.Raise(2);
  SendSceneMessage(News{"news"});
  // OnEnable subscribes afresh here; had the earlier subscription stayed, 3 would be heard twice.
  world.Find("Enabled", true)->SetActive(true);
  said.Raise(3);
  EXPECT_EQ(Find("Enabled").heard, (std::vector<std::string>{"1", "3"})) << "listens again once enabled, once";
  EXPECT_EQ(Find("Lifelong").heard, (std::vector<std::string>{"1", "2", "news", "3"}));

  world.Destroy(*world.Find("Lifelong", true));
  world.Frame(0.01f);
  said.Raise(4);  // a destroyed listener is gone: nothing is called on it
  EXPECT_EQ(Find("Enabled").heard.back(), "4");
}

TEST_F(ListeningTest, SceneMessagesBelongToTheirScene) {
  Load(kScene);
  int kept = 0;
  // Held by the test and not by a component, so only the change of scene can end it here.
  Subscription outlasting = SceneMessage<News>().Subscribe([&](const News&) { ++kept; });
  Load(R"([{"name":"Next"}])");
  SendSceneMessage(News{"after"});
  EXPECT_EQ(kept, 0) << "the table emptied with the scene, and its listeners with it";
}

}  // namespace
}  // namespace explore
