// A pupil's play-through of the cloud quiz: the plane is steered by a finger held above or below it, into the cloud
// that names the orange part (a win with every question answered) or into wrong clouds (a loss of three hearts).
// The answer key is checked against the textbook's names of the parts each diagram shows.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>

#include "engine/physics_scene/collider2d.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/world_text.h"
#include "engine/scene/world.h"
#include "engine/ui/text_measure.h"
#include "kit/game_round.h"
#include "simulations/biology/nervous_system_flight/flight.h"
#include "simulations/biology/nervous_system_flight/plane.h"
#include "simulations/biology/nervous_system_flight/rules.h"
#include "tools/play/player.h"
#include "tools/play/shell_stand_in.h"

namespace HumanNervousSystem {
namespace {

using explore::Player;
using ::testing::Contains;

GameController& Hub(Player& p) { return *GameController::Instance(); }
LevelController& Levels(Player& p) { return *p.GetWorld().Find("Levels")->Get<LevelController>(); }
PlaneController& Plane(Player& p) { return *p.GetWorld().Find("Plane")->Get<PlaneController>(); }

// The textbook's parts, by the diagram that shows each in orange: the brain from the side, a motor neuron and a
// reflex arc.
const std::map<std::string, std::string> kKey = {
    {"art/questions/01_cerebrum.svg", "Cerebrum"},
    {"art/questions/02_cerebellum.svg", "Cerebellum"},
    {"art/questions/03_medulla_oblongata.svg", "Medulla oblongata"},
    {"art/questions/04_dendrites.svg", "Dendrites"},
    {"art/questions/05_cell_body.svg", "Cell body"},
    {"art/questions/06_axon.svg", "Axon"},
    {"art/questions/07_myelin_sheath.svg", "Myelin sheath"},
    {"art/questions/08_sensory_neuron.svg", "Sensory neuron"},
    {"art/questions/09_relay_neuron.svg", "Relay neuron"},
    {"art/questions/10_motor_neuron.svg", "Motor neuron"},
};
// Each diagram's clouds name parts of the same figure, so a wrong answer is a real part, just not the orange one.
const std::map<std::string, std::set<std::string>> kFigureParts = {
    {"brain", {"Cerebrum", "Cerebellum", "Medulla oblongata", "Spinal cord"}},
    {"neuron", {"Dendrites", "Cell body", "Axon", "Myelin sheath"}},
    {"arc", {"Sensory neuron", "Relay neuron", "Motor neuron", "Receptor"}},
};
std::string FigureOf(const std::string& picture) {
  int n = std::stoi(picture.substr(std::string("art/questions/").size(), 2));
  return n <= 3 ? "brain" : n <= 7 ? "neuron" : "arc";
}

TEST(NervousSystemFlight, EveryQuestionHasTheTextbooksAnswerAmongItsClouds) {
  Player pupil("NervousSystemFlight");
  const auto& levels = Levels(pupil).Levels;
  ASSERT_EQ(levels.size(), kKey.size());
  for (const Level& level : levels) {
    SCOPED_TRACE(level.QuestionSprite);
    ASSERT_TRUE(kKey.count(level.QuestionSprite));
    EXPECT_EQ(level.AnswerSprite, kKey.at(level.QuestionSprite));
    // Three answers: the right one and two wrong ones, each a real part of the same figure.
    std::set<std::string> options(level.OptionSprites.begin(), level.OptionSprites.end());
    EXPECT_EQ(options.size(), 3u);
    EXPECT_TRUE(options.count(level.AnswerSprite));
    for (const std::string& option : options)
      EXPECT_TRUE(kFigureParts.at(FigureOf(level.QuestionSprite)).count(option));
    EXPECT_TRUE(pupil.GetWorld().Assets().FindSprite(level.QuestionSprite)) << "the picture is packed";
  }
}

// The right cloud is never long in coming. Clouds take their answers as the scene draws them, never the last cloud's
// place again, question after question. With the right answer in one place of three, about one question in fourteen
// sent four wrong clouds or more before it; listed twice among four, about one in sixty.
TEST(NervousSystemFlight, TheRightCloudComesSoon) {
  Player pupil("NervousSystemFlight");
  const auto& levels = Levels(pupil).Levels;
  explore::Random random(7);
  int previous = 0, questions = 0, longWaits = 0;
  for (int round = 0; round < 2000; ++round)
    for (const Level& level : levels) {
      int wrong = 0;
      for (;;) {
        previous = DrawDifferent(static_cast<int>(level.OptionSprites.size()), previous, random);
        if (level.OptionSprites[previous] == level.AnswerSprite) break;
        ++wrong;
      }
      ++questions;
      longWaits += wrong >= 4;
    }
  EXPECT_LT(longWaits * 50, questions) << longWaits << " of " << questions;
}

// The pupil holds a finger at a height on the screen, in the sky ahead of the plane.
void HoldAt(Player& p, float worldY) { p.Move(p.TargetAt({0, worldY, 0})); }

// The cloud the pupil aims for: `right` picks the nearest ahead that answers the question, else the nearest wrong one.
AnswerItem* Aim(Player& p, bool right) {
  float planeX = Plane(p).Owner().Position().x;
  AnswerItem* best = nullptr;
  for (AnswerItem* a : p.GetWorld().FindAll<AnswerItem>()) {
    if (!a->Owner().ActiveSelf() || !a->isAvailable() || a->Owner().Position().x < planeX + 0.5f) continue;
    bool answers = Levels(p).isCorrectAnswer(a->GetOption());
    if (answers != right) continue;
    if (!best || a->Owner().Position().x < best->Owner().Position().x) best = a;
  }
  return best;
}

// Whether any wrong cloud stands in the band between two heights over the stretch the plane is about to fly.
bool Clear(Player& p, float fromY, float toY) {
  float planeX = Plane(p).Owner().Position().x;
  float low = std::min(fromY, toY) - 0.9f, high = std::max(fromY, toY) + 0.9f;
  for (AnswerItem* a : p.GetWorld().FindAll<AnswerItem>()) {
    explore::Vec3 at = a->Owner().Position();
    if (!a->Owner().ActiveSelf() || !a->isAvailable() || Levels(p).isCorrectAnswer(a->GetOption())) continue;
    if (at.x > planeX - 3.2f && at.x < planeX + 4.5f && at.y + 0.8f > low && at.y - 0.8f < high) return false;
  }
  return true;
}

// What the question card shows: the question with its picture, "get ready" or "right"; never an empty frame.
std::string Card(Player& p) {
  const UIController& ui = *p.GetWorld().Find("UI")->Get<UIController>();
  bool picture = ui.QuestionImage->Enabled() && ui.QuestionImage->sprite != nullptr;
  bool asking = ui.Asking->ActiveSelf(), ready = ui.Ready->ActiveSelf(), right = ui.Right->ActiveSelf();
  if (asking + ready + right != 1 || picture != asking) return "broken";
  return asking ? "asking" : ready ? "ready" : "right";
}

// Flies the match by finger: toward each right cloud when the way there is clear, out of the way of wrong ones.
// Between a right cloud and the next picture the card says "right".
void FlyToWin(Player& p, float seconds = 150) {
  const LevelController& levels = Levels(p);
  const float lanes[] = {levels.upperLaneY, levels.midLaneY, levels.lowerLaneY};
  p.Press(std::to_string(p.Width() / 2) + "," + std::to_string(p.Height() / 2));
  int score = 0;
  for (float t = 0; t < seconds && !Hub(p).isMatchOver(); t += 0.05f) {
    EXPECT_NE(Card(p), "broken") << "at " << t << " s";
    if (Hub(p).GetScore() > score) {
      score = Hub(p).GetScore();
      EXPECT_EQ(Card(p), "right") << "after a right cloud";
      const Level& answered = levels.Levels[levels.ClearedLevels.back()];
      EXPECT_THAT(p.Texts(), Contains(PartLine(answered.AnswerSprite))) << "the card names the part";
      for (AnswerItem* a : p.GetWorld().FindAll<AnswerItem>())
        EXPECT_FALSE(a->Owner().ActiveSelf() && a->isAvailable()) << "the answered question's clouds go with it";
      if (score == 1) p.Checkpoint("right");
    }
    float y = Plane(p).Owner().Position().y;
    AnswerItem* right = Aim(p, true);
    if (right && Clear(p, y, right->Owner().Position().y)) {
      HoldAt(p, right->Owner().Position().y);
    } else if (!Clear(p, y, y)) {
      for (float lane : lanes)
        if (Clear(p, lane, lane)) {
          HoldAt(p, lane);
          break;
        }
    } else {
      HoldAt(p, y);
    }
    p.Wait(0.05f);
  }
  p.Release();
}

void Start(Player& p) {
  p.Tap("Menu/Card/Start");
  EXPECT_FALSE(Hub(p).canInteract()) << "the plane flies in first";
  EXPECT_THAT(p.Texts(), Contains("00:00"));
  p.Wait(2.5f);
  ASSERT_TRUE(Hub(p).canInteract()) << "the plane has arrived";
  EXPECT_NEAR(Plane(p).Owner().Position().x, Plane(p).Owner().Get<StartSequence>()->TargetPosX, 1e-4f);
}

TEST(NervousSystemFlight, FlyingIntoEveryRightCloudWinsTheMatch) {
  Player pupil("NervousSystemFlight");
  pupil.Wait(0.5f);
  pupil.Checkpoint("menu");
  pupil.Tap("Menu/Card/Start");
  EXPECT_EQ(Card(pupil), "ready") << "the plane flies in; the first picture comes as it arrives";
  pupil.Checkpoint("ready");
  pupil.Wait(2.5f);
  EXPECT_EQ(Card(pupil), "asking");
  pupil.Wait(3);
  pupil.Checkpoint("flying");
  FlyToWin(pupil);
  ASSERT_TRUE(Hub(pupil).isMatchOver());
  EXPECT_EQ(Hub(pupil).GetScore(), 10);
  EXPECT_EQ(Levels(pupil).ClearedLevels.size(), 10u) << "every question asked once";
  std::set<int> asked(Levels(pupil).ClearedLevels.begin(), Levels(pupil).ClearedLevels.end());
  EXPECT_EQ(asked.size(), 10u);
  EXPECT_THAT(pupil.Texts(), Contains("Well done!"));
  EXPECT_THAT(pupil.Texts(), Contains("Score: 10 out of 10"));
  EXPECT_THAT(pupil.Texts(), Contains(EndLine(10, 10, "")));
  pupil.Wait(1.5f);
  pupil.Checkpoint("won");
  // The menu button goes back to the menu; Start there plays a new match from the flight in.
  pupil.Tap("End/Card/Leave");
  EXPECT_TRUE(pupil.GetWorld().Find("Menu"));
  EXPECT_FALSE(pupil.GetWorld().Find("Play field"));
}

// The contrast of two colours as the screen shows them (1 to 21).
float Contrast(explore::Color a, explore::Color b) {
  auto channel = [](float c) { return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f); };
  auto luminance = [&](explore::Color c) {
    return 0.2126f * channel(c.r) + 0.7152f * channel(c.g) + 0.0722f * channel(c.b);
  };
  float la = luminance(a), lb = luminance(b);
  return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

// A hit cloud turns grey and see-through, with the burst behind it and the plane passing through; its answer stands
// on a light plate over all of them, wide and tall enough for its words, well clear of the 4.5:1 that text needs.
void ExpectSpentCloudReads(const AnswerItem& cloud, const PlaneController& plane) {
  const explore::SpriteRenderer& plate = *cloud.WordPlate;
  ASSERT_TRUE(plate.Owner().ActiveSelf());
  EXPECT_GT(plate.sortingOrder, plane.Owner().Get<explore::SpriteRenderer>()->sortingOrder);
  EXPECT_GT(cloud.AnswerRenderer->sortingOrder, plate.sortingOrder);
  const explore::WorldText& t = *cloud.AnswerRenderer;
  constexpr float k = explore::kWorldTextPixelsPerUnit;
  explore::Vec2 ink =
      explore::CurrentTextMeasurer().Measure(t.text, {t.fontSize * k, t.style, t.alignment, t.wrap}, t.size * k).ink;
  EXPECT_GT(plate.size.x, ink.x / k);
  EXPECT_GT(plate.size.y, ink.y / k);
  const explore::Color sky{0.749f, 0.890f, 0.980f, 1}, tint = plate.color;
  explore::Color under{tint.r * tint.a + sky.r * (1 - tint.a), tint.g * tint.a + sky.g * (1 - tint.a),
                       tint.b * tint.a + sky.b * (1 - tint.a), 1};
  EXPECT_GE(Contrast(cloud.AnswerRenderer->color, under), 10.0f);
}

TEST(NervousSystemFlight, ThreeWrongCloudsDarkenTheSmokeAndEndTheMatch) {
  Player pupil("NervousSystemFlight");
  Start(pupil);
  PlaneController& plane = Plane(pupil);
  EXPECT_EQ(plane.smokeParticles->sprite, plane.WhiteTexture);
  // Toward wrong clouds: each heart lost shows in the smoke.
  pupil.Press(std::to_string(pupil.Width() / 2) + "," + std::to_string(pupil.Height() / 2));
  int lost = 0;
  for (float t = 0; t < 90 && !Hub(pupil).isMatchOver(); t += 0.1f) {
    if (AnswerItem* target = Aim(pupil, false)) HoldAt(pupil, target->Owner().Position().y);
    pupil.Wait(0.1f);
    int hearts = plane._currentHealth;
    if (hearts == 3 || hearts == 0) continue;
    EXPECT_EQ(plane.smokeParticles->sprite, hearts == 2 ? plane.DimTexture : plane.DarkTexture) << hearts;
    if (hearts == 2 && lost++ == 0) {
      pupil.Checkpoint("one heart gone");
      for (AnswerItem* cloud : pupil.GetWorld().FindAll<AnswerItem>())
        if (cloud->Wrong_Object->ActiveSelf()) ExpectSpentCloudReads(*cloud, plane);
    }
  }
  pupil.Release();
  ASSERT_TRUE(Hub(pupil).isMatchOver());
  EXPECT_FALSE(plane.smokeParticles->Emitting()) << "no hearts: the smoke stays off";
  ASSERT_GE(Levels(pupil).currentLevel, 0);
  EXPECT_THAT(pupil.Texts(), Contains(PartLine(Levels(pupil).Levels[Levels(pupil).currentLevel].AnswerSprite)))
      << "the end names the part the pupil missed";
  EXPECT_EQ(Hub(pupil).round->Lives(), 0);
  EXPECT_THAT(pupil.Texts(), Contains("Out of hearts"));
  pupil.Wait(1.5f);
  pupil.Checkpoint("lost");
  // Play again starts a new match at once: every heart back, the plane flying in.
  pupil.Tap("End/Card/Play again");
  EXPECT_EQ(Hub(pupil).round->Lives(), 3);
  EXPECT_EQ(plane.smokeParticles->sprite, plane.WhiteTexture);
  pupil.Wait(2.5f);
  EXPECT_TRUE(Hub(pupil).canInteract());
}

// The last heart going within half a second of a right answer ends the match once: no question follows behind the
// end screen, the background stands still, and no spawn wait from the lost match doubles the next one's clouds.
TEST(NervousSystemFlight, AMatchLostJustAfterARightAnswerStaysOver) {
  Player pupil("NervousSystemFlight");
  Start(pupil);
  auto& scroller = *pupil.GetWorld().Find("Hills")->Get<BGScroller>();
  EXPECT_FALSE(scroller.stopScroller) << "the hills scroll while the match runs";
  Hub(pupil).IncrementScore();
  for (int i = 0; i < 3; ++i) Plane(pupil).DeductHealth();
  ASSERT_TRUE(Hub(pupil).isMatchOver());
  pupil.Wait(1);
  EXPECT_EQ(Levels(pupil).currentLevel, -1) << "no new question behind the end screen";
  EXPECT_TRUE(scroller.stopScroller) << "the background stopped once and stays stopped";
  int clouds = static_cast<int>(pupil.GetWorld().FindAll<AnswerItem>().size());
  pupil.Wait(6);
  EXPECT_EQ(static_cast<int>(pupil.GetWorld().FindAll<AnswerItem>().size()), clouds) << "no cloud after the end";
  pupil.Tap("End/Card/Play again");
  pupil.Wait(2.5f);
  EXPECT_FALSE(scroller.stopScroller) << "and scrolls again in the next match";
}

// Held at the very top or bottom of the screen, the plane stops with all of itself in view.
TEST(NervousSystemFlight, ThePlaneStaysWhollyOnScreen) {
  Player pupil("NervousSystemFlight");
  Start(pupil);
  PlaneController& plane = Plane(pupil);
  explore::Camera* camera = explore::Camera::Main();
  const float half = plane.Owner().Get<explore::SpriteRenderer>()->size.y / 2;
  pupil.Press(std::to_string(pupil.Width() / 2) + "," + std::to_string(pupil.Height() - 1));
  pupil.Wait(2);
  EXPECT_GE(plane.Owner().Position().y - half, camera->ScreenToWorld({0, 0, 10}).y);
  pupil.Move(std::to_string(pupil.Width() / 2) + ",1");
  pupil.Wait(2);
  EXPECT_LE(plane.Owner().Position().y + half, camera->ScreenToWorld({0, static_cast<float>(pupil.Height()), 10}).y);
  pupil.Release();
}

// The lowest lane flies over the hills, not through them: every lane's cloud body stands above the hills' picture,
// and the plane's at its lowest above their highest crest, which the art draws 0.15 of its height under its top.
TEST(NervousSystemFlight, TheLowestLaneFliesOverTheHills) {
  Player pupil("NervousSystemFlight");
  const LevelController& levels = Levels(pupil);
  const explore::Object& hill = *pupil.GetWorld().Find("Hills/Copy 0");
  const explore::Vec2 hillSize = hill.Get<explore::SpriteRenderer>()->size;
  const float hillsTop = hill.Position().y + hillSize.y / 2, crest = hillsTop - 0.15f * hillSize.y;
  const float cloudHalf = pupil.GetWorld().Find("Cloud", true)->Get<explore::BoxCollider2D>()->size.y / 2;
  for (float lane : {levels.upperLaneY, levels.midLaneY, levels.lowerLaneY}) EXPECT_GT(lane - cloudHalf, hillsTop);
  const PlaneController& plane = *pupil.GetWorld().Find("Plane", true)->Get<PlaneController>();
  const float planeHalf = plane.Owner().Get<explore::BoxCollider2D>()->size.y / 2;
  EXPECT_GT(plane.centreY - plane.yLimit - planeHalf, crest);
}

TEST(NervousSystemFlight, TheMenuLeavesThroughTheShell) {
  Player pupil("NervousSystemFlight");
  explore::ShellStandIn shell;
  pupil.Tap("Menu/Card/Leave");
  EXPECT_EQ(shell.leaves, 1);
}

}  // namespace
}  // namespace HumanNervousSystem
