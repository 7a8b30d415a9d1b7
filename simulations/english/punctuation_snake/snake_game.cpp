/*
 * Runs one sentence at a time: ChangeQuestion rebuilds the word lists, the marks in eating order,
 * the food slots and the clock, and from then on contacts and the clock drive the game. A contact
 * with the snake reaches Food::OnContactBegin, which compares the label with the mark at
 * collectedCount and passes on to RightFood or WrongFood. The last right mark, a wrong one or the
 * end of the time settles the outcome through Decide, after which contacts are ignored until the
 * next ChangeQuestion. SnakeFood reveals its slots in order through currentEgg, in batches, and
 * keeps each label in step with its slot.
 */
#include "simulations/english/punctuation_snake/snake_game.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "engine/animation/tween.h"
#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/scene/schema.h"
#include "engine/scene/world.h"
#include "engine/text/text_layout.h"
#include "engine/text/utf8.h"
#include "engine/ui/rect_layout.h"
#include "shell/audio_manager.h"
#include "simulations/english/punctuation_snake/panels.h"

namespace SnakeP {

namespace Log = explore::Log;
using explore::Object;
using explore::Vec3;

COMPONENT(SnakeGameManager, FIELDS(json, snakeType, snakeFood, snakeObject, time, round, currentQuestion,
                                   totalQuestions, collectedCount, currentBoldWordIndex, collectedFood));
COMPONENT(SnakeFood, FIELDS(foodList, currentEgg, fullScale, markSize, capitalSize, markInk, markLean));
COMPONENT(Food, FIELDS(text));
COMPONENT(SnakeUIHandler, FIELDS(questionText, mainMenu, winPanel, losePanel, timeBar, countText));

namespace {

constexpr float kWinPanelDelay = 0.5f;
constexpr float kFoodGrowSeconds = 0.45f;
constexpr int kFirstFoods = 5;
constexpr int kBatch = 5;
constexpr int kBatchAfter = 4;  // right foods before the next batch of slots
constexpr int kStarsForASentence = 3;
constexpr float kScaleSlack = 1e-3f;

void Play(const std::string& name) {
  if (auto* audio = explore::AudioManager::Instance()) audio->Play(name);
}
}  // namespace

// ---- the sentence ----

void SnakeGameManager::OnStart() {
  Play("music");
  if (auto* ui = SnakeUIHandler::Instance(); ui && ui->mainMenu) ui->mainMenu->Show();
  ReadDataFromJson();
  currentQuestion = 0;
  totalQuestions = static_cast<int>(myStrings.size());
  simpleStringWords.clear();
  punctuationStringWords.clear();
  boldWordsListIndex.clear();
  pMarks.clear();
  if (round) Listen(round->timeUp, [this] { TimeUp(); });
}

void SnakeGameManager::ReadDataFromJson() {
  myStrings.clear();
  if (!json) return;
  std::string error;
  auto parsed = explore::Json::Parse(json->text, &error);
  if (!parsed || !parsed->IsArray()) {
    Log::Error("The sentence file " + json->name + " does not read: " + error);
    return;
  }
  // A record that does not read is logged and skipped, so one bad sentence does not cost the
  // others.
  for (const explore::Json& item : parsed->ElementsRef())
    if (auto s = explore::ReadRecord<StringsData>(item, &error))
      myStrings.push_back(*s);
    else
      Log::Error("A sentence of " + json->name + " does not read: " + error);
}

// The order matters: the bold word list needs both split strings, EnableFood needs pMarks, and
// DisplayText needs the counters at zero. An index out of range returns with all lists empty and
// no clock started; contacts then eat nothing, since a collectedCount of 0 already equals the
// number of marks.
void SnakeGameManager::ChangeQuestion() {
  if (snakeObject) snakeObject->SetEnabled(true);
  collectedFood = collectedCount = currentBoldWordIndex = 0;
  boldWordsListIndex.clear();
  simpleStringWords.clear();
  punctuationStringWords.clear();
  pMarks.clear();
  outcome = Outcome::Playing;
  loseReason.clear();
  if (currentQuestion < 0 || currentQuestion >= static_cast<int>(myStrings.size())) return;
  simpleStringWords = SplitWords(myStrings[currentQuestion].simpleString);
  punctuationStringWords = SplitWords(myStrings[currentQuestion].punctuation);
  FilledBoldwordList();
  FilledPuncutationList();
  if (snakeFood) snakeFood->EnableFood(pMarks);
  DisplayText();
  if (auto* ui = SnakeUIHandler::Instance(); ui && ui->countText)
    ui->countText->SetText(SentenceCount(currentQuestion, totalQuestions));
  if (snakeObject) snakeObject->ResetSnake();
  SetTimer();
}

void SnakeGameManager::FilledBoldwordList() {
  Log::Info("SC: " + std::to_string(simpleStringWords.size()));
  Log::Info("PC: " + std::to_string(punctuationStringWords.size()));
  boldWordsListIndex = BoldWordList(simpleStringWords, punctuationStringWords);
}

void SnakeGameManager::FilledPuncutationList() { pMarks = FoodLabels(punctuationStringWords); }

void SnakeGameManager::DisplayText() {
  Log::Info("Current BI: " + std::to_string(currentBoldWordIndex));
  // The marks and capitals eaten so far stand written into the sentence.
  std::string text =
      RedWordText(WrittenSoFar(punctuationStringWords, collectedCount), boldWordsListIndex, currentBoldWordIndex);
  if (auto* ui = SnakeUIHandler::Instance(); ui && ui->questionText) ui->questionText->SetText(text);
}

// RightFood calls this before it raises collectedFood, so the test sees the foods eaten before
// this one. With five slots open at the start, the fifth right food finds 4 and opens the next
// batch. The count then goes to 0 and straight on to 1, so the following batch comes with the
// ninth food.
void SnakeGameManager::HighlightNextWord() {
  ++currentBoldWordIndex;
  DisplayText();
  if (collectedFood >= kBatchAfter) {
    Log::Info("igf run");
    for (int i = 0; i < kBatch; ++i)
      if (snakeFood) snakeFood->EnableEgg();
    collectedFood = 0;
  }
}

std::string SnakeGameManager::NeededWord() const {
  if (boldWordsListIndex.empty()) return {};
  // After the last mark the index stands one past the end, so it is held at the last entry: with
  // three entries, an index of 3 reads entry 2.
  int i = std::min(currentBoldWordIndex, static_cast<int>(boldWordsListIndex.size()) - 1);
  int word = boldWordsListIndex[i];
  // As the sentence shows it now, with what was eaten so far written in ("Ayesha" once its capital is in).
  std::vector<std::string> written = WrittenSoFar(punctuationStringWords, collectedCount);
  return word >= 0 && word < static_cast<int>(written.size()) ? written[word] : std::string();
}

// Called with at least one mark still to eat, which Food::OnContactBegin checks. It raises
// collectedCount and currentBoldWordIndex together, so the written marks and the red word move on
// in step.
void SnakeGameManager::RightFood(Food& food) {
  if (snakeObject) {
    snakeObject->SetSnakeSprites();
    snakeObject->ate = true;
  }
  ++collectedCount;  // before the sentence is shown again, so the mark just eaten is written in
  HighlightNextWord();
  ++collectedFood;
  if (collectedCount == static_cast<int>(pMarks.size())) {
    // The outcome is settled at once and only the panel waits, so the clock stops and no further
    // food counts during that half second. The callback holds a reference, so the food must
    // outlive the delay.
    Decide(Outcome::Won);
    food.After(kWinPanelDelay, [&food] { food.EnableWinPanel(); });
  }
}

// collectedCount is not raised here, so it still points at the mark that was needed. The reason is
// complete before the snake is told, because the lose panel follows from there.
void SnakeGameManager::WrongFood(const std::string& eaten) {
  std::string needed = collectedCount < static_cast<int>(pMarks.size()) ? MarkName(pMarks[collectedCount]) : "";
  Decide(Outcome::Lost);
  std::string what = MarkName(eaten);
  what[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(what[0])));
  loseReason = what + " does not go there: “" + NeededWord() + "” needed " + needed + ".";
  if (snakeObject) snakeObject->ChangeSnakeColorToRed();
}

void SnakeGameManager::TimeUp() {
  if (auto* ui = SnakeUIHandler::Instance(); ui && ui->timeBar) ui->timeBar->SetFillAmount(0);
  // Keeps a win or a loss already settled from being overwritten by the clock.
  if (!Playing()) return;
  std::string needed = collectedCount < static_cast<int>(pMarks.size()) ? MarkName(pMarks[collectedCount]) : "";
  Decide(Outcome::Lost);
  loseReason = "The time ran out. “" + NeededWord() + "” needed " + needed + ".";
  if (snakeObject) snakeObject->LosePanelHandler();
}

void SnakeGameManager::ShowWinPanel() {
  // Every sentence won earns its three stars; the round shows the win panel with them.
  if (round)
    round->Finish(kStarsForASentence);
  else if (auto* ui = SnakeUIHandler::Instance(); ui && ui->winPanel)
    ui->winPanel->Show();
  // RightFood leaves the snake moving through the panel's delay; it is stopped here.
  if (snakeObject) snakeObject->Stop();
}

// Does not check for an earlier outcome itself: the callers make sure that the sentence is still
// being played.
void SnakeGameManager::Decide(Outcome o) {
  outcome = o;
  if (round) round->StopClock();  // the time bar stands where it is
}

void SnakeGameManager::SetTimer() {
  if (auto* ui = SnakeUIHandler::Instance(); ui && ui->timeBar) ui->timeBar->SetFillAmount(1);
  if (!round) return;
  if (round->Over()) round->Replay();  // the last sentence's win is over: its stars go out
  // The countdown is set before the clock is reset and started, so that this sentence runs on its
  // own allowance.
  round->countdown = time;
  round->ResetClock();
  round->StartClock();
}

void SnakeGameManager::OnFrame() {
  auto* ui = SnakeUIHandler::Instance();
  // A countdown of zero or less is turned away before the division below. With 90 seconds allowed,
  // a clock reading of 45 fills half the bar.
  if (!round || !round->ClockRunning() || !ui || !ui->timeBar || round->countdown <= 0) return;
  ui->timeBar->SetFillAmount(std::clamp(round->ClockSeconds() / round->countdown, 0.0f, 1.0f));
}

// ---- the food slots ----

void SnakeFood::DisableAllFood() {
  for (auto& slot : foodList) {
    if (!slot) continue;
    slot->SetActive(false);
    // Scale zero is where TweenScale's growth begins when the slot is shown again.
    slot->SetLocalScale({0, 0, 0});
  }
}

void SnakeFood::EnableFood(const std::vector<std::string>& marks) {
  currentEgg = 0;
  DisableAllFood();
  for (size_t i = 0; i < marks.size() && i < foodList.size(); ++i) {
    auto* food = foodList[i] ? foodList[i]->Get<Food>() : nullptr;
    if (!food || !food->text) continue;
    // Counted in code points rather than bytes, so a curly apostrophe, three bytes in UTF-8, is
    // still a single mark. Longer labels keep capitalSize.
    bool single = explore::DecodeUtf8(marks[i]).size() == 1;
    food->text->SetText(marks[i]);
    food->text->size = capitalSize;
    // The label stands at a point over its egg, so its box is its size delta.
    auto* box = food->text->Owner().Get<explore::RectLayout>();
    // Both sizes are divisors in the pivot below.
    if (!box || box->sizeDelta.x <= 0 || box->sizeDelta.y <= 0) continue;
    // Labels are reused from sentence to sentence, so the shift given to an earlier mark is
    // cleared first.
    box->pivot = {0.5f, 0.5f};
    if (!single) continue;
    // The mark's ink, rather than its line, stands in the middle of the egg.
    // No smaller than the capital sign, which is already at the smallest size a pupil is asked to read.
    MarkFit fit = FitMark(marks[i], markInk, capitalSize, markSize, box->sizeDelta);
    food->text->size = fit.size;
    float lean = std::clamp(fit.offset.y, -markLean, markLean);
    // Moving the pivot moves the box the opposite way, which cancels the ink's offset except for
    // the lean. In a box 60 high with ink 8 below the middle and a lean limit of 5, the pivot is
    // 0.5 - 3/60 = 0.45: the box rises by 3 and the ink rests 5 low.
    box->pivot = {0.5f + fit.offset.x / box->sizeDelta.x, 0.5f + (fit.offset.y - lean) / box->sizeDelta.y};
  }
  for (int k = 0; k < kFirstFoods; ++k) TweenScale(currentEgg++);
}

// Measures the ink at a probe size, scales to the tighter of width and height, then lays the mark
// out again in the real box to find its offset. For ink of 16 by 15, a probe of 50 by 75 allows 32
// by width and 20 by height; 20 is then raised to a smallest size of 21, so the lower limit wins
// over the fit.
MarkFit FitMark(const std::string& mark, explore::Vec2 ink, float smallest, float largest, explore::Vec2 box) {
  constexpr float kProbe = 100;  // design pixels: the size the mark is first measured at
  explore::TextStyle style;
  style.bold = true;
  style.hAlign = explore::HAlign::Center;
  style.vAlign = explore::VAlign::Middle;
  style.wrap = false;
  style.richText = false;
  style.size = kProbe;
  explore::Rect probe = explore::LayoutText(mark, style, 0, 0).inkBounds;
  float size = largest;
  // A mark without ink skips both divisions and keeps the largest size.
  if (probe.width > 0) size = std::min(size, kProbe * ink.x / probe.width);
  if (probe.height > 0) size = std::min(size, kProbe * ink.y / probe.height);
  style.size = std::max(size, smallest);
  explore::Rect at = explore::LayoutText(mark, style, box.x, box.y).inkBounds;
  return {style.size, {at.x + at.width / 2 - box.x / 2, at.y + at.height / 2 - box.y / 2}};
}

void SnakeFood::TweenScale(int index) {
  if (index < 0 || index >= static_cast<int>(foodList.size()) || !foodList[index]) return;
  foodList[index]->SetActive(true);
  explore::Tween::Scale(foodList[index], {fullScale, fullScale, fullScale}, kFoodGrowSeconds);
}

void SnakeFood::EnableEgg() {
  auto* manager = SnakeGameManager::Instance();
  // Slots open only up to the number of bold word entries. With seven entries and five slots open,
  // a batch of five calls opens two and the other three do nothing.
  if (!manager || currentEgg >= static_cast<int>(manager->boldWordsListIndex.size())) return;
  TweenScale(currentEgg);
  ++currentEgg;
}

void SnakeFood::OnLateFrame() {
  // Each label is a canvas element over its slot: shown with it and grown with it.
  for (auto& slot : foodList) {
    auto* food = slot ? slot->Get<Food>() : nullptr;
    if (!food || !food->text) continue;
    Object& label = food->text->Owner();
    label.SetActive(slot->Active());
    // The slot's scale as a share of its full scale: at half of fullScale the label is drawn at
    // half size. A fullScale of zero or less gives 1 instead of a division by zero.
    float s = fullScale > 0 ? slot->LocalScale().x / fullScale : 1;
    if (std::fabs(s - 1) < kScaleSlack) s = 1;  // grown in: the label at its own size, not a hair under it
    label.SetLocalScale({s, s, 1});
  }
}

void Food::OnContactBegin(const explore::ContactEvent& e) {
  Log::Info("sss");
  if (!e.other || e.other->Tag() != "Player") return;
  auto* manager = SnakeGameManager::Instance();
  // Once the sentence is won or lost, nothing more is eaten.
  if (!manager || !manager->Playing() || manager->collectedCount >= static_cast<int>(manager->pMarks.size())) return;
  // The food disappears whether it is right or wrong. Only the label's text is compared, so either
  // of two slots that both carry a comma will do when a comma is due.
  Owner().SetActive(false);
  if (Text() != manager->pMarks[manager->collectedCount]) {
    Log::Info("else run");
    Play("wrong");
    manager->WrongFood(Text());
  } else {
    Log::Info("Correct answer");
    Play("collect");
    manager->RightFood(*this);
  }
}

void Food::EnableWinPanel() {
  if (auto* manager = SnakeGameManager::Instance()) manager->ShowWinPanel();
}

}  // namespace SnakeP
