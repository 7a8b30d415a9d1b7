// A pupil's games of the Hamd matching game, by pointer: ten right answers for the best grade, nine right and six
// wrong for the second, every life lost for the lowest; a placed card and late drops; the sound switches.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/scene/world.h"
#include "engine/ui/rect_layout.h"
#include "shell/key_value_store.h"
#include "simulations/urdu/hamd_matching/hamd_game.h"
#include "simulations/urdu/hamd_matching/hamd_rules.h"
#include "simulations/urdu/hamd_matching/hymn_card.h"
#include "tools/play/player.h"

namespace Hamd_Urdu {
namespace {

using explore::Player;
using ::testing::Contains;
using ::testing::Not;

HamdSimulationManager& Game(Player& p) { return *p.GetWorld().Find("Game")->Get<HamdSimulationManager>(); }
std::string CardPath(int id) { return "Play/Card " + std::to_string(id); }
MoveQuestionManager& Card(Player& p, int id) {
  return *p.GetWorld().Find(CardPath(id), true)->Get<MoveQuestionManager>();
}
int Count(const std::vector<std::string>& all, const std::string& one) {
  return static_cast<int>(std::count(all.begin(), all.end(), one));
}

// The drop area's middle in pixels: a card placed right may still lie over it, shrinking, and a pupil's drop goes
// by where the finger is.
std::string Pixels(Player& p, const std::string& path) {
  auto* rect = p.GetWorld().Find(path)->Get<explore::RectLayout>();
  explore::Vec2 c = rect->ScreenRect().Center();
  return std::to_string(static_cast<int>(c.x)) + "," + std::to_string(static_cast<int>(p.Height() - c.y));
}
std::string DropArea(Player& p) { return Pixels(p, "Play/Drop area"); }

// The start panel, the hymn's popup, then the board dealt and ready for dragging.
void Begin(Player& p) {
  p.Wait(2.8f);
  p.Checkpoint("start");
  p.Tap("Start panel/Play");
  p.Wait(2);
  p.Checkpoint("hymn");
  p.Tap("Hymn popup/Begin");
  ASSERT_TRUE(p.RunUntil([&] { return Game(p).SetDefualtPosition; }, 6)) << "the cards are dealt";
}

// The hymn keeps its Nastaliq at full size on every shape: two lines to a row where they fit, else one under the
// other. At 4:3 the popup once shrank to three quarters of its design.
TEST(HamdMatching, TheHymnKeepsItsFullSizeOnEveryShape) {
  Player pupil("HamdMatching");
  pupil.Wait(2.8f);
  pupil.Tap("Start panel/Play");
  pupil.Wait(2);
  auto* card = pupil.GetWorld().Find("Hymn popup")->Get<HymnCard>();
  ASSERT_NE(card, nullptr);
  struct Shape {
    int width, height;
    bool sideBySide;
  };
  for (Shape s : {Shape{960, 720, false}, Shape{1600, 720, true}, Shape{1280, 720, true}}) {
    pupil.SetScreenSize(s.width, s.height);
    pupil.Wait(0.3f);
    EXPECT_EQ(card->SideBySide(), s.sideBySide) << s.width;
    auto* line = pupil.GetWorld().Find("Hymn popup/Hymn card/Couplet 1/First")->Get<explore::RectLayout>();
    EXPECT_NEAR(line->Scale(), 1, 0.01) << s.width << ": the lines keep their design size";
    pupil.Checkpoint("hymn " + std::to_string(s.width));
  }
}

void DropRight(Player& p) {
  int id = Game(p).ShownQuestionID();
  ASSERT_GT(id, 0);
  p.Drag(CardPath(id), DropArea(p));
  EXPECT_TRUE(Card(p, id).Placed());
  ASSERT_TRUE(p.RunUntil([&] { return Game(p).questionShown || Game(p).Question.size() == 1; }, 2));
  p.Wait(0.1f);
}

// A card that does not answer the shown question, still on the board.
int WrongCard(Player& p) {
  for (int id = 1; id <= 10; ++id)
    if (id != Game(p).ShownQuestionID() && !Card(p, id).Placed()) return id;
  return -1;
}

void DropWrong(Player& p) {
  p.Drag(CardPath(WrongCard(p)), DropArea(p));
  p.Wait(0.6f);  // home again
}

void ExpectUrduLetters(Player& p) {
  for (auto& t : p.Texts())
    for (const char* twin : {"\u0643", "\u064A", "\u0647"}) EXPECT_EQ(t.find(twin), std::string::npos) << t;
}

// The key, as the first-year book of Urdu gives these terms and words: each question's card says this.
TEST(HamdMatching, EachQuestionIsAnsweredByTheCardTheBookGives) {
  struct {
    const char* asks;  // a word of the question
    const char* answer;
  } key[] = {
      {"«حمد»", "اللہ تعالیٰ"},       {"دہرایا جانے والا «ہے»", "ردیف"},
      {"ہم آواز الفاظ", "قافیہ"},    {"ہر ایک سطر", "مصرع"},
      {"پہلا شعر", "مطلع"},          {"«نور» کی جمع", "انوار"},
      {"«ہر سُو»", "ہر طرف"},         {"«مشکل» کا متضاد", "آسان"},
      {"«آسمان» کا ہم معنی", "فلک"}, {"صبح کا یہ …… ہے", "اُجالا"},
  };
  Player pupil("HamdMatching");
  for (auto& k : key) {
    int id = 0;
    for (int q = 1; q <= 10; ++q) {
      auto* question = pupil.GetWorld().Find("Question board/Question " + std::to_string(q), true);
      if (question->Get<explore::Label>()->Text().find(k.asks) != std::string::npos)
        id = question->Get<QuestionID>()->_QuestionID;
    }
    ASSERT_GT(id, 0) << "no question asks " << k.asks;
    EXPECT_EQ(pupil.GetWorld().Find(CardPath(id) + "/Words", true)->Get<explore::Label>()->Text(), k.answer) << k.asks;
  }
}

TEST(HamdMatching, TenRightAnswersGiveTheBestGradeWithEveryStar) {
  Player pupil("HamdMatching");
  EXPECT_THAT(pupil.Sounds(), Contains("sound:music-calm"));
  ExpectUrduLetters(pupil);
  Begin(pupil);
  ExpectUrduLetters(pupil);
  EXPECT_THAT(pupil.Texts(), Contains("جواب یہاں چھوڑیں"));
  pupil.Checkpoint("dealt");
  for (int i = 0; i < 10; ++i) {
    pupil.Lint();  // every question fits its board
    pupil.Sounds();
    DropRight(pupil);
    EXPECT_THAT(pupil.Sounds(), Contains("sound:correct"));
    if (i == 3) pupil.Checkpoint("middle");
  }
  EXPECT_EQ(Game(pupil).Score(), 10);
  EXPECT_EQ(Game(pupil).Life(), 5);
  pupil.Wait(3);
  EXPECT_TRUE(pupil.Shows("Result"));
  EXPECT_TRUE(pupil.Shows("Result card/Grades/Bahtreen"));
  EXPECT_FALSE(pupil.Shows("Result card/Grades/Shabash"));
  for (int s = 1; s <= 3; ++s) EXPECT_TRUE(pupil.Shows("Result card/Star row/Star " + std::to_string(s) + "/Lit"));
  // One score form everywhere: it once read "10.0 / 10" beside "10" on the bar.
  EXPECT_THAT(pupil.Texts(), Not(Contains("10.0 / 10")));
  EXPECT_EQ(pupil.GetWorld().Find("Status/Score")->Get<explore::Label>()->Text(), "10");
  EXPECT_THAT(pupil.Texts(), Contains("10 / 10"));
  EXPECT_FALSE(pupil.Shows("Result card/Turns over")) << "all ten were answered";
  EXPECT_THAT(pupil.Sounds(), Contains("sound:win"));
  ExpectUrduLetters(pupil);
  pupil.Checkpoint("won");

  pupil.Tap("Result card/Buttons/Answers");
  // Each row names what it answers, the last one too.
  EXPECT_THAT(pupil.Texts(), Contains("مصرع: صبح کا یہ اُجالا ہے"));
  EXPECT_FALSE(pupil.Shows("Result card")) << "the answers page stands in for the result card";
  pupil.Checkpoint("answers");
  // The answers keep their Nastaliq at full size on every shape; at 4:3 they once shrank to three quarters.
  for (int width : {960, 1600, 1280}) {
    pupil.SetScreenSize(width, 720);
    pupil.Wait(0.3f);
    auto* row = pupil.GetWorld().Find("Answers page/Card/Answer 1")->Get<explore::RectLayout>();
    EXPECT_NEAR(row->Scale(), 1, 0.01) << width;
    pupil.Checkpoint("answers " + std::to_string(width));
  }
  pupil.Tap("Answers page/Card/Back");
  EXPECT_FALSE(pupil.Shows("Answers page"));
  EXPECT_TRUE(pupil.Shows("Result card"));
}

TEST(HamdMatching, NineRightAndSixWrongUseEveryLifeForTheSecondGrade) {
  Player pupil("HamdMatching");
  Begin(pupil);
  // Right and wrong by turns, so the half points come off a score above 0: 9 - 6 × 0.5 = 6.
  for (int i = 0; i < 6; ++i) {
    DropRight(pupil);
    DropWrong(pupil);
  }
  for (int i = 0; i < 3; ++i) DropRight(pupil);
  pupil.Wait(0.6f);
  EXPECT_EQ(Game(pupil).Life(), 0);
  EXPECT_EQ(Game(pupil).Score(), 6);
  EXPECT_TRUE(pupil.Shows("Result"));
  EXPECT_TRUE(pupil.Shows("Result card/Grades/Shabash"));
  EXPECT_TRUE(pupil.Shows("Result card/Star row/Star 2/Lit"));
  EXPECT_FALSE(pupil.Shows("Result card/Star row/Star 3/Lit"));
  // The last drop was right: one decimal over the bar's shortest form (a wrong one swaps them).
  EXPECT_THAT(pupil.Texts(), Contains("6 / 10"));
  EXPECT_EQ(pupil.GetWorld().Find("Status/Score")->Get<explore::Label>()->Text(), "6");
  EXPECT_TRUE(pupil.Shows("Result card/Turns over")) << "the turns ran out with a question unanswered";
}

TEST(HamdMatching, FiveWrongThenTenRightUseTheLastLifeAndTheResultComesAgainWithTheLastAnswer) {
  Player pupil("HamdMatching");
  Begin(pupil);
  for (int i = 0; i < 5; ++i) DropWrong(pupil);
  EXPECT_EQ(Game(pupil).Score(), 0);
  for (int i = 0; i < 9; ++i) DropRight(pupil);
  pupil.Wait(1.6f);  // the ninth answer's cards have gone
  pupil.Sounds();
  pupil.Drag(CardPath(Game(pupil).ShownQuestionID()), DropArea(pupil));
  EXPECT_EQ(Game(pupil).Life(), 0);
  EXPECT_EQ(Game(pupil).Score(), 10) << "the last life still judges its drop";
  pupil.Wait(0.6f);
  EXPECT_TRUE(pupil.Shows("Result card/Grades/Bahtreen")) << "out of lives";
  pupil.Wait(2.5f);
  EXPECT_EQ(Count(pupil.Sounds(), "sound:win"), 2) << "and again once the tenth answer has gone";
}

TEST(HamdMatching, LosingEveryLifeOnWrongAnswersGivesTheLowestGradeAndTheWinSound) {
  Player pupil("HamdMatching");
  Begin(pupil);
  auto* bar = pupil.GetWorld().Find("Status/Life bar track/Life bar")->Get<explore::Image>();
  explore::Color green = bar->color;
  for (int i = 0; i < 10; ++i) DropWrong(pupil);
  DropRight(pupil);
  EXPECT_EQ(Game(pupil).Life(), 4);
  EXPECT_EQ(bar->color, green) << "a right drop that leaves four lives keeps the colour";
  DropWrong(pupil);
  EXPECT_EQ(bar->color, explore::Color::Hex(kRedLifeColor)) << "the next wrong one turns it red";
  DropWrong(pupil);
  EXPECT_EQ(Game(pupil).Score(), 0);
  EXPECT_EQ(pupil.GetWorld().Find("Status/Score")->Get<explore::Label>()->Text(), "0") << "a wrong drop at 0 keeps 0";
  pupil.Checkpoint("losing");
  DropWrong(pupil);
  pupil.Sounds();
  // The last life: a drop within the half second before the result just goes home.
  pupil.Drag(CardPath(WrongCard(pupil)), DropArea(pupil));
  EXPECT_EQ(Game(pupil).Life(), 0);
  pupil.Drag(CardPath(Game(pupil).ShownQuestionID()), DropArea(pupil));
  EXPECT_EQ(Game(pupil).Life(), 0) << "no life below 0";
  EXPECT_EQ(Game(pupil).Score(), 0) << "not judged";
  EXPECT_FALSE(Card(pupil, Game(pupil).ShownQuestionID()).Placed());
  pupil.Wait(0.6f);
  EXPECT_TRUE(pupil.Shows("Result card/Grades/Dubara Koshish"));
  for (int s = 1; s <= 3; ++s) EXPECT_FALSE(pupil.Shows("Result card/Star row/Star " + std::to_string(s) + "/Lit"));
  EXPECT_EQ(Count(pupil.Sounds(), "sound:win"), 1) << "Win plays whatever the grade";
  pupil.Wait(2);
  pupil.Checkpoint("lost");
}

TEST(HamdMatching, APlacedCardIgnoresThePointerAndADropBeforeTheNextQuestionGoesHome) {
  Player pupil("HamdMatching");
  Begin(pupil);
  int first = Game(pupil).ShownQuestionID();
  pupil.Drag(CardPath(first), DropArea(pupil));
  ASSERT_TRUE(Card(pupil, first).Placed());
  EXPECT_EQ(Game(pupil).Score(), 1);
  EXPECT_FALSE(pupil.Shows("Play/Drop area/Hint")) << "the placed card stands where the hint was";
  pupil.Lint();
  explore::Vec2 placedAt = Card(pupil, first).Layout()->anchoredPosition;

  // Within the moment before the next question: the placed card stays put and scores nothing more.
  pupil.Drag(CardPath(first), Pixels(pupil, "Play/Place 1"));
  pupil.Drag(CardPath(first), DropArea(pupil));
  EXPECT_EQ(Card(pupil, first).Layout()->anchoredPosition, placedAt);
  EXPECT_EQ(Game(pupil).Score(), 1);
  EXPECT_EQ(Game(pupil).Life(), 14);
  // Another card dropped now is not judged: it goes home and keeps its life.
  int other = first == 1 ? 2 : 1;
  explore::Vec2 home = Card(pupil, other).DefaultPosition;
  ASSERT_FALSE(Game(pupil).questionShown) << "still before the next question";
  pupil.Drag(CardPath(other), DropArea(pupil));
  EXPECT_EQ(Game(pupil).Life(), 14);
  EXPECT_EQ(Game(pupil).Score(), 1);
  EXPECT_FALSE(Card(pupil, other).Placed());
  pupil.Wait(0.6f);
  EXPECT_EQ(Card(pupil, other).Layout()->anchoredPosition, home);

  // Once the next question shows, play goes on, and the placed card is still inert after it has gone.
  ASSERT_TRUE(pupil.RunUntil([&] { return Game(pupil).questionShown; }, 2));
  EXPECT_EQ(Game(pupil).Question.size(), 9u);
  EXPECT_TRUE(pupil.Shows("Play/Drop area/Hint")) << "the hint is back with the next question";
  EXPECT_NEAR(Card(pupil, first).Owner().LocalScale().x, 0, 0.01f) << "the answered card has gone";
  DropRight(pupil);
  EXPECT_EQ(Game(pupil).Score(), 2);
}

TEST(HamdMatching, CardsCannotBeDraggedBeforeTheyAreDealtAndALetGoOutsideCostsNothing) {
  Player pupil("HamdMatching");
  pupil.Wait(2.8f);
  pupil.Tap("Start panel/Play");
  pupil.Wait(2);
  pupil.Tap("Hymn popup/Begin");
  ASSERT_TRUE(pupil.RunUntil([&] { return pupil.Shows(CardPath(1)); }, 4));
  EXPECT_FALSE(Game(pupil).SetDefualtPosition);
  // Until they may be picked up the cards are still growing in: a pupil sees why a press does nothing yet.
  EXPECT_LT(Card(pupil, 1).Owner().LocalScale().x, 0.9f);
  explore::Vec2 at = Card(pupil, 1).Layout()->anchoredPosition;
  pupil.Drag(CardPath(1), DropArea(pupil));
  EXPECT_EQ(Card(pupil, 1).Layout()->anchoredPosition, at);
  EXPECT_EQ(Game(pupil).Life(), 15);
  ASSERT_TRUE(pupil.RunUntil([&] { return Game(pupil).SetDefualtPosition; }, 2));
  pupil.Wait(0.1f);
  EXPECT_NEAR(Card(pupil, 1).Owner().LocalScale().x, 1, 0.01f) << "full size once they can be dragged";
  pupil.Drag(CardPath(1), "Status");
  pupil.Wait(0.6f);
  EXPECT_EQ(Card(pupil, 1).Layout()->anchoredPosition, at) << "back home";
  EXPECT_EQ(Game(pupil).Life(), 15);
}

TEST(HamdMatching, StoredSwitchesSilenceMusicAndEffectsButNotTheDragSound) {
  Player pupil;
  ASSERT_TRUE(pupil.WaitForStartup());
  explore::KeyValueStore::Current()->SetString("MusicManager", "1");
  explore::KeyValueStore::Current()->SetString("SoundManager", "1");
  pupil.Open("HamdMatching");
  pupil.Frames(2);
  EXPECT_THAT(pupil.Sounds(), Not(Contains("sound:music-calm")));
  Begin(pupil);
  DropRight(pupil);
  auto played = pupil.Sounds();
  EXPECT_THAT(played, Not(Contains("sound:correct")));
  EXPECT_THAT(played, Contains("sound:drag"));
}

TEST(HamdMatching, TheSoundButtonHidesThePlayerAndBringsItBack) {
  Player pupil("HamdMatching");
  Begin(pupil);
  pupil.Tap("Top bar/Buttons/Sound on");
  EXPECT_FALSE(pupil.Shows("Sound player"));
  pupil.Sounds();
  DropRight(pupil);
  EXPECT_THAT(pupil.Sounds(), Not(Contains("sound:correct")));
  pupil.Tap("Top bar/Buttons/Sound off");
  EXPECT_TRUE(pupil.Shows("Sound player"));
  DropRight(pupil);
  EXPECT_THAT(pupil.Sounds(), Contains("sound:correct"));
}

}  // namespace
}  // namespace Hamd_Urdu
