// A pupil's games against the clock, by pointer: one to full marks, reading each falling formula and pressing the
// state the textbook table gives; one lost, letting ten formulas land and pressing a wrong state for the other ten.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "engine/device/vibration.h"
#include "engine/scene/world.h"
#include "engine/ui/label.h"
#include "shell/audio_manager.h"
#include "simulations/chemistry/oxidation_states/game_rules.h"
#include "simulations/chemistry/oxidation_states/gameplay.h"
#include "simulations/chemistry/oxidation_states/oxidation_rules.h"
#include "simulations/chemistry/oxidation_states/textbook_states.h"
#include "tools/play/player.h"

namespace CHM11C10OXIDATIONSTATE {
namespace {

using explore::Player;
using ::testing::Contains;
using ::testing::Not;

GameplayHandler& Game() { return *GameplayHandler::Instance(); }

std::string LabelText(Player& p, const std::string& path) {
  explore::Object* o = p.GetWorld().Find(path, true);
  return o && o->Get<explore::Label>() ? o->Get<explore::Label>()->Text() : "<no label at " + path + ">";
}
std::string Count(Player& p) { return LabelText(p, "Top bar/Chips/Count/Value"); }
std::string Score(Player& p) { return LabelText(p, "Top bar/Chips/Score/Value"); }
std::string Timer(Player& p) { return LabelText(p, "Top bar/Chips/Timer/Value"); }

bool FormulaShown(Player& p) { return p.Shows("Play area/Fall path/Formula"); }

// The state a pupil works out for the formula on the card: the textbook table's, found by the formula as shown.
int StateOnCard(Player& p) {
  std::string shown = LabelText(p, "Play area/Fall path/Formula/Text");
  for (const std::string tag : {"<color=#800080>", "</color>"})
    for (size_t at = shown.find(tag); at != std::string::npos; at = shown.find(tag)) shown.erase(at, tag.size());
  PlainFormula plain = Plain(shown);
  for (const auto& row : TextbookStates())
    if (row.formula == plain.formula && row.asked == plain.asked) return row.state;
  ADD_FAILURE() << "a formula not in the textbook table: " << shown;
  return 0;
}

std::string ButtonPath(int state) {
  std::string name = ButtonText(state);
  if (state < 0) name = "-" + std::to_string(-state);
  return "Play area/Pad/State " + name;
}

void PressState(Player& p, int state) { p.Tap(ButtonPath(state)); }

float FormulaHeight(Player& p) {
  return p.GetWorld().Find("Play area/Fall path/Formula", true)->Get<explore::RectLayout>()->anchoredPosition.y;
}

std::string Clip(const std::string& name) {
  for (auto& sound : explore::AudioManager::Instance()->sounds)
    if (sound.name == name) return sound.clip ? sound.clip->name : "";
  ADD_FAILURE() << "no sound named " << name;
  return "";
}

bool Playing(const std::string& name) {
  for (auto& sound : explore::AudioManager::Instance()->sounds)
    if (sound.name == name) return sound.source && sound.source->IsPlaying();
  return false;
}

void Begin(Player& p) {
  p.Wait(0.6f);
  EXPECT_TRUE(p.Shows("Menu"));
  EXPECT_THAT(p.Texts(), Contains("Press +6"));
  EXPECT_TRUE(Playing("BG"));
  EXPECT_EQ(Count(p), "0/20");
  EXPECT_EQ(Timer(p), "05");
  p.Checkpoint("menu");
  p.Tap("Play");
  EXPECT_THAT(p.Sounds(), Contains(Clip("Click")));
  p.Frames(2);
  EXPECT_FALSE(p.Shows("Menu"));
  EXPECT_TRUE(FormulaShown(p));
}

// Runs frames until the count has moved on from `answered`, at most ten seconds.
void WaitUntilCounted(Player& p, int answered) {
  for (int frame = 0; Game().questionsCount == answered && frame < 600; ++frame) p.Frames(1);
}

TEST(OxidationStates, ThePupilWhoKnowsEveryStateGetsFullMarks) {
  Player pupil("OxidationStates");
  Begin(pupil);
  int vibrations = explore::device::VibrationCount();

  // The buttons ignore the first second of a fall, and say so by standing faint.
  pupil.Wait(0.5f);
  int first = StateOnCard(pupil);
  PressState(pupil, first);
  EXPECT_THAT(pupil.Sounds(), Contains(Clip("Click")));
  EXPECT_EQ(Score(pupil), "0");
  EXPECT_EQ(Count(pupil), "0/20");
  EXPECT_TRUE(FormulaShown(pupil));
  EXPECT_LT(pupil.GetWorld().Find("Play area/Pad")->Get<explore::CanvasGroup>()->alpha, 1);
  pupil.Checkpoint("falling");
  pupil.Wait(1);
  EXPECT_EQ(pupil.GetWorld().Find("Play area/Pad")->Get<explore::CanvasGroup>()->alpha, 1);
  PressState(pupil, first);
  EXPECT_EQ(Score(pupil), "10");
  EXPECT_EQ(Count(pupil), "1/20");
  EXPECT_THAT(pupil.Sounds(), Contains(Clip("Correct")));
  EXPECT_TRUE(pupil.Shows("Play area/Fall path/Points"));
  pupil.Frames(20);
  pupil.Checkpoint("ten points");

  // Each fall starts a second shorter after every fifth formula.
  const char* firstClock[] = {"05", "04", "03", "02"};
  for (int answered = 1; answered < 20; ++answered) {
    pupil.Frames(1);
    ASSERT_TRUE(FormulaShown(pupil)) << answered;
    if (answered % 5 == 0) {
      EXPECT_EQ(Timer(pupil), firstClock[answered / 5]) << answered;
    }
    pupil.Wait(1.2f);
    PressState(pupil, StateOnCard(pupil));
    EXPECT_EQ(Count(pupil), CountText(answered + 1));
    EXPECT_EQ(Score(pupil), std::to_string(10 * (answered + 1)));
  }

  // The twentieth right answer is in the final score, and no formula falls after it.
  pupil.Wait(1);
  EXPECT_TRUE(pupil.Shows("Game over"));
  EXPECT_FALSE(Game().Falling());
  EXPECT_FALSE(FormulaShown(pupil));
  EXPECT_THAT(pupil.Texts(), Contains("Full marks!"));
  EXPECT_THAT(pupil.Texts(), Contains("20 of 20 states right"));
  EXPECT_EQ(LabelText(pupil, "Game over/Card/Line/Score/Value"), "200");
  EXPECT_EQ(Game().round->Stars(), 3);
  EXPECT_EQ(explore::device::VibrationCount(), vibrations);
  pupil.Checkpoint("full marks");

  // Play again restarts the item: the menu, every counter at its start and all the formulas back.
  pupil.Tap("Play again");
  pupil.Wait(1);
  EXPECT_TRUE(pupil.Shows("Menu"));
  EXPECT_EQ(Count(pupil), "0/20");
  EXPECT_EQ(Score(pupil), "0");
  EXPECT_EQ(Game().oxidationValue.size(), TextbookStates().size());
}

TEST(OxidationStates, LandedFormulasAndWrongStatesScoreNothing) {
  Player pupil("OxidationStates");
  Begin(pupil);
  int vibrations = explore::device::VibrationCount();

  // Ten formulas land: five in 5 s, then five in 4 s. Each counts as answered, scores nothing and breaks on the
  // bench, and the pupil is told the state that was asked for.
  double fallStart = explore::Time::Now();
  for (int answered = 0; answered < 10; ++answered) {
    int state = StateOnCard(pupil);
    WaitUntilCounted(pupil, answered);
    EXPECT_NEAR(explore::Time::Now() - fallStart, answered < 5 ? 5 : 4, 0.05) << answered;
    fallStart = explore::Time::Now();
    EXPECT_EQ(Count(pupil), CountText(answered + 1));
    EXPECT_EQ(Score(pupil), "0");
    EXPECT_EQ(explore::device::VibrationCount(), vibrations + answered + 1);
    EXPECT_TRUE(pupil.Shows("Play area/Answer"));
    EXPECT_THAT(LabelText(pupil, "Play area/Answer/Text"), ::testing::HasSubstr(">Time's up<"));
    EXPECT_FALSE(pupil.Shows("Play area/Pad/Caption"));  // the note stands in its place
    EXPECT_THAT(LabelText(pupil, "Play area/Answer/Text"), ::testing::EndsWith(" is " + ButtonText(state)));
    if (answered == 0) {
      EXPECT_THAT(pupil.Sounds(), Contains(Clip("Wrong")));
      pupil.Wait(1);  // the break picture has come up in full
      EXPECT_EQ(pupil.GetWorld().Find("Play area/Break")->Get<explore::CanvasGroup>()->alpha, 1);
      pupil.Checkpoint("time's up");
    }
  }

  // Ten wrong states, pressed as soon as the buttons take them.
  explore::Object* marked = nullptr;
  for (int answered = 10; answered < 20; ++answered) {
    pupil.Frames(1);
    EXPECT_EQ(Timer(pupil), answered < 15 ? "03" : "02") << answered;
    pupil.Wait(1.1f);
    int state = StateOnCard(pupil);
    int pressed = state == 7 ? 6 : state + 1;
    if (marked) {  // the first wrong button has its own colour back
      EXPECT_NE(marked->Get<explore::Image>()->color, marked->Get<StateButton>()->wrongColour);
    }
    PressState(pupil, pressed);
    EXPECT_EQ(Count(pupil), CountText(answered + 1));
    EXPECT_EQ(Score(pupil), "0");
    EXPECT_EQ(explore::device::VibrationCount(), vibrations + answered + 1);
    EXPECT_THAT(LabelText(pupil, "Play area/Answer/Text"), ::testing::HasSubstr(">Wrong<"));
    if (answered == 10) {  // the pressed button shows red for a moment, then its own colour again
      explore::Object* button = pupil.GetWorld().Find(ButtonPath(pressed));
      explore::Color own = button->Get<StateButton>()->face->color;
      EXPECT_EQ(own, button->Get<StateButton>()->wrongColour);
      marked = button;
      pupil.Frames(20);
      pupil.Checkpoint("wrong state");
    }
    EXPECT_THAT(LabelText(pupil, "Play area/Answer/Text"), ::testing::EndsWith(" is " + ButtonText(state)));
    if (answered < 19) {
      EXPECT_TRUE(FormulaShown(pupil));
    }
    if (answered == 10) {
      EXPECT_THAT(pupil.Sounds(), Contains(Clip("Wrong")));
    }
  }

  pupil.Wait(1);
  EXPECT_TRUE(pupil.Shows("Game over"));
  EXPECT_FALSE(Game().Falling());
  EXPECT_THAT(pupil.Texts(), Contains("Game over"));
  EXPECT_THAT(pupil.Texts(), Contains("0 of 20 states right"));
  EXPECT_EQ(LabelText(pupil, "Game over/Card/Line/Score/Value"), "0");
  EXPECT_EQ(Game().round->Stars(), 0);
  pupil.Checkpoint("game over");
  pupil.Wait(2);  // the last note has gone, and the pad's caption is back
  EXPECT_FALSE(pupil.Shows("Play area/Answer"));
  EXPECT_TRUE(pupil.Shows("Play area/Pad/Caption"));
}

TEST(OxidationStates, TheFormulaWaitsWhileHelpIsOpen) {
  Player pupil("OxidationStates");
  Begin(pupil);
  pupil.Wait(1.5f);
  pupil.Tap("Help");
  pupil.Frames(2);
  float height = FormulaHeight(pupil);
  std::string clock = Timer(pupil);
  pupil.Wait(3);
  EXPECT_EQ(FormulaHeight(pupil), height);
  EXPECT_EQ(Timer(pupil), clock);
  EXPECT_EQ(Count(pupil), "0/20");
  pupil.Checkpoint("help");
  pupil.Tap("Got it");
  pupil.Wait(0.5f);
  EXPECT_LT(FormulaHeight(pupil), height);
  EXPECT_EQ(Count(pupil), "0/20");
}

}  // namespace
}  // namespace CHM11C10OXIDATIONSTATE
