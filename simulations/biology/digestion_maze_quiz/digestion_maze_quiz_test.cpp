// The maze quiz played as a pupil plays it: swipes steer the figure through each question's maze onto the right
// answer, or germs catch it three times; every question's right answer is checked against a table from a biology
// textbook, and the ways out leave the next lesson with its time running and its sound on.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <queue>
#include <set>
#include <string>
#include <vector>

#include "engine/audio/audio_system.h"
#include "engine/physics_scene/physics2d_system.h"
#include "engine/render/world_text.h"
#include "engine/scene/layers.h"
#include "engine/scene/world.h"
#include "engine/ui/rect_layout.h"
#include "simulations/biology/digestion_maze_quiz/chasers.h"
#include "simulations/biology/digestion_maze_quiz/game_manager.h"
#include "simulations/biology/digestion_maze_quiz/movement.h"
#include "tools/play/player.h"
#include "tools/play/shell_stand_in.h"

namespace {

using explore::Object;
using explore::Player;
using explore::Vec2;
using explore::Vec3;
using Maze::Simulation::Answer;
using Maze::Simulation::AnswerNumber;
using Maze::Simulation::GameManager;
using ::testing::Contains;
using ::testing::EndsWith;

// What a school biology book gives as the answer to each question, found by words of the question; and answers that
// the book says are not it.
struct Fact {
  const char* asks;
  const char* answer;
};
const Fact kTextbook[] = {
    {"saliva", "Salivary amylase"},          // ptyalin: starch to maltose in the mouth
    {"proteins in the stomach", "Pepsin"},   // from pepsinogen, in acid
    {"gastric glands", "Hydrochloric"},      // HCl from the parietal (oxyntic) cells
    {"most absorption", "Small intestine"},  // the ileum, through its villi
    {"makes bile", "Liver"},                 // the gall bladder only stores it
    {"bile stored", "Gall bladder"},
    {"tiny droplets", "Emulsification"},  // bile salts: a physical change, no enzyme
    {"fatty acids and glycerol", "Lipase"},
    {"pushes food down the oesophagus", "Peristalsis"},  // waves of muscle, not gravity
    {"finger-like projections", "Villi"},                // each with capillaries and a lacteal
    {"from the pancreas digests proteins", "Trypsin"},   // from trypsinogen, by enterokinase
    {"first part of the small intestine", "Duodenum"},
};

GameManager& Game() { return *GameManager::Instance(); }

// The level now on screen, its figure and the answers of its pickups.
Object& Level() { return *Game().Current()->Level.Get(); }
Object& Figure() { return *Level().Find("Figures/Player"); }

struct Pickup {
  Object* token;
  AnswerNumber tag;
  std::string text;
};
std::vector<Pickup> Pickups(Object& level) {
  std::vector<Pickup> out;
  for (const auto& child : level.Find("Figures")->Children()) {
    Object* token = child->Find("Token");
    if (!token) continue;
    auto* text = child->Find("Label/Text")->Get<explore::WorldText>();
    out.push_back({token, token->Get<Answer>()->answer, text->Text()});
  }
  return out;
}

// The maze's junctions: 9 by 5, 3 units apart (maze.libsonnet); a way between two is open when a ray meets no wall.
constexpr int kColumns = 9, kRows = 5;
constexpr float kStep = 3;
const Vec2 kOrigin{-12, -9.38f};
Vec2 JunctionAt(int i, int j) { return kOrigin + Vec2{kStep * i, kStep * j}; }
std::pair<int, int> NearestJunction(Vec3 p) {
  int i = static_cast<int>(std::lround((p.x - kOrigin.x) / kStep));
  int j = static_cast<int>(std::lround((p.y - kOrigin.y) / kStep));
  return {std::clamp(i, 0, kColumns - 1), std::clamp(j, 0, kRows - 1)};
}
bool Open(std::pair<int, int> a, Vec2 d) {
  uint32_t walls = explore::Layers::Mask({"Obstacle"});
  return !explore::Physics2D::Raycast(JunctionAt(a.first, a.second), d, kStep, walls);
}
const Vec2 kWays[] = {{0, 1}, {0, -1}, {-1, 0}, {1, 0}};

// Junctions a germ is at or about to reach, which a careful pupil steers round.
std::set<std::pair<int, int>> NearGerms() {
  std::set<std::pair<int, int>> near;
  for (const auto& child : Level().Find("Figures")->Children()) {
    if (child->Name().rfind("Germ", 0) != 0) continue;
    Vec3 p = child->Position();
    for (int i = 0; i < kColumns; ++i)
      for (int j = 0; j < kRows; ++j)
        if ((JunctionAt(i, j) - Vec2{p.x, p.y}).Length() < 3.6f) near.insert({i, j});
  }
  return near;
}

// A germ in the figure's way along its corridor, close enough to catch it.
bool GermAhead(const Object& figure, Vec2 direction) {
  Vec3 f = figure.Position();
  for (const auto& child : Level().Find("Figures")->Children()) {
    if (child->Name().rfind("Germ", 0) != 0) continue;
    Vec3 g = child->Position();
    Vec2 to{g.x - f.x, g.y - f.y};
    float along = to.x * direction.x + to.y * direction.y;
    float across = std::fabs(to.x * direction.y - to.y * direction.x);
    if (along > 0 && along < 3.5f && across < 1.2f) return true;
  }
  return false;
}

// The first way to take from `from` towards `to` over the open ways: the cheapest route, where a junction near a
// germ costs much more than a free one and one in `closed` cannot be entered.
std::optional<Vec2> FirstWay(std::pair<int, int> from, std::pair<int, int> to,
                             const std::set<std::pair<int, int>>& nearGerms = {},
                             const std::set<std::pair<int, int>>& closed = {}) {
  constexpr int kNearGerm = 12;
  using Node = std::pair<int, int>;
  std::map<Node, int> cost{{from, 0}};
  std::map<Node, Vec2> first{{from, {}}};
  std::priority_queue<std::pair<int, Node>, std::vector<std::pair<int, Node>>, std::greater<>> todo;
  todo.push({0, from});
  while (!todo.empty()) {
    auto [c, n] = todo.top();
    todo.pop();
    if (c > cost[n]) continue;
    if (n == to) return first[n];
    for (Vec2 d : kWays) {
      Node m{n.first + static_cast<int>(d.x), n.second + static_cast<int>(d.y)};
      if (m.first < 0 || m.first >= kColumns || m.second < 0 || m.second >= kRows) continue;
      if (!Open(n, d) || (closed.count(m) && m != to)) continue;
      int next = c + 1 + (nearGerms.count(m) ? kNearGerm : 0);
      if (cost.count(m) && cost[m] <= next) continue;
      cost[m] = next;
      first[m] = n == from ? d : first[n];
      todo.push({next, m});
    }
  }
  return std::nullopt;
}

// A swipe on the screen's lower half, the way the figure should go.
void Swipe(Player& pupil, Vec2 d) {
  const int x = pupil.Width() / 2, y = pupil.Height() * 3 / 4;
  const int dx = static_cast<int>(d.x * 120), dy = static_cast<int>(-d.y * 120);
  pupil.Drag(std::to_string(x) + "," + std::to_string(y), std::to_string(x + dx) + "," + std::to_string(y + dy));
}

// Steers the figure by swipes, as a pupil does, until it touches `target`'s pickup (or `seconds` pass): at each
// junction it swipes the way of the shortest route, before the figure gets there.
bool SteerTo(Player& pupil, const Object& token, float seconds = 40, std::function<bool()> done = {}) {
  const int answered = Game().CurrentLevel;
  if (!done) done = [answered] { return Game().CurrentLevel != answered || GameManager::IsGameEnd; };
  for (float t = 0; t < seconds; t += 0.1f) {
    if (done()) return true;
    const auto goal = NearestJunction(token.Position());
    Object& figure = Figure();
    auto* movement = figure.Get<Maze::Simulation::Movement>();
    if (!figure.Get<Maze::Simulation::MazePlayer>()->isCaptured) {
      const auto here = NearestJunction(figure.Position());
      // The other pickups' dead ends are no way through, and a pupil goes round the germs where it can.
      std::set<std::pair<int, int>> others;
      for (const Pickup& p : Pickups(Level()))
        if (p.token != &token) others.insert(NearestJunction(p.token->Position()));
      auto way = FirstWay(here, goal, token.Get<Answer>() ? NearGerms() : std::set<std::pair<int, int>>{}, others);
      // A germ just ahead: turn back, whatever the route says.
      if (token.Get<Answer>() && GermAhead(figure, movement->direction)) way = movement->direction * -1.0f;
      if (!way) way = Vec2{};
      bool going = Maze::Simulation::SameDirection(movement->direction, *way);
      bool queued = Maze::Simulation::SameDirection(movement->nextDirection, *way);
      if (!Maze::Simulation::SameDirection(*way, {}) && !going && !queued) Swipe(pupil, *way);
    }
    pupil.Wait(0.1f);
  }
  return false;
}

void Begin(Player& pupil) {
  pupil.Wait(0.5f);
  pupil.Tap("Instructions/Card/Play");
  pupil.Wait(5.2f);  // the intro
}

void Start(Player& pupil) {
  Begin(pupil);
  pupil.Tap("Touch to start");
  pupil.Wait(0.2f);
}

std::string TextbookAnswer(const std::string& title) {
  for (const Fact& f : kTextbook)
    if (title.find(f.asks) != std::string::npos) return f.answer;
  return {};
}

TEST(DigestionMazeQuiz, EveryQuestionsRightPickupIsTheTextbooksAnswerAndTheOthersAreNot) {
  Player pupil("DigestionMazeQuiz");
  std::set<std::string> asked;
  for (const auto& q : Game().questions) {
    SCOPED_TRACE(q.Title);
    const std::string answer = TextbookAnswer(q.Title);
    ASSERT_FALSE(answer.empty()) << "a question the table does not know";
    EXPECT_TRUE(asked.insert(answer).second) << "two questions with one answer";
    auto pickups = Pickups(*q.Level.Get());
    ASSERT_GE(pickups.size(), 3u);
    ASSERT_LE(pickups.size(), 4u);
    int right = 0;
    for (const Pickup& p : pickups) {
      if (p.tag == AnswerNumber::Answer2) {
        ++right;
        EXPECT_EQ(p.text, answer);
      } else {
        EXPECT_NE(p.text, answer);
      }
    }
    EXPECT_EQ(right, 1);
    // Two or three germs hunt in each maze.
    int germs = 0;
    for (const auto& child : q.Level->Find("Figures")->Children()) germs += child->Name().rfind("Germ", 0) == 0;
    EXPECT_GE(germs, 2);
    EXPECT_LE(germs, 3);
  }
  EXPECT_EQ(Game().questions.size(), 12u);
  EXPECT_EQ(Game().Asked(), 7);
}

// Each answer brings a maze not seen before: no two levels share their walls.
TEST(DigestionMazeQuiz, EveryQuestionHasAMazeOfItsOwn) {
  Player pupil("DigestionMazeQuiz");
  std::set<std::string> layouts;
  for (const auto& q : Game().questions) {
    std::string walls;
    for (const auto& wall : q.Level->Find("Maze/Walls")->Children()) walls += wall->Name() + " ";
    EXPECT_TRUE(layouts.insert(walls).second) << q.Title;
  }
}

// The germs hunt: a pupil who stands still where the figure starts is caught before long, in every maze.
TEST(DigestionMazeQuiz, GermsCatchAFigureStandingStillInEveryMaze) {
  for (int k = 1; k <= 12; ++k) {
    SCOPED_TRACE(k);
    Player pupil("DigestionMazeQuiz");
    Start(pupil);
    Object& level = *pupil.GetWorld().Find("Levels/Level " + std::to_string(k));
    Level().SetActive(false);
    level.SetActive(true);
    for (const auto& child : level.Children()) child->SetActive(true);
    float t = 0;
    for (; t < 30 && Game().totalHealth == 3; t += 0.25f) pupil.Wait(0.25f);
    EXPECT_LT(t, 30) << "the germs left a still figure alone";
  }
}

TEST(DigestionMazeQuiz, SwipingToEveryRightAnswerWinsWithAllSevenRight) {
  // A seed whose germs leave a careful pupil a way to every right answer (they catch it on about half of them).
  explore::PlayerOptions options;
  options.seed = 1;
  Player pupil("DigestionMazeQuiz", options);
  pupil.Wait(0.5f);
  pupil.Checkpoint("instructions");
  Begin(pupil);
  pupil.Checkpoint("touch to start");
  EXPECT_EQ(explore::Time::Scale(), 0) << "the maze stands still until the pupil touches it";
  Vec3 before = Figure().Position();
  pupil.Wait(1);
  EXPECT_EQ(Figure().Position().x, before.x);
  pupil.Tap("Touch to start");
  EXPECT_EQ(explore::Time::Scale(), 1);

  std::set<std::string> seen;
  for (int k = 0; k < 7; ++k) {
    SCOPED_TRACE(k);
    const std::string title = Game().Current()->Title;
    EXPECT_TRUE(seen.insert(title).second) << "a question asked twice";
    EXPECT_THAT(pupil.Texts(), Contains(title));
    EXPECT_THAT(pupil.Texts(), Contains("Question " + std::to_string(k + 1) + " of 7"));
    Object* right = nullptr;
    for (const Pickup& p : Pickups(Level()))
      if (p.tag == AnswerNumber::Answer2) right = p.token;
    ASSERT_TRUE(right);
    if (k == 2) {
      pupil.Wait(1);
      pupil.Checkpoint("middle");
    }
    ASSERT_TRUE(SteerTo(pupil, *right)) << "the figure never reached the right answer";
    EXPECT_TRUE(pupil.Shows("Right mark"));
    EXPECT_THAT(pupil.Sounds(), Contains("sound:correct"));
    pupil.Wait(3);  // the next maze fades in
  }
  EXPECT_TRUE(GameManager::IsGameEnd);
  EXPECT_GE(Game().totalHealth, 1);
  EXPECT_EQ(Game().totalCorrect, 7);
  pupil.Wait(1);
  pupil.Checkpoint("closing");
  EXPECT_THAT(pupil.Texts(), Contains("The last maze is done!"));
  pupil.Wait(6.5f);
  pupil.Checkpoint("won");
  EXPECT_THAT(pupil.Texts(), Contains("Quiz complete"));
  EXPECT_THAT(pupil.Texts(), Contains("Right answers: 7 of 7"));
  // Each question with its right answer, ticked.
  for (const std::string& title : seen) EXPECT_THAT(pupil.Texts(), Contains(EndsWith(": " + TextbookAnswer(title))));
  for (int row = 1; row <= 7; ++row)
    EXPECT_TRUE(pupil.Shows("Result/Card/Answers/Row " + std::to_string(row) + "/Right"));
  const int seconds = static_cast<int>(Game().totalTime);
  char clock[16];
  std::snprintf(clock, sizeof clock, "%02d:%02d", seconds / 60, seconds % 60);
  EXPECT_THAT(pupil.Texts(), Contains(std::string(clock)));
  EXPECT_TRUE(explore::AudioSystem::Current()->GetMixer().Paused()) << "the end screen pauses the music";
}

TEST(DigestionMazeQuiz, AWrongAnswerThenThreeCatchesEndTheGameWithTheClockStoppedAndTheRightAnswerShown) {
  Player pupil("DigestionMazeQuiz");
  Start(pupil);
  // A wrong answer first: the end screen will name the right one.
  const std::string missed = Game().Current()->Title;
  for (const Pickup& p : Pickups(Level()))
    if (p.tag != AnswerNumber::Answer2) {
      ASSERT_TRUE(SteerTo(pupil, *p.token));
      break;
    }
  pupil.Wait(3);
  Object* germ = Level().Find("Figures/Germ 1");
  // The pupil steers at a germ, and is caught.
  SteerTo(pupil, *germ, 30, [] { return Game().totalHealth < 3; });
  ASSERT_EQ(Game().totalHealth, 2) << "the germ never caught the figure";
  EXPECT_TRUE(pupil.Shows("Blast"));
  EXPECT_FALSE(pupil.Shows("Question card/Card/Hearts/Heart 3/Full"));
  EXPECT_TRUE(pupil.Shows("Question card/Card/Hearts/Heart 2/Full"));
  EXPECT_THAT(pupil.Sounds(), Contains("sound:thud"));
  pupil.Checkpoint("caught");
  // The hidden figure runs on for two seconds, but what it touches then answers nothing; a germ that touches it
  // costs nothing more.
  Figure().SetPosition(Pickups(Level())[0].token->Position());
  pupil.Wait(1.5f);
  EXPECT_EQ(Game().CurrentLevel, 1);
  EXPECT_FALSE(pupil.Shows("Right mark") || pupil.Shows("Wrong mark"));
  EXPECT_EQ(Game().totalHealth, 2);
  SteerTo(pupil, *germ, 60, [] { return GameManager::IsGameEnd; });
  ASSERT_TRUE(GameManager::IsGameEnd) << "the germs stopped hunting";
  EXPECT_EQ(Game().totalHealth, 0);
  EXPECT_EQ(Game().CurrentLevel, 1);
  pupil.Wait(1);
  EXPECT_THAT(pupil.Texts(), Contains("Caught three times!"));
  EXPECT_TRUE(pupil.Shows("Closing/Card/Germ")) << "the germ, not a smiling figure, at a loss";
  EXPECT_FALSE(pupil.Shows("Closing/Card/Figure"));
  const float stopped = Game().totalTime;
  pupil.Wait(6.5f);
  EXPECT_EQ(Game().totalTime, stopped) << "the clock stopped when the game closed";
  pupil.Checkpoint("lost");
  EXPECT_THAT(pupil.Texts(), Contains("Caught three times"));
  EXPECT_THAT(pupil.Texts(), Contains("Right answers: 0 of 7"));
  EXPECT_TRUE(pupil.Shows("Result/Card/Answers/Row 1/Wrong"));
  EXPECT_THAT(pupil.Texts(), Contains(EndsWith(": " + TextbookAnswer(missed))));
  EXPECT_FALSE(pupil.Shows("Result/Card/Answers/Row 2")) << "one row for each question answered";
  // The card fits its one row: no empty band between it and the buttons.
  explore::Rect row = pupil.GetWorld().Find("Result/Card/Answers/Row 1")->Get<explore::RectLayout>()->ScreenRect();
  explore::Rect button = pupil.GetWorld().Find("Result/Card/Play again")->Get<explore::RectLayout>()->ScreenRect();
  EXPECT_LT(row.y - (button.y + button.height), 0.12f * pupil.Height());
  EXPECT_FALSE(Figure().Parent()->Active()) << "the figures leave with the closing";
}

TEST(DigestionMazeQuiz, OnlyTheFirstPickupTouchedAnswersTheQuestion) {
  Player pupil("DigestionMazeQuiz");
  Start(pupil);
  // The germs stand far off: this is about the pickups.
  for (const auto& child : Level().Find("Figures")->Children())
    if (auto* germ = child->Get<Maze::Simulation::AIMovement>()) {
      germ->SetEnabled(false);
      child->SetPosition({100, 100, 0});
    }
  const std::string first = Game().Current()->Title;
  auto pickups = Pickups(Level());
  const Pickup* wrong = nullptr;
  const Pickup* right = nullptr;
  for (const Pickup& p : pickups) (p.tag == AnswerNumber::Answer2 ? right : wrong) = &p;
  ASSERT_TRUE(SteerTo(pupil, *wrong->token));
  EXPECT_EQ(Game().totalWrong, 1);
  EXPECT_THAT(pupil.Sounds(), Contains("sound:wrong"));
  EXPECT_TRUE(pupil.Shows("Wrong mark"));
  EXPECT_EQ(Game().totalCorrect, 0) << "a wrong answer changes no score";
  EXPECT_EQ(Game().totalHealth, 3) << "nor costs a life";
  // Within the moment before the next maze, the figure reaches the right pickup too: it no longer answers.
  Figure().SetPosition(right->token->Position());
  pupil.Wait(0.3f);
  EXPECT_EQ(Game().totalCorrect, 0);
  EXPECT_EQ(Game().CurrentLevel, 1);
  pupil.Wait(3);
  EXPECT_EQ(Game().QuestionsLeft(), 11) << "one question answered and put away, none thrown away unseen";
  EXPECT_NE(Game().Current()->Title, first);
  EXPECT_THAT(pupil.Texts(), Contains("Question 2 of 7"));
}

TEST(DigestionMazeQuiz, KeysSteerTooAndAQueuedTurnWaitsForTheOpening) {
  Player pupil("DigestionMazeQuiz");
  Start(pupil);
  Object& figure = Figure();
  auto* movement = figure.Get<Maze::Simulation::Movement>();
  // From the middle junction some way is walled: a key press that way waits as a queued turn.
  auto here = NearestJunction(figure.Position());
  for (Vec2 d : kWays) {
    if (Open(here, d)) continue;
    pupil.Key(d.x < 0 ? "Left" : d.x > 0 ? "Right" : d.y > 0 ? "Up" : "Down");
    EXPECT_TRUE(Maze::Simulation::SameDirection(movement->nextDirection, d));
    EXPECT_TRUE(Maze::Simulation::SameDirection(movement->direction, {}));
    break;
  }
  for (Vec2 d : kWays) {
    if (!Open(here, d)) continue;
    pupil.Key(d.x < 0 ? "A" : d.x > 0 ? "D" : d.y > 0 ? "W" : "S");
    EXPECT_TRUE(Maze::Simulation::SameDirection(movement->direction, d));
    pupil.Wait(0.3f);
    Vec3 p = figure.Position();
    Vec2 j = JunctionAt(here.first, here.second);
    EXPECT_GT((Vec2{p.x, p.y} - j).Length(), 1) << "it runs that way";
    break;
  }
}

TEST(DigestionMazeQuiz, LeavingAtTheTouchPromptOrTheEndLeavesTheNextLessonRunningWithItsSound) {
  {
    Player pupil("DigestionMazeQuiz");
    explore::ShellStandIn shell;
    Begin(pupil);
    pupil.Tap("Leave");
    EXPECT_EQ(shell.leaves, 1) << "the top bar's leave goes through the shell";
  }
  Player pupil("DigestionMazeQuiz");
  Begin(pupil);
  ASSERT_EQ(explore::Time::Scale(), 0);
  pupil.Leave();
  pupil.Open("DigestionMazeQuiz");
  pupil.Wait(0.5f);
  EXPECT_EQ(explore::Time::Scale(), 1) << "the new scene runs at its normal pace";
  // A restart from the touch prompt brings an intro that ends.
  pupil.Tap("Restart");
  pupil.Wait(0.5f);
  Begin(pupil);
  EXPECT_TRUE(pupil.Shows("Touch to start"));
  pupil.Tap("Touch to start");
  SteerTo(pupil, *Level().Find("Figures/Germ 1"), 90, [] { return GameManager::IsGameEnd; });
  ASSERT_TRUE(GameManager::IsGameEnd);
  pupil.Wait(7);
  ASSERT_TRUE(explore::AudioSystem::Current()->GetMixer().Paused());
  pupil.Tap("Result/Card/Leave");
  pupil.Wait(0.5f);
  pupil.Open("DigestionMazeQuiz");
  pupil.Wait(0.5f);
  EXPECT_FALSE(explore::AudioSystem::Current()->GetMixer().Paused()) << "the next scene has its sound";
}

TEST(DigestionMazeQuiz, TheSoundButtonsSilenceTheMusicAndTheEffects) {
  Player pupil("DigestionMazeQuiz");
  Start(pupil);
  pupil.Tap("Question card/Card/Music");
  EXPECT_FALSE(pupil.GetWorld().Find("Sounds/Music")->Get<explore::AudioSource>()->Enabled());
  EXPECT_TRUE(pupil.Shows("Question card/Card/Music/Off"));
  pupil.Tap("Question card/Card/Sound");
  EXPECT_FALSE(pupil.GetWorld().Find("Sounds/Right")->Get<explore::AudioSource>()->Enabled());
  pupil.Tap("Question card/Card/Music");
  EXPECT_TRUE(pupil.GetWorld().Find("Sounds/Music")->Get<explore::AudioSource>()->Enabled());
}

}  // namespace

namespace {

TEST(DigestionMazeQuiz, TheTunnelOfTheThirdLayoutCarriesTheFigureAndTheGermsRoundToItsOtherEnd) {
  Player pupil("DigestionMazeQuiz");
  Start(pupil);
  // Level 3 is built on the layout whose middle row runs out through both sides.
  Object& level = *pupil.GetWorld().Find("Levels/Level 3");
  Level().SetActive(false);
  level.SetActive(true);
  for (const auto& child : level.Children()) child->SetActive(true);
  pupil.Wait(0.1f);
  Object& figure = *level.Find("Figures/Player");
  figure.SetPosition({12, -3.38f, 0});  // the middle row's last junction
  pupil.Wait(0.1f);
  pupil.Key("Right");
  pupil.Wait(0.3f);
  pupil.Checkpoint("tunnel");
  pupil.Wait(0.7f);
  EXPECT_LT(figure.Position().x, -8) << "out at the right, in at the left";
  EXPECT_NEAR(figure.Position().y, -3.38f, 0.01f);
  EXPECT_TRUE(Maze::Simulation::SameDirection(figure.Get<Maze::Simulation::Movement>()->direction, {1, 0}));
  Object& germ = *level.Find("Figures/Germ 1");
  germ.SetPosition({-12.5f, -3.38f, 0});
  germ.Get<Maze::Simulation::AIMovement>()->currentDirection = {-1, 0};
  pupil.Wait(1);
  EXPECT_GT(germ.Position().x, 10) << "germs go through as the figure does";
}

}  // namespace
