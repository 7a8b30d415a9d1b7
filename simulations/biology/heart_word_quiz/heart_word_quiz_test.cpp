// The heart word game played as a pupil plays it: letters tapped on the tiles, words found or lost, the clock run
// out, the arrows, and the ways out.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/audio/audio_system.h"
#include "engine/scene/world.h"
#include "engine/ui/rect_layout.h"
#include "simulations/biology/heart_word_quiz/game.h"
#include "tools/play/player.h"
#include "tools/play/shell_stand_in.h"

namespace {

using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::Not;

// The ten words and what a school biology book says each one is; every clue must say it.
struct Term {
  const char* word;
  const char* meaning;
};
// The order is the game's own: the first test walks this table beside the round, so the row at
// index k must be word k + 1.
const Term kTerms[] = {
    {"AORTA", "largest artery"},
    {"ATRIUM", "upper chambers"},
    {"VENTRICLE", "lower chamber"},
    {"SEPTUM", "wall of muscle"},
    {"VALVE", "one way only"},
    {"TRICUSPID", "three flaps, between the right atrium and the right ventricle"},
    {"BICUSPID", "two flaps, between the left atrium and the left ventricle"},
    {"PERICARDIUM", "membrane that surrounds and protects the heart"},
    {"SYSTOLE", "ventricles contract"},
    {"DIASTOLE", "relaxes"},
};

// Looks for a part of a text, since Contains on Texts() wants one whole text to be equal.
bool ShowsTextWith(const explore::Player& pupil, const std::string& part) {
  for (const std::string& t : pupil.Texts())
    if (t.find(part) != std::string::npos) return true;
  return false;
}

// Gives the tests the game's own state, such as Words(), and a way to send a letter past the
// tiles. World/Game must exist and hold the component, because both results are used untested.
Heart::UIManager& Game(explore::Player& pupil) {
  explore::Object* game = pupil.GetWorld().Find("World/Game");
  return *game->Get<Heart::UIManager>();
}

// Taps each letter of the word once, in the word's order; with a checkpoint's name, a picture after the third.
void Spell(explore::Player& pupil, const std::string& word, const std::string& checkpoint = {}) {
  // A second tap would only find a letter already tried: AORTA has five slots but needs four taps,
  // A, O, R and T.
  std::set<char> tapped;
  for (char c : word) {
    if (tapped.insert(c).second) pupil.Tap(std::string("Tiles/") + c);
    // The picture is taken once only if the letter after the third new one is new as well, as in
    // TRICUSPID, where C follows T, R and I.
    if (tapped.size() == 3 && !checkpoint.empty()) pupil.Checkpoint(checkpoint);
  }
}

void Start(explore::Player& pupil) {
  pupil.Wait(0.5f);
  pupil.Tap("Start/Card/Play");
  pupil.Wait(0.3f);
}

TEST(HeartWordQuiz, EveryWordFoundWithoutAMistakeScoresSeventyAndEveryClueSaysWhatTheWordIs) {
  explore::Player pupil("HeartWordQuiz");
  pupil.Wait(0.5f);
  pupil.Checkpoint("start");
  pupil.Tap("Start/Card/Play");
  pupil.Wait(0.3f);
  // About 159.7 s are left 0.3 s after Play; the part second is dropped, which gives 159 s, or
  // 02:39.
  EXPECT_THAT(pupil.Texts(), Contains("02:39")) << "160 s, shown in whole seconds left";
  int k = 0;
  for (const Term& term : kTerms) {
    SCOPED_TRACE(term.word);
    EXPECT_TRUE(ShowsTextWith(pupil, term.meaning));
    EXPECT_THAT(pupil.Texts(), Contains("Word " + std::to_string(k + 1) + " of 10"));
    // Index 5 is TRICUSPID, the sixth word.
    Spell(pupil, term.word, k == 5 ? "middle" : "");
    if (k == 0) {
      EXPECT_THAT(pupil.Texts(), Contains("+7"));
    }
    // A found word stays on screen for kNextWordSeconds, 2 s, so 2.1 s brings the next clue or,
    // after the tenth word, the result.
    pupil.Wait(2.1f);
    ++k;
  }
  pupil.Checkpoint("won");
  EXPECT_THAT(pupil.Texts(), Contains("All ten words done!"));
  // Ten words with all seven stars kept: 10 * 7 = 70.
  EXPECT_THAT(pupil.Texts(), Contains("70"));
  EXPECT_THAT(pupil.Sounds(), Contains("sound:win"));
  // The end pauses all sound, the music with it; its own sound is marked to play through that pause.
  EXPECT_TRUE(explore::AudioSystem::Current()->GetMixer().Paused());
  EXPECT_EQ(Game(pupil).Words()[9].letters, "DIASTOLE");
}

TEST(HeartWordQuiz, SevenWrongLettersInOneWordLoseAndLettersAfterTheEndAreIgnored) {
  explore::Player pupil("HeartWordQuiz");
  Start(pupil);
  // T is left out, so AORTA stays unfinished and can still be lost.
  Spell(pupil, "AOR");
  // None of these six is in AORTA, so 7 - 6 = 1 star is left and H below is the seventh wrong
  // letter.
  for (char c : std::string("BCDEFG")) pupil.Tap(std::string("Tiles/") + c);
  EXPECT_TRUE(pupil.Shows("Word card/Figure/Part 6"));
  EXPECT_FALSE(pupil.Shows("Word card/Figure/Part 7"));
  EXPECT_THAT(pupil.Texts(), Not(Contains("Out of stars")));
  pupil.Tap("Tiles/H");
  pupil.Wait(0.3f);
  EXPECT_TRUE(pupil.Shows("Word card/Figure/Part 7")) << "the whole figure, seen before the result covers it";
  EXPECT_THAT(pupil.Texts(), Not(Contains("Out of stars")));
  // The result comes after a pause: it is absent 0.3 s after the last star went and must be there
  // by 1.5 s.
  pupil.Wait(1.2f);
  pupil.Checkpoint("lost");
  EXPECT_THAT(pupil.Texts(), Contains("Out of stars"));
  EXPECT_THAT(pupil.Sounds(), Contains("sound:lose"));
  // The result covers the tiles; a letter that still reaches the game changes nothing.
  Game(pupil).OptionClick("T");
  Game(pupil).OptionClick("I");
  // Three right letters and seven wrong ones. T would have filled the last open slot of AORTA had
  // it still counted.
  EXPECT_EQ(Game(pupil).Words()[0].chosen, "AORBCDEFGH");
  EXPECT_THAT(pupil.Texts(), Not(Contains("All ten words done!")));
}

TEST(HeartWordQuiz, ALetterInThePauseAfterAWordWaitsForTheNextWord) {
  explore::Player pupil("HeartWordQuiz");
  Start(pupil);
  Spell(pupil, "AORTA");
  pupil.Tap("Tiles/I");  // in ATRIUM, which is not on screen yet
  pupil.Wait(2.1f);
  EXPECT_TRUE(ShowsTextWith(pupil, "upper chambers"));
  EXPECT_TRUE(pupil.Shows("Tiles/I")) << "the tile is still there for the new word";
  EXPECT_EQ(Game(pupil).Words()[1].chosen, "");
  Spell(pupil, "ATRIUM");
  // Two words at seven stars each, 7 + 7; the score is up before the pause for the next word has
  // passed.
  EXPECT_THAT(pupil.Texts(), Contains("14"));
}

TEST(HeartWordQuiz, TheArrowsMoveBetweenWordsAndEachKeepsItsLetters) {
  explore::Player pupil("HeartWordQuiz");
  Start(pupil);
  pupil.Tap("Previous word");  // on the first word: nothing but a redraw
  EXPECT_THAT(pupil.Texts(), Contains("Word 1 of 10"));
  pupil.Tap("Tiles/R");
  pupil.Tap("Tiles/Z");  // wrong: a star and a part
  pupil.Tap("Next word");
  EXPECT_THAT(pupil.Texts(), Contains("Word 2 of 10"));
  // R is in ATRIUM too, so its tile must be free here although the first word has used it.
  EXPECT_TRUE(pupil.Shows("Tiles/R")) << "another word's tiles";
  EXPECT_FALSE(pupil.Shows("Word card/Figure/Part 1"));
  pupil.Tap("Previous word");
  EXPECT_FALSE(pupil.Shows("Tiles/R"));
  // Slot names count from 1, so Slot 3 holds the R of AORTA.
  EXPECT_TRUE(pupil.Shows("Word card/Words/Word 1/Slots/Slot 3/Letter"));
  EXPECT_TRUE(pupil.Shows("Word card/Figure/Part 1"));
  EXPECT_EQ(Game(pupil).Words()[0].stars, 6);
}

TEST(HeartWordQuiz, ThePointsPopUpRisesFromTheSamePlaceEachTime) {
  explore::Player pupil("HeartWordQuiz");
  Start(pupil);
  auto* popUp = pupil.GetWorld().Find("Board/Score up")->Get<explore::RectLayout>();
  // A copy taken before the first showing, so it keeps the resting place while the layout itself
  // moves.
  const explore::Vec2 home = popUp->anchoredPosition;
  Spell(pupil, "AORTA");
  // Half of the 1.2 s for which the pop-up grows and rises.
  pupil.Wait(0.6f);
  EXPECT_GT(popUp->anchoredPosition.y, home.y + 10) << "it rises while it shows";
  // This makes 2.1 s since the word was found: the pop-up has hidden and gone back, and ATRIUM is
  // ready to be spelled.
  pupil.Wait(1.5f);
  EXPECT_EQ(popUp->anchoredPosition, home);
  Spell(pupil, "ATRIUM");
  pupil.Wait(2.1f);
  EXPECT_EQ(popUp->anchoredPosition, home);
}

TEST(HeartWordQuiz, TheClockRunningOutLosesWithNoTimeLeft) {
  explore::Player pupil("HeartWordQuiz");
  Start(pupil);
  Spell(pupil, "AORTA");
  // One second more than the whole 160 s clock, so the time spent on AORTA does not matter.
  pupil.Wait(161);
  EXPECT_THAT(pupil.Texts(), Contains("Time is up"));
  EXPECT_THAT(pupil.Texts(), Contains("00:00"));
  // The points for AORTA, found before the time ran out, still stand.
  EXPECT_THAT(pupil.Texts(), Contains("7"));
}

TEST(HeartWordQuiz, LeaveGoesThroughTheShellAndTheNextSceneHasItsSoundBack) {
  {
    // The block ends this player and its shell before the second player opens the same scene.
    explore::Player pupil("HeartWordQuiz");
    explore::ShellStandIn shell;
    Start(pupil);
    pupil.Tap("Heart card/Music");
    EXPECT_TRUE(explore::AudioSystem::Current()->GetMixer().Paused()) << "the music toggle pauses all sound";
    pupil.Tap("Leave");
    EXPECT_EQ(shell.leaves, 1);
  }
  explore::Player pupil("HeartWordQuiz");
  Start(pupil);
  // The sound is paused again before leaving, so the last check fails if that pause outlives the
  // scene.
  pupil.Tap("Heart card/Music");
  pupil.Leave();
  pupil.Open("HeartWordQuiz");
  pupil.Wait(0.5f);
  EXPECT_FALSE(explore::AudioSystem::Current()->GetMixer().Paused());
}

}  // namespace
