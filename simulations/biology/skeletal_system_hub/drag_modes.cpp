/*
 * Judges each drop in the two drag modes and ends the round. DragAndDrop::SnapToDestination looks
 * for the piece's own slot, sets banner and sound on the manager, runs the OnPlaced hook for a
 * right drop and then hands over to VictoryItem. CheckVictory stops the clock once all slots are
 * answered and lets the base check open the dialog after a delay. The assembling classes reuse
 * this path and override only what a piece looks like.
 */
#include "simulations/biology/skeletal_system_hub/drag_modes.h"

#include "engine/audio/audio_source.h"
#include "engine/scene/schema.h"
#include "kit/shown.h"

namespace LeblingSystemAndSkeletonSimulation {

using namespace explore;

COMPONENT(DragGameManager, BASE(drag_to_slot::VictoryManager),
          FIELDS(red_light, green_light, correct_sound, wrong_sound), HANDLERS(completedelay, MuteMusic, MuteSound));
COMPONENT(DragAndDrop, BASE(drag_to_slot::VictoryItem), HANDLERS(RightLight));

DragGameManager* DragGameManager::Current() {
  // The cast gives null when there is no manager or it is of another kind, so callers test the
  // result before use.
  return dynamic_cast<DragGameManager*>(drag_to_slot::VictoryManager::Instance());
}

void DragGameManager::CheckVictory() {
  if (totalRightAnswers != static_cast<int>(destinations.size())) return;
  // The clock stops at the last placement; the dialog follows a moment later.
  if (round) {
    int starCount = round->resultStars ? static_cast<int>(round->resultStars->ChildCount()) : 0;
    round->Finish(drag_to_slot::LitStarsAt(round->ClockSeconds(), starCount));
  }
  After(kVictoryDelay, [this] { completedelay(); });
}

// Calls the base check by name: the override would finish the round again and only set another
// delay.
void DragGameManager::completedelay() { VictoryManager::CheckVictory(); }

void DragGameManager::MuteMusic() {
  // The base call comes first, because the loop below reads muteSound as that call leaves it.
  SlotManager::MuteMusic();
  for (auto* source : {correct_sound.Get(), wrong_sound.Get()})
    if (source) source->SetEnabled(!muteSound);
}

void DragGameManager::MuteSound() { SlotManager::MuteSound(); }

void DragAndDrop::SnapToDestination() {
  DragGameManager* manager = DragGameManager::Current();
  auto hits = drag_to_slot::HitsAround(Owner().Position().XY());
  // Judged from where the piece was let go, before the base class handles the drop.
  bool right = drag_to_slot::FindOwnSlot(hits, match, tagToCompare, _destination.Get()) != nullptr;
  if (manager) {
    // Both banners are set on each drop, so a miss straight after a right drop swaps green for
    // red.
    kit::SetShown(manager->green_light, right);
    kit::SetShown(manager->red_light, !right);
    if (auto* s = (right ? manager->correct_sound : manager->wrong_sound).Get()) s->Play();
  }
  if (right) {
    After(kLightSeconds, [this] { RightLight(); });
    OnPlaced();
  } else if (manager) {
    Ref<Object> red = manager->red_light;
    After(kLightSeconds, [red] { kit::SetShown(red, false); });
  }
  VictoryItem::SnapToDestination();
}

void DragAndDrop::RightLight() {
  if (DragGameManager* manager = DragGameManager::Current()) kit::SetShown(manager->green_light, false);
}

}  // namespace LeblingSystemAndSkeletonSimulation

namespace AssemblingSystemAndSkeletonSimulation {

using namespace explore;

// Derives from the labelling manager, so the cast in Current() finds it and the drop code above
// serves both modes.
COMPONENT(DragGameManager, BASE(LeblingSystemAndSkeletonSimulation::DragGameManager));
COMPONENT(DragAndDrop, BASE(LeblingSystemAndSkeletonSimulation::DragAndDrop), FIELDS(speling, trayPicture, trayScale));

void DragAndDrop::OnCreate() {
  VictoryItem::OnCreate();
  // Child(2) needs at least three children; with fewer, speling stays as it was.
  if (Owner().ChildCount() > 2) speling = Ref<Object>(&Owner().Child(2));
}

void DragAndDrop::OnStart() {
  VictoryItem::OnStart();
  DrawAt(trayScale);
}

void DragAndDrop::OnPlaced() {
  kit::SetShown(speling, false);
  DrawAt(1);
  Ref<Object> placedTick = tick;
  After(kTickSeconds, [placedTick] { kit::SetShown(placedTick, false); });
}

void DragAndDrop::DrawAt(float scale) {
  Object* picture = trayPicture.Get();
  if (!picture) return;
  // A left piece is its right one mirrored: keep the mirror.
  Vec3 now = picture->LocalScale();
  // The scale is set outright, not multiplied, so calls do not add up. With a trayScale of 1.5, an
  // x of -1 becomes -1.5 in the tray and -1 again once placed.
  picture->SetLocalScale({now.x < 0 ? -scale : scale, scale, now.z});
}

}  // namespace AssemblingSystemAndSkeletonSimulation
