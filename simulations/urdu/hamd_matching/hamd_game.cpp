/*
 * Runs the matching game from the start panel to the result: it deals the answer cards, draws
 * questions, judges drops and ends the round. The pointer handlers of a card pass a drop on the
 * target area to Dropped, which pays out points and lives and, for a right card, starts ReJoin to
 * bring the next question. Two flags gate play: SetDefualtPosition opens dragging once the cards
 * have settled, and questionShown lets one right answer count per question. The end is reached by
 * two separate paths, Wait when the lives are gone and ReJoin when enough cards are right, and
 * both lead to ShowResultPanel.
 */
#include "simulations/urdu/hamd_matching/hamd_game.h"

#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/scene/world.h"
#include "simulations/urdu/hamd_matching/hamd_presentation.h"
#include "simulations/urdu/hamd_matching/hamd_rules.h"

namespace Hamd_Urdu {

using explore::Object;
using explore::Vec2;

COMPONENT(HamdSimulationManager,
          FIELDS(animationManager, Question, Answer, AnswerPosition, CorrectIcon, WrongIcon, ResultPanel,
                 GameStartPanel, GameStartPopup, CorrectAnswersPanel, Status, Lifebar, Scorebar, round, ResultScoreText,
                 TurnsOver, DragSound, Soundmanager, SoundOn, SoundOff),
          HANDLERS(GameStartPanelClose, GameStartPopupClose, ShowCorrectAnswers, CorrectAnswersPanelClose, SoundOnClick,
                   SoundOffClick));
COMPONENT(QuestionID, FIELDS(_QuestionID));
COMPONENT(MoveQuestionManager, FIELDS(AnswerID, Target, interactable, hitPadding));

namespace {
constexpr const char* kResultCard = "Result card";
constexpr float kDealtDelay = 1;       // after dealing, until dragging may begin
constexpr float kHomeSeconds = 0.5f;   // a card's way back to its place
// As long as kHomeSeconds, so a wrong card is home when the mark goes.
constexpr float kAfterDrop = 0.5f;     // until the wrong mark goes and the lives are checked
constexpr float kIconSeconds = 1;      // the tick's time on screen
constexpr float kNextQuestion = 0.2f;  // after the right cards' animation starts
// Counted from the next question: a right card leaves 1 + 0.2 + 1.5 = 2.7 s after its drop.
constexpr float kCardsVisible = 1.5f;  // until the right cards leave the board
constexpr const char* kPlacedState = "placed";
constexpr const char* kDealtState = "dealt";  // lasts kDealtDelay
constexpr const char* kDropHint = "Hint";     // the drop area's own words

void Show(const Ref<Object>& o, bool shown) {
  if (o) o->SetActive(shown);
}
void SetText(const Ref<explore::Label>& l, const std::string& text) {
  if (l) l->SetText(text);
}
void AddFill(const Ref<explore::Image>& image, float change) {
  if (image) image->SetFillAmount(image->FillAmount() + change);
}
explore::RectLayout* LayoutOf(const Ref<Object>& o) { return o ? o->Get<explore::RectLayout>() : nullptr; }
}  // namespace

// ---- opening ----

void HamdSimulationManager::OnCreate() {
  if (!Register()) return;
  Show(GameStartPanel, true);
}

void HamdSimulationManager::GameStartPanelClose() {
  Show(GameStartPanel, false);
  Show(GameStartPopup, true);
  if (animationManager) animationManager->GameStartPopupAnimation();
}

void HamdSimulationManager::GameStartPopupClose() {
  Show(GameStartPopup, false);
  if (animationManager) animationManager->GamePlayAnimation();
}

// Draws from the questions still in the list. With an empty list or an unset entry questionShown
// stays false, so later drops are not judged.
void HamdSimulationManager::QuestionEnableRandom() {
  for (auto& q : Question) Show(q, false);
  questionShown = false;
  if (Question.empty()) return;
  RandomQuestion = explore::Random::Shared().Range(0, static_cast<int>(Question.size()));
  Ref<Object> q = Question[RandomQuestion];
  if (!q) return;
  q->SetActive(true);
  if (auto* a = q->Get<explore::Animator>()) a->Play(a->state);
  questionShown = true;
}

void HamdSimulationManager::ShuffleAnswerPositions() {
  int n = static_cast<int>(AnswerPosition.size());
  // Swaps place k with one drawn from k to the end, so no place is lost or used twice. The places
  // are mixed, not the cards, so this has an effect only before AssignPositionsToAnswers pairs
  // them by index.
  for (int k = 0; k < n; ++k) std::swap(AnswerPosition[k], AnswerPosition[explore::Random::Shared().Range(k, n)]);
}

void HamdSimulationManager::AssignPositionsToAnswers() {
  if (AnswerPosition.size() < Answer.size())
    explore::Log::Warning("Not enough answer positions. Some answers may not have positions assigned.");
  // Card k takes place k. With ten cards and eight places, the cards at 8 and 9 are neither moved
  // nor activated here.
  for (size_t k = 0; k < Answer.size() && k < AnswerPosition.size(); ++k) {
    auto* place = LayoutOf(AnswerPosition[k]);
    if (!Answer[k] || !place) continue;
    if (auto* card = Answer[k]->Layout()) card->anchoredPosition = place->anchoredPosition;
    Answer[k]->Owner().SetActive(true);
    if (auto* grow = Answer[k]->Owner().Get<explore::Animator>()) grow->Play(kDealtState);
  }
  // Until this fires, each card's OnFrame keeps copying its position into DefaultPosition.
  // Afterwards that home is fixed and the pointer handlers start to respond.
  After(kDealtDelay, [this] { SetDefualtPosition = true; });
}

int HamdSimulationManager::ShownQuestionID() const {
  // RandomQuestion keeps its old value between questions, so the index alone does not prove that a
  // question is up.
  if (!questionShown || RandomQuestion < 0 || RandomQuestion >= static_cast<int>(Question.size())) return -1;
  auto* id = Question[RandomQuestion] ? Question[RandomQuestion]->Get<QuestionID>() : nullptr;
  return id ? id->_QuestionID : -1;
}

// ---- a drop ----

void HamdSimulationManager::Dropped(MoveQuestionManager& card) {
  if (!questionShown || Life() < 1) {
    card.ResetToDefaultPosition();
    return;
  }
  if (card.AnswerID == ShownQuestionID()) {
    PlayEffect("Correct");
    card.Place();
    // The target's centre goes through screen coordinates, because anchored positions are relative
    // to a parent and the two need not share one.
    if (auto* target = card.Target.Get(); target && card.Layout())
      card.Layout()->anchoredPosition = card.Layout()->AnchoredAt(target->ScreenRect().Center());
    CorrectAnswer.push_back(Ref<MoveQuestionManager>(&card));
    ShowDropHint(card, false);  // the card stands where the hint was
    // Must be cleared before another drop can arrive, or a second card would be judged against the
    // question just answered.
    questionShown = false;      // until the next question shows, drops only go home
    StartRoutine(ReJoin());
    Show(CorrectIcon, true);
    // The score reads in one form, the round's: "3", "2.5".
    if (round) round->AddScore(kRightPoints);
    AddFill(Scorebar, kScoreBarStep);
    // Runs after the life below is taken, so Wait sees the new count. If that was the last life,
    // the result shows at 0.5 s while ReJoin is still going.
    After(kAfterDrop, [this] { Wait(); });
    // A right drop costs a life too: ten right answers out of 15 lives leave 5.
    if (round) round->LoseLife();
    AddFill(Lifebar, -kLifeBarStep);
    return;
  }
  PlayEffect("Wrong");
  card.ResetToDefaultPosition();
  Show(WrongIcon, true);
  After(kAfterDrop, [this] { Wait(); });
  if (round) round->LoseLife();
  AddFill(Lifebar, -kLifeBarStep);
  // Half a point off, but not below zero: 3 becomes 2.5, and 0 stays 0.
  if (round) round->SetScore(AfterWrong(round->Score()));
  AddFill(Scorebar, -kScoreBarWrongStep);
  // Tested on wrong drops only, so a right drop that brings the lives down to the limit leaves the
  // colour as it was until the next wrong one.
  if (Life() <= kRedLife && Lifebar) Lifebar->color = explore::Color::Hex(kRedLifeColor);
}

void HamdSimulationManager::ShowDropHint(const MoveQuestionManager& card, bool shown) {
  if (!card.Target) return;
  if (Object* hint = card.Target->Owner().Find(kDropHint)) hint->SetActive(shown);
}

void HamdSimulationManager::Wait() {
  Show(WrongIcon, false);
  if (Life() < 1) ShowResultPanel();
}

// Carries a right answer through its stages: the tick goes after 1 s, the next question comes at
// 1.2 s and the cards are hidden at 2.7 s. The loops walk all cards placed so far, not just the
// latest.
explore::Routine HamdSimulationManager::ReJoin() {
  co_await explore::Seconds(kIconSeconds);
  Show(CorrectIcon, false);
  for (auto& c : CorrectAnswer)
    if (auto* a = c ? c->Owner().Get<explore::Animator>() : nullptr) a->Play(kPlacedState);
  co_await explore::Seconds(kNextQuestion);
  if (RandomQuestion >= 0 && RandomQuestion < static_cast<int>(Question.size())) {
    Show(Question[RandomQuestion], false);
    // Erased before the next draw, so an answered question cannot return. RandomQuestion still
    // points at it here, since only QuestionEnableRandom changes the index.
    Question.erase(Question.begin() + RandomQuestion);
  }
  QuestionEnableRandom();
  // The last entry is the card placed most recently; it is used to reach the drop area, whose hint
  // Dropped hid.
  if (!CorrectAnswer.empty() && CorrectAnswer.back()) ShowDropHint(*CorrectAnswer.back(), true);
  co_await explore::Seconds(kCardsVisible);
  for (auto& c : CorrectAnswer)
    if (c) c->Owner().SetActive(false);
  // If the tenth right answer also took the last life, Wait has already shown the result and this
  // call adds only the sound.
  if (static_cast<int>(CorrectAnswer.size()) >= kRightToWin) ShowResultPanel();
}

void HamdSimulationManager::ShowResultPanel() {
  // The last turn and the tenth right answer may both end the game: the result is made once, and sounds each time.
  PlayEffect("Win");
  if (round && round->Over()) return;
  SetText(ResultScoreText, explore::kit::ScoreText(Score()) + " / 10");
  // Said in words when the turns ran out first, so that the score is not read as every question answered.
  Show(TurnsOver, static_cast<int>(CorrectAnswer.size()) < kRightToWin);
  // The grade doubles as an index into Status, best first, and also decides the stars.
  int grade = Grade(Score());
  for (size_t i = 0; i < Status.size(); ++i) Show(Status[i], static_cast<int>(i) == grade);
  if (round)
    round->Finish(StarsFor(grade));
  else
    Show(ResultPanel, true);
}

// ---- buttons ----

// The answers page stands in for the result card, whose edge would otherwise show round it, and Back brings it back.
void HamdSimulationManager::ShowCorrectAnswers() {
  Show(CorrectAnswersPanel, true);
  ShowResultCard(false);
}
void HamdSimulationManager::CorrectAnswersPanelClose() {
  Show(CorrectAnswersPanel, false);
  ShowResultCard(true);
}
void HamdSimulationManager::ShowResultCard(bool shown) {
  if (Object* card = ResultPanel ? ResultPanel->Find(kResultCard) : nullptr) card->SetActive(shown);
}

// Pressing the button shown while sound is on silences the player by deactivating its object, then
// swaps in the other button. DragSound is a separate reference and is not touched.
void HamdSimulationManager::SoundOnClick() {
  Show(Soundmanager, false);
  Show(SoundOn, false);
  Show(SoundOff, true);
}

void HamdSimulationManager::SoundOffClick() {
  Show(Soundmanager, true);
  Show(SoundOn, true);
  Show(SoundOff, false);
}

// ---- the cards ----

void MoveQuestionManager::OnFrame() {
  auto* game = HamdSimulationManager::Instance();
  if (game && !game->SetDefualtPosition && Layout()) DefaultPosition = Layout()->anchoredPosition;
}

void MoveQuestionManager::OnUiPress(const explore::PointerEvent& e) {
  auto* game = HamdSimulationManager::Instance();
  if (!game || !game->SetDefualtPosition || placed_ || !Layout()) return;
  isDragging = true;
  // Keeps the grabbed point under the finger. A card at (100, 40) pressed at (110, 45) gets offset
  // (-10, -5); with the finger at (200, 100) it stands at (190, 95).
  offset = Layout()->anchoredPosition - Layout()->AnchoredAt(e.screen);
  Owner().SetSiblingIndex(Owner().Parent()->ChildCount() - 1);  // above the other cards while it moves
}

void MoveQuestionManager::OnUiDrag(const explore::PointerEvent& e) {
  auto* game = HamdSimulationManager::Instance();
  // isDragging is set only by an accepted press, so a finger already down when dragging opens must
  // press again.
  if (!game || !game->SetDefualtPosition || placed_ || !isDragging || !Layout()) return;
  Layout()->anchoredPosition = Layout()->AnchoredAt(e.screen) + offset;
  // Drag events come in a stream; restarting the sound on each would keep cutting it off.
  if (game->DragSound && !game->DragSound->IsPlaying()) game->DragSound->Play();
}

void MoveQuestionManager::OnUiRelease(const explore::PointerEvent& e) {
  auto* game = HamdSimulationManager::Instance();
  if (!game || !game->SetDefualtPosition || placed_ || !isDragging) return;
  isDragging = false;
  // The finger's position decides, not the card's rectangle. A miss costs no life and never
  // reaches Dropped.
  if (!Target || !IsOverTargetArea(e.screen, *Target)) {
    ResetToDefaultPosition();
    // The game is held by Ref and checked again, as it may be gone when the delay ends.
    After(kAfterDrop, [game = Ref<HamdSimulationManager>(game)] {
      if (game) game->Wait();
    });
    return;
  }
  game->Dropped(*this);
}

bool MoveQuestionManager::IsOverTargetArea(Vec2 screenPosition, const explore::RectLayout& targetAreaRect) const {
  return targetAreaRect.ScreenRect().Contains(screenPosition);
}

void MoveQuestionManager::ResetToDefaultPosition() {
  if (!Layout()) return;
  explore::Tween::AnchoredPosition(Ref<explore::RectLayout>(Layout()), DefaultPosition, kHomeSeconds)
      .SetEase(explore::Ease::OutQuad);
}

void MoveQuestionManager::Place() {
  // Press, drag and release all test this flag, and nothing in the class clears it.
  placed_ = true;
  isDragging = false;
}

}  // namespace Hamd_Urdu
