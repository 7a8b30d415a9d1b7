/*
 * Deals pairs of word cards and pictures and judges where each card is dropped. PairDealer and
 * WordCard hold what level 2 and its demonstration share; the derived cards decide what a right or
 * wrong drop costs. A press stores the grip, dragging moves the card, and the release leads to
 * RightDrop, WrongDrop or a plain return home. Answers and Questions are parallel lists, so a card
 * and its picture must keep the same index. In level 2 a right drop scores, removes the pair and
 * asks for the next deal, until the manager's counter reaches the end and the rating is shown.
 */
#include "engine/animation/tween.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/scene/schema.h"
#include "engine/scene/world.h"
#include "simulations/english/family_words/family_rules.h"
#include "simulations/english/family_words/family_words.h"

namespace Vacob_Hero_Simulation {

using explore::Ease;
namespace Log = explore::Log;
using explore::Object;
using explore::RectLayout;
using explore::Vec2;
namespace Tween = explore::Tween;

COMPONENT(QuestioniD, FIELDS(Id));
COMPONENT(drag_drop_funcationalty, FIELDS(Answers, Questions, Positions));
COMPONENT(InstructionManage, FIELDS(Answers, Questions, Positions));
COMPONENT(AnswerMovement, FIELDS(AnswerID, Target, hitPadding));
COMPONENT(Instructions2, FIELDS(AnswerID, Target, hitPadding));

namespace {
constexpr float kReturnSeconds = 0.5f;
constexpr float kPopSeconds = 0.7f;
constexpr float kPopFrom = 0.4f;
constexpr float kShakeSeconds = 1;
constexpr float kShakePixels = 30;
constexpr const char* kWrongMark = "Wrong mark";
constexpr float kLevelCardDelay = 0.001f;  // the first place is read once the dealer has placed the card
constexpr float kDemoCardDelay = 0.1f;

// Shows a card or picture at a slot, popping in.
void Deal(Object& o, const Ref<RectLayout>& slot) {
  o.SetActive(true);
  // The slot's position is copied without conversion, so the object lands on the slot only if both
  // are anchored alike. With no slot it pops in where it already stands.
  if (auto* r = o.Get<RectLayout>(); r && slot) r->anchoredPosition = slot->anchoredPosition;
  o.SetLocalScale({kPopFrom, kPopFrom, 1});
  Tween::Scale(Ref<Object>(&o), {1, 1, 1}, kPopSeconds).SetEase(Ease::OutBounce);
}
}  // namespace

// ---- the dealers ----

void PairDealer::EnableTwoRandomAnswers() {
  // With a single card there would be no second one to draw, and the pick below would index an
  // empty list. The board is left as it was.
  if (Answers.size() < 2 || Questions.size() < 2) {
    Log::Error("Not enough answers or questions in the list!");
    return;
  }
  // Everything is hidden first, because the unanswered card and picture of the last deal are still
  // showing.
  for (auto& card : Answers)
    if (card) card->Owner().SetActive(false);
  for (auto& picture : Questions)
    if (picture) picture->Owner().SetActive(false);
  explore::Random& random = explore::Random::Shared();
  int a = random.Range(0, static_cast<int>(Answers.size()));
  // The second card is any other whose picture cannot be mistaken for the first's.
  auto wordOf = [this](int i) { return Answers[i] ? Answers[i]->AnswerID : std::string(); };
  std::vector<int> others;
  for (int i = 0; i < static_cast<int>(Answers.size()); ++i)
    if (i != a && !LookAlike(wordOf(a), wordOf(i))) others.push_back(i);
  // When every other card looks like the first, any other will do. So b always exists and always
  // differs from a.
  if (others.empty())
    for (int i = 0; i < static_cast<int>(Answers.size()); ++i)
      if (i != a) others.push_back(i);
  int b = others[random.Range(0, static_cast<int>(others.size()))];
  answer_index1 = a;
  answer_index2 = b;
  // The two cards are remembered by reference because RemoveAt shifts the indices; ShakenFor and
  // LogPair rely on them.
  shownCard1 = Answers[a];
  shownCard2 = Answers[b];
  auto slot = [this](size_t i) { return i < Positions.size() ? Positions[i] : Ref<RectLayout>(); };
  // Slots 0 and 1 hold the cards, 2 and 3 the pictures. If crossed is true, the picture of a goes
  // to slot 3 and that of b to slot 2. A slot missing from Positions comes back null, which Deal
  // accepts.
  if (Answers[a]) Deal(Answers[a]->Owner(), slot(0));
  if (Answers[b]) Deal(Answers[b]->Owner(), slot(1));
  // The pictures come in either order, so the top card's is as often the left picture as the right.
  bool crossed = random.Range(0, 2) == 1;
  if (a < static_cast<int>(Questions.size()) && Questions[a]) Deal(Questions[a]->Owner(), slot(crossed ? 3 : 2));
  if (b < static_cast<int>(Questions.size()) && Questions[b]) Deal(Questions[b]->Owner(), slot(crossed ? 2 : 3));
}

// Finds the card by its object's name, which has to match the word in AnswerID. No match gives -1,
// and RemoveAt ignores that.
int PairDealer::IndexOf(const WordCard& card) const {
  for (size_t i = 0; i < Answers.size(); ++i)
    if (Answers[i] && SameName(Answers[i]->Owner().Name(), card.AnswerID)) return static_cast<int>(i);
  return -1;
}

// Both lists lose the same index, or every later card would be paired with the wrong picture. Each
// has its own bounds check because their lengths may differ.
void PairDealer::RemoveAt(int index) {
  if (index < 0) return;
  if (index < static_cast<int>(Answers.size())) Answers.erase(Answers.begin() + index);
  if (index < static_cast<int>(Questions.size())) Questions.erase(Questions.begin() + index);
}

void PairDealer::LogPair() const {
  auto name = [](const Ref<WordCard>& card) { return card ? card->Owner().Name() : std::string("(none)"); };
  Log::Info("änswer_1 " + name(shownCard1));
  Log::Info("änswer_2 " + name(shownCard2));
}

// Chooses by object name: the first shown card, unless it bears the name of the dropped card's own
// picture, and then the second. The result can be null.
WordCard* PairDealer::ShakenFor(const WordCard& dropped) const {
  std::string pictureName = dropped.Target ? dropped.Target->Owner().Name() : std::string();
  const Ref<WordCard>& shaken =
      shownCard1 && !SameName(shownCard1->Owner().Name(), pictureName) ? shownCard1 : shownCard2;
  return shaken.Get();
}

// ---- a card ----

bool WordCard::IsOverTargetArea(Vec2 screenPoint, const RectLayout& rectangle) {
  return rectangle.ScreenRect().Contains(screenPoint);
}

void WordCard::StartCard(float delay) {
  After(delay, [this] { SetDefualtPosition(); });
}

// Records the place the card returns to after a failed drop, so it has to run once the card is in
// its slot.
void WordCard::SetDefualtPosition() {
  auto* own = Owner().Get<RectLayout>();
  QuestionTransform = Ref<RectLayout>(own);
  Vec2 at = own ? own->anchoredPosition : Vec2{};
  DefaultPosition = {at.x, at.y, 0};
}

void WordCard::Shake() {
  if (auto* r = Owner().Get<RectLayout>())
    Tween::ShakeAnchored(Ref<RectLayout>(r), kShakePixels, kShakeSeconds).SetEase(Ease::Linear);
}

void WordCard::SendHomeShaking(WordCard* shaken) {
  // Another card can shake while this one travels home. A null card also comes this way, and then
  // nothing shakes.
  if (shaken != this) {
    if (shaken) shaken->Shake();
    ResetToDefaultPosition();
    return;
  }
  if (!QuestionTransform) return Shake();
  // The shake waits for the return to finish, since both tweens drive the same anchored position.
  Tween::AnchoredPosition(QuestionTransform, {DefaultPosition.x, DefaultPosition.y}, kReturnSeconds)
      .SetEase(Ease::OutQuad)
      .OnComplete([this] { Shake(); });
}

void WordCard::ResetToDefaultPosition() {
  if (QuestionTransform)
    Tween::AnchoredPosition(QuestionTransform, {DefaultPosition.x, DefaultPosition.y}, kReturnSeconds)
        .SetEase(Ease::OutQuad);
}

void WordCard::JumpTo(const RectLayout& picture) {
  if (auto* own = Owner().Get<RectLayout>()) own->anchoredPosition = picture.anchoredPosition;
}

void WordCard::OnUiPress(const explore::PointerEvent& e) {
  auto* own = Owner().Get<RectLayout>();
  if (!own) return;
  // Keeps the card from jumping to the pointer. With the card at (100, 50) and the pointer at (90,
  // 45) the offset is (10, 5); dragging to (200, 80) then puts the card at (210, 85).
  offset = own->anchoredPosition - own->AnchoredAt(e.screen);
  // Carried above everything else on the board.
  if (Object* parent = Owner().Parent()) Owner().SetSiblingIndex(parent->ChildCount() - 1);
}

void WordCard::OnUiDrag(const explore::PointerEvent& e) {
  isDragging = true;
  if (auto* own = Owner().Get<RectLayout>()) own->anchoredPosition = own->AnchoredAt(e.screen) + offset;
}

void WordCard::OnUiRelease(const explore::PointerEvent& e) {
  if (!isDragging) return;  // a tap: nothing happens
  isDragging = false;
  // The pointer decides, not the card's rectangle: a card that overlaps its picture still misses
  // if the pointer is outside.
  if (Target && IsOverTargetArea(e.screen, *Target)) {
    OverOwnPicture();
    auto* picture = Target->Owner().Get<QuestioniD>();
    // Over its own target but with a different word, the card just goes home, with no penalty. A
    // release anywhere else, empty board included, is a WrongDrop.
    if (picture && AnswerID == picture->Id)
      RightDrop();
    else
      ResetToDefaultPosition();
    return;
  }
  WrongDrop();
}

// ---- level 2's cards ----

void AnswerMovement::OnStart() {
  StartCard(kLevelCardDelay);
  dragss = Ref<drag_drop_funcationalty>(FirstInScene<drag_drop_funcationalty>());
}

void AnswerMovement::OverOwnPicture() {
  if (dragss) dragss->LogPair();
}

void AnswerMovement::RightDrop() {
  Level_2Manage* manager = Level_2Manage::Instance();
  // Scored first, so that the rating below counts this answer too.
  if (manager) manager->RightAnswer();
  JumpTo(*Target);
  if (manager) {
    PlaySource(manager->CorrectClick);
    PlaySource(manager->perfect_click);
  }
  drag_drop_funcationalty* dealer = dragss.Get();
  int index = dealer ? dealer->IndexOf(*this) : -1;
  // The counter goes up on each right drop, inside this test, and equality lets the rating appear
  // once.
  if (manager && ++manager->counter == kAnswersPerLevel) {
    if (manager->level2) manager->level2->SetActive(false);
    manager->ShowRating(manager->Score());
  }
  // A missing dealer also gives -1, so dealer can be used without a check from here on.
  if (index < 0) return;
  Owner().SetActive(false);
  // Hidden before RemoveAt, because afterwards this index belongs to the next picture.
  if (index < static_cast<int>(dealer->Questions.size()) && dealer->Questions[index])
    dealer->Questions[index]->Owner().SetActive(false);
  dealer->RemoveAt(index);
  if (manager && manager->level_2) manager->level_2->EnableTwoRandomAnswers();
}

void AnswerMovement::WrongDrop() {
  Log::Info("ëlse working");
  Level_2Manage* manager = Level_2Manage::Instance();
  if (manager) {
    PlaySource(manager->Wrong_Click);
    manager->WrongAnswer();
  }
  // A cross on the card for as long as a shake lasts.
  if (Object* mark = Owner().Find(kWrongMark)) {
    mark->SetActive(true);
    After(kShakeSeconds, [shown = Ref<Object>(mark)] {
      if (shown) shown->SetActive(false);
    });
  }
  // Without a dealer there is no card to shake, and this one only goes home.
  SendHomeShaking(dragss ? dragss->ShakenFor(*this) : nullptr);
}

// ---- the demonstration's cards ----

void Instructions2::OnStart() {
  StartCard(kDemoCardDelay);
  instructionManage = Ref<InstructionManage>(FirstInScene<InstructionManage>());
}

// The demonstration gives no points, does not count the answer and deals no new pair; the card
// stays lying on its picture.
void Instructions2::RightDrop() {
  JumpTo(*Target);
  if (Level_2Manage* manager = Level_2Manage::Instance()) {
    PlaySource(manager->CorrectClick);
    PlaySource(manager->perfect_click);
  }
  if (InstructionManage* dealer = instructionManage.Get()) dealer->RemoveAt(dealer->IndexOf(*this));
}

// A miss here costs neither points nor a heart: there is only the sound, the shake and the way
// home.
void Instructions2::WrongDrop() {
  Log::Info("ëlse working");
  if (Level_2Manage* manager = Level_2Manage::Instance()) PlaySource(manager->Wrong_Click);
  SendHomeShaking(instructionManage ? instructionManage->ShakenFor(*this) : nullptr);
}

}  // namespace Vacob_Hero_Simulation
