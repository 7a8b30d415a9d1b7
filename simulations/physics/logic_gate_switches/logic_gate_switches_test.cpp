// A pupil's play-through of the logic-gates lab: tapping the switches of each board and reading table and bulb.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/render/sprite_renderer.h"
#include "engine/scene/world.h"
#include "engine/ui/label.h"
#include "simulations/physics/logic_gate_switches/gate_lab.h"
#include "tools/play/player.h"

namespace LogicGate {
namespace {

using explore::Player;

std::string Text(Player& p, const char* name) { return p.GetWorld().Find(name)->Get<explore::Label>()->Text(); }
// Joins the three texts in the order A, B, output: "101" means A is 1, B is 0 and the output is 1.
std::string Readout(Player& p, const std::string& gate) {
  return Text(p, (gate + " A").c_str()) + Text(p, (gate + " B").c_str()) + Text(p, (gate + " Out").c_str());
}
// Returns the child index of the active row, or -1 when no row is active.
int LitRow(Player& p, const std::string& board) {
  auto* rows = p.GetWorld().Find(board + "/Table/Rows");
  int lit = -1;
  for (size_t i = 0; i < rows->ChildCount(); ++i)
    if (rows->Child(i).ActiveSelf()) {
      // Still -1 at the first active row, so a second active row fails here instead of quietly
      // replacing the first.
      EXPECT_EQ(lit, -1) << "one row lit";
      lit = static_cast<int>(i);
    }
  return lit;
}
// Reads whether the glow's renderer is enabled, not whether its object is active.
bool Lit(Player& p, const std::string& board) {
  return p.GetWorld().Find(board + "/Bulb/Glow")->Get<explore::SpriteRenderer>()->Enabled();
}
GateCurrentFlowController& Path(Player& p, const std::string& path) {
  return *p.GetWorld().Find(path)->Get<GateCurrentFlowController>();
}
// Whether any of a path's markers shows.
bool Arrows(Player& p, const std::string& path) {
  for (const auto& m : Path(p, path).Markers())
    if (m && m->Active()) return true;
  return false;
}
// Brings the angle into the range -180 to 180, so a lever turned slightly the other way reads as
// -10 rather than 350 and can be compared with a tolerance.
float Lever(Player& p, const std::string& sw) {
  float z = p.GetWorld().Find(sw + "/Lever")->LocalEuler().z;
  return z > 180 ? z - 360 : z;
}

TEST(LogicGateSwitches, EitherSwitchLightsTheOrBoard) {
  Player pupil("LogicGateSwitches");
  pupil.Frames(2);
  pupil.Checkpoint("start");
  EXPECT_EQ(Readout(pupil, "OR"), "000");
  EXPECT_EQ(LitRow(pupil, "OR board"), 0);
  EXPECT_FALSE(Lit(pupil, "OR board"));
  EXPECT_NEAR(Lever(pupil, "OR board/Switch A"), 30, 1e-3f) << "switches start open";
  for (const char* path : {"OR board/Branch A", "OR board/Branch B", "OR board/Main"})
    EXPECT_FALSE(Arrows(pupil, path)) << path << ": no current with both switches open";
  // The table reads down 00, 01, 10, 11 (A then B), whatever the order of its row objects.
  auto rowY = [&](int i) { return pupil.GetWorld().Find("OR board/Table/Rows")->Child(i).Position().y; };
  // Child indices follow A + 2B, so A = 0, B = 1 is child 2 and must sit above child 1. Sorting
  // the children by height would break LitRow's numbering.
  EXPECT_GT(rowY(0), rowY(2)) << "A = 0, B = 1 second";
  EXPECT_GT(rowY(2), rowY(1)) << "A = 1, B = 0 third";
  EXPECT_GT(rowY(1), rowY(3));

  pupil.Tap("OR board/Switch A/Lever/Touch");
  // The lever needs time to swing, so its angle is read only after this wait.
  pupil.Wait(0.2f);
  EXPECT_NEAR(Lever(pupil, "OR board/Switch A"), 0, 1e-3f) << "the lever drops into its clip";
  EXPECT_EQ(Readout(pupil, "OR"), "101");
  EXPECT_EQ(LitRow(pupil, "OR board"), 1) << "rows in the order A + 2B";
  EXPECT_TRUE(Lit(pupil, "OR board"));
  EXPECT_EQ(Path(pupil, "OR board/Branch A").NormalizedPeak, 0.42f);
  EXPECT_EQ(Path(pupil, "OR board/Branch B").NormalizedPeak, 0) << "no current through the open branch";
  EXPECT_TRUE(Arrows(pupil, "OR board/Branch A"));
  EXPECT_TRUE(Arrows(pupil, "OR board/Main"));
  EXPECT_FALSE(Arrows(pupil, "OR board/Branch B")) << "no arrows on the open branch";
  float main = Path(pupil, "OR board/Main").currentFactor;
  pupil.Frames(5);
  // The factor grows by twice the path's speed each frame: 5 frames × 2 × 0.4 = 4.
  EXPECT_NEAR(Path(pupil, "OR board/Main").currentFactor - main, 5 * 2 * 0.4f, 1e-4f);

  pupil.Tap("OR board/Switch B/Lever/Touch");
  pupil.Frames(2);
  EXPECT_EQ(Readout(pupil, "OR"), "111");
  EXPECT_EQ(LitRow(pupil, "OR board"), 3);
  // Branch A ran at 0.42 alone and drops to 0.2 once B closes too.
  EXPECT_EQ(Path(pupil, "OR board/Branch A").NormalizedPeak, 0.2f) << "the branches share the current";
  pupil.Checkpoint("both closed");

  pupil.Tap("OR board/Switch A/Lever/Touch");
  pupil.Wait(0.2f);
  EXPECT_NEAR(Lever(pupil, "OR board/Switch A"), 30, 1e-3f) << "a second tap opens it again";
  EXPECT_EQ(Readout(pupil, "OR"), "011");
  EXPECT_EQ(LitRow(pupil, "OR board"), 2);
  // Branch B alone runs at 0.4, not at the 0.42 of branch A alone.
  EXPECT_EQ(Path(pupil, "OR board/Branch B").NormalizedPeak, 0.4f);
}

TEST(LogicGateSwitches, TheAndBoardLightsOnlyWithBothSwitchesClosed) {
  Player pupil("LogicGateSwitches");
  pupil.Tap("AND");
  pupil.Frames(2);
  // An assertion that ends the test, since every later step needs the AND board on the stage.
  ASSERT_TRUE(pupil.GetWorld().Find("Stage/AND board")->Active());
  EXPECT_FALSE(pupil.GetWorld().Find("Stage/OR board")->Active());
  EXPECT_EQ(Readout(pupil, "AND"), "000");

  pupil.Tap("AND board/Switch A/Lever/Touch");
  pupil.Frames(2);
  EXPECT_EQ(Readout(pupil, "AND"), "100") << "one closed switch is not enough";
  EXPECT_EQ(LitRow(pupil, "AND board"), 1);
  EXPECT_FALSE(Lit(pupil, "AND board"));
  // Compared for exact equality five frames later: with no current the factor must not move at
  // all.
  float at = Path(pupil, "AND board/Main").currentFactor;
  pupil.Frames(5);
  EXPECT_EQ(Path(pupil, "AND board/Main").currentFactor, at) << "no current flows";
  EXPECT_FALSE(Arrows(pupil, "AND board/Main")) << "and no arrows show one";
  pupil.Checkpoint("and one");

  pupil.Tap("AND board/Switch B/Lever/Touch");
  pupil.Frames(2);
  EXPECT_EQ(Readout(pupil, "AND"), "111");
  EXPECT_EQ(LitRow(pupil, "AND board"), 3);
  EXPECT_TRUE(Lit(pupil, "AND board"));
  // The current leaves the cell's + terminal (its left end) and runs up the left wire: along the top it moves right.
  auto& flow = Path(pupil, "AND board/Main");
  // This plain pointer is used again after the OR board comes back, so the marker has to outlive
  // the switch: it is hidden, not destroyed.
  auto* marker = flow.Markers().at(0).Get();
  pupil.Frames(3);
  auto before = marker->Position();
  pupil.Frames(5);
  auto after = marker->Position();
  EXPECT_GT(after.x, before.x) << "the first marker starts at the top-left corner and runs right";
  // The height of the top wire. The marker must still be on that wire after these eight frames, so
  // a much faster path could carry it round the corner and fail here.
  EXPECT_NEAR(after.y, 2.6f, 1e-4f);
  pupil.Checkpoint("and both");

  pupil.Tap("OR");
  pupil.Frames(2);
  // Both AND switches are still closed at this point, so switch state shared between the boards
  // would show up as "111".
  EXPECT_EQ(Readout(pupil, "OR"), "000") << "the OR board's switches are its own";
  EXPECT_FALSE(marker->Active()) << "the hidden board's markers go with it";
}

}  // namespace
}  // namespace LogicGate
