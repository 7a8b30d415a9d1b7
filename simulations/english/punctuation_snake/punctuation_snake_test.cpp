// A pupil's games of the punctuation snake, steered by swipes: sentences won, a sentence lost to a wrong egg and one
// to the time bar, and every authored sentence played to its win.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/physics_scene/collider2d.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/world.h"
#include "engine/text/text_layout.h"
#include "engine/ui/rect_layout.h"
#include "engine/ui/text_measure.h"
#include "shell/audio_manager.h"
#include "simulations/english/punctuation_snake/panels.h"
#include "simulations/english/punctuation_snake/snake_game.h"
#include "tools/play/player.h"

namespace SnakeP {
namespace {

using explore::Object;
using explore::Player;
using ::testing::Contains;
using ::testing::Not;

SnakeGameManager& Manager(Player& p) { return *p.GetWorld().Find("Game")->Get<SnakeGameManager>(); }
Snake& TheSnake(Player& p) { return *p.GetWorld().Find("Snake")->Get<Snake>(); }
Object& Slot(Player& p, int i) { return *p.GetWorld().Find("Foods/Food " + std::to_string(i + 1), true); }
bool Shown(Player& p, const std::string& panel) {
  Object* o = p.GetWorld().Find(panel, true);
  return o && o->ActiveSelf();
}
Vec2 HeadAt(Player& p) {
  explore::Vec3 at = TheSnake(p).snake.at(0)->Position();
  return {at.x, at.y};
}
float TimeLeft(Player& p) { return p.GetWorld().Find("Sentence/Card/Time/Fill")->Get<explore::Image>()->FillAmount(); }
bool Near(float a, float b) { return std::fabs(a - b) < 0.02f; }

// A swipe across the middle of the field, as a finger makes it.
void Swipe(Player& p, Vec2 dir) {
  const int x = 640, y = 450, length = 120;
  p.Drag(std::to_string(x) + "," + std::to_string(y), std::to_string(x + static_cast<int>(dir.x) * length) + "," +
                                                          std::to_string(y - static_cast<int>(dir.y) * length));
}

// Runs frames until the snake has taken its next step (false when it has stopped).
bool Step(Player& p) {
  Snake& s = TheSnake(p);
  Object* head = s.snake.empty() ? nullptr : s.snake[0].Get();
  Vec2 was = head ? Vec2{head->Position().x, head->Position().y} : Vec2{};
  for (int i = 0; i < 80; ++i) {  // the first step comes a second after the start
    p.Frames(1);
    if (s.snake.empty() || !s.snake[0]) continue;
    if (s.snake[0].Get() != head || !(HeadAt(p) == was)) return true;
  }
  return false;
}

// Steps until the head stands at `at`, then swipes: the turn is taken at the next step.
void TurnAt(Player& p, Vec2 at, Vec2 dir) {
  for (int i = 0; i < 200 && !(Near(HeadAt(p).x, at.x) && Near(HeadAt(p).y, at.y)); ++i) ASSERT_TRUE(Step(p));
  ASSERT_TRUE(Near(HeadAt(p).x, at.x) && Near(HeadAt(p).y, at.y)) << "the head never reached " << at.x << "," << at.y;
  Swipe(p, dir);
}

void StartGame(Player& p) {
  p.Wait(2);  // the title's pieces grow in one after another
  p.Tap("Play");
  p.Frames(2);
}

// No shown egg lies within reach of the head on this row.
bool RowFree(Player& p, float y) {
  auto& food = *Manager(p).snakeFood;
  for (auto& slot : food.foodList)
    if (slot->Active() && std::fabs(slot->Position().y - y) < 0.3f) return false;
  return true;
}

// Steers to the egg of the next needed mark: along a row with no eggs to its column, then up or down it. Every egg
// has a column of its own, so the way there crosses no other egg. Returns after the egg is eaten.
void EatNext(Player& p) {
  SnakeGameManager& m = Manager(p);
  Snake& s = TheSnake(p);
  int need = m.collectedCount;
  Object& target = Slot(p, need);
  ASSERT_TRUE(target.Active()) << "egg " << need + 1 << " is not shown";
  ASSERT_EQ(target.Get<Food>()->Text(), m.pMarks[need]);
  Vec2 f{target.Position().x, target.Position().y};
  for (int i = 0; i < 400 && m.collectedCount == need && m.Playing(); ++i) {
    Vec2 h = HeadAt(p);
    bool vertical = IsVertical(s.currentDir);
    if (s.canPress && s.isTouchEnable) {
      if (!vertical && Near(h.x, f.x)) {
        Swipe(p, f.y > h.y ? kUp : kDown);
      } else if (vertical && !Near(h.x, f.x) && RowFree(p, h.y)) {
        // Going right the head wraps a whole unit short of the right border, going left a unit short of the left:
        // the columns beyond are reached only through the wrap.
        float leftmost = s.borderLeft->Position().x + 1, rightmost = s.borderRight->Position().x - 1;
        bool right = f.x < leftmost - 0.1f ? true : f.x > rightmost + 0.1f ? false : f.x > h.x;
        Swipe(p, right ? kRight : kLeft);
      }
    }
    if (!Step(p)) break;
  }
  ASSERT_EQ(m.collectedCount, need + 1) << "egg " << need + 1 << " of \"" << m.myStrings[m.currentQuestion].punctuation
                                        << "\" was not eaten";
}

// Eats every mark of the sentence in order and waits for the win panel.
void WinSentence(Player& p) {
  SnakeGameManager& m = Manager(p);
  while (m.Playing() && m.collectedCount < static_cast<int>(m.pMarks.size())) {
    EatNext(p);
    if (::testing::Test::HasFatalFailure()) return;
  }
  EXPECT_EQ(m.outcome, Outcome::Won);
  p.Wait(1.2f);
  ASSERT_TRUE(Shown(p, "Win panel"));
  // The sentence card reads the sentence whole, as the pupil wrote it, its last word still in red.
  int last = static_cast<int>(m.boldWordsListIndex.size());
  EXPECT_EQ(p.GetWorld().Find("Sentence/Card/Question")->Get<explore::Label>()->Text(),
            RedWordText(SplitWords(m.myStrings[m.currentQuestion].punctuation), m.boldWordsListIndex, last));
}

TEST(PunctuationSnake, EveryAuthoredSentenceFitsTheGameAndIsWonByEatingItsMarksInOrder) {
  Player pupil("PunctuationSnake");
  StartGame(pupil);
  SnakeGameManager& m = Manager(pupil);
  ASSERT_EQ(m.totalQuestions, 10);
  for (const StringsData& s : m.myStrings) EXPECT_EQ(SentenceProblem(s, 5, 12), "") << s.punctuation;

  const int total = m.totalQuestions;
  for (int q = 0; q < total; ++q) {
    ASSERT_EQ(m.currentQuestion, q);
    WinSentence(pupil);
    if (HasFatalFailure()) return;
    EXPECT_THAT(pupil.Texts(), Contains(m.myStrings[q].punctuation)) << "the win panel shows the sentence mended";
    if (q == 4) pupil.Checkpoint("won");
    pupil.Tap("Next sentence");  // on the last sentence this restarts the lesson, and `m` is gone
    pupil.Frames(2);
  }
  // After the last sentence the lesson starts again from its title.
  pupil.Wait(3);
  EXPECT_TRUE(Shown(pupil, "Title panel"));
  EXPECT_EQ(Manager(pupil).currentQuestion, 0);
}

TEST(PunctuationSnake, TheRedWordMovesOnAndTheSnakeGrowsWithEachRightEgg) {
  Player pupil("PunctuationSnake");
  pupil.Wait(0.4f);  // the title panel has eased in
  pupil.Checkpoint("title");
  StartGame(pupil);
  SnakeGameManager& m = Manager(pupil);
  EXPECT_THAT(pupil.Texts(), Contains("<color=#DC2626><b>ayesha</b></color> bilal and i visited lahore in june"));
  pupil.Sounds();
  size_t length = TheSnake(pupil).snake.size();
  EatNext(pupil);
  EXPECT_THAT(pupil.Sounds(), Contains("sound:correct"));
  // Each mark eaten is written into the sentence as it stands so far.
  EXPECT_THAT(pupil.Texts(), Contains("<color=#DC2626><b>Ayesha</b></color> bilal and i visited lahore in june"));
  EXPECT_EQ(m.NeededWord(), "Ayesha") << "a lose card quotes the word as the sentence shows it";
  EatNext(pupil);  // the comma after "ayesha"
  EXPECT_THAT(pupil.Texts(), Contains("Ayesha, <color=#DC2626><b>bilal</b></color> and i visited lahore in june"));
  EatNext(pupil);  // the capital of "bilal"
  EXPECT_THAT(pupil.Texts(), Contains("Ayesha, Bilal and <color=#DC2626><b>i</b></color> visited lahore in june"));
  Step(pupil);
  EXPECT_EQ(TheSnake(pupil).snake.size(), length + 3);
  // After the fifth right egg the next slots grow in; until then only the first five are shown.
  EXPECT_FALSE(Slot(pupil, 5).Active());
  EatNext(pupil);
  EatNext(pupil);
  EXPECT_TRUE(Slot(pupil, 5).Active());
  EXPECT_TRUE(Slot(pupil, 6).Active());
  EXPECT_FALSE(Slot(pupil, 7).Active()) << "never more slots than marks";
  pupil.Wait(0.5f);
  pupil.Checkpoint("middle");
  EXPECT_EQ(m.outcome, Outcome::Playing);
}

TEST(PunctuationSnake, AWrongEggTurnsTheSnakeRedAndLosesTheSentenceWhateverItEatsAfter) {
  Player pupil("PunctuationSnake");
  StartGame(pupil);
  SnakeGameManager& m = Manager(pupil);
  ASSERT_EQ(m.pMarks[0], kCapitalSign);
  ASSERT_EQ(Slot(pupil, 1).Get<Food>()->Text(), ",");           // at (-4, -2)
  ASSERT_EQ(Slot(pupil, 4).Get<Food>()->Text(), kCapitalSign);  // at (-3, -3), the mark that is needed
  pupil.Sounds();
  // Down from the starting row, left along a free row, down into the comma.
  TurnAt(pupil, {-3, 0}, kDown);
  TurnAt(pupil, {-3, -1.5f}, kLeft);
  TurnAt(pupil, {-4, -1.5f}, kDown);
  for (int i = 0; i < 3 && Slot(pupil, 1).Active(); ++i) Step(pupil);
  EXPECT_FALSE(Slot(pupil, 1).Active());
  EXPECT_EQ(m.outcome, Outcome::Lost);
  EXPECT_THAT(pupil.Sounds(), Contains("sound:wrong"));
  auto* head = TheSnake(pupil).snake[0]->Get<explore::SpriteRenderer>();
  EXPECT_NE(head->sprite->name.find("red/"), std::string::npos) << "the snake turns red at once";
  pupil.Checkpoint("wrong");

  // In the second and a half before the panel the red snake reaches the capital sign that was needed: it is not
  // eaten, counted or won.
  TurnAt(pupil, {-4, -2.5f}, kRight);
  TurnAt(pupil, {-3, -2.5f}, kDown);
  Step(pupil);
  ASSERT_TRUE(Near(HeadAt(pupil).x, -3) && Near(HeadAt(pupil).y, -3)) << "over the capital sign's egg";
  Step(pupil);
  EXPECT_TRUE(Slot(pupil, 4).Active());
  EXPECT_EQ(m.collectedCount, 0);
  EXPECT_THAT(pupil.Sounds(), Not(Contains("sound:correct")));

  pupil.Wait(1);
  EXPECT_TRUE(Shown(pupil, "Lose panel"));
  EXPECT_FALSE(Shown(pupil, "Win panel"));
  EXPECT_THAT(pupil.Sounds(), Contains("sound:lose"));
  EXPECT_THAT(pupil.Texts(), Contains("A comma does not go there: “ayesha” needed a capital letter."));
  Vec2 stopped = HeadAt(pupil);
  pupil.Wait(1);
  EXPECT_TRUE(HeadAt(pupil) == stopped) << "the snake stands still under the panel";
  // On the first sentence, going back to the first sentence would only repeat Try again.
  EXPECT_FALSE(Shown(pupil, "Lose panel/Card/First sentence"));
  pupil.Checkpoint("lost");

  // Try again: the same sentence, a fresh blue snake.
  pupil.Wait(1.5f);
  pupil.Tap("Try again");
  pupil.Frames(2);
  EXPECT_FALSE(Shown(pupil, "Lose panel"));
  EXPECT_EQ(m.currentQuestion, 0);
  EXPECT_EQ(m.outcome, Outcome::Playing);
  EXPECT_EQ(TheSnake(pupil).snake[0]->Get<explore::SpriteRenderer>()->sprite->name, "art/blue/head_right.svg");
  EXPECT_TRUE(Slot(pupil, 1).Active());
}

TEST(PunctuationSnake, TheTimeBarLosesTheSentenceAndStopsTheSnake) {
  Player pupil("PunctuationSnake");
  StartGame(pupil);
  SnakeGameManager& m = Manager(pupil);
  // The music button mutes music and effects alike, and shows it.
  pupil.Tap("Music");
  auto* icon = pupil.GetWorld().Find("Music/Icon")->Get<explore::Image>();
  EXPECT_EQ(icon->sprite->name, "icon:music-off-rounded");
  for (auto& sound : explore::AudioManager::Instance()->sounds) EXPECT_TRUE(sound.source->mute) << sound.name;
  pupil.Tap("Music");
  for (auto& sound : explore::AudioManager::Instance()->sounds) EXPECT_FALSE(sound.source->mute) << sound.name;
  EXPECT_EQ(icon->sprite->name, "icon:music-note-rounded");
  // The snake runs along its empty starting row and eats nothing.
  pupil.Wait(45);
  EXPECT_NEAR(TimeLeft(pupil), 0.5f, 0.02f);
  EXPECT_EQ(m.outcome, Outcome::Playing);
  pupil.Wait(46);
  EXPECT_EQ(TimeLeft(pupil), 0);
  EXPECT_EQ(m.outcome, Outcome::Lost);
  EXPECT_TRUE(Shown(pupil, "Lose panel"));
  EXPECT_THAT(pupil.Texts(), Contains("The time ran out. “ayesha” needed a capital letter."));
  Vec2 stopped = HeadAt(pupil);
  pupil.Wait(2);
  EXPECT_TRUE(HeadAt(pupil) == stopped) << "no steps after the time ran out";
  EXPECT_FALSE(TheSnake(pupil).Enabled()) << "and no steering";
  pupil.Checkpoint("time-out");
}

TEST(PunctuationSnake, AWonSentenceStaysWonAndStopsTheClock) {
  Player pupil("PunctuationSnake");
  StartGame(pupil);
  WinSentence(pupil);
  if (HasFatalFailure()) return;
  float left = TimeLeft(pupil);
  EXPECT_GT(left, 0);
  Vec2 stopped = HeadAt(pupil);
  pupil.Sounds();
  pupil.Wait(95);  // longer than the whole time allowed
  EXPECT_EQ(TimeLeft(pupil), left);
  EXPECT_FALSE(Shown(pupil, "Lose panel"));
  EXPECT_TRUE(Shown(pupil, "Win panel"));
  EXPECT_THAT(pupil.Sounds(), Not(Contains("sound:lose")));
  EXPECT_TRUE(HeadAt(pupil) == stopped) << "the snake stands still under the win panel";
  // The round lit the panel's three stars, grown in to their full size.
  EXPECT_EQ(Manager(pupil).round->Stars(), 3);
  for (int i = 1; i <= 3; ++i) {
    Object* lit = pupil.GetWorld().Find("Win panel/Card/Board/Stars/Star " + std::to_string(i) + "/Lit");
    ASSERT_NE(lit, nullptr);
    EXPECT_TRUE(lit->ActiveSelf());
    EXPECT_FLOAT_EQ(lit->LocalScale().x, 1);
  }
  pupil.Checkpoint("won-panel");
}

TEST(PunctuationSnake, TheCardCountsTheSentencesAndALaterLossOffersTheFirstSentenceAgain) {
  Player pupil("PunctuationSnake");
  StartGame(pupil);
  SnakeGameManager& m = Manager(pupil);
  EXPECT_THAT(pupil.Texts(), Contains("Sentence 1 of 10"));
  WinSentence(pupil);
  if (HasFatalFailure()) return;
  pupil.Tap("Next sentence");
  pupil.Frames(2);
  EXPECT_THAT(pupil.Texts(), Contains("Sentence 2 of 10"));
  EXPECT_FALSE(m.round->Over()) << "a new sentence is a new round";
  EXPECT_FALSE(pupil.GetWorld().Find("Win panel/Card/Board/Stars/Star 1/Lit", true)->ActiveSelf());
  m.round->countdown = m.round->ElapsedSeconds() + 1;  // the second sentence runs out of time at once
  pupil.Wait(2);
  ASSERT_TRUE(Shown(pupil, "Lose panel"));
  EXPECT_TRUE(Shown(pupil, "Lose panel/Card/First sentence"));
  EXPECT_EQ(pupil.GetWorld().Find("Lose panel/Card/Try again")->Get<explore::RectLayout>()->anchoredPosition.x, 130)
      << "beside the other button again";
  pupil.Checkpoint("lost later");
  pupil.Tap("Try again");
  pupil.Frames(2);
  EXPECT_EQ(m.currentQuestion, 1) << "the same sentence again";
}

TEST(PunctuationSnake, ANewSnakeSteersAtOnceHoweverTheLastSentenceEnded) {
  Player pupil("PunctuationSnake");
  // A short time, so that it runs out while the head touches the right border: its eighteenth step, at 6.1 s, wraps.
  Manager(pupil).time = 6.0f;
  StartGame(pupil);
  Snake& s = TheSnake(pupil);
  pupil.Wait(7.5f);
  ASSERT_TRUE(Shown(pupil, "Lose panel"));
  ASSERT_TRUE(Near(HeadAt(pupil).x, 4.5f)) << HeadAt(pupil).x;
  ASSERT_FALSE(s.isTouchEnable) << "the head was at the border ahead, where swipes are ignored";
  // As if the sentence had also ended between a turn and its step, and before a growth.
  s.canPress = false;
  s.ate = true;
  Manager(pupil).time = 90;
  pupil.Wait(1.5f);
  pupil.Tap("Try again");
  EXPECT_TRUE(s.isTouchEnable);
  EXPECT_TRUE(s.canPress);
  EXPECT_FALSE(s.ate);
  size_t length = s.snake.size();
  Swipe(pupil, kUp);
  Step(pupil);
  EXPECT_TRUE(SameDirection(s.currentDir, kUp));
  EXPECT_TRUE(Near(HeadAt(pupil).x, -4) && Near(HeadAt(pupil).y, 0.5f)) << "the first step already turns up";
  EXPECT_EQ(s.snake.size(), length) << "and the new snake does not grow";
}

}  // namespace
}  // namespace SnakeP

namespace SnakeP {
namespace {

TEST(PunctuationSnake, TheSentenceCardGrowsOnTabletShapedScreens) {
  EXPECT_STREQ(DeviceFor(1920, 1080), "Mobile");
  EXPECT_STREQ(DeviceFor(1600, 1000), "Tablet") << "exactly 1.6 is a tablet";
  EXPECT_STREQ(DeviceFor(720, 1280), "Tablet");
  explore::Player pupil("PunctuationSnake");
  Object& card = *pupil.GetWorld().Find("Sentence/Card");
  pupil.Frames(2);
  EXPECT_EQ(card.LocalScale().x, 1);
  pupil.SetScreenSize(1024, 768);
  pupil.Frames(2);
  EXPECT_FLOAT_EQ(card.LocalScale().x, 1.2f);
  pupil.Wait(0.4f);  // the title's pieces have grown in
  pupil.Lint();
}

}  // namespace
}  // namespace SnakeP

namespace SnakeP {
namespace {

constexpr float kSquare = 0.5f;  // world units: one step of the snake, one square of the grass

// What the pupil sees agrees with where an egg is eaten, on every screen shape: each egg is drawn inside the one
// square the head eats it from, its mark is set no smaller than 20 pixels and fits inside the egg, the capital sign
// is the one the title card names, and the grass ends where the snake wraps, clear of the sentence card.
TEST(PunctuationSnake, EachEggStandsOnTheOneSquareItIsEatenFromWithItsMarkReadableOnEveryShape) {
  struct Shape {
    int width, height;
  };
  for (Shape shape : {Shape{1280, 720}, Shape{960, 720}, Shape{1600, 720}}) {
    SCOPED_TRACE(std::to_string(shape.width) + "x" + std::to_string(shape.height));
    Player pupil("PunctuationSnake");
    pupil.SetScreenSize(shape.width, shape.height);
    pupil.Wait(0.4f);
    EXPECT_THAT(pupil.Texts(), Contains(::testing::HasSubstr("a capital letter (" + kCapitalSign + ")")))
        << "the title card shows the capital sign as the eggs carry it";
    EXPECT_EQ(kCapitalSign.find('\n'), std::string::npos) << "one line";
    StartGame(pupil);
    pupil.Wait(0.6f);  // the first eggs have grown in
    Snake& s = TheSnake(pupil);
    auto* camera = explore::Camera::Main();
    ASSERT_NE(camera, nullptr);

    // A head eats an egg when their circles touch: that reach stays inside the egg's square.
    float head = s.headRightTemplate->Get<explore::CircleCollider2D>()->radius;
    int shown = 0;
    for (int i = 0; i < static_cast<int>(Manager(pupil).snakeFood->foodList.size()); ++i) {
      Object& slot = Slot(pupil, i);
      if (!slot.Active()) continue;
      ++shown;
      SCOPED_TRACE("egg " + std::to_string(i + 1));
      explore::Vec3 at = slot.Position();
      EXPECT_LE(slot.Get<explore::CircleCollider2D>()->radius * slot.LocalScale().x + head, kSquare / 2);
      explore::Rect egg = slot.Get<explore::SpriteRenderer>()->WorldBounds();
      EXPECT_GE(egg.x, at.x - kSquare / 2 - 1e-4f);
      EXPECT_LE(egg.x + egg.width, at.x + kSquare / 2 + 1e-4f);
      EXPECT_GE(egg.y, at.y - kSquare / 2 - 1e-4f);
      EXPECT_LE(egg.y + egg.height, at.y + kSquare / 2 + 1e-4f);

      // The mark, as drawn, inside the egg as the screen shows it.
      explore::Label& mark = *slot.Get<Food>()->text;
      EXPECT_GE(mark.size, 20) << mark.Text();
      explore::Vec3 low = camera->WorldToScreen({egg.x, egg.y, 0});
      explore::Vec3 high = camera->WorldToScreen({egg.x + egg.width, egg.y + egg.height, 0});
      float scale = mark.Owner().Get<explore::RectLayout>()->Scale();
      explore::TextMeasure ink = explore::ShapeAndMeasure(
          mark.Text(), {mark.size, explore::FontStyle::Bold, explore::TextAlign::Center, false, true}, {0, 0});
      // An egg is an oval: what stands in its middle keeps within about five sixths of its width and height.
      EXPECT_LE(ink.ink.x * scale, 0.85f * (high.x - low.x)) << mark.Text();
      EXPECT_LE(ink.ink.y * scale, 0.85f * (high.y - low.y)) << mark.Text();
      if (mark.Text() == kCapitalSign) continue;
      // A single mark is set large, as plain as a letter, with its ink in the middle of the egg but for a slight lean
      // towards its place on a line: a comma does not shrink to a speck at the foot of its line.
      EXPECT_GE(std::max(ink.ink.x, ink.ink.y) * scale, 12) << mark.Text();
      auto& box = *mark.Owner().Get<explore::RectLayout>();
      explore::Rect drawn = box.ScreenRect();
      explore::Rect inkAt =
          explore::LayoutText(
              mark.Text(),
              explore::ToTextStyle({mark.size, explore::FontStyle::Bold, explore::TextAlign::Center, false, true},
                                   explore::Color::White()),
              box.Size().x, box.Size().y)
              .inkBounds;
      EXPECT_NEAR(drawn.x + (inkAt.x + inkAt.width / 2) * scale, (low.x + high.x) / 2, 1.5f) << mark.Text();
      float lean = Manager(pupil).snakeFood->markLean * scale;
      EXPECT_NEAR(drawn.y + (inkAt.y + inkAt.height / 2) * scale, (low.y + high.y) / 2, lean + 1.5f) << mark.Text();
    }
    EXPECT_EQ(shown, 5);

    // The grass reaches half a square past the outermost columns and no further: no margin that reads as a wall.
    Object& field = *pupil.GetWorld().Find("Field");
    explore::Rect grass = field.Get<explore::SpriteRenderer>()->WorldBounds();
    EXPECT_NEAR(grass.x, s.borderLeft->Position().x - kSquare / 2, 1e-4f);
    EXPECT_NEAR(grass.x + grass.width, s.borderRight->Position().x + kSquare / 2, 1e-4f);
    // All of it on the screen and below the sentence card.
    explore::Vec3 bottomLeft = camera->WorldToScreen({grass.x, grass.y, 0});
    explore::Vec3 topRight = camera->WorldToScreen({grass.x + grass.width, grass.y + grass.height, 0});
    EXPECT_GE(bottomLeft.x, 0);
    EXPECT_GE(bottomLeft.y, 0);
    EXPECT_LE(topRight.x, shape.width);
    explore::Rect card = pupil.GetWorld().Find("Sentence/Card")->Get<explore::RectLayout>()->ScreenRect();
    EXPECT_LE(topRight.y, card.y) << "the top row of squares shows below the card";
  }
}

}  // namespace
}  // namespace SnakeP
