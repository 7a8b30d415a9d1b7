// A pupil's games of punctuation levels, by pointer: every level won with three stars in turn, a level lost, levels
// kept open across runs, and marks judged by their place, taken back and placed in reading order.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_layout.h"
#include "shell/navigation/navigation.h"
#include "simulations/english/punctuation_levels/punctuation.h"
#include "tools/play/player.h"

namespace Punctuation {
namespace {

using explore::Player;
using ::testing::Contains;
using ::testing::Not;

const std::string kWords = "Gameplay panel/Sentence card/Words";
const std::map<std::string, std::string> kMarkNames = {
    {".", "full stop"}, {",", "comma"}, {"?", "question mark"},   {"!", "exclamation mark"},
    {";", "semicolon"}, {":", "colon"}, {"\"", "quotation mark"},
};

GameplayHandler& Game(Player& p) { return *p.GetWorld().Find("Gameplay")->Get<GameplayHandler>(); }
PunctuationController& Words(Player& p) { return *p.GetWorld().Find("Words")->Get<PunctuationController>(); }
int Score(Player& p) { return Game(p).correctCounter(); }
explore::Object& Sentence(Player& p) { return *p.GetWorld().Find(kWords); }

// The texts along the sentence, words and marks, in order.
std::vector<std::string> Line(Player& p) {
  std::vector<std::string> out;
  for (auto& c : Sentence(p).Children())
    if (auto* l = c->GetInChildren<explore::Label>(true)) out.push_back(l->Text());
  return out;
}

int LitStars(Player& p) {
  int lit = 0;
  for (int i = 1; i <= 3; ++i) lit += p.Shows("Complete panel/Card/Stars/Star " + std::to_string(i) + "/Lit");
  return lit;
}

std::string Point(Player& p, float x, float y) {
  return std::to_string(static_cast<int>(x)) + "," + std::to_string(static_cast<int>(p.Height() - y));
}
explore::Rect Box(const explore::Object& o) { return o.Get<explore::RectLayout>()->ScreenRect(); }

// A point in gap `gap` of the sentence: just past the last thing that belongs to the word before it, or just
// before the first word.
std::string Gap(Player& p, int gap) {
  explore::Object& s = Sentence(p);
  const explore::Object* last = nullptr;
  for (auto& c : s.Children()) {
    if (auto* w = c->Get<WordItem>()) {
      if (w->word == gap) break;
      last = c.get();
    } else if (last && c->Get<PlacedMark>()) {
      last = c.get();
    }
  }
  if (!last) {
    explore::Rect first = Box(s.Child(0));
    return Point(p, first.x - 6, first.y + first.height / 2);
  }
  explore::Rect r = Box(*last);
  return Point(p, r.x + r.width + 6, r.y + r.height / 2);
}

// Carries a mark to the gap and lets it go there. The gap is sought again once the sentence has opened room for the
// mark, as a pupil's eye follows the words that move.
void DropMark(Player& p, const std::string& mark, int gap) {
  p.Press("Gameplay panel/Tools card/Marks/Answer " + kMarkNames.at(mark));
  p.Move(Gap(p, gap));
  p.Move(Gap(p, gap));
  p.Release();
}

void Capital(Player& p, int word) {
  p.Drag("Gameplay panel/Capital tool", kWords + "/Word " + std::to_string(word + 1));
}

void OpenLevel(Player& p, int level) {
  p.Tap("Level " + std::to_string(level + 1));
  p.Wait(0.3f);
  ASSERT_TRUE(p.Shows("Gameplay panel"));
  ASSERT_EQ(Game(p).levelCounter, level);
}

// Puts in every mark and capital of the level on screen, each where it belongs, in reading order.
void Solve(Player& p) {
  std::vector<std::string> punctuated = Words(p).punctuatedWords;
  for (int i = 0; i < static_cast<int>(punctuated.size()); ++i) {
    WordMarks m = MarksOf(punctuated[i]);
    for (int s = static_cast<int>(m.before.size()) - 1; s >= 0; --s) DropMark(p, m.before[s], i);
    for (auto& mark : m.after) DropMark(p, mark, i + 1);
    if (CapitalNeeded(Words(p).original[i], punctuated[i])) Capital(p, i);
  }
}

// The sentence as the board should show it when solved: each word's marks around its (raised) word.
std::vector<std::string> ReadingOrder(const LevelData& level) {
  std::vector<std::string> out;
  auto plain = SplitWords(level.NonPunctuated);
  auto punctuated = SplitWords(level.Punctuated);
  for (size_t i = 0; i < plain.size(); ++i) {
    WordMarks m = MarksOf(punctuated[i]);
    out.insert(out.end(), m.before.begin(), m.before.end());
    out.push_back(CapitalNeeded(plain[i], punctuated[i]) ? Capitalised(plain[i]) : plain[i]);
    out.insert(out.end(), m.after.begin(), m.after.end());
  }
  return out;
}

void Begin(Player& p) {
  p.Wait(1.2f);  // the loading animation leads to the level menu
  ASSERT_TRUE(p.Shows("Level panel"));
}

TEST(PunctuationLevels, EveryLevelIsSoundAndIsWonWithThreeStarsOneAfterAnother) {
  Player pupil("PunctuationLevels");
  auto& data = *pupil.GetWorld().Find("Level data")->Get<PunctuationDataHandler>();
  ASSERT_EQ(data.levelDataList.size(), 10u);
  std::vector<std::string> row;
  for (auto& c : pupil.GetWorld().Find("Gameplay panel/Tools card/Marks", true)->Children())
    row.push_back(c->GetInChildren<explore::Label>(true)->Text());
  ASSERT_EQ(row.size(), 7u);
  int total = 0;
  for (auto& level : data.levelDataList) {
    SCOPED_TRACE(level.Punctuated);
    EXPECT_THAT(LevelProblems(level, row), ::testing::IsEmpty());
    EXPECT_GE(level.Total, total) << "difficulty rises";
    total = level.Total;
  }

  Begin(pupil);
  pupil.Checkpoint("levels");
  OpenLevel(pupil, 0);
  pupil.Checkpoint("start");
  for (int level = 0; level < 10; ++level) {
    SCOPED_TRACE("level " + std::to_string(level + 1));
    EXPECT_THAT(pupil.Texts(), Contains("Level-" + std::to_string(level + 1)));
    Solve(pupil);
    if (level == 7) pupil.Checkpoint("middle");
    if (level == 9) pupil.Checkpoint("last board");
    int goal = data.levelDataList[level].Total;
    EXPECT_EQ(Score(pupil), goal);
    EXPECT_EQ(Line(pupil), ReadingOrder(data.levelDataList[level]));
    pupil.Sounds();
    pupil.Tap("Submit");
    pupil.Wait(0.4f);
    EXPECT_EQ(LitStars(pupil), 3);
    EXPECT_THAT(pupil.Texts(), Contains(std::to_string(goal) + " / " + std::to_string(goal)));
    EXPECT_THAT(pupil.Sounds(), Contains("sound:win"));
    if (level < 9) {
      EXPECT_FALSE(pupil.Shows("Complete panel/Card/Menu"));
      pupil.Tap("Complete panel/Card/Next");
      pupil.Wait(0.3f);
    }
  }
  pupil.Checkpoint("end");
  EXPECT_FALSE(pupil.Shows("Complete panel/Card/Next")) << "no level after the last";
  EXPECT_TRUE(pupil.Shows("Complete panel/Card/Menu"));
  EXPECT_EQ(data.Unlocked(), 9);
  pupil.Tap("Complete panel/Card/Menu");
  pupil.Wait(1.2f);
  EXPECT_TRUE(pupil.Shows("Level panel")) << "the loading animation runs again and leads to the menu";
}

// Each sentence reads as punctuated once its marks are in: the tiles hold the words, the marks stand beside them.
TEST(PunctuationLevels, AMarkLandsBesideItsWordWhereverInTheGapItFell) {
  Player pupil("PunctuationLevels");
  Begin(pupil);
  auto& game = Game(pupil);
  game.levelCounter = 7;  // The teacher said, "Open your books."
  pupil.GetWorld().Find("Panels")->Get<UIHandler>()->LoadPanel(
      pupil.GetWorld().Find("Gameplay panel", true)->Get<GameplayPanel>());
  pupil.Frames(2);
  DropMark(pupil, "\"", 3);  // the opening mark of "Open" first
  DropMark(pupil, ",", 3);   // then the comma, let go after the quotation mark
  EXPECT_EQ(Line(pupil), (std::vector<std::string>{"the", "teacher", "said", ",", "\"", "open", "your", "books"}));
  EXPECT_EQ(Words(pupil).nonPunctuatedWords[2], "said,");
  EXPECT_EQ(Words(pupil).nonPunctuatedWords[3], "\"open");
  EXPECT_EQ(Score(pupil), 2);
}

// A final mark carried along a full last line: passing over the last word opens room before it, which pushes that
// word onto the next line. Let go where the word stood, right of it, the mark once landed before it and was wrong.
TEST(PunctuationLevels, AFinalMarkLetGoAtTheEndOfAFullLineLandsAfterTheLastWord) {
  Player pupil("PunctuationLevels");
  Begin(pupil);
  auto& data = *pupil.GetWorld().Find("Level data")->Get<PunctuationDataHandler>();
  auto* ui = pupil.GetWorld().Find("Panels")->Get<UIHandler>();
  auto* panel = pupil.GetWorld().Find("Gameplay panel", true)->Get<GameplayPanel>();
  bool pushed = false;
  for (int level = 0; level < static_cast<int>(data.levelDataList.size()) && !pushed; ++level) {
    Game(pupil).levelCounter = level;
    ui->LoadPanel(panel);
    pupil.Frames(2);
    int last = static_cast<int>(Words(pupil).nonPunctuatedWords.size()) - 1;
    std::string mark = MarksOf(Words(pupil).punctuatedWords[last]).after.front();
    explore::Rect word = Box(*panel->Tile(last));
    pupil.Press("Gameplay panel/Tools card/Marks/Answer " + kMarkNames.at(mark));
    pupil.Move(Point(pupil, word.x + word.width / 4, word.y + word.height / 2));
    pupil.Frames(1);
    pushed = Box(*panel->Tile(last)).y < word.y;  // the word went down a line
    pupil.Move(Point(pupil, word.x + word.width + 10, word.y + word.height / 2));
    pupil.Frames(1);
    int before = Score(pupil);
    pupil.Release();
    if (!pushed) continue;
    EXPECT_EQ(Score(pupil), before + 1) << "level " << level + 1;
    EXPECT_EQ(Words(pupil).nonPunctuatedWords[last], Words(pupil).original[last] + mark) << "level " << level + 1;
    EXPECT_EQ(Line(pupil).back(), mark) << "level " << level + 1;
    // The mark stays on its word's line: it once stood alone at the start of the next one.
    pupil.Frames(2);
    explore::Object* tile = panel->Tile(last);
    explore::Object& placed = tile->Parent()->Child(tile->SiblingIndex() + 1);
    EXPECT_NEAR(Box(placed).y, Box(*tile).y, 1) << "level " << level + 1;
  }
  ASSERT_TRUE(pushed) << "no level has a full last line to try";
}

TEST(PunctuationLevels, MarksAreJudgedByTheirPlaceAndWrongOnesGoAfterASecondForNothing) {
  Player pupil("PunctuationLevels");
  Begin(pupil);
  OpenLevel(pupil, 0);
  auto& game = Game(pupil);
  pupil.Sounds();
  DropMark(pupil, ".", 5);  // "the . east": the full stop belongs after "east"
  EXPECT_EQ(Score(pupil), 0);
  EXPECT_THAT(pupil.Sounds(), Contains("sound:wrong"));
  EXPECT_EQ(Line(pupil).size(), 12u) << "the wrong mark shows for a moment";
  pupil.Checkpoint("wrong mark");
  pupil.Wait(1.1f);
  EXPECT_EQ(Line(pupil).size(), 11u) << "and then goes";
  DropMark(pupil, ".", 6);
  EXPECT_EQ(Score(pupil), 1);
  EXPECT_THAT(pupil.Sounds(), Contains("sound:correct"));
  EXPECT_EQ(Words(pupil).nonPunctuatedWords[5], "east.");
  // The capital tool: raises "the", then fails on it, and touching no word changes nothing.
  Capital(pupil, 0);
  EXPECT_EQ(Score(pupil), 2);
  EXPECT_EQ(pupil.GetWorld().Find(kWords + "/Word 1/Text")->Get<explore::Label>()->Text(), "The");
  Capital(pupil, 0);
  EXPECT_EQ(Score(pupil), 2);
  auto* image = pupil.GetWorld().Find(kWords + "/Word 1")->Get<explore::Image>();
  auto* panel = pupil.GetWorld().Find("Gameplay panel")->Get<GameplayPanel>();
  EXPECT_EQ(image->sprite, panel->wrongSprite) << "it flashes";
  pupil.Wait(0.8f);
  EXPECT_EQ(image->sprite, panel->correctSprite) << "and is marked right again";
  Capital(pupil, 1);  // "sun" takes no capital
  EXPECT_EQ(Score(pupil), 2);
  pupil.Drag("Gameplay panel/Capital tool", "640,560");
  EXPECT_EQ(Score(pupil), 2);
  pupil.Wait(0.8f);
  // Reset clears the board.
  pupil.Tap("Start again");
  EXPECT_EQ(game.correctCounter(), 0);
  EXPECT_EQ(Line(pupil).size(), 11u);
  EXPECT_EQ(Line(pupil)[0], "the");
}

TEST(PunctuationLevels, ARightMarkTakenBackLeavesItsWordAndItsPoint) {
  Player pupil("PunctuationLevels");
  Begin(pupil);
  OpenLevel(pupil, 0);
  DropMark(pupil, ".", 6);
  ASSERT_EQ(Score(pupil), 1);
  pupil.Drag(kWords + "/Answer full stop", "Gameplay panel/Tools card/Marks/Answer comma");
  EXPECT_EQ(Score(pupil), 0);
  EXPECT_EQ(Words(pupil).nonPunctuatedWords[5], "east");
  EXPECT_EQ(Line(pupil).size(), 11u);
  EXPECT_EQ(pupil.GetWorld().Find("Gameplay panel/Tools card/Marks")->ChildCount(), 7u) << "the row stays as it was";
  DropMark(pupil, ".", 6);
  EXPECT_EQ(Score(pupil), 1) << "placed again, it is right again";
  EXPECT_EQ(Words(pupil).nonPunctuatedWords[5], "east.");
}

TEST(PunctuationLevels, ALowScoreShowsOnlyBackAndTheBoardIsKept) {
  Player pupil("PunctuationLevels");
  Begin(pupil);
  pupil.Tap("Level 2");  // locked on a first run
  pupil.Wait(0.3f);
  EXPECT_TRUE(pupil.Shows("Level panel"));
  OpenLevel(pupil, 0);
  DropMark(pupil, ".", 6);
  pupil.Sounds();
  pupil.Tap("Submit");
  pupil.Wait(0.4f);
  pupil.Checkpoint("lost");
  EXPECT_EQ(LitStars(pupil), 0);
  EXPECT_THAT(pupil.Texts(), Contains("1 / 4"));
  EXPECT_THAT(pupil.Sounds(), Contains("sound:wrong"));
  EXPECT_FALSE(pupil.Shows("Complete panel/Card/Next"));
  EXPECT_FALSE(pupil.Shows("Complete panel/Card/Menu"));
  EXPECT_THAT(pupil.Texts(), Contains("Score 2 for a star: try again."));
  EXPECT_THAT(pupil.Texts(), Contains("Try again")) << "alone, the way back is a second try";
  pupil.Tap("Complete panel/Card/Back");
  EXPECT_FALSE(pupil.Shows("Complete panel"));
  EXPECT_EQ(Score(pupil), 1);
  EXPECT_EQ(Line(pupil).size(), 12u) << "the board as it was";
  // The same round goes on: a second submit shows the panel again with the score the board has.
  pupil.Tap("Submit");
  pupil.Wait(0.4f);
  EXPECT_TRUE(pupil.Shows("Complete panel"));
  EXPECT_THAT(pupil.Texts(), Contains("1 / 4"));
}

TEST(PunctuationLevels, OpenedLevelsAreRememberedAcrossRunsAndNeverLost) {
  std::filesystem::path dir = std::filesystem::temp_directory_path() / "punctuation_levels_test";
  std::filesystem::remove_all(dir);
  explore::PlayerOptions options;
  options.dataDir = dir;
  auto winTwoPoints = [](Player& p) {  // level 1 needs 2 for its first star
    DropMark(p, ".", 6);
    Capital(p, 0);
    p.Tap("Submit");
    p.Wait(0.4f);
    ASSERT_EQ(LitStars(p), 1);
    p.Tap("Complete panel/Card/Next");
    p.Wait(0.3f);
  };
  auto interactable = [](Player& p, int level) {
    return p.GetWorld().Find("Level " + std::to_string(level))->Get<explore::Button>()->IsInteractable();
  };
  {
    Player pupil("PunctuationLevels", options);
    Begin(pupil);
    OpenLevel(pupil, 0);
    winTwoPoints(pupil);
    EXPECT_EQ(Game(pupil).levelCounter, 1);
    Solve(pupil);
    pupil.Tap("Submit");
    pupil.Wait(0.4f);
    pupil.Tap("Complete panel/Card/Next");
    pupil.Wait(0.3f);
    EXPECT_THAT(pupil.Prefs(), Contains(::testing::HasSubstr("punctuation_levels")));
  }
  {
    Player pupil("PunctuationLevels", options);
    Begin(pupil);
    EXPECT_TRUE(interactable(pupil, 3));
    EXPECT_FALSE(interactable(pupil, 4));
    // Replaying level 1 and going on keeps level 3 open.
    OpenLevel(pupil, 0);
    winTwoPoints(pupil);
    pupil.Tap("Levels");
    pupil.Tap("Exit panel/Card/Yes");
    pupil.Wait(0.3f);
  }
  {
    Player pupil("PunctuationLevels", options);
    Begin(pupil);
    EXPECT_TRUE(interactable(pupil, 3));
    EXPECT_FALSE(interactable(pupil, 4));
  }
  std::filesystem::remove_all(dir);
}

TEST(PunctuationLevels, TheExitConfirmationStopsTheClockAndLeadsBackOrOut) {
  Player pupil("PunctuationLevels");
  int leaves = 0;
  explore::navigation::SetOperations([&] { ++leaves; }, [] {});
  // Three loading steps of 0.3 s each, then the level menu.
  pupil.Wait(0.8f);
  EXPECT_TRUE(pupil.Shows("Menu panel/Card/Loading/Step 3"));
  EXPECT_FALSE(pupil.Shows("Level panel"));
  Begin(pupil);
  OpenLevel(pupil, 0);
  pupil.Tap("Levels");
  EXPECT_TRUE(pupil.Shows("Exit panel"));
  EXPECT_EQ(explore::Time::Scale(), 0);
  pupil.Tap("Exit panel/Card/No");
  EXPECT_EQ(explore::Time::Scale(), 1);
  EXPECT_TRUE(pupil.Shows("Gameplay panel"));
  pupil.Tap("Levels");
  pupil.Tap("Exit panel/Card/Yes");
  EXPECT_TRUE(pupil.Shows("Level panel"));
  EXPECT_EQ(explore::Time::Scale(), 1);
  pupil.Tap("Level panel/Card/Exit game");
  pupil.Tap("Exit panel/Card/Yes");
  EXPECT_EQ(leaves, 1);
  explore::navigation::ClearOperations();
}

}  // namespace
}  // namespace Punctuation
