#pragma once
// What the drag-to-slot activities' play-through tests share: the victory dialog's lit stars, its buttons and exit
// confirmation, a wrong drop's cross, the sounds switch, and the submit form's answer list.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/physics_scene/collider2d.h"
#include "shell/navigation/navigation.h"
#include "tools/play/player.h"
#include "tools/play/shell_stand_in.h"

namespace explore::drag_to_slot_testing {

// Stars lit on the victory dialog: a star is lit by showing its "Lit" child.
inline int LitStars(Player& pupil) {
  int lit = 0;
  for (int i = 1; i <= 3; ++i) lit += pupil.Shows("Lesson/Victory/Slide/Card/Stars/Star " + std::to_string(i) + "/Lit");
  return lit;
}

// The victory form's exit confirmation, as a pupil meets it from the top bar: it asks first, Stay closes it and
// leaves nothing, and Yes leaves through the shell.
inline void ExpectLeavingAsksFirstAndYesLeaves(Player& pupil) {
  explore::ShellStandIn shell;  // after the player, so it stands in for the shell's leave and restart
  auto asking = [&] {
    auto texts = pupil.Texts();
    return std::find(texts.begin(), texts.end(), "Leave the activity?") != texts.end();
  };
  pupil.Tap("Top bar/Leave");
  EXPECT_TRUE(asking());
  EXPECT_EQ(shell.leaves, 0);
  pupil.Checkpoint("exit");
  pupil.Tap("Stay");
  EXPECT_FALSE(asking());
  EXPECT_EQ(shell.leaves, 0);
  pupil.Tap("Top bar/Leave");
  pupil.Tap("Exit/Card/Yes");
  EXPECT_EQ(shell.leaves, 1);
}

// Each named item takes a finger over at least the look's 64 design pixels each way (80 to a world unit).
inline void ExpectTouchedOverTheLooksSize(Player& pupil, const std::vector<std::string>& items) {
  for (const std::string& name : items) {
    Object* o = pupil.GetWorld().Find(name);
    ASSERT_NE(o, nullptr) << name;
    auto* box = o->Get<BoxCollider2D>();
    ASSERT_NE(box, nullptr) << name;
    EXPECT_GE(box->size.x * 80, 64) << name;
    EXPECT_GE(box->size.y * 80, 64) << name;
  }
}

// One card dropped on one place, as a pupil drags it.
struct Drop {
  std::string card;
  std::string slot;
};

// Fills the whole board the right way.
using Fill = std::function<void(Player&)>;

// A wrong drop shows a cross on the card and no tick; the cross goes within 1.1 s, as the card goes back to the
// tray. With `why`, a line says that while the cross shows, and goes with it.
inline void ExpectAWrongDropCrossesAndGoesBack(Player& pupil, const Drop& wrong, const std::string& why = "") {
  const std::string card = "Lesson/Cards/" + wrong.card + " card/";
  pupil.Drag(wrong.card, wrong.slot);
  EXPECT_TRUE(pupil.Shows(card + "Cross/Mark")) << wrong.card;
  EXPECT_FALSE(pupil.Shows(card + "Tick/Mark")) << wrong.card;
  if (!why.empty()) {
    EXPECT_TRUE(pupil.ShowsText(why)) << why;
  }
  pupil.Checkpoint("wrong");
  pupil.Wait(1.1f);
  EXPECT_FALSE(pupil.Shows(card + "Cross/Mark")) << wrong.card;
  if (!why.empty()) {
    EXPECT_FALSE(pupil.ShowsText(why)) << why;
  }
}

// A board filled after `seconds` of play wins with `stars` lit.
inline void ExpectAWinAfter(Player& pupil, float seconds, const Fill& fill, int stars) {
  pupil.Wait(seconds);
  fill(pupil);
  pupil.Wait(1.6f);
  EXPECT_THAT(pupil.Texts(), ::testing::Contains("Well done!"));
  EXPECT_EQ(LitStars(pupil), stars) << "finished after " << seconds << " s";
}

// The victory's Play again restarts the item through the shell and its Leave activity leaves it: neither opens the
// first scene directly.
inline void ExpectTheVictoryPlaysAgainAndLeaves(Player& pupil, const Fill& fill) {
  explore::ShellStandIn shell;  // after the player, so it stands in for the shell's leave and restart
  fill(pupil);
  pupil.Wait(1.6f);
  pupil.Tap("Play again");
  EXPECT_EQ(shell.restarts, 1);
  EXPECT_EQ(shell.leaves, 0);
  pupil.Tap("Leave activity");
  EXPECT_EQ(shell.leaves, 1);
}

// The Sounds button silences the drops, and a second tap brings them back.
inline void ExpectTheSoundsButtonSilencesTheDrops(Player& pupil, const Drop& muted, const Drop& heard) {
  pupil.Tap("Sounds button");
  pupil.Sounds();
  pupil.Drag(muted.card, muted.slot);
  EXPECT_THAT(pupil.Sounds(), ::testing::Not(::testing::Contains("sound:drop")));
  pupil.Tap("Sounds button");
  pupil.Drag(heard.card, heard.slot);
  EXPECT_THAT(pupil.Sounds(), ::testing::Contains("sound:drop"));
}

// Drops the cards in turn.
inline void DropAll(Player& pupil, const std::vector<Drop>& drops) {
  for (const Drop& drop : drops) pupil.Drag(drop.card, drop.slot);
}

// The submit form opens with its clock at one second, `heading` on the board and no score yet.
inline void ExpectTheSubmitFormOpensUnscored(Player& pupil, const std::string& heading) {
  EXPECT_THAT(pupil.Texts(), ::testing::Contains("00:01"));
  EXPECT_THAT(pupil.Texts(), ::testing::Contains(heading));
  EXPECT_THAT(pupil.Texts(), ::testing::Not(::testing::Contains("Score")));
  pupil.Wait(0.6f);
  pupil.Checkpoint("start");
}

// Every card dropped on a right slot sounds and, submitted, scores `score`.
inline void ExpectARightSortScores(Player& pupil, const std::vector<Drop>& drops, const std::string& score) {
  pupil.Wait(0.6f);
  DropAll(pupil, drops);
  EXPECT_THAT(pupil.Sounds(), ::testing::Contains("sound:drop"));
  pupil.Tap("Submit");
  pupil.Checkpoint("scored");
  EXPECT_THAT(pupil.Texts(), ::testing::Contains(score));
  // The empty tray stays, so the sorted board keeps its balance.
  EXPECT_TRUE(pupil.Shows("Backdrop/Tray"));
}

// The submit form's answer list: after `drops` the board scores `score`, and the list's Play again restarts the item
// through the shell and its Leave leaves it.
inline void ExpectTheAnswerListPlaysAgainAndLeaves(Player& pupil, const std::vector<Drop>& drops,
                                                   const std::string& score) {
  explore::ShellStandIn shell;  // after the player, so it stands in for the shell's leave and restart
  pupil.Wait(0.6f);
  DropAll(pupil, drops);
  pupil.Tap("Submit");
  EXPECT_THAT(pupil.Texts(), ::testing::Contains(score));
  pupil.Tap("Show answers");
  pupil.Tap("Play again");
  EXPECT_EQ(shell.restarts, 1);
  pupil.Tap("Answer list/Leave");
  EXPECT_EQ(shell.leaves, 1);
}

}  // namespace explore::drag_to_slot_testing
