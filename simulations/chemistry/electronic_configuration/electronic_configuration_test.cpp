// A pupil's play-through: read the heading, drag stamps onto the boxes by pointer and submit. The pupil's answers
// come from the textbook table, not from the scene.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "shell/navigation/navigation.h"
#include "simulations/chemistry/electronic_configuration/game.h"
#include "simulations/chemistry/electronic_configuration/textbook.h"
#include "tools/play/player.h"
#include "tools/play/shell_stand_in.h"

namespace ElectronicConfiguration {
namespace {

using ::testing::Contains;

const std::string kHeadingStart = "What is the electronic configuration of ", kHeadingEnd = "?";

// The boxes of each subshell in the order this pupil fills them: not the order of the game's answers, which must not
// matter within a subshell.
const std::vector<std::string> kBoxes[kSubshellCount] = {
    {"One_S"},
    {"Two_S"},
    {"Two_PZ", "Two_PX", "Two_PY"},
    {"Three_S"},
    {"Three_PY", "Three_PZ", "Three_PX"},
    {"Four_S"},
    {"Three_DZ_Sq", "Three_DXZ", "Three_DXY", "Three_DX_Sq_Y_Sq", "Three_DYZ"},
    {"Four_PZ", "Four_PY", "Four_PX"},
    {"Five_S"},
};

ElectronicConfiguration& Game() {
  auto* game = ElectronicConfiguration::Instance();
  if (!game) throw std::runtime_error("no game in the scene");
  return *game;
}

// The heading's species as protons and charge: "carbon, C (Z = 6)", "the Fe<sup>3+</sup> ion (Z = 26)".
std::pair<int, int> Species(const std::string& title) {
  size_t z = title.find("Z = ");
  int protons = z == std::string::npos ? 0 : std::stoi(title.substr(z + 4));
  int charge = 0;
  size_t sup = title.find("<sup>");
  if (sup != std::string::npos) {
    std::string mark = title.substr(sup + 5, title.find("</sup>") - sup - 5);  // "3+", "+", "2−"
    int size = std::isdigit(static_cast<unsigned char>(mark[0])) ? mark[0] - '0' : 1;
    charge = mark.back() == '+' ? size : -size;
  }
  return {protons, charge};
}

std::string HeadingTitle(explore::Player& pupil) {
  for (const std::string& t : pupil.Texts())
    if (t.rfind(kHeadingStart, 0) == 0 && t.size() > kHeadingEnd.size())
      return t.substr(kHeadingStart.size(), t.size() - kHeadingStart.size() - kHeadingEnd.size());
  return {};
}

// The configuration the textbook gives for the species the heading names.
Configuration TextbookAnswer(const std::string& title) {
  auto [protons, charge] = Species(title);
  for (const auto& e : textbook::Table())
    if (e.protons == protons && e.charge == charge) return textbook::Parse(e.written);
  ADD_FAILURE() << "the textbook table lacks " << title;
  return {};
}

void Stamp(explore::Player& pupil, BondType type, const std::string& box) {
  pupil.Drag(type == BondType::DoubleBond ? "Electron pair" : "One electron", box);
  pupil.Wait(kReturnSeconds + kFlightSeconds + 0.05f);
}

// Fills the diagram by Hund's rule: one electron in each box of a subshell before any pair.
void Build(explore::Player& pupil, const Configuration& c) {
  for (int s = 0; s < kSubshellCount; ++s) {
    Occupancy o = HundsRule(c[s], static_cast<int>(kBoxes[s].size()));
    for (int i = 0; i < o.pairs; ++i) Stamp(pupil, BondType::DoubleBond, kBoxes[s][i]);
    for (int i = 0; i < o.singles; ++i) Stamp(pupil, BondType::SingleBond, kBoxes[s][o.pairs + i]);
  }
}

int Electrons(const Configuration& c) {
  int n = 0;
  for (int e : c) n += e;
  return n;
}

void Submit(explore::Player& pupil) {
  pupil.Tap("Submit");
  pupil.Wait(0.45f);
}

TEST(ElectronicConfiguration, EveryAnswerTheGameHoldsIsTheTextbooksConfigurationFilledByHundsRule) {
  explore::Player pupil("ElectronicConfiguration");
  const auto& questions = Game().questions;
  ASSERT_GE(questions.size(), 30u);
  std::map<std::string, int> seen;
  int ions = 0;
  for (const Question& q : questions) {
    ++seen[q.title];
    auto [protons, charge] = Species(q.title);
    if (charge != 0) ++ions;
    Configuration textbook = TextbookAnswer(q.title);
    EXPECT_EQ(Notation(ConfigurationOf(q.names)), Notation(textbook)) << q.title;
    Occupancies counts = CountBySubshell(q.names);
    for (int s = 0; s < kSubshellCount; ++s)
      EXPECT_EQ(counts[s], HundsRule(textbook[s], BoxesIn(static_cast<Subshell>(s))))
          << q.title << " " << SubshellName(static_cast<Subshell>(s));
  }
  EXPECT_GE(ions, 6);
  for (const auto& [title, count] : seen) EXPECT_EQ(count, 1) << title;
  // Half-filled p and d subshells, and both exceptions to the order of filling.
  for (const char* title : {"nitrogen, N (Z = 7)", "phosphorus, P (Z = 15)", "chromium, Cr (Z = 24)",
                            "manganese, Mn (Z = 25)", "copper, Cu (Z = 29)", "the Fe<sup>3+</sup> ion (Z = 26)"})
    EXPECT_EQ(seen.count(title), 1u) << title;
}

TEST(ElectronicConfiguration, TheTextbookDiagramWinsAndTheNextQuestionIsANewOne) {
  explore::Player pupil("ElectronicConfiguration");
  EXPECT_THAT(pupil.Texts(), Contains("Electronic configuration"));
  pupil.Checkpoint("menu");
  pupil.Tap("Play");
  pupil.Wait(0.4f);
  std::string title = HeadingTitle(pupil);
  ASSERT_FALSE(title.empty());
  size_t before = Game().questions.size();
  Configuration answer = TextbookAnswer(title);
  Build(pupil, answer);
  pupil.Checkpoint("built");
  Submit(pupil);
  EXPECT_TRUE(pupil.Shows("Lesson/Win"));
  EXPECT_THAT(pupil.Texts(), Contains("Well done!"));
  EXPECT_THAT(pupil.Texts(), Contains(Notation(answer)));
  EXPECT_THAT(pupil.Sounds(), Contains("sound:win"));
  pupil.Checkpoint("won");
  pupil.Tap("Next question");
  pupil.Wait(0.4f);
  EXPECT_FALSE(pupil.Shows("Lesson/Win"));
  EXPECT_EQ(Game().questions.size(), before - 1);
  for (const Question& q : Game().questions) EXPECT_NE(q.title, title);
  EXPECT_NE(HeadingTitle(pupil), title);
}

TEST(ElectronicConfiguration, AFilledBoxOutsideTheAnswerLosesAndTryAgainStartsFromEmptyBoxes) {
  explore::Player pupil("ElectronicConfiguration");
  pupil.Tap("Play");
  pupil.Wait(0.4f);
  std::string title = HeadingTitle(pupil);
  Configuration answer = TextbookAnswer(title);
  Build(pupil, answer);
  // One pair more, in the lowest subshell the answer leaves empty.
  int empty = -1;
  for (int s = kSubshellCount - 1; s >= 0; --s)
    if (answer[s] == 0) empty = s;
  ASSERT_GE(empty, 0) << title;
  Stamp(pupil, BondType::DoubleBond, kBoxes[empty][0]);
  Submit(pupil);
  EXPECT_TRUE(pupil.Shows("Lesson/Retry"));
  EXPECT_FALSE(pupil.Shows("Lesson/Win"));
  EXPECT_THAT(pupil.Texts(), Contains("Not quite"));
  EXPECT_THAT(pupil.Texts(), Contains(RetryAdvice(Electrons(answer) + 2, Electrons(answer))));
  EXPECT_THAT(pupil.Sounds(), Contains("sound:lose"));
  pupil.Checkpoint("lost");
  pupil.Tap("Try again");
  pupil.Wait(0.4f);
  EXPECT_EQ(HeadingTitle(pupil), title);
  // The boxes are empty and there is nothing to undo: Undo is dimmed, and it once emptied boxes already empty.
  EXPECT_FALSE(pupil.Shows("Single"));
  EXPECT_FALSE(pupil.Shows("Pair"));
  EXPECT_TRUE(Game().undoAction.empty());
  EXPECT_TRUE(pupil.Shows("Gameplay/Undo/Nothing to undo"));
  Build(pupil, answer);
  Submit(pupil);
  EXPECT_TRUE(pupil.Shows("Lesson/Win"));
}

TEST(ElectronicConfiguration, APairOnASingleElectronReplacesItAndUndoEmptiesTheLastBoxFilledFirst) {
  explore::Player pupil("ElectronicConfiguration");
  pupil.Tap("Play");
  pupil.Wait(0.4f);
  Stamp(pupil, BondType::SingleBond, "One_S");
  Stamp(pupil, BondType::DoubleBond, "One_S");
  // The box shows the pair alone (two electrons, not three) and is judged as a pair.
  EXPECT_FALSE(pupil.Shows("One_S/Single"));
  EXPECT_TRUE(pupil.Shows("One_S/Pair"));
  Stamp(pupil, BondType::SingleBond, "Two_S");
  Stamp(pupil, BondType::SingleBond, "One_S");  // filled again: it keeps its first place in the undo order
  EXPECT_TRUE(pupil.Shows("One_S/Single"));
  EXPECT_FALSE(pupil.Shows("One_S/Pair"));
  ASSERT_EQ(Game().undoAction.size(), 2u);
  pupil.Checkpoint("filling");
  pupil.Tap("Undo");
  EXPECT_FALSE(pupil.Shows("Two_S/Single"));
  EXPECT_TRUE(pupil.Shows("One_S/Single"));
  pupil.Tap("Undo");
  EXPECT_FALSE(pupil.Shows("One_S/Single"));
  EXPECT_TRUE(pupil.Shows("Gameplay/Undo/Nothing to undo"));
}

TEST(ElectronicConfiguration, AStampLetGoAwayFromTheBoxesFillsNothingAndIsHomeAMomentLater) {
  explore::Player pupil("ElectronicConfiguration");
  pupil.Tap("Play");
  pupil.Wait(0.4f);
  auto* stamp = pupil.GetWorld().Find("Board/Tray/Electron pair");
  ASSERT_NE(stamp, nullptr);
  explore::Vec3 home = stamp->Position();
  pupil.Drag("Electron pair", "Tray heading");
  pupil.Wait(0.05f);
  EXPECT_NE(stamp->Position().y, home.y);
  pupil.Wait(kReturnSeconds + kFlightSeconds);
  EXPECT_NEAR(stamp->Position().x, home.x, 1e-5f);
  EXPECT_NEAR(stamp->Position().y, home.y, 1e-5f);
  EXPECT_TRUE(Game().undoAction.empty());
  EXPECT_FALSE(pupil.Shows("Pair"));
}

TEST(ElectronicConfiguration, TheRetryPanelSaysWhetherTheCountOfElectronsWasRight) {
  EXPECT_EQ(RetryAdvice(24, 24),
            "You placed all 24 electrons, but not all in the right boxes. Check each subshell against the rules of "
            "filling.");
  EXPECT_EQ(RetryAdvice(1, 2),
            "You placed 1 electron, but there should be 2. Count again, then follow the rules of filling.");
  EXPECT_EQ(RetryAdvice(12, 10),
            "You placed 12 electrons, but there should be 10. Count again, then follow the rules of filling.");
}

TEST(ElectronicConfiguration, AStampTakenUpAgainOnItsWayHomeMarksOnlyTheBoxItIsLetGoOn) {
  explore::Player pupil("ElectronicConfiguration");
  pupil.Tap("Play");
  pupil.Wait(0.4f);
  // A quick pupil: the second drag starts before the stamp is home, and passes over three 3d boxes.
  pupil.Drag("One electron", "Three_DXY");
  pupil.Wait(0.05f);
  pupil.Drag("One electron", "Three_DZ_Sq");
  pupil.Wait(kReturnSeconds + kFlightSeconds + 0.05f);
  for (const char* box : {"Three_DXY", "Three_DZ_Sq"}) EXPECT_TRUE(pupil.Shows(std::string(box) + "/Single")) << box;
  for (const char* box : {"Three_DYZ", "Three_DXZ", "Three_DX_Sq_Y_Sq"})
    EXPECT_FALSE(pupil.Shows(std::string(box) + "/Single")) << box;
  EXPECT_EQ(Game().undoAction.size(), 2u);
}

TEST(ElectronicConfiguration, AStampTakenFromTheTrayAtOnceAfterADropIsInTheFingerAndFillsTheNextBox) {
  explore::Player pupil("ElectronicConfiguration");
  pupil.Tap("Play");
  pupil.Wait(0.4f);
  auto* stamp = pupil.GetWorld().Find("Board/Tray/One electron");
  explore::Vec3 home = stamp->Position();
  // A quick pupil drops on 2s and at once goes back to the tray for the next electron, while the stamp still
  // stands over 2s: its picture is still in the tray, and a press there takes it up.
  pupil.Drag("One electron", "Two_S");
  pupil.Wait(0.05f);
  EXPECT_GT(std::abs(stamp->Position().y - home.y), 1) << "the stamp is still away";
  EXPECT_TRUE(pupil.Shows("Board/Tray/One electron home"));
  pupil.Drag("One electron home", "One_S");
  pupil.Wait(kReturnSeconds + kFlightSeconds + 0.05f);
  EXPECT_TRUE(pupil.Shows("Two_S/Single"));
  EXPECT_TRUE(pupil.Shows("One_S/Single"));
  EXPECT_EQ(Game().undoAction.size(), 2u);
  EXPECT_NEAR(stamp->Position().y, home.y, 1e-5f) << "and it is home again";
  // Caught again where it was let go, right over a box's centre: the press takes the stamp, not the box under it.
  pupil.Drag("One electron", "Three_PY");
  pupil.Wait(0.1f);
  pupil.Drag("One electron", "Three_PZ");
  pupil.Wait(kReturnSeconds + kFlightSeconds + 0.05f);
  EXPECT_TRUE(pupil.Shows("Three_PY/Single"));
  EXPECT_TRUE(pupil.Shows("Three_PZ/Single"));
}

TEST(ElectronicConfiguration, AfterTheLastQuestionTheGameStartsAgainAndLeaveGoesThroughTheShell) {
  explore::Player pupil("ElectronicConfiguration");
  explore::ShellStandIn shell;
  auto& questions = Game().questions;
  questions.erase(questions.begin() + 1, questions.end());  // as if every other question had been answered
  pupil.Tap("Play");
  pupil.Wait(0.4f);
  Build(pupil, TextbookAnswer(HeadingTitle(pupil)));
  Submit(pupil);
  EXPECT_THAT(pupil.Texts(), Contains("Back to the menu"));
  pupil.Tap("Back to the menu");
  EXPECT_EQ(shell.restarts, 1);
  pupil.Tap("Leave");
  EXPECT_EQ(shell.leaves, 1);
}

}  // namespace
}  // namespace ElectronicConfiguration
