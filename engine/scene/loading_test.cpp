#include <gtest/gtest.h>

#include "engine/scene/test_components.h"
#include "engine/scene/validate.h"

namespace explore::testing {
namespace {

TEST(SceneLoading, FieldsReferencesAndWiredListenersComeFromTheScene) {
  World world;
  auto doc = Json::Parse(R"({"namespace":"testing","objects":[
    {"name":"A","components":[{"type":"Recorder","label":"a","value":2.5,
      "target":{"$ref":"B/Inner"},"peer":{"$ref":"B"},
      "changed":[{"$call":{"target":{"$ref":"B"},"method":"SetValue"}},
                 {"$call":{"target":{"$ref":"B"},"method":"Ping"}}]}]},
    {"name":"B","components":[{"type":"Recorder","label":"b"}],"children":[{"name":"Inner"}]}]})");
  std::string error;
  ASSERT_TRUE(world.LoadNow({"test", *doc, nullptr}, &error)) << error;
  auto* a = world.Find("A")->Get<Recorder>();
  auto* b = world.Find("B")->Get<Recorder>();
  EXPECT_EQ(a->value, 2.5f);
  EXPECT_EQ(a->target.Get(), world.Find("B/Inner"));
  EXPECT_EQ(a->peer.Get(), b);
  int codeCalls = 0;
  a->changed.Add([&](float v) { codeCalls += v == 7 && b->value == 7; });  // wired ones run first
  Calls().clear();
  a->changed.Invoke(7);
  EXPECT_EQ(b->value, 7);
  EXPECT_EQ(codeCalls, 1);
  EXPECT_EQ(Calls(), (std::vector<std::string>{"b.ping"}));
  a->changed.RemoveAll();
  a->changed.Invoke(8);
  EXPECT_EQ(b->value, 8) << "removing listeners removes only those that code added";
}

TEST(SceneValidation, NamesFileObjectAndFieldOfEveryMistake) {
  auto exists = [](const std::string& name) { return name == "art/ok.svg"; };
  struct Case {
    const char* component;
    const char* message;
  } cases[] = {
      {R"({"type":"Recorder","lable":"x"})", "A: testing.Recorder.lable: unknown field"},
      {R"({"type":"Recorder","value":"fast"})", "A: testing.Recorder.value: expected number"},
      {R"({"type":"Recorder","target":{"$ref":"Nowhere"}})", "A: testing.Recorder.target: reference to nothing"},
      {R"({"type":"Recorder","peer":{"$ref":"B"}})", "A: testing.Recorder.peer: B has no testing.Recorder"},
      {R"({"type":"Recorder","changed":[{"$call":{"target":{"$ref":"A"},"method":"Pong"}}]})",
       "A: testing.Recorder.changed[0]: unknown handler Pong"},
      {R"({"type":"Recordr"})", "A: type: unknown component Recordr"},
  };
  for (auto& c : cases) {
    std::string scene = std::string(R"({"namespace":"testing","objects":[{"name":"A","components":[)") + c.component +
                        R"(]},{"name":"B"}]})";
    auto problems = ValidateSceneDocument(scene, "scene.jsonnet", exists);
    ASSERT_EQ(problems.size(), 1u) << c.component;
    EXPECT_NE(problems[0].find(std::string("scene.jsonnet: ") + c.message), std::string::npos) << problems[0];
  }
  EXPECT_TRUE(
      ValidateSceneDocument(
          R"({"namespace":"testing","objects":[{"name":"A","components":[{"type":"Recorder","peer":{"$ref":"A"}}]}]})",
          "ok.jsonnet", exists)
          .empty());
}

}  // namespace
}  // namespace explore::testing
