/*
 * Runs the tapping level: up to three word buttons stand beside one picture, and the player taps
 * the word that names it. familyButtons, targetObjects, familyImages and familyTags are parallel
 * lists, so one index stands for a word throughout. A tap enters OnFamilyButtonClick; a miss is
 * charged at once, while a hit starts tweens whose completion calls RightAnswer to retire the word
 * and deal the next. When enough words are answered, CheckLevelCompletion starts the second video
 * and leaves a delayed call to video2, which opens level 2. Instructions replays the same flight
 * for the demonstration.
 */
#include <algorithm>

#include "engine/animation/tween.h"
#include "engine/core/random.h"
#include "engine/scene/schema.h"
#include "engine/scene/world.h"
#include "simulations/english/family_words/family_rules.h"
#include "simulations/english/family_words/family_words.h"

namespace Vacob_Hero_Simulation {

using explore::Ease;
using explore::Object;
using explore::Random;
using explore::RectLayout;
using explore::Vec3;
namespace Tween = explore::Tween;

COMPONENT(GamPlay, FIELDS(anim, targetObjects, familyButtons, familyImages, Complete_girls, level_failtext));
COMPONENT(Instructions, FIELDS(familyImage, familyButton));

namespace {
constexpr float kFlySeconds = 0.7f;      // a right word flies into the picture, shrinking
constexpr float kPictureSeconds = 0.5f;  // then the picture settles
constexpr float kPopSeconds = 0.7f;      // a word button coming in
constexpr float kPopFrom = 0.4f;         // its scale at the start of that
constexpr float kShakeSeconds = 1;
constexpr float kShakePixels = 30;
constexpr float kWrongMarkSeconds = 1;  // as long as the picture shakes
constexpr const char* kWrongMark = "Wrong mark";
// A fixed wait, not a signal from the player: video2 hides the clip when it is up, so a longer
// clip would be cut short.
constexpr float kLevel2VideoSeconds = 8;
constexpr const char* kWinState = "boywin_animation";

// The anchored position that puts `mover` over the middle of `over`.
explore::Vec2 PlaceOver(const RectLayout& mover, const RectLayout& over) {
  // The middle is found in screen coordinates and then turned into the mover's own anchored
  // position, so the two layouts need not be anchored alike.
  explore::Rect r = over.ScreenRect();
  return mover.AnchoredAt({r.x + r.width / 2, r.y + r.height / 2});
}

// Flies a card into a picture, shrinking it to nothing, as a right answer does.
explore::TweenHandle FlyInto(const Ref<Object>& card, const Ref<Object>& picture) {
  auto* from = card ? card->Get<RectLayout>() : nullptr;
  auto* to = picture ? picture->Get<RectLayout>() : nullptr;
  // The move needs both layouts, but the scale does not. The scale's handle is the one returned,
  // so whatever the caller chains waits for the shrinking; both run for kFlySeconds and end
  // together.
  if (from && to)
    Tween::AnchoredPosition(Ref<RectLayout>(from), PlaceOver(*from, *to), kFlySeconds).SetEase(Ease::InOutQuad);
  return Tween::Scale(card, {0, 0, 1}, kFlySeconds).SetEase(Ease::InOutQuad);
}
}  // namespace

void GamPlay::OnStart() {
  // The words are copied from the manager, so it must have read its list before this level starts.
  // With no manager the copy is empty and OnFamilyButtonClick turns every tap away.
  familyTags =
      Level_2Manage::Instance() ? Level_2Manage::Instance()->JsonData.familyMember : std::vector<std::string>{};
  for (size_t i = 0; i < familyButtons.size(); ++i)
    if (familyButtons[i]) Listen(familyButtons[i]->onClick, [this, i] { OnFamilyButtonClick(static_cast<int>(i)); });
  // The buttons come first because the picture is chosen from the active ones.
  ActivateRandomButtons(3);
  ShowRandomFamilyMember();
  if (Level_2Manage* manager = Level_2Manage::Instance(); manager && manager->round) manager->round->StartClock();
}

bool GamPlay::IsClicked(int index) const {
  return std::find(clickedButtons.begin(), clickedButtons.end(), index) != clickedButtons.end();
}

bool GamPlay::IsActive(int index) const {
  return std::find(activeButtonIndices.begin(), activeButtonIndices.end(), index) != activeButtonIndices.end();
}

// A word button stands in its own place of the column of words; showing the place shows the button.
void GamPlay::ShowButton(int index) {
  auto& button = familyButtons[index];
  if (!button) return;
  Object& place = button->Owner().Parent() ? *button->Owner().Parent() : button->Owner();
  place.SetActive(true);
  if (index < static_cast<int>(targetObjects.size()))
    if (Object* card = targetObjects[index].Get()) {
      // Where a right answer left it: back in its place, popping in.
      if (auto* r = card->Get<RectLayout>()) r->anchoredPosition = {};
      card->SetLocalScale({kPopFrom, kPopFrom, 1});
      Tween::Scale(targetObjects[index], {1, 1, 1}, kPopSeconds).SetEase(Ease::OutBounce);
    }
}

void GamPlay::HideButton(int index) {
  auto& button = familyButtons[index];
  if (!button) return;
  Object& place = button->Owner().Parent() ? *button->Owner().Parent() : button->Owner();
  place.SetActive(false);
}

// Draws without repeats from the words not yet answered. It can end with fewer than count buttons
// when the candidates run out or look too much like those already up.
void GamPlay::ActivateRandomButtons(int count) {
  for (int i = 0; i < static_cast<int>(familyButtons.size()); ++i) HideButton(i);
  activeButtonIndices.clear();
  std::vector<int> candidates;
  for (int i = 0; i < static_cast<int>(familyButtons.size()); ++i)
    if (!IsClicked(i)) candidates.push_back(i);
  while (static_cast<int>(activeButtonIndices.size()) < count && !candidates.empty()) {
    int pick = Random::Shared().Range(0, static_cast<int>(candidates.size()));
    int index = candidates[pick];
    // Taken out before the look-alike test, so a rejected word is not drawn again and the loop
    // must end.
    candidates.erase(candidates.begin() + pick);
    if (LooksLikeAnActiveWord(index)) continue;
    activeButtonIndices.push_back(index);
    ShowButton(index);
  }
}

// Two active words whose pictures could be confused would leave the player with no single right
// answer. An index past the word list has nothing to compare and counts as different.
bool GamPlay::LooksLikeAnActiveWord(int index) const {
  if (index >= static_cast<int>(familyTags.size())) return false;
  for (int active : activeButtonIndices)
    if (active < static_cast<int>(familyTags.size()) && LookAlike(familyTags[index], familyTags[active])) return true;
  return false;
}

// Picks among the active words, so the right answer is always one of the buttons on show. With
// none active it returns before touching the picture or takingTaps_.
void GamPlay::ShowRandomFamilyMember() {
  if (activeButtonIndices.empty()) return;
  int pick = Random::Shared().Range(0, static_cast<int>(activeButtonIndices.size()));
  currentImageIndex = activeButtonIndices[pick];
  currentTag = currentImageIndex < static_cast<int>(familyTags.size()) ? familyTags[currentImageIndex] : "";
  for (int i = 0; i < static_cast<int>(familyImages.size()); ++i)
    if (familyImages[i]) familyImages[i]->SetActive(i == currentImageIndex);
  // Reopens the taps that OnFamilyButtonClick closed when the last right answer began its flight.
  takingTaps_ = true;
}

void GamPlay::ShowWrongMark(int index) {
  if (index >= static_cast<int>(familyButtons.size()) || !familyButtons[index]) return;
  Object* mark = familyButtons[index]->Owner().Find(kWrongMark);
  if (!mark) return;
  mark->SetActive(true);
  // The delayed call holds a reference and tests it, since the mark may be gone a second later.
  Ref<Object> shown(mark);
  After(kWrongMarkSeconds, [shown] {
    if (shown) shown->SetActive(false);
  });
}

void GamPlay::OnFamilyButtonClick(int index) {
  // A right answer's flight belongs to its picture: nothing counts until the next picture shows.
  if (!takingTaps_ || index < 0 || index >= static_cast<int>(familyTags.size())) return;
  Level_2Manage* manager = Level_2Manage::Instance();
  if (manager) PlaySource(manager->ButtonClick);
  // Kept now for the callbacks below, because currentImageIndex changes with the next picture.
  Ref<Object> picture = currentImageIndex >= 0 && currentImageIndex < static_cast<int>(familyImages.size())
                            ? familyImages[currentImageIndex]
                            : Ref<Object>();
  // Words are compared, not indices. A miss leaves takingTaps_ on, so the player can try again at
  // the same picture while it still shakes.
  if (familyTags[index] != currentTag) {
    if (picture)
      if (auto* r = picture->Get<RectLayout>())
        Tween::ShakeAnchored(Ref<RectLayout>(r), kShakePixels, kShakeSeconds).SetEase(Ease::Linear);
    if (manager) PlaySource(manager->Wrong_Click);
    ShowWrongMark(index);
    if (manager) manager->WrongAnswer();
    return;
  }
  // Closed before the tweens start: the flight takes 0.7 s and the settling 0.5 s, and a second
  // tap within those 1.2 s would otherwise score the same picture twice.
  takingTaps_ = false;
  if (anim) anim->Play(kWinState);
  if (manager) {
    PlaySource(manager->CorrectClick);
    PlaySource(manager->perfect_click);
  }
  if (manager) manager->RightAnswer();
  Ref<Object> card = index < static_cast<int>(targetObjects.size()) ? targetObjects[index] : Ref<Object>();
  // The points are already given; only the change of board waits. The card flies, then the picture
  // settles, and then RightAnswer runs.
  FlyInto(card, picture).OnComplete([this, index, picture] {
    Tween::Scale(picture, {1, 1, 1}, kPictureSeconds).SetEase(Ease::InQuad).OnComplete([this, index] {
      RightAnswer(index);
    });
  });
}

// The index moves from the active list to the clicked one before anything new is drawn, so neither
// the next button nor the next picture can be this word again.
void GamPlay::RightAnswer(int index) {
  HideButton(index);
  std::erase(activeButtonIndices, index);
  clickedButtons.push_back(index);
  ++correctClickCount;
  if (CheckLevelCompletion()) return;
  ActivateNewRandomButton();
  ShowRandomFamilyMember();
}

// Fills the one place just freed. When no unused, distinct word remains it adds nothing, and play
// goes on with fewer buttons.
void GamPlay::ActivateNewRandomButton() {
  std::vector<int> candidates;
  for (int i = 0; i < static_cast<int>(familyButtons.size()); ++i)
    if (!IsActive(i) && !IsClicked(i) && !LooksLikeAnActiveWord(i)) candidates.push_back(i);
  if (candidates.empty()) return;
  int index = candidates[Random::Shared().Range(0, static_cast<int>(candidates.size()))];
  activeButtonIndices.push_back(index);
  ShowButton(index);
}

bool GamPlay::CheckLevelCompletion() {
  // The count rises by one for each right answer, so equality holds once and the hand-over to
  // level 2 starts once.
  if (correctClickCount != kAnswersPerLevel) return false;
  Level_2Manage* manager = Level_2Manage::Instance();
  if (manager && manager->round) {
    // The countdown waits at ten seconds through the second video.
    manager->round->ResetClock();
    manager->round->StopClock();
  }
  if (manager) {
    if (manager->level1) manager->level1->SetActive(false);
    if (manager->Demo_video_1) manager->Demo_video_1->SetActive(false);
    if (manager->Demo_video_2) manager->Demo_video_2->SetActive(true);
    if (manager->demoVideo2) manager->demoVideo2->Play();
    if (manager->blur) manager->blur->SetActive(true);
    // Hiding level 1 would end a routine of its own; the manager's delayed call outlives it.
    manager->After(kLevel2VideoSeconds, [this] { video2(); });
  }
  return true;
}

// Runs when the second video's time is up: swaps the video for level 2, changes the hint to
// dragging and gives the new level a full countdown.
void GamPlay::video2() {
  Level_2Manage* manager = Level_2Manage::Instance();
  if (manager) {
    if (manager->Demo_video_2) manager->Demo_video_2->SetActive(false);
    if (manager->blur) manager->blur->SetActive(false);
    if (manager->level2) manager->level2->SetActive(true);
    manager->SayHowToAnswer(2);
  }
  if (Complete_girls) Complete_girls->SetEnabled(true);
  if (manager && manager->round) {
    manager->round->ResetClock();
    manager->round->StartClock();
  }
  // This component's work ends here; level 2's cards report to the manager themselves.
  SetEnabled(false);
}

// ---- the level-1 demonstration ----

void Instructions::OnStart() {
  if (!familyButton) return;
  Listen(familyButton->onClick, [this] {
    // Checked again inside the handler, since either object may have gone between the start and
    // the tap.
    if (!familyImage || !familyButton) return;
    auto* image = familyImage->Get<RectLayout>();
    auto* button = familyButton->Owner().Get<RectLayout>();
    if (!image || !button) return;
    Tween::AnchoredPosition(Ref<RectLayout>(image), PlaceOver(*image, *button), kFlySeconds).SetEase(Ease::InOutQuad);
    Tween::Scale(familyImage, {0, 0, 1}, kFlySeconds).SetEase(Ease::InOutQuad);
  });
}

void Instructions::OnEnable() {
  auto* image = familyImage ? familyImage->Get<RectLayout>() : nullptr;
  if (!image) return;
  // The home place is read on the first enabling only. After a tap the picture lies over the
  // button at scale 0, and reading it then would make that spot its home.
  if (!homeKnown_) {
    home_ = image->anchoredPosition;
    homeKnown_ = true;
  }
  image->anchoredPosition = home_;
  familyImage->SetLocalScale({1, 1, 1});
}

}  // namespace Vacob_Hero_Simulation
