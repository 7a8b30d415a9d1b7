#include <gtest/gtest.h>

#include "engine/scene/schema.h"
#include "engine/scene/world.h"

namespace explore {

// A shared component and a lesson's copy of it under its own name, which adds one field and renames nothing.
class SharedDial : public Component {
 public:
  float reading = 0;
  int turns = 0;
  void Turn() { ++turns; }
};
COMPONENT(SharedDial, FIELDS(reading, turns), HANDLERS(Turn));

class LessonDial : public SharedDial {
 public:
  std::string caption;
};
COMPONENT(LessonDial, BASE(SharedDial), FIELDS(caption));

// A copy that states a base field again keeps its own entry, once.
class RestatingDial : public SharedDial {};
COMPONENT(RestatingDial, BASE(SharedDial), FIELDS(reading));

namespace {

TEST(SchemaBase, ACopyNamingItsBaseHasTheBasesFieldsAndHandlersFirst) {
  const ComponentType* type = schema::Find("LessonDial");
  ASSERT_TRUE(type);
  std::vector<std::string> names;
  for (auto& f : type->fields) names.push_back(f.name);
  EXPECT_EQ(names, (std::vector<std::string>{"reading", "turns", "caption"}));
  EXPECT_TRUE(type->FindHandler("Turn"));
  EXPECT_EQ(schema::Find("RestatingDial")->fields.size(), 2u);

  World world;
  std::string error;
  ASSERT_TRUE(world.LoadNow({"scene", *Json::Parse(R"({"objects":[
      {"name":"Dial","components":[{"type":"LessonDial","reading":2.5,"caption":"V"}]}]})"),
                             nullptr},
                            &error))
      << error;
  LessonDial* dial = world.Find("Dial")->Get<LessonDial>();
  ASSERT_TRUE(dial);
  EXPECT_FLOAT_EQ(dial->reading, 2.5f) << "a base field set by the scene on the copy";
  EXPECT_EQ(dial->caption, "V");
  CallHandler(dial->Owner(), "Turn", {});
  EXPECT_EQ(dial->turns, 1);
}

}  // namespace
}  // namespace explore
