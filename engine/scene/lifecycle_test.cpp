/*
 * Drives a World by hand, one Frame at a time, and checks when components get their create,
 * enable, start, step, frame, disable and destroy calls. The recording components append short
 * texts to the shared Calls() list, so most cases compare that list with the exact order expected.
 * Other cases check copying, reparenting, Euler angles and how many physics steps a frame runs.
 */
#include <gtest/gtest.h>

#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/scene/test_components.h"

namespace explore::testing {
// Fields named here can be set from a scene description, and handlers can be named by a $call in
// one.
COMPONENT(Recorder, FIELDS(label, target, peer, value, items, changed, entries),
          HANDLERS(SetValue, Ping, DestroyTarget));

// A class that asks to go first in every phase.
class EarlyRecorder : public Recorder {};
// The lower order goes first: -1000 puts it ahead of a plain Recorder, which names no order.
COMPONENT(EarlyRecorder, FIELDS(label), ORDER(-1000));

// A component that notes where its object stands when it is created and enabled.
class PoseRecorder : public Component {
 public:
  // Reads the world position, so a copy that was moved only after its creation would log the wrong
  // place here.
  void OnCreate() override { Calls().push_back("create at " + FormatGeneral(Owner().Position().x)); }
  void OnEnable() override { Calls().push_back("enable turned " + FormatGeneral(Owner().Euler().z)); }
};
COMPONENT(PoseRecorder);

namespace {

using Strings = std::vector<std::string>;

// The label is set after Add returns. On a shown object the create and enable calls have already
// run by then, so tests that check those two entries add to a hidden object or clear the list
// first.
Recorder& AddRecorder(Object& o, const std::string& label) {
  auto& r = o.Add<Recorder>();
  r.label = label;
  return r;
}

class Lifecycle : public ::testing::Test {
 protected:
  // Each test gets a fresh World as a fixture member, but the list is not part of the fixture and
  // has to be emptied.
  void SetUp() override { Calls().clear(); }
  World world;
};

TEST_F(Lifecycle, LoadCreatesAllThenEnablesAllThenStartsOnTheFirstFrame) {
  auto doc = Json::Parse(R"({"objects":[
    {"name":"A","components":[{"type":"testing.Recorder","label":"a"}]},
    {"name":"B","components":[{"type":"testing.Recorder","label":"b"}],
     "children":[{"name":"C","components":[{"type":"testing.Recorder","label":"c"}]}]}]})");
  ASSERT_TRUE(world.LoadNow({"test", *doc, nullptr}));
  // One phase ends for the whole scene before the next begins, so OnEnable may count on every
  // object having been created. Within a phase the order is depth first: C, a child of B, follows
  // B.
  EXPECT_EQ(Calls(), (Strings{"a.create", "b.create", "c.create", "a.enable", "b.enable", "c.enable"}));
  Calls().clear();
  world.Frame(1 / 60.0f);
  EXPECT_EQ(Calls(), (Strings{"a.start", "b.start", "c.start"}));
}

TEST_F(Lifecycle, AClassOrderGoesBeforeSceneOrderInEveryPhase) {
  auto doc = Json::Parse(R"({"objects":[
    {"name":"A","components":[{"type":"testing.Recorder","label":"a"}]},
    {"name":"B","components":[{"type":"testing.EarlyRecorder","label":"early"}]}]})");
  ASSERT_TRUE(world.LoadNow({"test", *doc, nullptr}));
  // Frame calls are logged only on request. FindAll<Recorder> also gives the EarlyRecorder, which
  // derives from it.
  for (auto* r : world.FindAll<Recorder>()) r->logFrames = true;
  world.Frame(1 / 60.0f);
  // A stands first in the scene, yet early leads in all four pairs. Both starts come before the
  // first frame call.
  EXPECT_EQ(Calls(), (Strings{"early.create", "a.create", "early.enable", "a.enable", "early.start", "a.start",
                              "early.frame", "a.frame"}));
}

TEST_F(Lifecycle, ShowingRunsCreationAndEnablingInsideTheCallAndHiddenObjectsGetNothing) {
  Object& o = world.CreateObject("Hidden");
  o.SetActive(false);
  AddRecorder(o, "h");
  // Adding to a hidden object calls nothing: creation waits for the first showing.
  EXPECT_TRUE(Calls().empty());
  o.SetActive(true);
  EXPECT_EQ(Calls(), (Strings{"h.create", "h.enable"}));
  o.SetActive(true);  // showing what is shown does nothing
  EXPECT_EQ(Calls().size(), 2u);
  world.Frame(0.016f);
  EXPECT_EQ(Calls().back(), "h.start");
}

TEST_F(Lifecycle, DisabledComponentIsCreatedAndStartsWhenFirstEnabled) {
  Object& o = world.CreateObject("O");
  o.SetActive(false);
  auto& r = AddRecorder(o, "r");
  // Disabling before the first showing parts the two calls: showing the object brings creation,
  // while enabling waits for the component's own flag.
  r.SetEnabled(false);
  o.SetActive(true);
  EXPECT_EQ(Calls(), (Strings{"r.create"}));
  // This frame starts nothing, since a start needs the component to have been enabled first.
  world.Frame(0.016f);
  EXPECT_EQ(Calls().size(), 1u);
  r.SetEnabled(true);
  world.Frame(0.016f);
  EXPECT_EQ(Calls(), (Strings{"r.create", "r.enable", "r.start"}));
}

TEST_F(Lifecycle, DestructionWaitsForTheEndOfTheFrameAndThenEveryReferenceIsAbsent) {
  Object& parent = world.CreateObject("P");
  Object& child = world.CreateObject("C", &parent);
  auto& r = AddRecorder(child, "c");
  // One handle to the child and one to its component, though only the parent is destroyed: both
  // have to go absent with it.
  Ref<Object> childRef(&child);
  Ref<Recorder> recRef(&r);
  world.Frame(0.016f);
  world.Destroy(parent);
  EXPECT_TRUE(childRef) << "doomed children still count until the end of the frame";
  EXPECT_TRUE(world.Find("P/C"));
  world.Frame(0.016f);
  EXPECT_FALSE(childRef);
  EXPECT_FALSE(recRef);
  // An absent Ref throws when used through ->, while testing it as a bool just gives false.
  EXPECT_THROW(recRef->Ping(), AbsentReference);
  EXPECT_EQ(Calls().back(), "c.destroy");
  EXPECT_EQ(Calls()[Calls().size() - 2], "c.disable");
}

TEST_F(Lifecycle, AnExceptionEndsOnlyTheCurrentCallAndIsLogged) {
  struct Thrower : Component {
    int frames = 0;
    void OnFrame() override {
      ++frames;
      throw std::runtime_error("boom");
    }
  };
  int exceptions = 0;
  // The sink captures a local by reference, so it is removed before the test returns.
  int sink = Log::AddSink([&](const LogLine& l) { exceptions += l.exception; });
  Object& o = world.CreateObject("T");
  auto& t = o.Add<Thrower>();
  // Added after the thrower on the same object, so its frame calls arrive only if the throw ends
  // no more than the thrower's own call.
  auto& r = AddRecorder(o, "r");
  r.logFrames = true;
  world.Frame(0.016f);
  world.Frame(0.016f);
  Log::RemoveSink(sink);
  // Two frames give two throws: a component that has thrown is still called in the next frame.
  EXPECT_EQ(t.frames, 2);
  EXPECT_EQ(exceptions, 2);
  EXPECT_EQ(std::count(Calls().begin(), Calls().end(), "r.frame"), 2);
}

TEST_F(Lifecycle, CopyTakesPresentStateRemapsInnerReferencesAndKeepsOuterOnes) {
  Object& outside = world.CreateObject("Outside");
  Object& tmpl = world.CreateObject("Template");
  Object& inner = world.CreateObject("Inner", &tmpl);
  auto& r = AddRecorder(tmpl, "t");
  r.target = Ref<Object>(&inner);
  // One reference leads out of the template and one into it, so both rules are tested within a
  // single list.
  r.items = {Ref<Object>(&outside), Ref<Object>(&inner)};
  r.value = 3;
  world.Frame(0.016f);
  r.value = 5;  // present state, not the loaded one
  Calls().clear();
  Object& copy = world.Instantiate(tmpl);
  auto* cr = copy.Get<Recorder>();
  ASSERT_TRUE(cr);
  // The copy's entries already carry the label, so its fields are filled before its creation call
  // runs.
  EXPECT_EQ(Calls(), (Strings{"t.create", "t.enable"}));
  EXPECT_EQ(cr->value, 5);
  EXPECT_EQ(cr->target.Get(), copy.Find("Inner"));
  EXPECT_NE(cr->target.Get(), &inner);
  EXPECT_EQ(cr->items[0].Get(), &outside);
  EXPECT_EQ(cr->items[1].Get(), copy.Find("Inner"));
}

TEST_F(Lifecycle, ACopyMadeAtAPoseStandsThereForItsCreationAndEnabling) {
  Object& tmpl = world.CreateObject("Template");
  tmpl.Add<PoseRecorder>();
  // The template is shown, so adding the component logged its own two calls; only the copy's are
  // wanted.
  Calls().clear();
  Object& copy = world.Instantiate(tmpl, {4, 0, 0}, Quat::Euler(0, 0, 30));
  EXPECT_EQ(Calls(), (Strings{"create at 4", "enable turned 30"}));
  EXPECT_EQ(copy.Position().x, 4);
}

TEST_F(Lifecycle, ACopyKeepsItsHiddenChildrenHidden) {
  Object& tmpl = world.CreateObject("Template");
  tmpl.SetActive(false);
  Object& hidden = world.CreateObject("Hidden", &tmpl);
  hidden.SetActive(false);
  AddRecorder(hidden, "h");
  world.CreateObject("Shown", &tmpl);
  Calls().clear();
  Object& copy = world.Instantiate(tmpl);
  EXPECT_FALSE(copy.ActiveSelf());
  // Showing the copy reaches a child only as far as that child's own flag allows.
  copy.SetActive(true);
  EXPECT_TRUE(copy.Find("Shown")->Active());
  EXPECT_FALSE(copy.Find("Hidden")->ActiveSelf());
  EXPECT_TRUE(Calls().empty()) << "a hidden child gets no lifecycle calls";
  copy.Find("Hidden")->SetActive(true);
  EXPECT_EQ(Calls(), (Strings{"h.create", "h.enable"}));
}

TEST_F(Lifecycle, ReparentingKeepsTheWorldPoseAndAppendsLast) {
  Object& a = world.CreateObject("A");
  a.SetLocalPosition({10, 0, 0});
  a.SetLocalScale({2, 2, 2});
  Object& b = world.CreateObject("B");
  Object& existing = world.CreateObject("Existing", &a);
  b.SetLocalPosition({12, 4, 0});
  b.SetParent(&a);
  EXPECT_EQ(a.ChildCount(), 2u);
  EXPECT_EQ(&a.Child(1), &b);
  EXPECT_NEAR(b.Position().x, 12, 1e-5f);
  // The parent stands at 10 with scale 2, so world 12 becomes (12 - 10) / 2 = 1. The local scale
  // becomes 1 / 2, which brings the world scale back to 1.
  EXPECT_NEAR(b.LocalPosition().x, 1, 1e-5f);
  EXPECT_NEAR(b.LossyScale().x, 1, 1e-5f);
  (void)existing;
}

TEST_F(Lifecycle, AnglesJustWrittenReadBackAsWrittenWithinAWholeTurn) {
  Object& o = world.CreateObject("O");
  o.SetLocalEuler({30, 90.5f, 17.25f});
  EXPECT_EQ(o.LocalEuler(), (Vec3{30, 90.5f, 17.25f}));  // exactly, not through the rotation
  o.SetLocalEuler({0, -90, -5});
  EXPECT_EQ(o.LocalEuler(), (Vec3{0, 270, 355}));  // as the world angles read
  EXPECT_NEAR(o.Euler().z, 355, 1e-3f);
  o.SetLocalEuler({0, 0, 725});
  // 725 less two whole turns is 5.
  EXPECT_EQ(o.LocalEuler().z, 5);
  // Writing the rotation drops the angles kept as written, so they are worked out from the
  // quaternion and match only nearly.
  o.SetLocalRotation(o.LocalRotation());
  EXPECT_NEAR(o.LocalEuler().z, 5, 1e-3f);
}

// Counts the physics steps the frame loop runs.
class StepCounter : public System {
 public:
  void Physics(float) override { ++steps; }
  int steps = 0;
};

// Notes each physics step it gets; the one marked `switcher` hides `hide` and shows `show` at its second step.
class Stepper : public Component {
 public:
  std::string label;
  bool switcher = false;
  Ref<Object> hide, show;
  int steps = 0;
  void OnStep() override {
    // Counts this component's own steps, so one shown late begins at 1 whatever the others have
    // reached.
    Calls().push_back(label + std::to_string(++steps));
    if (switcher && steps == 2) {
      hide->SetActive(false);
      show->SetActive(true);
    }
  }
};
COMPONENT(Stepper);

TEST_F(Lifecycle, AComponentHiddenOrShownInAStepIsSteppedFromTheNextStepOn) {
  Object& a = world.CreateObject("A");
  Object& b = world.CreateObject("B");
  Object& c = world.CreateObject("C");
  auto& first = a.Add<Stepper>();
  first.label = "a";
  first.switcher = true;
  first.hide = Ref<Object>(&b);
  first.show = Ref<Object>(&c);
  b.Add<Stepper>().label = "b";
  c.Add<Stepper>().label = "c";
  world.Frame(1 / 100.0f);  // starts them all, short of the first 0.02 s step
  c.SetActive(false);
  Calls().clear();
  Time::SetStepLength(1.0f / 300);
  world.Frame(0);  // the hundredth of a second put by: three steps
  // In the second step a runs first and hides B, yet b2 is still logged: a step keeps the
  // components it began with. C, shown in that same step, waits for the third, where B is missing.
  EXPECT_EQ(Calls(), (Strings{"a1", "b1", "a2", "b2", "a3", "c1"}));
}

TEST_F(Lifecycle, ShortPhysicsStepsRunManyTimesAFrameUpToAThirdOfASecond) {
  StepCounter counter;
  world.AddSystem(&counter);
  Time::SetStepLength(1.0f / 3000);
  struct Case {
    float scale, frame;
    // Steps in one frame are frame * scale * 3000: 1/60 s at scale 3 gives 150. The 2 s frame
    // counts as 1/3 s and gives 1000.
    int steps;
  } cases[] = {
      {1, 1 / 60.0f, 50},  // a frame lock at 60 per second
      {3, 1 / 60.0f, 150},
      {0.1f, 1 / 60.0f, 5},
      {1, 2.0f, 1000},  // a stall catches up a third of a second, not two
  };
  for (const Case& c : cases) {
    Time::SetScale(c.scale);
    counter.steps = 0;
    for (int i = 0; i < 6; ++i) world.Frame(c.frame);
    // One step of slack over six frames, as rounding in the time carried over can push a step past
    // the last frame.
    EXPECT_NEAR(counter.steps, 6 * c.steps, 1) << "time scale " << c.scale << ", frame " << c.frame;
  }
  Time::SetStepLength(1e-6f);
  EXPECT_FLOAT_EQ(Time::StepLength(), 1.0f / 3000) << "no shorter than the physics worlds step";
  // The counter is a local and the World a fixture member that outlives it, so it is taken out
  // before the test returns.
  world.RemoveSystem(&counter);
}

}  // namespace
}  // namespace explore::testing
