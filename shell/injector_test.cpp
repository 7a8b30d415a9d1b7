/*
 * Runs the injection container inside loaded scenes and checks what the consumers hold and what is
 * logged. Each test hands a JSON list of objects to the fixture's Load, which creates the
 * components and so sets off the scan and the injection; fields, counters and captured log lines
 * are then read. The small component classes record what reached them, and each is registered with
 * COMPONENT because the scene text names it by type.
 */
#include "shell/injector.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"

namespace explore {

// A small game: two services, a consumer of each kind of member, and a provider that is not what it offers.
class Lane : public Injection::Provider<Lane> {
 public:
  int number = 0;
};
COMPONENT(Lane, FIELDS(number));

class Pins : public Injection::Provider<Pins> {};
COMPONENT(Pins);

// Not a Provider, so the scan does not offer a Hud that lies in a scene; the last test registers
// one by hand.
class Hud : public Component {};
COMPONENT(Hud);
// Provide() casts the component with dynamic_cast, and FakeHud does not derive from Hud, so the
// offered object is null.
class FakeHud : public Injection::Provider<Hud> {};  // offers a Hud but is none
COMPONENT(FakeHud);

class Bowler : public Component {
 public:
  Ref<Lane> lane;
  // Listed under both FIELDS and INJECT: the scene fills it first, and injection then meets a
  // field that is already set.
  Ref<Lane> laneSetInScene;
  Ref<Lane> viaProperty;
  // Grows by 1 for a call in which both services arrived and by 0 otherwise, so exactly 1 means
  // one complete call.
  int wired = 0;
  // Remembers whether lane was filled by the time OnCreate ran.
  bool laneAtCreation = false;
  void Wire(Ref<Lane> l, Ref<Pins> p) { wired += l && p; }
  void SetLaneProperty(Ref<Lane> l) { viaProperty = l; }
  void OnCreate() override { laneAtCreation = static_cast<bool>(lane); }
};
COMPONENT(Bowler, FIELDS(laneSetInScene), INJECT(lane, laneSetInScene), INJECT_METHODS(Wire),
          INJECT_PROPERTIES(LaneProperty));

class NeedsHud : public Injection::InjectableBehaviour {
 public:
  Ref<Hud> hud;
};
COMPONENT(NeedsHud, INJECT(hud));

class Scorer : public Component {
 public:
  int calls = 0;
  void Count(Ref<Lane>, Ref<Hud>) { ++calls; }
};
COMPONENT(Scorer, INJECT_METHODS(Count));

namespace {

class InjectionTest : public ::testing::Test {
 protected:
  InjectionTest() {
    sink = Log::AddSink([this](const LogLine& l) { log.push_back(l); });
  }
  // The sink captures this, so it must go before log does. The destructor body runs before the
  // members are destroyed, which keeps lines logged during the world's teardown out of a dead
  // vector.
  ~InjectionTest() override { Log::RemoveSink(sink); }
  // Takes the JSON array alone and wraps it as the scene's "objects". It must be valid JSON, since
  // the parse result is dereferenced. A failed load ends Load but not the calling test.
  void Load(const std::string& objects) {
    std::string error;
    ASSERT_TRUE(world.LoadNow({"game", *Json::Parse(R"({"objects":)" + objects + "}"), nullptr}, &error)) << error;
  }
  // Warnings are left out, so a test can find the "already set" line and still expect no errors.
  std::vector<std::string> Errors() const {
    std::vector<std::string> out;
    for (auto& l : log)
      if (l.level == LogLevel::Error) out.push_back(l.text);
    return out;
  }
  bool Logged(const std::string& part) const {
    for (auto& l : log)
      if (l.text.find(part) != std::string::npos) return true;
    return false;
  }
  World world;
  std::vector<LogLine> log;
  int sink = 0;
};

TEST_F(InjectionTest, ConsumersGetTheLastProviderOfTheScanWhateverTheSceneOrder) {
  Load(R"([{"name":"Player","components":[{"type":"Bowler","laneSetInScene":{"$ref":"Lane 1"}}]},
           {"name":"Lane 1","components":[{"type":"Lane","number":1}]},
           {"name":"Hidden","active":false,"children":[{"name":"Lane 2","components":[{"type":"Lane","number":2}]}]},
           {"name":"Pins","components":[{"type":"Pins"}]},
           {"name":"Injector","components":[{"type":"Injection.Injector"}]}])");
  auto& bowler = *world.Find("Player")->Get<Bowler>();
  ASSERT_TRUE(bowler.lane);
  EXPECT_EQ(bowler.lane->number, 2) << "hidden providers count; the later one wins";
  EXPECT_TRUE(bowler.laneAtCreation) << "the container runs before the components of default order";
  EXPECT_EQ(bowler.laneSetInScene->number, 1) << "a field set in the scene keeps its value";
  EXPECT_TRUE(Logged("[Injector] Field 'laneSetInScene' of class 'Bowler' is already set."));
  EXPECT_EQ(bowler.viaProperty->number, 2);
  EXPECT_EQ(bowler.wired, 1);
  EXPECT_TRUE(Errors().empty());
  EXPECT_TRUE(Injection::Injector::Instance().ValidateDependencies());
  EXPECT_TRUE(Logged("[Validation] All dependencies are valid."));

  bowler.viaProperty = Ref<Lane>();
  bowler.lane.Reset();
  Injection::Injector::Instance().Inject(bowler);
  EXPECT_TRUE(bowler.viaProperty) << "a property is set again";
  // laneSetInScene is emptied too, although the scene filled it: clearing goes by the INJECT list,
  // not by who set the value.
  Injection::Injector::Instance().ClearDependencies();
  EXPECT_FALSE(bowler.lane);
  EXPECT_FALSE(bowler.laneSetInScene);
  EXPECT_TRUE(bowler.viaProperty) << "clearing leaves properties";
  EXPECT_TRUE(Injection::Injector::Instance().ValidateDependencies()) << "empty, but offered";
}

TEST_F(InjectionTest, AMethodWithAMissingServiceFailsAndIsNotCalled) {
  Load(R"([{"name":"Injector","components":[{"type":"Injection.Injector"}]},
           {"name":"Lane","components":[{"type":"Lane"}]},
           {"name":"Score","components":[{"type":"Scorer"}]}])");
  // Lane is offered but Hud is not, and Count is not called with half of its arguments.
  EXPECT_EQ(world.Find("Score")->Get<Scorer>()->calls, 0);
  auto errors = Errors();
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("Failed to inject dependencies into method 'Count' of class 'Scorer'."), std::string::npos);
}

TEST_F(InjectionTest, AProviderThatIsNotWhatItOffersStopsTheScan) {
  Load(R"([{"name":"Fake","components":[{"type":"FakeHud"}]},
           {"name":"Lane","components":[{"type":"Lane"}]},
           {"name":"Player","components":[{"type":"Bowler"}]},
           {"name":"Injector","components":[{"type":"Injection.Injector"}]}])");
  // The scene has no Pins either, so injecting Bowler would have logged a second error; a single
  // one shows that injection did not begin.
  auto errors = Errors();
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("Provider method 'Provide' in class 'FakeHud' returned null for type 'Hud'."),
            std::string::npos);
  EXPECT_FALSE(world.Find("Player")->Get<Bowler>()->lane) << "the scan ended before any injection";
}

TEST_F(InjectionTest, AskingWithoutAContainerMakesOneThatSurvivesTheNextScene) {
  Load(R"([{"name":"Hud","components":[{"type":"Hud"}]}])");
  auto& made = Injection::Injector::Instance();
  EXPECT_EQ(made.Owner().Name(), "Injector");
  // Hud is no provider, so this picks the template overload, which files the object under
  // typeid(Hud).
  made.Register(*world.Find("Hud")->Get<Hud>());
  EXPECT_TRUE(made.Resolve<Hud>());
  // The reference made stays usable across this load because its object survives, while the Hud
  // goes with the old scene.
  Load(R"([{"name":"Consumer","components":[{"type":"NeedsHud"}]}])");
  ASSERT_TRUE(world.Find("Injector"));
  EXPECT_EQ(&Injection::Injector::Instance(), &made);
  EXPECT_FALSE(made.Resolve<Hud>()) << "a provider of a replaced scene reads as absent";
  auto errors = Errors();
  ASSERT_EQ(errors.size(), 1u) << "the consumer was injected when enabled, and found no Hud";
  EXPECT_NE(errors[0].find("Failed to inject dependency into field 'hud' of class 'NeedsHud'."), std::string::npos);
  // Drops the injection error, so that the exact comparison below sees the validation lines alone.
  log.clear();
  EXPECT_FALSE(made.ValidateDependencies());
  EXPECT_EQ(Errors(),
            (std::vector<std::string>{"[Validation] 1 dependencies are invalid:",
                                      "[Validation] NeedsHud is missing dependency Hud on the object Consumer"}));
}

}  // namespace
}  // namespace explore
