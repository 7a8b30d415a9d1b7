#include "engine/ui/lint.h"

#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_fixture.h"

namespace explore::testing {
namespace {

class Lint : public UiFixture {
 protected:
  std::vector<std::string> Problems() {
    std::vector<std::string> out;
    for (auto& p : LintScreen(world)) out.push_back(p.path + ": " + p.message);
    return out;
  }
};

TEST_F(Lint, ACleanScreenHasNoProblems) {
  auto& ok = ControlAt<Button>("Submit", {0, -200}, {200, 64});
  Object& text = world.CreateObject("Text", &ok.Owner());
  text.Add<RectLayout>().Stretch(8);
  text.Add<Label>().text = "Submit";
  EXPECT_TRUE(Problems().empty()) << ::testing::PrintToString(Problems());
}

TEST_F(Lint, FindsAnOffScreenButtonAndNamesItsPath) {
  Object& bar = world.CreateObject("TopBar", &canvas->Owner());
  bar.Add<RectLayout>().Stretch();
  auto& help = ControlAt<Button>("Help", {0, 0}, {64, 64}, &bar);
  help.Layout()->Pin({1, 1}, {-40, -40}, {64, 64});
  EXPECT_TRUE(Problems().empty());
  help.Layout()->anchoredPosition = {0, -40};  // half of it past the right edge
  EXPECT_EQ(Problems(), (std::vector<std::string>{"Canvas/TopBar/Help: control is off screen"}));
  help.Owner().SetActive(false);  // what is hidden is not on the screen
  EXPECT_TRUE(Problems().empty());
}

TEST_F(Lint, FindsControlsSmallerThanAFingerUnlessDenseOrPadded) {
  auto& key = ControlAt<Button>("Key", {}, {48, 48});
  EXPECT_EQ(Problems(), (std::vector<std::string>{"Canvas/Key: touch area 48×48 is under 64"}));
  key.dense = true;
  EXPECT_TRUE(Problems().empty());
  key.dense = false;
  key.hitPadding = {8, 8};
  EXPECT_TRUE(Problems().empty());
}

TEST_F(Lint, FindsTextThatOverflowsItsBox) {
  Object& o = Element("Hint", {}, {200, 40});
  auto& label = o.Add<Label>();
  label.text = "Watch";
  EXPECT_TRUE(Problems().empty());
  label.text = "Watch the needle as the magnet nears the coil";
  ASSERT_EQ(Problems().size(), 1u);
  EXPECT_EQ(Problems()[0].rfind("Canvas/Hint: text overflows its box", 0), 0u);
}

// The text service reports characters no font has; lint passes them on.
class NoUrdu final : public TextMeasurer {
 public:
  TextMeasure Measure(const std::string& text, const TextFormat& f, Vec2 box) override {
    TextMeasure m = EstimateText(text, f, box);
    if (text.find("\xD8") != std::string::npos) m.missing.push_back("\xD8\xB3");
    return m;
  }
};

TEST_F(Lint, PassesOnMissingGlyphsFromTheTextService) {
  NoUrdu measurer;
  SetTextMeasurer(&measurer);
  Object& o = Element("Word", {}, {200, 60});
  o.Add<Label>().text = "سورج";
  auto problems = Problems();
  SetTextMeasurer(nullptr);
  EXPECT_EQ(problems, (std::vector<std::string>{"Canvas/Word: no font has the character \"س\""}));
}

}  // namespace
}  // namespace explore::testing
