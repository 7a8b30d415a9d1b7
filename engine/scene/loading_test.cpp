/*
 * Loads scene descriptions written as JSON into a World and checks what comes out: field values,
 * references by name, wired handlers, hidden objects, layer names, and what a change of scene
 * keeps or resets. LoadNow replaces the scene inside the call, while RequestLoad and RequestReload
 * take effect in a later Frame, so tests of those two run a frame before looking. The validation
 * cases pass the same kind of text to ValidateSceneDocument, which returns its findings as strings
 * and needs no World.
 */
#include <gtest/gtest.h>

#include "engine/net/worker_pool.h"
#include "engine/scene/layers.h"
#include "engine/scene/test_components.h"
#include "engine/scene/validate.h"

namespace explore::testing {
namespace {

TEST(SceneLoading, FieldsReferencesAndWiredListenersComeFromTheScene) {
  World world;
  // A refers to B and to B's child, which come later in the document, so references can be
  // resolved only once all objects exist. The namespace lets "Recorder" stand for
  // testing.Recorder.
  auto doc = Json::Parse(R"({"namespace":"testing","objects":[
    {"name":"A","components":[{"type":"Recorder","label":"a","value":2.5,
      "entries":[{"name":"e"},{"level":0.5,"where":{"$ref":"B/Inner"}}],
      "target":{"$ref":"B/Inner"},"peer":{"$ref":"B"},
      "changed":[{"$call":{"target":{"$ref":"B"},"method":"SetValue"}},
                 {"$call":{"target":{"$ref":"B"},"method":"Ping"}}]}]},
    {"name":"B","components":[{"type":"Recorder","label":"b"}],"children":[{"name":"Inner"}]}]})");
  std::string error;
  ASSERT_TRUE(world.LoadNow({"test", *doc, nullptr}, &error)) << error;
  auto* a = world.Find("A")->Get<Recorder>();
  auto* b = world.Find("B")->Get<Recorder>();
  EXPECT_EQ(a->value, 2.5f);
  ASSERT_EQ(a->entries.size(), 2u);
  EXPECT_EQ(a->entries[0].name, "e");
  EXPECT_EQ(a->entries[0].level, 1) << "a missing member keeps its default";
  EXPECT_EQ(a->entries[1].level, 0.5f);
  EXPECT_EQ(a->entries[1].where.Get(), world.Find("B/Inner"));
  EXPECT_EQ(a->target.Get(), world.Find("B/Inner"));
  EXPECT_EQ(a->peer.Get(), b);
  int codeCalls = 0;
  // Counts only if b already holds 7, which the wired SetValue writes.
  Subscription listening1 =
      a->changed.Subscribe([&](float v) { codeCalls += v == 7 && b->value == 7; });  // wired ones run first
  Calls().clear();
  a->changed.Invoke(7);
  EXPECT_EQ(b->value, 7);
  EXPECT_EQ(codeCalls, 1);
  // Both wired handlers ran, but SetValue leaves no entry, so the list holds the Ping alone.
  EXPECT_EQ(Calls(), (std::vector<std::string>{"b.ping"}));
  a->changed.RemoveAll();
  a->changed.Invoke(8);
  EXPECT_EQ(b->value, 8) << "removing listeners removes only those that code added";
}

TEST(SceneLoading, AReferenceByNameFindsTheFirstInSceneOrderThenWhatIsOutsideTheScene) {
  World world;
  Object& shell = world.CreateObject("Shell");
  // A kept object is not part of the loaded scene, so "Shell/Panel" tests the search that goes on
  // outside it.
  world.KeepAcrossScenes(shell);
  world.CreateObject("Panel", &shell);
  // "Twin" is both a child of the second object and the third object: depth first, the child comes first.
  auto doc = Json::Parse(R"({"namespace":"testing","objects":[
    {"name":"A","components":[{"type":"Recorder","label":"a","target":{"$ref":"Twin"},
      "items":[{"$ref":"Twin/Leaf"},{"$ref":"Shell/Panel"},{"$ref":"Holder/Twin"},{"$ref":"Last"}]}]},
    {"name":"Holder","children":[{"name":"Twin","children":[{"name":"Leaf"}]}]},
    {"name":"Twin","active":false,"children":[{"name":"Last"}]}]})");
  std::string error;
  ASSERT_TRUE(world.LoadNow({"test", *doc, nullptr}, &error)) << error;
  auto* a = world.Find("A")->Get<Recorder>();
  // The full path has one possible match, so it gives the object that the bare name "Twin" should
  // have found.
  Object* inner = world.Find("Holder/Twin");
  ASSERT_NE(inner, nullptr);
  EXPECT_EQ(a->target.Get(), inner);
  ASSERT_EQ(a->items.size(), 4u);
  EXPECT_EQ(a->items[0].Get(), world.Find("Holder/Twin/Leaf"));
  EXPECT_EQ(a->items[1].Get(), world.Find("Shell/Panel")) << "a kept object outside the scene";
  EXPECT_EQ(a->items[2].Get(), inner);
  // Last is reached by position because its parent is hidden and shares its name with Holder's
  // child.
  EXPECT_EQ(a->items[3].Get(), &world.Roots().back()->Child(0)) << "a hidden object is found too";

  // A reload builds again from the same description, shared and not copied.
  const Json* described = &*world.CurrentDocument().json;
  // Goes absent if the reload really builds new objects. The plain pointer a must not be used
  // after that frame.
  Ref<Recorder> first(a);
  world.RequestReload();
  world.Frame(1 / 60.0f);
  EXPECT_EQ(&*world.CurrentDocument().json, described);
  EXPECT_FALSE(first) << "built anew";
  EXPECT_TRUE(world.Find("A"));
}

TEST(SceneLoading, AHandlerMayDestroyTheObjectWhoseEventCalledIt) {
  World world;
  auto doc = Json::Parse(R"({"namespace":"testing","objects":[
    {"name":"Button","components":[{"type":"Recorder","label":"button",
      "changed":[{"$call":{"target":{"$ref":"Menu"},"method":"DestroyTarget"}}]}]},
    {"name":"Menu","components":[{"type":"Recorder","label":"menu","target":{"$ref":"Button"}}]}]})");
  std::string error;
  ASSERT_TRUE(world.LoadNow({"test", *doc, nullptr}, &error)) << error;
  auto* button = world.Find("Button")->Get<Recorder>();
  int codeCalls = 0;
  // The listener writes only to a local, since the component that owns the event no longer exists
  // when it runs.
  Subscription listening2 = button->changed.Subscribe([&](float) { ++codeCalls; });
  button->changed.Invoke(1);  // the button is gone before its code listeners run
  EXPECT_EQ(world.Find("Button"), nullptr);
  // The call still arrives, so Invoke cannot depend on the event's own memory once the wired
  // handlers have run.
  EXPECT_EQ(codeCalls, 1);
}

TEST(SceneLoading, HiddenChildrenStayHiddenAndGetNoCreationCall) {
  World world;
  auto doc = Json::Parse(R"({"namespace":"testing","objects":[
    {"name":"Canvas","children":[
      {"name":"Dialog","active":false,"children":[{"name":"Card","components":[{"type":"Recorder","label":"card"}]}]},
      {"name":"Row","children":[{"name":"Mark","active":false},{"name":"Name"}]}]}]})");
  std::string error;
  Calls().clear();
  ASSERT_TRUE(world.LoadNow({"test", *doc, nullptr}, &error)) << error;
  EXPECT_FALSE(world.Find("Canvas/Dialog", true)->ActiveSelf());
  // Card's own flag is on and it is hidden through Dialog, hence Active() here and ActiveSelf()
  // for Dialog.
  EXPECT_FALSE(world.Find("Canvas/Dialog/Card", true)->Active());
  EXPECT_FALSE(world.Find("Canvas/Row/Mark", true)->ActiveSelf());
  EXPECT_TRUE(world.Find("Canvas/Row/Name")->Active());
  // Searching backwards from position 0 can match only at the start, so this asks whether the
  // entry begins with "card.".
  for (const std::string& call : Calls()) EXPECT_EQ(call.rfind("card.", 0), std::string::npos) << call;
}

TEST(SceneValidation, NamesFileObjectAndFieldOfEveryMistake) {
  auto exists = [](const std::string& name) { return name == "art/ok.svg"; };
  struct Case {
    const char* component;
    // The object, the component type, the path to the field, then the mistake. List elements carry
    // their index, as in entries[0].levl; the file name is put in front in the loop.
    const char* message;
  } cases[] = {
      {R"({"type":"Recorder","lable":"x"})", "A: testing.Recorder.lable: unknown field"},
      {R"({"type":"Recorder","value":"fast"})", "A: testing.Recorder.value: expected number"},
      {R"({"type":"Recorder","target":{"$ref":"Nowhere"}})", "A: testing.Recorder.target: reference to nothing"},
      {R"({"type":"Recorder","peer":{"$ref":"B"}})", "A: testing.Recorder.peer: B has no testing.Recorder"},
      {R"({"type":"Recorder","changed":[{"$call":{"target":{"$ref":"A"},"method":"Pong"}}]})",
       "A: testing.Recorder.changed[0]: unknown handler Pong"},
      {R"({"type":"Recordr"})", "A: type: unknown component Recordr"},
      {R"({"type":"Recorder","entries":[{"name":"x","levl":2}]})",
       "A: testing.Recorder.entries[0].levl: unknown field"},
      {R"({"type":"Recorder","entries":[{"level":"high"}]})", "A: testing.Recorder.entries[0].level: expected number"},
      {R"({"type":"Recorder","entries":[{"where":{"$ref":"C"}}]})",
       "A: testing.Recorder.entries[0].where: reference to nothing"},
  };
  for (auto& c : cases) {
    // B has no components, so a peer reference to it finds the object but no Recorder on it.
    std::string scene = std::string(R"({"namespace":"testing","objects":[{"name":"A","components":[)") + c.component +
                        R"(]},{"name":"B"}]})";
    auto problems = ValidateSceneDocument(scene, "scene.jsonnet", exists);
    // Exactly one: a mistake must be reported and must not set off further messages.
    ASSERT_EQ(problems.size(), 1u) << c.component;
    EXPECT_NE(problems[0].find(std::string("scene.jsonnet: ") + c.message), std::string::npos) << problems[0];
  }
  // The opposite case: a component may refer to its own object, and nothing is reported.
  EXPECT_TRUE(
      ValidateSceneDocument(
          R"({"namespace":"testing","objects":[{"name":"A","components":[{"type":"Recorder","peer":{"$ref":"A"}}]}]})",
          "ok.jsonnet", exists)
          .empty());
}

}  // namespace
}  // namespace explore::testing

namespace explore::testing {
namespace {

TEST(SceneLayers, AScenesOwnNamesAndTheBuiltInOnesLastAsLongAsItShows) {
  World world;
  // Holds two mistakes: 40 as a layer number, though a mask has bits 0 to 31, and a layer name
  // that is neither declared nor built in.
  auto doc = Json::Parse(R"({"layers":{"L1":8,"L2":9,"Far":40},"objects":[
    {"name":"Weight","layer":"L1"},{"name":"Protein","layer":"Water"},{"name":"Plain","layer":3},
    {"name":"Lost","layer":"Nowhere"}]})");
  std::string error;
  // The load reports false and still builds the scene, so the objects can be asked for below.
  // Lost, whose layer name is unknown, stays on layer 0.
  EXPECT_FALSE(world.LoadNow({"first", *doc, nullptr}, &error));
  EXPECT_NE(error.find("\"Far\" is not a layer number"), std::string::npos) << error;
  EXPECT_NE(error.find("Lost: no layer is named \"Nowhere\""), std::string::npos) << error;
  EXPECT_EQ(world.Find("Weight")->Layer(), 8);
  EXPECT_EQ(world.Find("Protein")->Layer(), 4);
  EXPECT_EQ(world.Find("Plain")->Layer(), 3);
  EXPECT_EQ(world.Find("Lost")->Layer(), 0);
  // Bits 9 and 4 give 512 + 16 = 528; the unknown name adds no bit.
  EXPECT_EQ(Layers::Mask({"L2", "Water", "Nowhere"}), (1u << 9) | (1u << 4));
  EXPECT_EQ(Layers::NameOf(8), "L1");
  EXPECT_EQ(Layers::Named("Far"), -1);

  ASSERT_TRUE(world.LoadNow({"second", *Json::Parse(R"({"objects":[]})"), nullptr}));
  EXPECT_EQ(Layers::Named("L1"), -1) << "the names go with their scene";
  EXPECT_EQ(Layers::Named("UI"), 5);

  // Validation takes layer names from the text it is given: L1 passes although the scene on show
  // declares none.
  auto problems = ValidateSceneDocument(R"({"layers":{"L1":8},"objects":[{"name":"A","layer":"L1"},
    {"name":"B","layer":"L9"}]})",
                                        "scene.jsonnet", [](const std::string&) { return true; });
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_NE(problems[0].find("B: layer: no layer is named \"L9\""), std::string::npos) << problems[0];
}

TEST(SceneReplacement, HappensInALaterFrameAndRestoresEngineWideSettings) {
  World world;
  auto doc = Json::Parse(R"({"objects":[{"name":"First"}]})");
  ASSERT_TRUE(world.LoadNow({"first", *doc, nullptr}));
  // These settings belong to no object, so destroying the old scene's objects would not reset
  // them; the replacement has to.
  Time::SetScale(0);  // a paused lab
  Time::SetStepLength(0.005f);
  Time::SetTargetFrameRate(30);
  world.RequestLoad({"second", *Json::Parse(R"({"objects":[{"name":"Second"}]})"), nullptr});
  EXPECT_TRUE(world.Find("First")) << "a load returns at once; the scene is replaced in a later frame";
  world.Frame(1 / 60.0f);
  EXPECT_FALSE(world.Find("First"));
  EXPECT_TRUE(world.Find("Second"));
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_EQ(Time::StepLength(), 0.02f);
  EXPECT_EQ(Time::TargetFrameRate(), 60);
}

TEST(SceneReplacement, TheLeftDescriptionIsLetGoOnTheSharedPoolAndTheNewOneStays) {
  // Declared before the World and so destroyed after it, which keeps the pool there for whatever
  // the World lets go of at its end.
  WorkerPool pool{1};
  pool.Share();
  World world;
  const char* scenes[] = {R"({"objects":[{"name":"First","children":[{"name":"Inner"}]}]})",
                          R"({"objects":[{"name":"Second","children":[{"name":"Inner"}]}]})"};
  // The loads alternate, so the last one, i = 3, leaves Second on show and three descriptions have
  // been let go.
  for (int i = 0; i < 4; ++i) ASSERT_TRUE(world.LoadNow({"scene", *Json::Parse(scenes[i % 2]), nullptr}));
  while (!pool.Idle()) pool.Poll();
  // The pool has finished its work by now, so a description released by mistake would already be
  // missing when the reload reads it.
  world.RequestReload();
  world.Frame(1 / 60.0f);
  EXPECT_TRUE(world.Find("Second/Inner")) << "the scene on show is built again from its own description";
  EXPECT_FALSE(world.Find("First"));
}

TEST(SceneReplacement, KeptObjectsSurviveAndEverythingElseIsGone) {
  World world;
  ASSERT_TRUE(world.LoadNow({"a", *Json::Parse(R"({"objects":[{"name":"Lesson"}]})"), nullptr}));
  Object& shell = world.CreateObject("Shell");
  world.KeepAcrossScenes(shell);
  // The second load destroys this object, so it is held by a Ref, which can still be asked
  // afterwards.
  Ref<Object> lesson(world.Find("Lesson"));
  ASSERT_TRUE(world.LoadNow({"b", *Json::Parse(R"({"objects":[]})"), nullptr}));
  EXPECT_FALSE(lesson);
  EXPECT_TRUE(world.Find("Shell"));
  // The second scene is empty, so the one root left is the kept Shell.
  EXPECT_EQ(world.Roots().size(), 1u);
}

}  // namespace
}  // namespace explore::testing
