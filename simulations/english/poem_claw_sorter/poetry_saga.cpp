/*
 * Runs a game in which claws labelled with questions pick answer cards off a belt. PoetrySaga
 * pairs questions with claws and cards, then deals one card at a time. A tap on a claw starts a
 * routine that chases the card, compares the two types and goes home with or without it. A card
 * leaves in a claw or through DisableElement, and both ways lead to LoadNextElement, which deals
 * again or ends the game. The claws and cards reach the shared state through
 * PoetrySaga::Instance(): isMouseDown allows one try a card, and left_ lets a card report its
 * leaving only once.
 */
#include "simulations/english/poem_claw_sorter/poetry_saga.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio_system.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/render/line_renderer.h"
#include "engine/scene/world.h"
#include "kit/dialog.h"
#include "kit/game_clock.h"
#include "shell/navigation/navigation.h"
#include "simulations/english/poem_claw_sorter/claw_rules.h"

namespace Poetry_Saga_Poem_1_5 {

using explore::Object;
using explore::Vec3;

COMPONENT(PoetrySaga,
          FIELDS(poemName, elements_In_Belt, questions, claws, star_BigColored, star_MediumColored, star_smallColored,
                 lineColor, conveyorBelt, conveyorBelt_Sprites, music, sound, buzzer, rightPick, trash, timerSound,
                 youWinSound, youLoseSound, fadeOutGameScrn, fadeInOutGameScrn, startGameScrn, mainGameScrn, youWinScrn,
                 youLooseScrn, rUSureQuitScrn, quitGameScrn, winScreen, failScreen, round),
          HANDLERS(StartGame, CloseButton, RestartGame, SoundToggle, MusicToggle));
COMPONENT(ClawPoetry, FIELDS(type, headingName, rightMark, wrongMark, answerMark, initialPosition));
COMPONENT(ClawSign, FIELDS(claw));
COMPONENT(ElementPoetry, FIELDS(type, answer, answerText), HANDLERS(CallNextElement, DisableElement, Drop));

namespace {
constexpr float kSetUpSeconds = 1.3f;
constexpr float kNextCardSeconds = 0.5f;
constexpr float kBeltFrameSeconds = 0.1f;
// Used twice at the end: from the cover's appearance to the change of screens, and from there
// until the cover goes.
constexpr float kCoverSeconds = 1;
constexpr int kFrameRate = 60;
constexpr int kRopeOrder = 2;
constexpr float kRopeWidth = 0.1f;

// Play and Show skip an unset reference, so callers need no check of their own.
void Play(const Ref<explore::AudioSource>& s) {
  if (s) s->Play();
}
void Show(const Ref<Object>& o, bool shown) {
  if (o) o->SetActive(shown);
}
// A card still on the belt: shown, and not yet gone.
bool OnBelt(const Ref<Object>& card) {
  auto* element = card ? card->Get<ElementPoetry>() : nullptr;
  return element && card->Active() && !element->Left();
}
}  // namespace

// ---- set-up ----

void PoetrySaga::OnEnable() { OpenSave(poemName); }

void PoetrySaga::OnStart() {
  explore::Time::SetTargetFrameRate(kFrameRate);
  Show(fadeOutGameScrn, true);
  Show(startGameScrn, true);
  const auto& stored = SaveData::Instance.questions;
  // A stored list is used only if it has an entry for each of the scene's questions; extra entries
  // are ignored. OnEnable must have opened the save before this runs.
  if (stored && stored->size() >= questions.size())
    LocalLoadSavedPlayersData();
  else
    LocalSavePlayersData();
  if (round) Listen(round->timeUp, [] { explore::Log::Info("Time has run out!"); });
  FillStars(winScreen);
  FillStars(failScreen);
  After(kSetUpSeconds, [this] { DelayCall(); });
}

void PoetrySaga::LocalLoadSavedPlayersData() {
  // Dereferenced unchecked: OnStart calls this only when the list is present.
  const auto& stored = *SaveData::Instance.questions;
  for (size_t i = 0; i < questions.size() && i < stored.size(); ++i) questions[i] = stored[i];
}

void PoetrySaga::LocalSavePlayersData() {
  SaveData::Instance.questions = questions;  // copies
  // The result is not needed: a failed save is logged there, and the game goes on with the scene's
  // list.
  VBQ_SaveLoad::SaveProgress();
}

// Pairs by index: question i goes to claw i and to card i, whose equal types later make the right
// pick. It has to run before StartGame, because Take erases cards from the list and shifts the
// indices, and because a card copies its answer into its text when enabled.
void PoetrySaga::DelayCall() {
  for (size_t i = 0; i < questions.size(); ++i) {
    if (i < claws.size() && claws[i]) {
      claws[i]->type = questions[i].Question;
      claws[i]->UpdateHeading();
    }
    if (i < elements_In_Belt.size() && elements_In_Belt[i]) {
      elements_In_Belt[i]->type = questions[i].Question;
      elements_In_Belt[i]->answer = questions[i].Answer;
    }
  }
  Show(fadeOutGameScrn, false);
  Show(fadeInOutGameScrn, false);
  countForBelt = 0;
  isMouseDown = false;
}

// ---- play ----

ElementPoetry* PoetrySaga::Take(int index) {
  if (index < 0 || index >= static_cast<int>(elements_In_Belt.size())) return nullptr;
  Ref<ElementPoetry> card = elements_In_Belt[index];
  // Erased before it is shown, so a card is dealt once only; an unset entry is dropped too. When
  // nothing is dealt, currentActiveElement keeps its former value.
  elements_In_Belt.erase(elements_In_Belt.begin() + index);
  if (!card) return nullptr;
  card->Owner().SetActive(true);
  currentActiveElement = Ref<Object>(&card->Owner());
  return card.Get();
}

void PoetrySaga::StartGame() {
  Play(sound);
  Show(startGameScrn, false);
  ShowMain(true);
  int count = static_cast<int>(elements_In_Belt.size());
  int first = count > 0 ? explore::Random::Shared().Range(0, count) : 0;
  if (round) round->SetScore(0);
  playing = true;
  Take(first);
  if (round) round->StartClock();
  // Counted again because Take has shortened the list: with five cards the first index is drawn
  // from five and the next from four.
  count = static_cast<int>(elements_In_Belt.size());
  upcommingElement_Index = count > 0 ? explore::Random::Shared().Range(0, count) : 0;
  StartRoutine(ConveyorBeltAnim());
}

explore::Routine PoetrySaga::ConveyorBeltAnim() {
  for (;;) {
    if (!conveyorBelt_Sprites.empty()) {
      // Advances before showing, so with three sprites the order from 0 is 1, 2, 0.
      if (++countForBelt >= static_cast<int>(conveyorBelt_Sprites.size())) countForBelt = 0;
      if (conveyorBelt) conveyorBelt->sprite = conveyorBelt_Sprites[countForBelt];
    }
    // Waits even when there are no sprites; otherwise the endless loop would never give up
    // control.
    co_await explore::Seconds(kBeltFrameSeconds);
  }
}

// Called once by each card as it leaves. With cards left it schedules the next deal; with none it
// settles the game.
void PoetrySaga::LoadNextElement() {
  if (!elements_In_Belt.empty()) {
    StartRoutine(RandomFinder());
    return;
  }
  playing = false;
  // The game is over: the clock stops at the time it shows, under the win screen as under the lose screen.
  if (round) round->StopClock();
  if (timerSound) timerSound->Pause();
  Play(Wins(RightPicks()) ? youWinSound : youLoseSound);
  StartRoutine(WinLooseStatus());
}

explore::Routine PoetrySaga::RandomFinder() {
  co_await explore::Seconds(kNextCardSeconds);
  // The new try is granted only now, with the deal, so after a pick no claw answers during the
  // half second between cards.
  isMouseDown = false;
  ClearMarks();
  // The index was drawn for the list's present size, so it is in range here. It must be drawn
  // again after each deal: with four cards it may be 3, which is out of range once three are left.
  Take(upcommingElement_Index);
  int count = static_cast<int>(elements_In_Belt.size());
  if (count > 0) upcommingElement_Index = explore::Random::Shared().Range(0, count);
}

void PoetrySaga::OnFrame() {
  // The warning belongs to the game: it does not start once the last card has left.
  if (round && playing && round->ClockRunning() && WarningDue(round->ClockSeconds(), warned)) {
    // Without the flag the sound would start again on every frame from ten seconds down.
    warned = true;
    Play(timerSound);
  }
}

explore::Routine PoetrySaga::WinLooseStatus() {
  Show(fadeInOutGameScrn, true);
  co_await explore::Seconds(kCoverSeconds);
  ShowMain(false);
  bool won = Wins(RightPicks());
  Stars& result = won ? winScreen : failScreen;
  if (result.score) result.score->SetText(ResultScore(RightPicks()));
  // The win and the loss are two screens: the round shows the one this game ended on, its stars growing in.
  Ref<Object> screen = won ? youWinScrn : youLooseScrn;
  if (round) {
    // The screen and its star row are set before Finish, which works on them.
    round->result = Ref<explore::kit::Dialog>(screen ? screen->Get<explore::kit::Dialog>() : nullptr);
    round->resultStars = result.row;
    round->Finish(StarsShown(RightPicks()));
  }
  // Without a round, or when the screen has no Dialog, nothing else would show the result, so it
  // is shown directly.
  if (!round || !round->result) Show(screen, true);
  co_await explore::Seconds(kCoverSeconds);
  Show(fadeInOutGameScrn, false);
}

// Gives the filled picture, the first child of each star, its sprite in advance, so that the end
// of the game only has to light the stars. Stars without such a child are skipped.
void PoetrySaga::FillStars(Stars& screen) {
  for (int i = 0; i < kStarCount && i < static_cast<int>(screen.EndStars.size()); ++i) {
    Object* star = screen.EndStars[i] ? &screen.EndStars[i]->Owner() : nullptr;
    auto* filled = star && star->ChildCount() > 0 ? star->Child(0).Get<explore::Image>() : nullptr;
    if (!filled) continue;
    switch (FilledStar(i)) {
      case StarPicture::Small:
        filled->SetSprite(star_smallColored);
        break;
      case StarPicture::Medium:
        filled->SetSprite(star_MediumColored);
        break;
      case StarPicture::Big:
        filled->SetSprite(star_BigColored);
        break;
    }
  }
}

// A right pick marks only the picked claw. For a wrong one, say claw A tapped for a card of type
// B, A gets the wrong mark and each other claw of type B gets the answer mark.
void PoetrySaga::MarkPick(ClawPoetry& picked, const std::string& cardType, bool right) {
  ClearMarks();
  if (right) {
    Show(picked.rightMark, true);
    return;
  }
  Show(picked.wrongMark, true);
  for (auto& claw : claws)
    if (claw && claw.Get() != &picked && claw->type == cardType) Show(claw->answerMark, true);
}

void PoetrySaga::ClearMarks() {
  for (auto& claw : claws)
    if (claw) claw->ClearMarks();
}

void ClawPoetry::ClearMarks() {
  for (auto* mark : {&rightMark, &wrongMark, &answerMark})
    if (*mark) (*mark)->SetActive(false);
}

void PoetrySaga::ShowMain(bool shown) {
  for (auto& o : mainGameScrn) Show(o, shown);
}

// ---- buttons ----

void PoetrySaga::CloseButton() {
  ShowMain(false);
  explore::game_clock::Pause();
  if (auto* audio = explore::AudioSystem::Current()) audio->GetMixer().SetPaused(true);
}

void PoetrySaga::RestartGame() {
  // Undoes both halves of CloseButton's pause, the clock and the mixer, before asking for the
  // restart.
  explore::game_clock::Resume();
  if (auto* audio = explore::AudioSystem::Current()) audio->GetMixer().SetPaused(false);
  explore::navigation::Restart();
}

void PoetrySaga::SoundToggle(bool muted) {
  // Only the volume changes, so a sound that is playing goes on silently and can be heard again
  // when unmuted.
  for (auto* s : {&sound, &buzzer, &timerSound, &youLoseSound, &youWinSound, &trash, &rightPick})
    if (*s) (*s)->volume = muted ? 0 : 1;
}

void PoetrySaga::MusicToggle(bool muted) {
  if (music) music->volume = muted ? 0 : 1;
}

// ---- claws ----

void ClawPoetry::OnStart() {
  // The lock is found by position, as the anchor's first child, so the order of the anchor's
  // children matters.
  if (Object* anchor = Owner().Parent(); anchor && anchor->ChildCount() > 0)
    lockObject = Ref<Object>(&anchor->Child(0));
  // Home for both kinds of return, so it is taken before the claw has moved.
  initialPosition = Owner().Position();
  auto& line = Owner().Add<explore::LineRenderer>();
  if (auto* game = PoetrySaga::Instance()) line.color = game->lineColor;
  line.sortingOrder = kRopeOrder;
  line.width = kRopeWidth;
  line.SetPointCount(2);
  line_ = Ref<explore::LineRenderer>(&line);
  UpdateLineRenderer();
}

void ClawPoetry::UpdateHeading() {
  if (headingName) headingName->SetText(type);
}

// The rope runs from the claw to its anchor and holds copies of both positions, so it needs this
// call again after either moves.
void ClawPoetry::UpdateLineRenderer() {
  if (!line_) return;
  line_->SetPoint(0, Owner().Position());
  if (Object* anchor = Owner().Parent()) line_->SetPoint(1, anchor->Position());
}

void ClawPoetry::OnPointerPress(const explore::PointerEvent&) {
  auto* game = PoetrySaga::Instance();
  // A busy or locked claw, a missing or inactive card, or a spent try ends the press here, before
  // isMouseDown is set, so a refused tap does not cost the card its try.
  if (!game || moving_ || (lockObject && lockObject->Active())) return;
  if (!game->currentActiveElement || !game->currentActiveElement->Active() || game->isMouseDown) return;
  game->isMouseDown = true;
  StartRoutine(StartMoveToElement(game->currentActiveElement));
}

explore::Routine ClawPoetry::StartMoveToElement(Ref<Object> card) {
  // Stays set through the swoop and the return that follows; the return clears it.
  moving_ = true;
  for (float e = 0; e < kMoveSeconds; e += explore::FrameTime()) {
    if (!OnBelt(card)) {
      // The card went into the bin while the claw came down: this swoop has nothing left to judge.
      co_await StartMoveToInitialWithoutChild();
      co_return;
    }
    // Aims at the card's position of this frame, since the card rides on while the claw comes
    // down.
    Owner().SetPosition(ClawStep(Owner().Position(), card->Position(), e));
    co_await explore::NextFrame();
  }
  // The loop's last wait gave the card one more frame to leave, so it is checked again before
  // anything is scored.
  if (!OnBelt(card)) {
    co_await StartMoveToInitialWithoutChild();
    co_return;
  }
  auto* game = PoetrySaga::Instance();
  const std::string cardType = card->Get<ElementPoetry>()->type;
  // Compares question texts, not indices, so two claws with the same question would both be right.
  bool right = cardType == type;
  if (game) game->MarkPick(*this, cardType, right);
  if (right) {
    // Counted before the lift, because the lift ends in LoadNextElement, which judges the whole
    // game if this was the last card.
    if (game && game->round) game->round->AddScore(1);
    co_await StartMoveToInitialWithChild(card);
  } else {
    if (game) Play(game->buzzer);
    co_await StartMoveToInitialWithoutChild();
  }
}

explore::Routine ClawPoetry::StartMoveToInitialWithChild(Ref<Object> card) {
  moving_ = true;
  // The ride stops first, or it would go on moving the card while the claw carries it.
  if (auto* ride = card->Get<explore::Animator>()) ride->Stop();
  card->SetParent(&Owner(), true);
  if (auto* game = PoetrySaga::Instance()) Play(game->rightPick);
  for (float e = 0; e < kMoveSeconds; e += explore::FrameTime()) {
    Owner().SetPosition(ClawStep(Owner().Position(), initialPosition, e));
    co_await explore::NextFrame();
  }
  // The loop ends before a full share is used: with frames of 0.3 s the shares are 0 and 0.5,
  // which leaves half the way. Setting the position brings the claw exactly home.
  Owner().SetPosition(initialPosition);
  moving_ = false;
  if (!card) co_return;
  // Released from the claw before it leaves, so the claw's next swoop does not carry it along.
  card->SetParent(nullptr, true);
  if (auto* element = card->Get<ElementPoetry>()) element->CallNextElement();
}

// Does not touch the card: after a wrong pick it rides on, and its own DisableElement brings the
// next one.
explore::Routine ClawPoetry::StartMoveToInitialWithoutChild() {
  moving_ = true;
  for (float e = 0; e < kMoveSeconds; e += explore::FrameTime()) {
    Owner().SetPosition(ClawStep(Owner().Position(), initialPosition, e));
    co_await explore::NextFrame();
  }
  Owner().SetPosition(initialPosition);
  moving_ = false;
}

// ---- cards ----

void ElementPoetry::OnEnable() {
  if (answerText) answerText->SetText(answer);
  if (answerText) answerText->Owner().SetActive(true);
}

void ElementPoetry::CallNextElement() {
  if (left_) return;
  // Set before LoadNextElement, so a second report from either handler cannot deal another card.
  left_ = true;
  if (auto* game = PoetrySaga::Instance()) game->LoadNextElement();
  Owner().SetActive(false);
}

void ElementPoetry::DisableElement() {
  if (left_) return;
  left_ = true;
  if (auto* game = PoetrySaga::Instance()) {
    Play(game->trash);
    game->LoadNextElement();
  }
  Owner().SetActive(false);
}

// Hides only the answer. The card stays active and has not left, so a claw can still reach it
// until DisableElement.
void ElementPoetry::Drop() {
  if (answerText) answerText->Owner().SetActive(false);
}

}  // namespace Poetry_Saga_Poem_1_5
