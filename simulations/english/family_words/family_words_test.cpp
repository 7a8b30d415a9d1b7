// A pupil's games of family words, by pointer through the real shell road: a win and a loss through both levels,
// and the three mends (a right word tapped twice, a first video that cannot be prepared, and the two pair dealers).
#include "simulations/english/family_words/family_words.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/random.h"
#include "engine/scene/world.h"
#include "engine/ui/rect_layout.h"
#include "simulations/english/family_words/family_rules.h"
#include "tools/play/player.h"

namespace Vacob_Hero_Simulation {
namespace {

using explore::Player;

bool Has(const std::vector<std::string>& texts, const std::string& t) {
  return std::find(texts.begin(), texts.end(), t) != texts.end();
}
bool Logged(Player& p, const std::string& line) {
  auto lines = p.LogLines();
  return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(line) != l.npos; });
}

// Whether the object at a path is on show (a path's later parts are found hidden or not).
Level_2Manage& Manager(Player& p) { return *p.GetWorld().Find("Manager")->Get<Level_2Manage>(); }
GamPlay& Level1(Player& p) { return *p.GetWorld().Find("Play area/Level 1", true)->Get<GamPlay>(); }
PairDealer& Level2Dealer(Player& p) { return *p.GetWorld().Find("Play area/Level 2", true)->Get<PairDealer>(); }
PairDealer& DemoDealer(Player& p) { return *p.GetWorld().Find("Demo pairs", true)->Get<PairDealer>(); }
explore::kit::GameRound& Round(Player& p) { return *p.GetWorld().Find("Round")->Get<explore::kit::GameRound>(); }
int Hearts(Player& p) { return Round(p).Lives(); }
int Score(Player& p) { return static_cast<int>(Round(p).Score()); }
std::string ScoreChip(Player& p) {
  return p.GetWorld().Find("Top bar/Buttons/Score/Value")->Get<explore::Label>()->text;
}

std::string Hint(Player& p) { return p.GetWorld().Find("Top bar/Hint")->Get<explore::Label>()->text; }

std::string WordButton(const std::string& w) { return "Words/Place " + w + "/Word " + w; }

// Play, then the four-second video, up to the first picture of level 1.
void Begin(Player& p) {
  p.Wait(0.5f);
  p.Checkpoint("menu");
  p.Tap("Play");
  p.Wait(1);
  p.Checkpoint("video");
  p.Wait(3.5f);
  ASSERT_TRUE(Level1(p).TakingTaps()) << "level 1 shows its first picture after the video";
}

// Taps the word of the picture on show and waits for its flight and the next picture.
void TapRight(Player& p) {
  p.Tap(WordButton(Level1(p).currentTag));
  p.Wait(1.4f);
}

// A word on screen that is not the picture's.
std::string WrongWord(Player& p) {
  GamPlay& level = Level1(p);
  for (int i : level.activeButtonIndices)
    if (level.familyTags[i] != level.currentTag) return level.familyTags[i];
  return "";
}

// From level 1's third right answer through the eight-second video to the first pair of level 2.
void OnToLevel2(Player& p) {
  TapRight(p);
  EXPECT_FALSE(p.Shows("Play area/Level 1")) << "level 1 is put away for the second video";
  p.Wait(8);
  ASSERT_TRUE(p.Shows("Play area/Level 2"));
  p.Wait(0.8f);
}

// Drags a dealt card onto its own picture.
void DropRight(Player& p, const Ref<WordCard>& card) {
  std::string name = card->Owner().Name();
  p.Drag("Level 2/Board/" + name, "Level 2/Board/" + name + " picture");
  p.Wait(0.8f);
}

TEST(FamilyWords, ThreeRightTapsAndThreeRightDropsEarnAllThreeStars) {
  Player pupil("FamilyWords");
  Begin(pupil);
  GamPlay& level = Level1(pupil);
  EXPECT_EQ(ScoreChip(pupil), "0");
  EXPECT_EQ(level.activeButtonIndices.size(), 3u);
  EXPECT_TRUE(Has(pupil.Texts(), "09")) << "the countdown runs from 10";
  EXPECT_EQ(Hint(pupil), "Tap the right word.") << "the hint says how this level is answered";
  pupil.Checkpoint("level1");

  pupil.Sounds();
  pupil.Tap(WordButton(level.currentTag));
  pupil.Frames(2);
  EXPECT_EQ(level.anim->CurrentState(), "boywin_animation") << "the hero cheers";
  auto sounds = pupil.Sounds();
  // The word shrinks to nothing on its way to the picture: its screen is looked at as the flight sets out.
  pupil.Checkpoint("flight");
  pupil.Frames(22);
  for (const char* s : {"sound:click", "sound:correct", "sound:pop"}) EXPECT_TRUE(Has(sounds, s)) << s;
  pupil.Wait(1);
  EXPECT_EQ(ScoreChip(pupil), "10");
  EXPECT_EQ(level.correctClickCount, 1);
  EXPECT_EQ(level.activeButtonIndices.size(), 3u) << "a new word comes in for the one answered";
  TapRight(pupil);
  std::vector<int> answered = level.clickedButtons;
  OnToLevel2(pupil);
  EXPECT_EQ(Score(pupil), 30);
  for (int i : answered) EXPECT_FALSE(pupil.Shows(WordButton(level.familyTags[i]))) << "never comes back";

  PairDealer& dealer = Level2Dealer(pupil);
  ASSERT_TRUE(dealer.shownCard1 && dealer.shownCard2);
  EXPECT_EQ(Hint(pupil), "Drag to the picture.") << "level 2 is answered another way";
  pupil.Checkpoint("level2");

  // The music button, in play (a result covers the top bar), silences the music and brings it back.
  auto* music = pupil.GetWorld().Find("Music")->Get<explore::AudioSource>();
  pupil.Tap("Music button");
  EXPECT_FALSE(music->Enabled());
  EXPECT_TRUE(pupil.Shows("Music button/Off"));
  pupil.Tap("Music button");
  EXPECT_TRUE(music->Enabled());
  EXPECT_TRUE(pupil.Shows("Music button/On"));

  for (int drop = 0; drop < 3; ++drop) DropRight(pupil, drop % 2 ? dealer.shownCard2 : dealer.shownCard1);
  pupil.Wait(1);
  EXPECT_EQ(Manager(pupil).counter, 3);
  EXPECT_EQ(Score(pupil), 60);
  auto texts = pupil.Texts();
  EXPECT_TRUE(Has(texts, "You did it!"));
  EXPECT_TRUE(Has(texts, "60"));
  // One word of praise, not three stacked.
  EXPECT_TRUE(Has(texts, "Excellent!"));
  for (const char* label : {"Good job!", "Well done!"}) EXPECT_FALSE(Has(texts, label)) << label;
  for (int i = 1; i <= 3; ++i)
    EXPECT_TRUE(pupil.Shows("Level complete/Card/Stars/Star " + std::to_string(i) + "/Lit")) << i;
  EXPECT_FALSE(Has(texts, "Out of hearts"));
  EXPECT_EQ(Hearts(pupil), 3);
  pupil.Checkpoint("win");

  // The countdown stops with the level: no life is lost under the panel.
  pupil.Wait(12);
  EXPECT_EQ(Hearts(pupil), 3);
  pupil.Tap("Level complete/Card/Play again");
  pupil.Wait(1);
  EXPECT_TRUE(pupil.Shows("Menu/Card/Play")) << "the scene starts again at its menu";
  EXPECT_FALSE(pupil.Shows("Level complete"));
}

TEST(FamilyWords, AWrongTapARunOutCountdownAndAWrongDropLoseTheLastHeart) {
  Player pupil("FamilyWords");
  Begin(pupil);
  GamPlay& level = Level1(pupil);
  std::string picture = level.currentTag;
  std::string wrong = WrongWord(pupil);
  pupil.Tap(WordButton(wrong));
  pupil.Wait(0.3f);
  EXPECT_TRUE(pupil.Shows(WordButton(wrong) + "/Wrong mark")) << "the wrong word is crossed";
  EXPECT_EQ(ScoreChip(pupil), "\u22125") << "one form for every score, unpadded, with a true minus";
  EXPECT_EQ(Hearts(pupil), 2);
  EXPECT_FALSE(pupil.Shows("Top bar/Buttons/Hearts/Row/Heart 3/Full")) << "hearts go from the last";
  EXPECT_EQ(level.currentTag, picture) << "a wrong tap keeps the picture";
  pupil.Checkpoint("wrong");
  pupil.Wait(1);
  EXPECT_FALSE(pupil.Shows(WordButton(wrong) + "/Wrong mark")) << "the cross is gone with the shake";
  TapRight(pupil);
  TapRight(pupil);
  OnToLevel2(pupil);
  EXPECT_EQ(Score(pupil), 25);

  // Ten seconds with no answer cost a heart and start the countdown again.
  EXPECT_EQ(Hearts(pupil), 2);
  ASSERT_TRUE(pupil.RunUntil([&] { return Round(pupil).ClockSeconds() < 0.5f; }, 11));
  EXPECT_TRUE(Has(pupil.Texts(), "00"));
  ASSERT_TRUE(pupil.RunUntil([&] { return Hearts(pupil) == 1; }, 1));
  EXPECT_TRUE(Has(pupil.Texts(), "10"));
  EXPECT_TRUE(Round(pupil).ClockRunning()) << "the same question gets ten seconds more";
  // The heart went for the time, and the screen says so; a lost heart once came with no word at all.
  EXPECT_TRUE(pupil.Shows("Play area/Time up"));
  EXPECT_TRUE(Has(pupil.Texts(), "Time's up!"));
  pupil.Checkpoint("time up");
  pupil.Wait(2.1f);
  EXPECT_FALSE(pupil.Shows("Play area/Time up"));

  // A card dropped on empty grass is wrong: -5 and the last heart.
  PairDealer& dealer = Level2Dealer(pupil);
  pupil.Drag("Level 2/Board/" + dealer.shownCard1->Owner().Name(), "640,200");
  pupil.Wait(1);
  EXPECT_EQ(Hearts(pupil), 0);
  EXPECT_EQ(Score(pupil), 20);
  auto texts = pupil.Texts();
  EXPECT_TRUE(Has(texts, "Out of hearts"));
  EXPECT_TRUE(Has(texts, "20")) << "the panel's score includes the last -5";
  EXPECT_FALSE(Has(texts, "You did it!"));
  pupil.Checkpoint("lose");
  pupil.Tap("Level fail/Card/Menu");
  pupil.Wait(1);
  EXPECT_TRUE(pupil.Shows("Menu/Card/Play"));
}

TEST(FamilyWords, ARightWordTappedAgainDuringItsFlightCountsOnce) {
  Player pupil("FamilyWords");
  Begin(pupil);
  GamPlay& level = Level1(pupil);
  std::string right = level.currentTag, wrong = WrongWord(pupil);
  pupil.Tap(WordButton(right));
  pupil.Frames(6);
  pupil.Tap(WordButton(right));
  pupil.Tap(WordButton(wrong));
  EXPECT_EQ(Score(pupil), 10);
  EXPECT_EQ(Hearts(pupil), 3) << "a word tapped during the flight costs nothing";
  pupil.Wait(1.4f);
  EXPECT_EQ(level.correctClickCount, 1);
  EXPECT_EQ(level.clickedButtons.size(), 1u);
  EXPECT_TRUE(level.TakingTaps()) << "the next picture takes taps again";
  TapRight(pupil);
  EXPECT_EQ(Score(pupil), 20);
}

TEST(FamilyWords, AFirstVideoThatCannotBePreparedStillLetsThePupilStart) {
  Player pupil("FamilyWords");
  pupil.Wait(0.5f);
  Level_2Manage& manager = Manager(pupil);
  auto broken = std::make_shared<explore::VideoClip>();
  broken->name = "clips/broken.ogv";
  broken->ogg = {'n', 'o', 't', ' ', 'a', ' ', 'c', 'l', 'i', 'p'};
  manager.demoVideo1->SetClip(broken);
  manager.PrepareVideos();
  ASSERT_TRUE(manager.demoVideo1->Failed());
  EXPECT_TRUE(manager.StartShown());
  pupil.Tap("Play");
  pupil.Wait(4.5f);
  EXPECT_TRUE(Level1(pupil).TakingTaps()) << "level 1 follows as it would after the video";
  TapRight(pupil);
  EXPECT_EQ(Score(pupil), 10);
}

// Level 2 deals at random, but no card ever stands under its own picture, which would give its answer away; nor is
// a card's place a clue to its picture: the cards stand between the pictures, and either picture may be a card's.
TEST(FamilyWords, Level2NeverDealsACardUnderItsOwnPicture) {
  Player pupil("FamilyWords");
  Begin(pupil);
  TapRight(pupil);
  TapRight(pupil);
  OnToLevel2(pupil);
  PairDealer& dealer = Level2Dealer(pupil);
  auto screen = [](const explore::Object& o) { return o.Get<explore::RectLayout>()->ScreenRect(); };
  int topCardOnTheLeft = 0, topCardOnTheRight = 0;
  for (uint64_t seed = 1; seed <= 60; ++seed) {
    explore::Random::Shared().Seed(seed);
    dealer.EnableTwoRandomAnswers();
    pupil.Wait(0.8f);  // the pair pops in to its full size
    for (const Ref<WordCard>& card : {dealer.shownCard1, dealer.shownCard2}) {
      explore::Rect c = screen(card->Owner()), picture = card->Target->ScreenRect();
      bool under = c.x < picture.x + picture.width && picture.x < c.x + c.width;
      EXPECT_FALSE(under) << "seed " << seed << ": " << card->AnswerID << " stands under its own picture";
    }
    // The top card (the first dealt) belongs to the left picture about as often as to the right one.
    float left = screen(dealer.shownCard1->Target->Owner()).x, right = screen(dealer.shownCard2->Target->Owner()).x;
    (left < right ? topCardOnTheLeft : topCardOnTheRight) += 1;
    EXPECT_GT(screen(dealer.shownCard1->Owner()).y, screen(dealer.shownCard2->Owner()).y) << "the first card on top";
    // A father and an uncle, two grown men, are never to be told apart by their pictures alone.
    EXPECT_FALSE(LookAlike(dealer.shownCard1->AnswerID, dealer.shownCard2->AnswerID)) << "seed " << seed;
  }
  EXPECT_GT(topCardOnTheLeft, 15);
  EXPECT_GT(topCardOnTheRight, 15);
}

TEST(FamilyWords, Level1NeverShowsTwoWordsWhosePicturesLookAlike) {
  Player pupil("FamilyWords");
  Begin(pupil);
  GamPlay& level = Level1(pupil);
  for (int deal = 0; deal < 40; ++deal) {
    if (deal > 0) level.ActivateRandomButtons(3);
    EXPECT_EQ(level.activeButtonIndices.size(), 3u);
    for (int a : level.activeButtonIndices)
      for (int b : level.activeButtonIndices)
        EXPECT_FALSE(LookAlike(level.familyTags[a], level.familyTags[b])) << "deal " << deal;
  }
}

TEST(FamilyWords, ACardDroppedOnTheOtherPictureGoesHomeAndStaysThere) {
  Player pupil("FamilyWords");
  Begin(pupil);
  TapRight(pupil);
  TapRight(pupil);
  OnToLevel2(pupil);
  PairDealer& dealer = Level2Dealer(pupil);
  WordCard& card = *dealer.shownCard1;
  WordCard& other = *dealer.shownCard2;
  explore::Vec2 home = card.Owner().Get<explore::RectLayout>()->anchoredPosition;
  // The first card of the pair is the one that shakes, so it shakes once it is home, not on the wrong picture.
  pupil.Drag("Level 2/Board/" + card.Owner().Name(), "Level 2/Board/" + other.Owner().Name() + " picture");
  pupil.Frames(2);
  EXPECT_TRUE(pupil.Shows("Level 2/Board/" + card.Owner().Name() + "/Wrong mark")) << "a wrong drop is crossed";
  pupil.Wait(2);
  EXPECT_FALSE(pupil.Shows("Level 2/Board/" + card.Owner().Name() + "/Wrong mark"));
  EXPECT_EQ(Hearts(pupil), 2) << "the other picture is a wrong drop";
  explore::Vec2 at = card.Owner().Get<explore::RectLayout>()->anchoredPosition;
  EXPECT_NEAR(at.x, home.x, 0.5f);
  EXPECT_NEAR(at.y, home.y, 0.5f);
  pupil.Checkpoint("wrong drop");
}

TEST(FamilyWords, EachDealerKeepsItsOwnPairForTheLogAndTheShake) {
  Player pupil("FamilyWords");
  pupil.Wait(0.5f);
  pupil.Tap("How to play");
  pupil.Wait(0.8f);
  pupil.Checkpoint("demo");
  PairDealer& demo = DemoDealer(pupil);
  ASSERT_TRUE(demo.shownCard1 && demo.shownCard2);
  std::string first = demo.shownCard1->Owner().Name(), second = demo.shownCard2->Owner().Name();

  // The demonstration: a right drop takes its pair out of its own lists and deals nothing.
  pupil.Drag("Demo pairs/" + first, "Demo pairs/" + first + " picture");
  pupil.Frames(2);
  EXPECT_FALSE(Logged(pupil, "änswer_1 ")) << "only level 2's cards log their pair";
  EXPECT_EQ(demo.Answers.size(), 7u);
  EXPECT_EQ(demo.shownCard2->Owner().Name(), second);

  // A wrong drop of the other card shakes a card of the demonstration's own pair, not one of level 2's.
  auto* other = demo.shownCard1->Owner().Get<explore::RectLayout>();
  explore::Vec2 home = other->anchoredPosition;
  pupil.Drag("Demo pairs/" + second, "640,650");
  pupil.Frames(3);
  EXPECT_TRUE(Logged(pupil, "ëlse working"));
  explore::Vec2 moved = other->anchoredPosition - home;
  EXPECT_TRUE(moved.x != 0 || moved.y != 0) << "the first card of the pair shakes";
  EXPECT_LE(std::abs(moved.x), 30.0f);
  pupil.Wait(3);
  EXPECT_FALSE(pupil.Shows("Demo panel")) << "the demonstration closes after three seconds";
  // Or sooner, by its close button.
  pupil.Tap("How to play");
  pupil.Wait(0.5f);
  pupil.Tap("Demo panel/Card/Close");
  pupil.Wait(0.3f);
  EXPECT_FALSE(pupil.Shows("Demo panel"));

  // Level 2's dealer has a pair of its own, which its log names.
  Begin(pupil);
  TapRight(pupil);
  TapRight(pupil);
  OnToLevel2(pupil);
  PairDealer& dealer = Level2Dealer(pupil);
  EXPECT_EQ(dealer.Answers.size(), 8u);
  std::string shown1 = dealer.shownCard1->Owner().Name(), shown2 = dealer.shownCard2->Owner().Name();
  DropRight(pupil, dealer.shownCard2);
  EXPECT_TRUE(Logged(pupil, "änswer_1 " + shown1));
  EXPECT_TRUE(Logged(pupil, "änswer_2 " + shown2));
  EXPECT_EQ(Manager(pupil).counter, 1) << "the drop is judged";
  EXPECT_EQ(dealer.Answers.size(), 7u);
  EXPECT_EQ(demo.Answers.size(), 7u) << "the lists shrink apart";
}

}  // namespace
}  // namespace Vacob_Hero_Simulation
