/*
 * Runs the drag-and-fill diagram from the first draw of a question to its verdict. Stamps and
 * boxes meet through the physics contact: a release raises a flag on the stamp, a box touching a
 * flagged stamp copies its type and reports itself to the game, and a timed routine lowers the
 * flag and flies the stamp home. Submitting collects the boxes into one Filling, compares it with
 * the current question and then empties them. The question stays in the list until the pupil moves
 * on, so a retry needs no new draw.
 */
#include "simulations/chemistry/electronic_configuration/game.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/physics_scene/collider2d.h"
#include "engine/physics_scene/rigidbody2d.h"
#include "engine/render/camera.h"
#include "engine/scene/schema.h"
#include "kit/shown.h"
#include "shell/navigation/navigation.h"

namespace ElectronicConfiguration {

COMPONENT(DropPlace, FIELDS(name, containBond, type, bondName));
COMPONENT(DragObject, FIELDS(name, IsPicked, IsRelease, initialPos, offset));
COMPONENT(StampHome, FIELDS(stamp), REQUIRED(stamp));
// heading is required and used without a null check; the labels, the sounds and undoButton are
// not, so each use of them tests first.
COMPONENT(ElectronicConfiguration,
          FIELDS(questions, dropPlaces, heading, winPanel, retryPanel, mainMenuPanel, gameplayPanel, board, ClickSound,
                 PickSound, DropSound, LevelCompleteSound, TryAgainSound, BackgroundSound, question_Index,
                 question_Correct_Count, undoButton, undoAction, winText, nextText, retryText),
          HANDLERS(PlayGame, SubmitAnswer, TryAgain, NextQuestion, CloseButton, QuitApplication, UndoActionClick),
          REQUIRED(heading, winPanel, retryPanel, mainMenuPanel, gameplayPanel));

namespace {
constexpr const char* kNextText = "Next question";
constexpr const char* kLastText = "Back to the menu";
}  // namespace

// A pair too many on a ten-electron answer gives placed 12 and wanted 10, hence the second
// message. Equal totals mean that only the distribution is wrong.
std::string RetryAdvice(int placed, int wanted) {
  if (placed == wanted)
    return "You placed all " + std::to_string(wanted) +
           " electrons, but not all in the right boxes. Check each subshell against the rules of filling.";
  return "You placed " + std::to_string(placed) + (placed == 1 ? " electron" : " electrons") +
         ", but there should be " + std::to_string(wanted) + ". Count again, then follow the rules of filling.";
}

// ---- a box ----

void DropPlace::OnCreate() {
  // The position in the name list is taken as the enum's value, so the list must run in the enum's
  // order from zero.
  const auto& names = explore::EnumNames<BondName>::Get();
  auto found = std::find(names.begin(), names.end(), name);
  if (found == names.end())
    explore::Log::Error("DropPlace " + Owner().Name() + ": no orbital box is named " + name);
  else
    bondName = static_cast<BondName>(found - names.begin());
}

void DropPlace::OnEnable() {
  if (auto* body = Owner().Get<explore::Rigidbody2D>()) body->bodyType = explore::BodyType2D::Kinematic;
  if (auto* circle = Owner().Get<explore::CircleCollider2D>()) circle->isTrigger = true;
  ResetValues();
}

// Runs repeatedly while a released stamp rests on the box, so every step must bear repeating: the
// type is the same, Filled ignores a box already listed and PlayDrop does not restart a sound
// still playing.
void DropPlace::OnContactStay(const explore::ContactEvent& e) {
  if (!e.other) return;
  auto* stamp = e.other->Get<DragObject>();
  if (!stamp || !stamp->IsRelease) return;
  auto* game = ElectronicConfiguration::Instance();
  type = stamp->Type();
  if (game) game->PlayDrop();
  // The last stamp replaces what the box held: a pair dropped on a single electron leaves a pair, not three.
  ShowPicture(type);
  containBond = true;
  if (game) game->Filled(*this);
}

std::optional<BondType> DropPlace::Held() const {
  if (!containBond) return std::nullopt;
  return type;
}

// Each box writes just its own slot, so the order in which the game visits differently named boxes
// does not matter.
void DropPlace::VerifyAnswer(Filling& filling) const { filling[static_cast<int>(bondName)] = Held(); }

void DropPlace::ResetValues() {
  containBond = false;
  ShowPicture(std::nullopt);
}

// Relies on BondType's values matching the child order. With nullopt both pictures go off;
// children after the second are left alone.
void DropPlace::ShowPicture(std::optional<BondType> shown) {
  for (size_t i = 0; i < Owner().ChildCount() && i < 2; ++i)
    Owner().Child(i).SetActive(shown && static_cast<size_t>(*shown) == i);
}

// ---- a stamp ----

void DragObject::OnEnable() {
  IsPicked = false;
  IsRelease = false;
}

// Home is wherever the stamp stands at the start. Only x and y are kept; moves reuse the current
// z, so the stamp's depth does not change.
void DragObject::OnStart() {
  explore::Vec3 p = Owner().Position();
  initialPos = {p.x, p.y};
}

explore::Vec3 DragObject::PointerPoint(explore::Vec2 screen) const {
  explore::Camera* camera = explore::Camera::Main();
  return camera ? camera->ScreenToStage(screen) : explore::Vec3{};
}

void DragObject::OnPointerPress(const explore::PointerEvent& e) {
  // Taken up again on its way home: it marks nothing more until it is let go again.
  StopRoutines();
  // StopRoutines cancels a GoHome still waiting, and this ends a flight already begun; either one
  // left running would pull the stamp out of the finger.
  flight_.Kill();
  IsRelease = false;
  // Keeps the stamp from jumping to the pointer. Pressed at (3.2, 2.1) while standing at (3, 2),
  // it gets the offset (-0.2, -0.1), so a pointer at (5, 4) puts it at (4.8, 3.9).
  offset = Owner().Position() - PointerPoint(e.screen);
  IsPicked = true;
  if (auto* game = ElectronicConfiguration::Instance()) game->PlayPick();
}

void DragObject::OnPointerDrag(const explore::PointerEvent& e) {
  if (!IsPicked) return;
  explore::Vec3 p = PointerPoint(e.screen) + offset;
  Owner().SetPosition({p.x, p.y, Owner().Position().z});
}

void DragObject::OnPointerRelease(const explore::PointerEvent& e) {
  if (!IsPicked) return;
  // Moves the stamp to the release point before IsRelease is set, so that it marks the box there
  // and not one under an earlier drag position.
  OnPointerDrag(e);
  IsPicked = false;
  IsRelease = true;
  StartRoutine(GoHome());
}

void DragObject::TakeUpFromHome(const explore::PointerEvent& e) {
  if (IsPicked) return;
  StopRoutines();
  flight_.Kill();
  // Must come before OnPointerPress, which measures the offset from the stamp's position;
  // otherwise the stamp would trail the finger by the distance to the box where it was dropped.
  Owner().SetPosition({initialPos.x, initialPos.y, Owner().Position().z});
  OnPointerPress(e);
}

void StampHome::OnPointerPress(const explore::PointerEvent& e) {
  if (stamp) stamp->TakeUpFromHome(e);
}
void StampHome::OnPointerDrag(const explore::PointerEvent& e) {
  if (stamp) stamp->OnPointerDrag(e);
}
void StampHome::OnPointerRelease(const explore::PointerEvent& e) {
  if (stamp) stamp->OnPointerRelease(e);
}

explore::Routine DragObject::GoHome() {
  co_await explore::Seconds(kReturnSeconds);
  // Cleared before the flight starts, because the path home can cross other boxes.
  IsRelease = false;
  flight_ = explore::Tween::Move(explore::Ref<explore::Object>(&Owner()),
                                 {initialPos.x, initialPos.y, Owner().Position().z}, kFlightSeconds);
}

// ---- the game ----

void ElectronicConfiguration::OnStart() {
  // The diagram stands behind the menu; its heading and buttons come with the first question.
  explore::kit::SetShown(gameplayPanel, false);
  explore::kit::SetShown(mainMenuPanel, true);
  explore::kit::SetShown(retryPanel, false);
  explore::kit::SetShown(winPanel, false);
  Play(BackgroundSound);
}

// Reads the list every frame, so filling, undoing and judging need not update the button
// themselves.
void ElectronicConfiguration::OnFrame() {
  if (!undoButton) return;
  bool can = !undoAction.empty();
  undoButton->SetInteractable(can);
  explore::Object& look = undoButton->Owner();
  if (look.ChildCount() >= 2) {
    look.Child(0).SetActive(can);
    look.Child(1).SetActive(!can);
  }
}

void ElectronicConfiguration::ShowBoard(bool shown) {
  explore::kit::SetShown(gameplayPanel, shown);
  explore::kit::SetShown(board, shown);
}

void ElectronicConfiguration::Play(const explore::Ref<explore::AudioSource>& source) {
  if (source) source->Play();
}

void ElectronicConfiguration::PlayDrop() {
  if (DropSound && !DropSound->IsPlaying()) DropSound->Play();
}

void ElectronicConfiguration::PlayPick() { Play(PickSound); }

// Null when the index is outside the list, as with an empty one. The pointer leads into questions,
// so the list must not change while it is held; Judge holds it across its delay.
const Question* ElectronicConfiguration::Current() const {
  if (question_Index < 0 || question_Index >= static_cast<int>(questions.size())) return nullptr;
  return &questions[question_Index];
}

void ElectronicConfiguration::PlayGame() {
  explore::kit::SetShown(mainMenuPanel, false);
  ShowBoard(true);
  StartRoutine(DrawQuestion());
  Play(ClickSound);
}

explore::Routine ElectronicConfiguration::DrawQuestion() {
  co_await explore::EndOfFrame();
  // After a win this brings back the gameplay panel that SubmitAnswer hid.
  ShowBoard(true);
  if (questions.empty()) co_return;
  question_Index = random_.Range(0, static_cast<int>(questions.size()));
  heading->SetText("What is the electronic configuration of " + questions[question_Index].title + "?");
}

void ElectronicConfiguration::Filled(DropPlace& box) {
  for (auto& b : undoAction)
    if (b.Get() == &box) return;
  undoAction.push_back(explore::Ref<DropPlace>(&box));
}

// Empties the whole box: a pair goes in one step, and a single electron it replaced does not
// return.
void ElectronicConfiguration::UndoActionClick() {
  if (undoAction.empty()) return;
  if (undoAction.back()) undoAction.back()->ResetValues();
  undoAction.pop_back();
  Play(ClickSound);
}

void ElectronicConfiguration::SubmitAnswer() {
  explore::kit::SetShown(gameplayPanel, false);
  StartRoutine(Judge());
}

explore::Routine ElectronicConfiguration::Judge() {
  const Question* question = Current();
  // The boxes are read before the delay, so the verdict and the advice rest on this copy and not
  // on later changes.
  Filling filling{};
  for (auto& box : dropPlaces)
    if (box) box->VerifyAnswer(filling);
  bool right = question && Accepts(filling, question->names);
  question_Correct_Count = 0;
  if (question) {
    Occupancies got = CountBySubshell(filling), want = CountBySubshell(question->names);
    // Subshells empty in both do not count: a correct carbon diagram, 1s2 2s2 2p2, gives 3.
    for (int s = 0; s < kSubshellCount; ++s)
      if (got[s] == want[s] && want[s].Electrons() > 0) ++question_Correct_Count;
  }
  if (BackgroundSound) BackgroundSound->Pause();
  co_await explore::Seconds(kVerdictDelay);
  if (right) {
    if (winText) winText->SetText(Notation(ConfigurationOf(question->names)));
    // The question just answered is still in the list, so a size of 1 means it was the last.
    if (nextText) nextText->SetText(questions.size() <= 1 ? kLastText : kNextText);
    explore::kit::SetShown(winPanel, true);
    Play(LevelCompleteSound);
  } else {
    if (retryText && question) {
      int placed = 0, wanted = 0;
      for (const Occupancy& o : CountBySubshell(filling)) placed += o.Electrons();
      for (int e : ConfigurationOf(question->names)) wanted += e;
      retryText->SetText(RetryAdvice(placed, wanted));
    }
    explore::kit::SetShown(retryPanel, true);
    Play(TryAgainSound);
  }
  for (auto& box : dropPlaces)
    if (box) box->ResetValues();
  // The boxes are empty again, so nothing is left to undo.
  undoAction.clear();
  question_Correct_Count = 0;
  Play(ClickSound);
}

// Leaves question_Index and the heading alone, so the same question stands; Judge has already
// emptied the boxes.
void ElectronicConfiguration::TryAgain() {
  ShowBoard(true);
  explore::kit::SetShown(retryPanel, false);
  Play(BackgroundSound);
  Play(ClickSound);
}

void ElectronicConfiguration::NextQuestion() {
  // Removed before the next draw, so an answered question cannot come up again in this round. The
  // index is stale from here until DrawQuestion sets a new one.
  if (Current()) questions.erase(questions.begin() + question_Index);
  // Every question has been answered: the game starts afresh at its menu with all of them.
  if (questions.empty()) {
    Play(ClickSound);
    explore::navigation::Restart();
    return;
  }
  explore::kit::SetShown(winPanel, false);
  StartRoutine(DrawQuestion());
  Play(BackgroundSound);
  Play(ClickSound);
}

void ElectronicConfiguration::CloseButton() {
  explore::navigation::Restart();
  Play(ClickSound);
}

void ElectronicConfiguration::QuitApplication() { explore::navigation::Leave(); }

}  // namespace ElectronicConfiguration
