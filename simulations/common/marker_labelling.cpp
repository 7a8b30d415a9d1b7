/*
 * Runs a game of linking labels to the parts of a diagram. A held dot that touches a free part is
 * linked to it at once; the next drag or the release finishes the link, and the label swaps slots
 * with whichever label stands at that part. Manager counts the links and completes the game when
 * every label is linked, on submission or at time-up, after which Reveal marks the parts one by
 * one. ModeMenu runs a mode as a copy of a template object and destroys the copy on the way back
 * to the menu.
 */
#include "simulations/common/marker_labelling.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/schema.h"
#include "engine/scene/world.h"
#include "kit/shown.h"
#include "shell/navigation/navigation.h"

namespace explore::marker_labelling {

COMPONENT(LabelCard, FIELDS(partName, rightMarker, leftMarker, dot, line, IsLinked, dropPlace, IsPlaceRight));
COMPONENT(MarkerDot, FIELDS(label, dragOffSet));
COMPONENT(CorrectPoint, FIELDS(linkedPart, tick, cross));
COMPONENT(DropPlace, FIELDS(partName, correctPlacePoint, IsCorrectAttaced, IsCuppied, attachedObject));
COMPONENT(SideArea, FIELDS(isPlaceRightSide));
COMPONENT(Manager,
          FIELDS(bodyParts, bodyPartsColors, bodyPartName, dropPlaces, layouts, round, timeLeftText, scoreValue,
                 resultHeading, FadeScreen, music, soundClick, rightAnsSound, wrongAnsSound, musicIcon, soundIcon,
                 musicOnSprite, musicOffSprite, soundOnSprite, soundOffSprite, submitButton, submitNeedsALink,
                 cardHeight, diagramMiddle, diagramHalfHeight),
          HANDLERS(PlayGame, SubmitAns, OnTimeUp, MusicToggle, SoundToggle, BackToMainMenu));
COMPONENT(ModeMenu, FIELDS(modes, mainMenuObject, result, gameButtons, clock, title, menuTitle, modeTitles),
          HANDLERS(OpenMode, ShowMenu, Leave, SubmitAns, MusicToggle, SoundToggle));

// ---- rules ----

float GlideFraction(float elapsed, float length) {
  // Written as a negation so that a length that is not a number also ends the glide at once.
  if (!(length > 0)) return 1;
  return std::clamp(elapsed / length, 0.0f, 1.0f);
}

// The lift grows one for one with the finger's height above bottom + kLiftFloor: 0.3 above it
// gives 0.3 of a lift of 1, and 2 above gives the whole 1. A negative lift counts as 0, as
// std::clamp needs its bounds in order.
float LiftAt(float fingerY, float bottom, float lift) {
  return std::clamp(fingerY - bottom - kLiftFloor, 0.0f, std::max(lift, 0.0f));
}

// Inverse of LiftAt: the finger height that puts a dot at dotY. With bottom + kLiftFloor at 0 and
// a lift of 1, a dot at 3 needs the finger at 2, and a dot at 1 needs it at 0.5, where the lift is
// 0.5 too.
float FingerYFor(float dotY, float bottom, float lift) {
  if (dotY - lift >= bottom + kLiftFloor + lift) return dotY - lift;  // held the whole lift up
  if (dotY <= bottom + kLiftFloor) return dotY;                       // under the finger
  return (dotY + bottom + kLiftFloor) / 2;                            // on the ramp between
}

float LiftEase(float travelled) { return std::clamp(travelled / kLiftEaseTravel, 0.0f, 1.0f); }

RowFit FitRows(float halfHeight, float topRow, float cardHalf, float diagramMiddle, float diagramHalf) {
  if (!(topRow > 0)) return {};
  // Fully fitted, the top card's top is level with the diagram's; the way there is taken as far as the screen's
  // height allows, the rows' top and bottom staying within `room` of the middle.
  float full = std::max(1.0f, (diagramHalf - cardHalf) / topRow);
  float room = halfHeight * (1 - 2 * kReservedScreenShare);
  float slack = room - topRow - cardHalf;
  float need = topRow * (full - 1) + std::fabs(diagramMiddle);
  // With topRow 2, cardHalf 0.5, diagramHalf 3.5, diagramMiddle -0.5 and 0.75 of slack, full is
  // 1.5, need is 1.5 and t is 0.5, giving a spread of 1.25 and a middle of -0.25. With no slack
  // the rows keep spread 1 and middle 0.
  float t = need > 0 ? std::clamp(slack / need, 0.0f, 1.0f) : 0.0f;
  return {1 + t * (full - 1), t * diagramMiddle};
}

std::string ClockText(float seconds) { return kit::RoundClockText(std::max(seconds, 0.0f), true, false, true); }

namespace {

// The pause is set on the shared mixer, so it outlasts the mode that set it: Reveal pauses, SetUp
// and ShowMenu resume.
void SetAudioPaused(bool paused) {
  if (auto* audio = AudioSystem::Current()) audio->GetMixer().SetPaused(paused);
}

void Play(const Ref<AudioSource>& source) {
  if (AudioSource* s = source.Get()) s->Play();
}

Vec3 OnPlane(Vec3 world, float z) { return {world.x, world.y, z}; }

}  // namespace

// ---- the label ----

void LabelCard::OnCreate() {
  if (LineRenderer* l = line.Get()) {
    l->sortingOrder = kLineOrder;
    l->width = kLineWidth;
    l->worldSpace = true;
    l->SetPointCount(2);
  }
}

void LabelCard::OnLateFrame() {
  MarkerDot* d = dot.Get();
  if (!d) return;
  // Pinned again after this frame's glides moved the label, and so the dot, before the line is drawn to it.
  if (d->isTriggerEntered) d->Owner().SetPosition(d->triggerPos);
  LineRenderer* l = line.Get();
  if (!l) return;
  // The line runs from the card's end that faces the diagram, where its colour bar is, to the dot.
  l->SetPointCount(2);
  Vec3 from = Owner().Position();
  if (Object* marker = VisibleMarker()) {
    // From just inside the card's end, under its colour bar, so that no gap shows between the two.
    Vec3 m = marker->Position();
    Vec3 in = from - m;
    float length = in.Length();
    from = length > kLineInset ? m + in * (kLineInset / length) : from;
  }
  l->SetPoint(0, from);
  l->SetPoint(1, d->Owner().Position());
}

void LabelCard::OnPointerPress(const PointerEvent& e) {
  // A linked label's card is left alone: its dot, on the part, is what a pupil presses to take it off.
  if (IsLinked) return;
  if (MarkerDot* d = dot.Get()) {
    d->OnPointerPress(e);
    // Must follow the dot's own press, which sets offset to the gap between dot and finger.
    d->offset = {};  // the dot comes to the finger, as a pressed dot does
  }
}
// isTouchDown stays false when the press was refused, as on a linked card, so dragging such a card
// doesn't move its dot.
void LabelCard::OnPointerDrag(const PointerEvent& e) {
  if (MarkerDot* d = dot.Get(); d && d->isTouchDown) d->OnPointerDrag(e);
}
void LabelCard::OnPointerRelease(const PointerEvent& e) {
  if (MarkerDot* d = dot.Get(); d && d->isTouchDown) d->OnPointerRelease(e);
}

Object* LabelCard::VisibleMarker() const {
  Object* right = rightMarker.Get();
  if (right && right->Active()) return right;
  return leftMarker.Get();
}

void LabelCard::ResetPosition() {
  MarkerDot* d = dot.Get();
  Object* marker = VisibleMarker();
  // A pinned dot stays on its part; a held one with the finger, while its label glides or meets a side.
  if (!d || !marker || d->isTriggerEntered || d->isTouchDown) return;
  d->Owner().SetPosition(OnPlane(marker->Position(), d->Owner().Position().z));
}

// Raising glides_ makes this the label's current glide; an earlier one sees the change on its next
// step and stops.
void LabelCard::GlideTo(Vec3 goal, std::function<void()> done) {
  StartRoutine(Glide(goal, ++glides_, std::move(done)));
}

// Puts the label down at once, and by raising glides_ ends a glide still running, which would
// otherwise carry on to its old goal.
void LabelCard::Settle(Vec3 at) {
  ++glides_;
  Owner().SetPosition(OnPlane(at, Owner().Position().z));
  ResetPosition();
}

Routine LabelCard::Glide(Vec3 goal, int generation, std::function<void()> done) {
  goal.z = Owner().Position().z;
  for (float elapsed = 0; elapsed < kSwapSeconds; elapsed += FrameTime()) {
    if (generation != glides_) break;  // a later glide has taken the label over
    Vec3 at = Owner().Position();
    // The fraction is of the distance left, not of the whole way, so the exact goal is set after
    // the loop.
    Owner().SetPosition(at + (goal - at) * GlideFraction(elapsed, kSwapSeconds));
    ResetPosition();
    co_await NextFrame();
  }
  if (generation == glides_) {
    Owner().SetPosition(goal);
    ResetPosition();
  }
  // Called for a glide that was taken over as well: the swap counts both glides, and without this
  // call SwapEnded would not be reached.
  if (done) done();
}

// ---- the dot ----

bool MarkerDot::Handling() const {
  Manager* m = Manager::Instance();
  return m && m->PickNext && label.Get();
}

void MarkerDot::OnFrame() {
  if (isTriggerEntered) Owner().SetPosition(triggerPos);
}

void MarkerDot::OnPointerPress(const PointerEvent& e) {
  if (!Handling()) return;
  Play(Manager::Instance()->soundClick);
  // Read before MouseDownClick, which clears both flags. A dot taken off its part eases into the
  // lift instead of jumping by it.
  easeLift = isTriggerEntered && isTouchClicked;
  if (isTouchClicked) MouseDownClick();
  isTouchDown = true;
  Vec3 at = Owner().Position();
  offset = {at.x - e.world.x, at.y - e.world.y, 0};
  pressedAt = {e.world.x, e.world.y, 0};
  travelled = 0;
}

void MarkerDot::OnPointerDrag(const PointerEvent& e) {
  if (!Handling()) return;
  // Linked while held: the first drag after the contact finishes the link, and DropStep ends the
  // hold.
  if (isTriggerEntered) {
    DropStep();
    return;
  }
  if (label->IsLinked) return;
  Vec3 at = Owner().Position();
  Vec3 lift = dragOffSet;
  if (Camera* camera = Camera::Main()) {
    // World height of the screen's bottom edge; near it LiftAt shortens the lift, so the dot can
    // still reach low places.
    float bottom = camera->ScreenToWorld(Vec3{e.screen.x, 0, 0}).y;
    lift.y = LiftAt(e.world.y, bottom, dragOffSet.y);
  }
  if (easeLift) {
    // The farthest distance counts, so the lift doesn't shrink when the finger turns back.
    travelled = std::max(travelled, (Vec3{e.world.x, e.world.y, 0} - pressedAt).Length());
    lift = lift * LiftEase(travelled);
  }
  Owner().SetPosition(Vec3{e.world.x, e.world.y, at.z} + offset + lift);
}

void MarkerDot::OnPointerRelease(const PointerEvent& e) {
  if (!Handling()) return;
  // A link made in the frame the finger lifts has had no drag to finish it: finish it here.
  if (isTouchDown && isTriggerEntered) DropStep();
  if (!Handling()) return;  // that link may have ended the game
  isTouchDown = false;
  // Lets the next press on a linked dot take it off, through MouseDownClick.
  isTouchClicked = true;
  if (!label->IsLinked) MoveBackToInitialPosition();
}

// Links a held, unlinked dot to a free place. Whether the link is right is recorded now and read
// later by Reveal. The count goes last, when label, dot and place agree, because the final link
// makes CountAttached complete the game.
void MarkerDot::OnContactBegin(const ContactEvent& e) {
  Object* other = e.other.Get();
  DropPlace* place = other ? other->Get<DropPlace>() : nullptr;
  LabelCard* own = label.Get();
  if (!place || !own || !isTouchDown || isTriggerEntered || place->attachedObject.Get()) return;
  own->IsLinked = true;
  place->IsCuppied = true;
  place->IsCorrectAttaced = IsRightLink(place->partName, own->partName);
  own->dropPlace = Ref<DropPlace>(place);
  place->attachedObject = Ref<LabelCard>(own);
  triggerPos = OnPlane(other->Position(), Owner().Position().z);
  isTriggerEntered = true;
  Owner().SetPosition(triggerPos);
  if (Manager* m = Manager::Instance()) m->CountAttached(true);
}

// Dragging off undoes a link only while isTouchDown holds, that is, before DropStep finishes it.
// Later a press undoes it through MouseDownClick.
void MarkerDot::OnContactEnd(const ContactEvent& e) {
  Object* other = e.other.Get();
  DropPlace* place = other ? other->Get<DropPlace>() : nullptr;
  LabelCard* own = label.Get();
  if (!place || !own || !isTouchDown || !isTriggerEntered) return;
  // Only leaving the place this dot is linked to unlinks it: an occupied place it passed over is not its own.
  if (place != own->dropPlace.Get()) return;
  Unlink(*place);
}

// Frees the place for another dot and takes the link out of the count. The slots are not touched,
// so the label stays where its swap took it, and own->dropPlace still points here; IsCuppied and
// IsLinked tell whether a link stands.
void MarkerDot::Unlink(DropPlace& place) {
  place.IsCuppied = false;
  isTriggerEntered = false;
  place.IsCorrectAttaced = false;
  if (LabelCard* own = label.Get()) own->IsLinked = false;
  if (place.attachedObject.Get() == label.Get()) place.attachedObject = {};
  if (Manager* m = Manager::Instance()) m->CountAttached(false);
}

void MarkerDot::MouseDownClick() {
  LabelCard* own = label.Get();
  if (isTriggerEntered && own && own->dropPlace.Get()) Unlink(*own->dropPlace);
  isTouchClicked = false;
}

void MarkerDot::DropStep() {
  Manager* m = Manager::Instance();
  LabelCard* own = label.Get();
  if (!m || !m->PickNext || !isTouchDown || !own) return;
  // Cleared first so that the step runs once per link: later drags and the release find it false.
  isTouchDown = false;
  DropPlace* place = own->dropPlace.Get();
  if (place && place->IsCuppied) {
    if (own->IsLinked) {
      place->OnAttachUpdateStatus();
      if (m->IsGameComplete) m->DisplayEndScreen();
    } else {
      MoveBackToInitialPosition();
    }
  }
}

void MarkerDot::MoveBackToInitialPosition() { StartRoutine(Return()); }

Routine MarkerDot::Return() {
  LabelCard* own = label.Get();
  Object* marker = own ? own->VisibleMarker() : nullptr;
  if (!marker) co_return;
  Vec3 goal = OnPlane(marker->Position(), Owner().Position().z);
  float t = 0;
  for (; t < kReturnSeconds; t += FrameTime()) {
    if (isTriggerEntered || isTouchDown) co_return;  // pressed or linked again on its way
    Vec3 at = Owner().Position();
    Owner().SetPosition(at + (goal - at) * GlideFraction(t, kReturnSeconds));
    co_await NextFrame();
  }
  // On its marker, which has moved on if its label glided meanwhile.
  if (!isTriggerEntered && !isTouchDown) own->ResetPosition();
}

// ---- the slots and the sides ----

void CorrectPoint::OnContactBegin(const ContactEvent& e) {
  Object* other = e.other.Get();
  LabelCard* label = other ? other->Get<LabelCard>() : nullptr;
  if (!label) return;
  // A label gliding past in a swap does not stand here; the swap records where labels end.
  if (Manager* m = Manager::Instance(); m && m->Swapping()) return;
  linkedPart = Ref<LabelCard>(label);
}

void SideArea::OnContactBegin(const ContactEvent& e) {
  Object* other = e.other.Get();
  LabelCard* label = other ? other->Get<LabelCard>() : nullptr;
  if (!label) return;
  // A card on the right shows its left marker and one on the left its right marker, the end
  // towards the diagram. ResetPosition comes after, as it follows the visible marker.
  if (Object* right = label->rightMarker.Get()) right->SetActive(!isPlaceRightSide);
  if (Object* left = label->leftMarker.Get()) left->SetActive(isPlaceRightSide);
  label->IsPlaceRight = isPlaceRightSide;
  label->ResetPosition();
}

// Sends the linked label to this part's slot and the label standing there to the slot it came
// from. If A stands on slot 1 and is linked to the part of slot 3, where C stands, slot 3 now
// records A and slot 1 records C, and the two change places. With the slot empty, or the label
// already on it, there is a single glide.
void DropPlace::OnAttachUpdateStatus() {
  LabelCard* linked = attachedObject.Get();
  CorrectPoint* slot = correctPlacePoint.Get();
  Manager* m = Manager::Instance();
  if (!linked || !IsCuppied || !slot || !m) return;
  LabelCard* standing = slot->linkedPart.Get();
  // Looked up before slot->linkedPart changes, or SlotOf could return the new slot instead of the
  // old one.
  CorrectPoint* from = m->SlotOf(*linked);
  Vec3 oldPlace = from ? from->Owner().Position() : linked->Owner().Position();
  // Both labels are recorded where they are going at once, so a link made while they glide swaps the right ones.
  slot->linkedPart = Ref<LabelCard>(linked);
  if (from && from != slot) from->linkedPart = Ref<LabelCard>(standing);
  // Must precede the glides: CorrectPoint ignores contacts while a swap runs, so a passing label
  // isn't recorded.
  m->SwapBegan();
  Ref<Manager> manager(m);
  // The swap ends when both glides have.
  auto pending = std::make_shared<int>(standing && standing != linked ? 2 : 1);
  // Both glides share the count, so whichever ends last brings it to 0. The Manager is looked up
  // again then, as a glide may end after it has gone.
  auto done = [manager, pending] {
    if (--*pending == 0)
      if (Manager* mm = manager.Get()) mm->SwapEnded();
  };
  linked->GlideTo(slot->Owner().Position(), done);
  if (standing && standing != linked) standing->GlideTo(oldPlace, done);
  Play(IsRightLink(partName, linked->partName) ? m->rightAnsSound : m->wrongAnsSound);
}

// ---- the game ----

void Manager::OnCreate() { Register(); }

// Gives the part and the label at one index the same name, which is what a link is later judged
// by. Either list may be shorter than the names.
void Manager::OnEnable() {
  for (size_t i = 0; i < bodyPartName.size(); ++i) {
    if (i < dropPlaces.size())
      if (DropPlace* p = dropPlaces[i].Get()) p->partName = bodyPartName[i];
    if (i < bodyParts.size())
      if (LabelCard* l = bodyParts[i].Get()) l->partName = bodyPartName[i];
  }
}

void Manager::OnStart() {
  // Switches outside the game may have been set in an earlier one.
  if (AudioSource* m = music.Get()) musicOff_ = !m->Enabled();
  if (AudioSource* c = soundClick.Get()) soundOff_ = !c->Enabled();
  if (kit::GameRound* r = round.Get()) {
    Listen(r->timeUp, [this] { OnTimeUp(); });
  }
  UpdateSubmit();
  // Row heights are noted before the first fit, and later fits start from these, so repeated
  // resizing doesn't add up. The layouts' places are included, so SetUp finds them already fitted.
  for (const Ref<DropPlace>& p : dropPlaces)
    if (DropPlace* place = p.Get())
      if (CorrectPoint* slot = place->correctPlacePoint.Get())
        rows_.push_back({Ref<Object>(&slot->Owner()), slot->Owner().Position().y});
  for (const Ref<Object>& layout : layouts)
    if (Object* l = layout.Get())
      for (const auto& place : l->Children()) rows_.push_back({Ref<Object>(place.get()), place->Position().y});
  FitRowsToScreen();
  StartRoutine(SetUp());
}

void Manager::OnFrame() {
  if (Camera* camera = Camera::Main(); camera && camera->EffectiveSize() != fittedTo_) FitRowsToScreen();
}

void Manager::FitRowsToScreen() {
  Camera* camera = Camera::Main();
  if (!camera || rows_.empty() || !(cardHeight > 0)) return;
  // Noted even when the fit comes out unchanged, so OnFrame doesn't repeat the work on the next
  // frame.
  fittedTo_ = camera->EffectiveSize();
  float top = 0;
  for (const Row& r : rows_) top = std::max(top, std::fabs(r.y));
  RowFit fit = FitRows(fittedTo_, top, cardHeight / 2, diagramMiddle, diagramHalfHeight);
  if (fit.spread == fit_.spread && fit.middle == fit_.middle) return;
  RowFit was = fit_;
  fit_ = fit;
  for (const Row& r : rows_)
    if (Object* o = r.object.Get()) {
      Vec3 at = o->Position();
      o->SetPosition({at.x, fit.middle + r.y * fit.spread, at.z});
    }
  // Each label goes with the slot it stands on; one not yet on a slot, with its row.
  for (const Ref<LabelCard>& ref : bodyParts)
    if (LabelCard* l = ref.Get()) {
      // Off a slot, the old fit is undone and the new one applied: going from spread 1 and middle
      // 0 to spread 1.25 and middle -0.25, a label at 2 moves to 2.25.
      Vec3 at = l->Owner().Position();
      if (CorrectPoint* slot = SlotOf(*l))
        l->Settle(slot->Owner().Position());
      else
        l->Settle({at.x, fit.middle + (at.y - was.middle) / was.spread * fit.spread, at.z});
    }
}

Routine Manager::SetUp() {
  attacedCount = 0;
  co_await EndOfFrame();
  for (size_t i = 0; i < bodyParts.size() && i < bodyPartsColors.size(); ++i) {
    LabelCard* l = bodyParts[i].Get();
    if (!l) continue;
    if (LineRenderer* line = l->line.Get()) line->color = bodyPartsColors[i];
    if (MarkerDot* d = l->dot.Get())
      if (auto* disc = d->Owner().Get<SpriteRenderer>()) disc->color = bodyPartsColors[i];
  }
  SetAudioPaused(false);
  if (!layouts.empty()) {
    co_await Seconds(kLayoutDelaySeconds);
    int k = Random::Shared().Range(0, static_cast<int>(layouts.size()));
    if (Object* layout = layouts[static_cast<size_t>(k)].Get()) {
      const auto& places = layout->Children();
      // Label i takes place i of the chosen layout, and labels beyond its places stay where they
      // are. The slots learn which label stands on them through contact, not from here.
      for (size_t i = 0; i < bodyParts.size() && i < places.size(); ++i)
        if (LabelCard* l = bodyParts[i].Get()) {
          l->Owner().SetPosition(places[i]->Position());
          l->ResetPosition();
        }
    }
  }
  // Last, so that the clock starts with the labels in place.
  PlayGame();
}

void Manager::PlayGame() {
  if (kit::GameRound* r = round.Get()) r->StartClock();
  IsGameComplete = false;
  PickNext = true;
}

// Linking the last label stops the clock and completes the game but doesn't start the reveal;
// DropStep does that after sending the label to its slot.
void Manager::CountAttached(bool isAdd) {
  attacedCount += isAdd ? 1 : -1;
  UpdateSubmit();
  if (attacedCount != static_cast<int>(bodyParts.size())) return;
  if (kit::GameRound* r = round.Get()) r->StopClock();
  EndScreenEnable();
  Log::Info("total Correct : " + std::to_string(correctTotal) +
            "Total Wrong :" + std::to_string(static_cast<int>(dropPlaces.size()) - correctTotal));
}

void Manager::UpdateSubmit() {
  Button* b = submitButton.Get();
  if (!b) return;
  // With submitNeedsALink set, the first link opens the button and removing the last one closes it
  // again.
  bool open = !revealStarted_ && !IsGameComplete && (!submitNeedsALink || attacedCount > 0);
  b->SetInteractable(open);
}

void Manager::EndScreenEnable() {
  float left = 0;
  if (kit::GameRound* r = round.Get()) {
    r->StopClock();
    left = std::max(r->ClockSeconds(), 0.0f);
  }
  if (Label* t = timeLeftText.Get()) t->SetText(ClockText(left));
  IsGameComplete = true;
  UpdateSubmit();
}

// Reached from the last link, from submission and from time-up; revealStarted_ lets the first of
// them start Reveal, so correctTotal isn't counted twice.
void Manager::DisplayEndScreen() {
  PickNext = false;
  if (revealStarted_) return;
  revealStarted_ = true;
  UpdateSubmit();
  StartRoutine(Reveal());
}

// Marks the places in list order, then shades the screen and hands in the score. correctTotal
// grows in the loop, so the texts and SetScore must come after it. A part whose link was taken off
// has IsCorrectAttaced false, so it gets the cross.
Routine Manager::Reveal() {
  for (const Ref<DropPlace>& ref : dropPlaces) {
    co_await Seconds(kRevealStepSeconds);
    DropPlace* place = ref.Get();
    CorrectPoint* slot = place ? place->correctPlacePoint.Get() : nullptr;
    if (!slot) continue;
    if (place->IsCorrectAttaced) {
      kit::SetShown(slot->tick, true);
      ++correctTotal;
    } else {
      kit::SetShown(slot->cross, true);
    }
    co_await NextFrame();
  }
  kit::SetShown(FadeScreen, true);
  co_await Seconds(kShadeSeconds);
  // A game lost to the clock says so in its time left, 00:00, beside the score.
  if (Label* heading = resultHeading.Get())
    heading->SetText(correctTotal == static_cast<int>(dropPlaces.size()) ? "All labels right!" : "Labels checked");
  if (Label* value = scoreValue.Get())
    value->SetText(std::to_string(correctTotal) + "/" + std::to_string(dropPlaces.size()));
  if (kit::GameRound* r = round.Get()) {
    r->SetScore(static_cast<float>(correctTotal));
    r->Finish(0);
  }
  SetAudioPaused(true);
  co_await Seconds(kShadeAfterSeconds);
  kit::SetShown(FadeScreen, false);
}

void Manager::SubmitAns() {
  // A completed game keeps the time left already shown; just the reveal may still be due.
  if (revealStarted_ || IsGameComplete) {
    DisplayEndScreen();
    return;
  }
  EndScreenEnable();
  DisplayEndScreen();
}

void Manager::OnTimeUp() {
  // Ignored when the last link or a submission has already completed the game.
  if (IsGameComplete) return;
  Log::Info("Time has run out!");
  EndScreenEnable();
  DisplayEndScreen();
}

void Manager::MusicToggle() {
  musicOff_ = !musicOff_;
  if (AudioSource* s = music.Get()) s->SetEnabled(!musicOff_);
  if (Image* i = musicIcon.Get()) i->SetSprite(musicOff_ ? musicOffSprite : musicOnSprite);
}

void Manager::SoundToggle() {
  soundOff_ = !soundOff_;
  for (const Ref<AudioSource>& s : {soundClick, rightAnsSound, wrongAnsSound})
    if (AudioSource* source = s.Get()) source->SetEnabled(!soundOff_);
  if (Image* i = soundIcon.Get()) i->SetSprite(soundOff_ ? soundOffSprite : soundOnSprite);
}

void Manager::BackToMainMenu() {
  if (ModeMenu* menu = ModeMenu::Instance())
    menu->ShowMenu();
  else
    navigation::Leave();
}

// Finds the slot that records this very label; null when none does, as for a label that has not
// yet touched a slot.
CorrectPoint* Manager::SlotOf(const LabelCard& label) const {
  for (const Ref<DropPlace>& p : dropPlaces)
    if (DropPlace* place = p.Get())
      if (CorrectPoint* slot = place->correctPlacePoint.Get(); slot && slot->linkedPart.Get() == &label) return slot;
  return nullptr;
}

// ---- the menu of modes ----

void ModeMenu::OnStart() {
  kit::SetShown(mainMenuObject, false);
  kit::SetShown(gameButtons, false);
  if (chosen_ >= 0 && chosen_ < static_cast<int>(modes.size())) {
    OpenMode(chosen_);
  } else {
    ShowTopBarFor(-1);
    kit::SetShown(mainMenuObject, true);
  }
}

// A mode of -1 is the menu. It and a mode without a title of its own take menuTitle, and if that
// is empty the title stays as it was.
void ModeMenu::ShowTopBarFor(int mode) {
  // No game runs behind the menu, so it shows no clock.
  if (Object* c = clock.Get()) c->SetActive(mode >= 0);
  Label* t = title.Get();
  if (!t) return;
  if (mode >= 0 && mode < static_cast<int>(modeTitles.size()))
    t->SetText(modeTitles[static_cast<size_t>(mode)]);
  else if (!menuTitle.empty())
    t->SetText(menuTitle);
}

void ModeMenu::OpenMode(int mode) {
  // Checked before anything is destroyed, so a bad index or an empty entry leaves the present
  // screen as it is.
  if (mode < 0 || mode >= static_cast<int>(modes.size()) || !modes[static_cast<size_t>(mode)].Get()) return;
  chosen_ = mode;
  if (Object* old = modeObject.Get()) World::Current().Destroy(*old);
  kit::SetShown(mainMenuObject, false);
  kit::SetShown(gameButtons, true);
  ShowTopBarFor(mode);
  Object& original = *modes[static_cast<size_t>(mode)];
  // The game runs in a copy and the template stays untouched, so opening the mode again starts
  // afresh.
  Object& copy = World::Current().Instantiate(original, original.Parent());
  copy.SetActive(true);
  modeObject = Ref<Object>(&copy);
}

void ModeMenu::ShowMenu() {
  chosen_ = -1;
  if (Object* old = modeObject.Get()) World::Current().Destroy(*old);
  modeObject = {};
  kit::SetShown(result, false);
  kit::SetShown(gameButtons, false);
  SetAudioPaused(false);
  ShowTopBarFor(-1);
  kit::SetShown(mainMenuObject, true);
}

// Passes the press to whichever Manager is current at that moment; with none, the press does
// nothing.
void ModeMenu::SubmitAns() {
  if (Manager* m = Manager::Instance()) m->SubmitAns();
}
void ModeMenu::MusicToggle() {
  if (Manager* m = Manager::Instance()) m->MusicToggle();
}
void ModeMenu::SoundToggle() {
  if (Manager* m = Manager::Instance()) m->SoundToggle();
}

// Leaves one level at a time: from a mode to the menu, and from the menu out of the lab.
void ModeMenu::Leave() {
  if (modeObject.Get())
    ShowMenu();
  else
    navigation::Leave();
}

}  // namespace explore::marker_labelling
