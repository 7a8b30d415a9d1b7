// Controls built from a scene document, as a lesson's bundle builds them: the schema lines, wired listeners and
// values clamped on loading.
#include <gtest/gtest.h>

#include "engine/scene/schema.h"
#include "engine/scene/validate.h"
#include "engine/ui/button.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_fixture.h"

namespace explore::testing {

// Counts the calls a scene wires to it.
class Tally : public Component {
 public:
  // One log for wired and code listeners alike, so it also shows the order in which they ran.
  std::vector<std::string> log;
  void Bump() { log.push_back("bump"); }
  void Speed(float v) { log.push_back("speed " + std::to_string(static_cast<int>(v))); }
};
// Makes the two methods callable by name from a scene's "$call" entries.
COMPONENT(Tally, HANDLERS(Bump, Speed));

namespace {

class SceneControls : public UiFixture {};

// The document holds values out of range on purpose: a fill of 3 must load as 1, and a slider
// value of 35 with a maximum of 20 as 20. The log stays empty although onChange is wired, because
// Slider::OnCreate writes the clamped value directly and does not go through Set.
TEST_F(SceneControls, WiredListenersRunBeforeCodeAndLoadedValuesAreClampedSilently) {
  auto doc = Json::Parse(R"({"objects":[
    {"name":"Lab","components":[{"type":"testing.Tally"}]},
    {"name":"Ui","components":[{"type":"Canvas"}],"children":[
      {"name":"Go","components":[
        {"type":"RectLayout","sizeDelta":[200,64]},{"type":"Image","color":"#2563EB","fillAmount":3},
        {"type":"Button","onClick":[{"$call":{"target":{"$ref":"Lab"},"method":"Bump"}}]}]},
      {"name":"Speed","components":[
        {"type":"RectLayout","anchoredPosition":[0,-200],"sizeDelta":[400,64]},
        {"type":"Slider","min":0,"max":20,"value":35,"wholeNumbers":true,
         "onChange":[{"$call":{"target":{"$ref":"Lab"},"method":"Speed"}}]}]}]}]})");
  ASSERT_TRUE(doc);
  std::string error;
  ASSERT_TRUE(world.LoadNow({"ui", *doc, nullptr}, &error)) << error;
  auto* tally = world.Find("Lab")->Get<Tally>();
  auto* slider = world.Find("Ui/Speed")->Get<Slider>();
  EXPECT_EQ(world.Find("Ui/Go")->Get<Image>()->FillAmount(), 1);
  EXPECT_EQ(slider->Value(), 20);
  EXPECT_TRUE(tally->log.empty());  // clamping on load raises nothing

  Subscription listening1 =
      world.Find("Ui/Go")->Get<Button>()->onClick.Subscribe([&] { tally->log.push_back("code"); });
  Frame();
  // Go has no offset of its own and lies at the canvas centre, while the slider sits 200 lower, so
  // this tap reaches the button alone.
  Tap(Px({}));
  EXPECT_EQ(tally->log, (std::vector<std::string>{"bump", "code"}));
  // No frame is needed before the check: going from 20 to 5 raises onChange inside SetValue.
  slider->SetValue(5);
  EXPECT_EQ(tally->log.back(), "speed 5");
}

// The call's target is an object without components, so SetActive is found on the object itself.
// The same document is first checked as text and then loaded and clicked.
TEST_F(SceneControls, AWiredCallShowsOrHidesAnyObjectAndTheCheckKnowsIt) {
  const char* scene = R"({"objects":[
    {"name":"Panel","active":false},
    {"name":"Ui","components":[{"type":"Canvas"}],"children":[
      {"name":"Open","components":[{"type":"RectLayout","sizeDelta":[200,64]},{"type":"Image"},
        {"type":"Button","onClick":[{"$call":{"target":{"$ref":"Panel"},"method":"SetActive","arg":true}}]}]}]}]})";
  EXPECT_TRUE(ValidateSceneDocument(scene, "scene.json", [](const std::string&) { return true; }).empty());
  // Cuts out the 11 characters of the argument. The search text must match the scene above
  // exactly, as a failed find would make replace throw.
  std::string noValue = scene;
  noValue.replace(noValue.find(R"(,"arg":true)"), 11, "");
  EXPECT_EQ(ValidateSceneDocument(noValue, "scene.json", [](const std::string&) { return true; }).size(), 1u)
      << "a click gives no bool";
  auto doc = Json::Parse(scene);
  ASSERT_TRUE(doc);
  ASSERT_TRUE(world.LoadNow({"ui", *doc, nullptr}));
  Frame();
  Object* panel = world.Find("Panel", true);
  ASSERT_TRUE(panel);
  EXPECT_FALSE(panel->Active());
  Tap(Px({}));
  EXPECT_TRUE(panel->Active());
}

}  // namespace
}  // namespace explore::testing
