// Controls built from a scene document, as a lesson's bundle builds them: the schema lines, wired listeners and
// values clamped on loading.
#include <gtest/gtest.h>

#include "engine/scene/schema.h"
#include "engine/ui/button.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_fixture.h"

namespace explore::testing {

// Counts the calls a scene wires to it.
class Tally : public Component {
 public:
  std::vector<std::string> log;
  void Bump() { log.push_back("bump"); }
  void Speed(float v) { log.push_back("speed " + std::to_string(static_cast<int>(v))); }
};
COMPONENT(Tally, HANDLERS(Bump, Speed));

namespace {

class SceneControls : public UiFixture {};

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
  Tap(Px({}));
  EXPECT_EQ(tally->log, (std::vector<std::string>{"bump", "code"}));
  slider->SetValue(5);
  EXPECT_EQ(tally->log.back(), "speed 5");
}

}  // namespace
}  // namespace explore::testing
