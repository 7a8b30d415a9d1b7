/*
 * Plays the layer stack through a simulated pupil and checks the win and its stars, the wrong
 * drop, leaving, replaying and the sounds button. BuildStack makes the complete right stack and is
 * handed to the shared helpers that need a win. The first test places the cards itself, so that it
 * can look at the board between the sixth and the seventh.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>

#include "engine/ui/rect_layout.h"
#include "shell/navigation/navigation.h"
#include "simulations/common/drag_to_slot_testing.h"
#include "tools/play/player.h"

namespace {

using namespace explore::drag_to_slot_testing;

using ::testing::Contains;
using ::testing::Not;

// Bottom to top.
const char* const kLayers[] = {"Physical", "Data link",    "Network",    "Transport",
                               "Session",  "Presentation", "Application"};

// The table runs bottom to top and slots are numbered from 1, so index 0, Physical, goes to "Layer
// 1" and index 6, Application, to "Layer 7".
void BuildStack(explore::Player& pupil) {
  for (int i = 0; i < 7; ++i) pupil.Drag(kLayers[i], "Layer " + std::to_string(i + 1));
}

TEST(NetworkLayersOrder, AQuickFullStackWinsThreeStars) {
  explore::Player pupil("NetworkLayersOrder");
  EXPECT_THAT(pupil.Texts(), Contains("00:01"));
  EXPECT_THAT(pupil.Texts(), Contains("Routes packets between networks by IP address"));
  ExpectTouchedOverTheLooksSize(pupil, {std::begin(kLayers), std::end(kLayers)});
  pupil.Checkpoint("start");
  pupil.Sounds();
  // Stops one card short, so the checks below can show that six right layers do not yet win.
  for (int i = 0; i < 6; ++i) pupil.Drag(kLayers[i], "Layer " + std::to_string(i + 1));
  // A card is picked up silently; only a drop that lands sounds.
  auto sounds = pupil.Sounds();
  EXPECT_THAT(sounds, Not(Contains("sound:drag")));
  EXPECT_THAT(sounds, Contains("sound:drop"));
  EXPECT_TRUE(pupil.Shows("Lesson/Cards/Physical card/Tick/Mark"));
  EXPECT_THAT(pupil.Texts(), Not(Contains("Well done!")));
  pupil.Checkpoint("middle");
  pupil.Drag("Application", "Layer 7");
  EXPECT_THAT(pupil.Sounds(), Contains("sound:drop"));
  // The victory card once took 1.5 s to slide up; like every dialog it is in place within 0.3 s.
  pupil.Wait(0.35f);
  explore::Object* slide = pupil.GetWorld().Find("Lesson/Victory/Slide");
  ASSERT_NE(slide, nullptr);
  // Zero is the card's offset at rest; another value would mean it is still sliding.
  EXPECT_EQ(slide->Get<explore::RectLayout>()->anchoredPosition.y, 0);
  pupil.Checkpoint("won");
  EXPECT_THAT(pupil.Texts(), Contains("Well done!"));
  EXPECT_EQ(LitStars(pupil), 3);
  pupil.Tap("Victory/Slide/Card/Close");
  EXPECT_FALSE(pupil.Shows("Lesson/Victory")) << "put away, to look at the finished stack";
}

TEST(NetworkLayersOrder, AWrongDropGoesBackWithACrossAndASlowStackEarnsOneStar) {
  explore::Player pupil("NetworkLayersOrder");
  // Transport is at index 3, so its own place is Layer 4, one above this slot.
  const Drop wrong = {"Transport", "Layer 3"};  // the network layer's place
  ExpectAWrongDropCrossesAndGoesBack(pupil, wrong, "Transport is layer 4.");
  pupil.Drag(wrong.card, wrong.slot);  // it is back in the tray and can be tried again at once
  // The stack that earns three stars when built quickly is expected to earn one after this wait.
  ExpectAWinAfter(pupil, 62, BuildStack, 1);
  pupil.Checkpoint("slow");
}

TEST(NetworkLayersOrder, LeavingAsksFirstAndYesLeavesThroughTheShell) {
  explore::Player pupil("NetworkLayersOrder");
  explore::drag_to_slot_testing::ExpectLeavingAsksFirstAndYesLeaves(pupil);
}

TEST(NetworkLayersOrder, TheVictoryButtonsPlayAgainAndLeaveThroughTheShell) {
  explore::Player pupil("NetworkLayersOrder");
  ExpectTheVictoryPlaysAgainAndLeaves(pupil, BuildStack);
}

TEST(NetworkLayersOrder, TheSoundsButtonSilencesTheDrops) {
  explore::Player pupil("NetworkLayersOrder");
  // Two different right drops, so the second does not depend on moving a card that already has its
  // place.
  ExpectTheSoundsButtonSilencesTheDrops(pupil, {"Physical", "Layer 1"}, {"Data link", "Layer 2"});
}

}  // namespace
