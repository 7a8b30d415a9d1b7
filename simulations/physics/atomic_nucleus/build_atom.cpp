/*
 * Keeps the tallies of protons, neutrons and electrons and turns them into what the pupil reads.
 * OnStart gives particles and slots matching names, because later moves pair them by name. A move
 * hands the particle its slot and then runs UpdateMassAndCharge, which refreshes the mass number
 * and the element and, unless a neutron moved, the charge readouts. CheckStableUnstable judges by
 * totalMass, so it has to follow that refresh to see the current nucleus.
 */
#include "simulations/physics/atomic_nucleus/build_atom.h"

#include <string>

#include "engine/core/format.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/schema.h"
#include "engine/scene/world.h"
#include "simulations/physics/atomic_nucleus/drag_object.h"

namespace PHY12C21ATOMICNUCLEUS {

// The REQUIRED fields are dereferenced below without a null check. The labels, markers, buckets
// and animator are tested before use and may stay unset.
COMPONENT(BuildAtom,
          FIELDS(table, electronObject, electronInBucket, electronInCicle, protonsObject, protonsInBucket,
                 protonsInCicle, neutronsObject, neutronsInBucket, neutronsInCicle, needle, positiveCharge,
                 negativeCharge, cross, stableUnstableCheck, stableUnstableAnimator, buckets, selectedImage,
                 UnSelectedImage, atomCompleteName, neutrolOrIon, stableUnstable, atomNamePriodicTable, netCharge,
                 massNumber, positiveChargeVal, negativeChargeVal, NeutralChargeVal, stableColour, unstableColour,
                 elementColour, noElementColour, totalElectron, totalProton, totalNeutron, totalChargeNumber, totalMass,
                 offset, isStableCheck),
          HANDLERS(ToggleCheck),
          REQUIRED(table, electronObject, electronInBucket, electronInCicle, protonsObject, protonsInBucket,
                   protonsInCicle, neutronsObject, neutronsInBucket, neutronsInCicle, needle, cross));

namespace {
const std::string kSymbolSuffix = " symbol";

void SetText(const explore::Ref<explore::Label>& label, const std::string& text) {
  if (label && label->Text() != text) label->SetText(text);
}

// Lights the first `shown` markers and hides the rest: 3 activates indices 0 to 2, 0 hides the
// whole row, and a count beyond the list just lights all of it.
void ShowMarkers(const std::vector<explore::Ref<explore::Object>>& markers, int shown) {
  for (size_t i = 0; i < markers.size(); ++i) {
    if (markers[i]) markers[i]->SetActive(static_cast<int>(i) < shown);
  }
}
}  // namespace

void BuildAtom::OnStart() {
  // The resting place of the nucleus, read once here so that ResetPosition can put it back after
  // shaking.
  offset = cross->LocalPosition();
  // The cells carry the full names; their symbols come from the table of symbols.
  for (size_t i = 0; i < table->ChildCount() && i < kSymbols.size(); ++i) {
    // Cell i is paired with kSymbols[i], so the table's children must stand in order of atomic
    // number. The symbol's label is found by the cell's name, as in "Hydrogen symbol".
    const std::string& name = table->Child(i).Name();
    if (auto* symbol = explore::World::Current().Find(name + kSymbolSuffix)) {
      if (auto* label = symbol->Get<explore::Label>()) label->SetText(kSymbols[i]);
    }
  }
  SetUp(electronObject, electronInBucket, electronInCicle, ElementType::Electron);
  SetUp(protonsObject, protonsInBucket, protonsInCicle, ElementType::Proton);
  SetUp(neutronsObject, neutronsInBucket, neutronsInCicle, ElementType::Neutron);
  // Passing false takes the full path, so the charge readouts also start from the tallies.
  UpdateMassAndCharge(false);
}

// Particle i, its bucket slot and its slot on the atom all answer to the name "i"; the slots are only places.
void BuildAtom::SetUp(const explore::Ref<explore::Object>& particles, const explore::Ref<explore::Object>& inBucket,
                      const explore::Ref<explore::Object>& inCircle, ElementType type) {
  for (size_t i = 0; i < particles->ChildCount(); ++i) {
    std::string name = std::to_string(i);
    explore::Object& particle = particles->Child(i);
    particle.SetName(name);
    for (const auto* slots : {&inCircle, &inBucket}) {
      // A list with fewer slots than particles is allowed; the particles left over simply have no
      // slot of their name there.
      if (i >= (*slots)->ChildCount()) continue;
      explore::Object& slot = (*slots)->Child(i);
      slot.SetName(name);
      if (auto* sprite = slot.Get<explore::SpriteRenderer>()) sprite->color = explore::Color(1, 1, 1, 0);
    }
    particle.Add<DragObject>().type = type;
  }
}

const explore::Ref<explore::Object>& BuildAtom::InCircle(ElementType type) const {
  if (type == ElementType::Electron) return electronInCicle;
  return type == ElementType::Proton ? protonsInCicle : neutronsInCicle;
}
const explore::Ref<explore::Object>& BuildAtom::InBucket(ElementType type) const {
  if (type == ElementType::Electron) return electronInBucket;
  return type == ElementType::Proton ? protonsInBucket : neutronsInBucket;
}

// Only the tally changes here. The readouts follow at the next UpdateMassAndCharge, so a change
// must be counted before that call to show in it.
void BuildAtom::Count(ElementType type, int change) {
  if (type == ElementType::Electron) totalElectron += change;
  if (type == ElementType::Proton) totalProton += change;
  if (type == ElementType::Neutron) totalNeutron += change;
}

void BuildAtom::FindElementToMoveSorted(DragObject& particle) {
  // A nucleon joins the nucleus, so that it shakes with it.
  if (particle.type != ElementType::Electron) particle.Owner().SetParent(cross.Get(), true);
  MoveTo(particle, InCircle(particle.type));
}

void BuildAtom::FindElementToMoveUnsorted(DragObject& particle) {
  if (particle.type != ElementType::Electron) particle.Owner().SetParent(nullptr, true);
  MoveTo(particle, InBucket(particle.type));
}

// Without a slot of the particle's name, neither the move nor the refresh of the readouts takes
// place.
void BuildAtom::MoveTo(DragObject& particle, const explore::Ref<explore::Object>& slots) {
  explore::Object* slot = slots ? slots->Find(particle.Owner().Name()) : nullptr;
  if (!slot) return;
  particle.MoveTo(explore::Ref<explore::Object>(slot));
  UpdateMassAndCharge(particle.type == ElementType::Neutron);
}

void BuildAtom::Settled(ElementType type) {
  if (type == ElementType::Electron && kElectronRing < buckets.size() && buckets[kElectronRing]) {
    buckets[kElectronRing]->UpdatePositionElectrons();
  }
  // Writing i + 1 < size() leaves out the last bucket and also copes with an empty list, where
  // size() - 1 would wrap round to a huge number.
  for (size_t i = 0; i + 1 < buckets.size(); ++i) {
    if (buckets[i]) buckets[i]->UpdatePositions();
  }
}

void BuildAtom::UpdateMassAndCharge(bool neutron) {
  // Neutrons carry no charge, so their moves skip the markers, needle, charge and ion texts; mass
  // and element are refreshed either way.
  if (!neutron) {
    ShowMarkers(positiveCharge, totalProton);
    ShowMarkers(negativeCharge, totalElectron);
    int p = totalProton, e = totalElectron;
    totalChargeNumber = ChargeMagnitude(p, e);
    // The lists of needle angles start at a charge of one, hence the - 1: 7 protons and 5
    // electrons use positiveChargeVal[1]. A charge beyond the list leaves the needle where it is.
    if (e > p && static_cast<size_t>(e - p) <= negativeChargeVal.size()) {
      MoveNeedle(negativeChargeVal[static_cast<size_t>(e - p - 1)]);
    } else if (p > e && static_cast<size_t>(p - e) <= positiveChargeVal.size()) {
      MoveNeedle(positiveChargeVal[static_cast<size_t>(p - e - 1)]);
    } else if (p == e) {
      MoveNeedle(NeutralChargeVal);
    }
    SetText(netCharge, ChargeText(p, e));
    SetText(neutrolOrIon, IonText(p, e));
  }
  totalMass = totalProton + totalNeutron;
  SetText(massNumber, std::to_string(totalMass));
  ShowPeriodicElement();
}

void BuildAtom::ShowPeriodicElement() {
  int z = totalProton;
  for (size_t i = 0; i < table->ChildCount() && i < static_cast<size_t>(kCells); ++i) {
    if (auto* cell = table->Child(i).Get<explore::SpriteRenderer>()) {
      bool chosen = z >= 1 && i == static_cast<size_t>(z - 1);
      cell->sprite = chosen ? selectedImage : UnSelectedImage;
    }
  }
  auto* mark = cross->Get<explore::SpriteRenderer>();
  bool element = z >= 1 && z <= kCells;
  if (atomNamePriodicTable) atomNamePriodicTable->color = element ? elementColour : noElementColour;
  if (element) {
    SetText(atomNamePriodicTable, SymbolText(z));
    size_t cell = static_cast<size_t>(z - 1);
    // The cell's object name is itself the text shown, so renaming a cell changes what the pupil
    // reads and which symbol label OnStart finds.
    SetText(atomCompleteName, cell < table->ChildCount() ? table->Child(cell).Name() : " ");
    if (mark) mark->SetEnabled(false);
  } else {
    SetText(atomNamePriodicTable, SymbolText(0));
    SetText(atomCompleteName, " ");
    // With no element to name, the cross marks an empty nucleus; a single neutron is enough to
    // hide it.
    if (mark) mark->SetEnabled(totalNeutron < 1);
  }
}

void BuildAtom::ToggleCheck(bool on) {
  isStableCheck = on;
  CheckStableUnstable();
}

// The order of the cases matters: an empty atom clears the verdict whether or not the check is on,
// then a check switched off hides the label, and only then is the nucleus judged. One proton with
// two neutrons gives IsStable(1, 3), which is false, so the label reads "Unstable" and the shaking
// starts.
void BuildAtom::CheckStableUnstable() {
  if (totalMass < 1) {
    SetShaking(false);
    ResetPosition();
    if (stableUnstable) {
      stableUnstable->Owner().SetActive(true);
      SetText(stableUnstable, "");
    }
    return;
  }
  if (!isStableCheck) {
    SetShaking(false);
    ResetPosition();
    if (stableUnstable) stableUnstable->Owner().SetActive(false);
    return;
  }
  bool stable = IsStable(totalProton, totalMass);
  if (stableUnstable) {
    stableUnstable->Owner().SetActive(true);
    SetText(stableUnstable, stable ? "Stable" : "Unstable");
    stableUnstable->color = stable ? stableColour : unstableColour;
  }
  if (stable) {
    // The animator is switched off first, so it is no longer running when the nucleus returns to
    // its resting place.
    SetShaking(false);
    ResetPosition();
  } else {
    SetShaking(true);
  }
}

void BuildAtom::SetShaking(bool on) {
  if (stableUnstableAnimator && stableUnstableAnimator->Enabled() != on) stableUnstableAnimator->SetEnabled(on);
}

void BuildAtom::ResetPosition() {
  if (cross->LocalPosition() != offset) cross->SetLocalPosition(offset);
}

void BuildAtom::MoveNeedle(explore::Vec3 euler) { StartRoutine(NeedleMove(euler)); }

// Several turns may run at once; the one begun last writes last, so it has the final word.
explore::Routine BuildAtom::NeedleMove(explore::Vec3 euler) {
  // The turn starts from the needle's present rotation, so a new charge arriving in mid-turn
  // carries on from there without a jump back.
  explore::Quat start = needle->LocalRotation();
  explore::Quat end = explore::Quat::Euler(euler);
  float elapsed = 0;
  while (elapsed < kNeedleSeconds) {
    // Checked on each pass because the needle may have gone while the routine waited for the next
    // frame.
    if (!needle) co_return;
    needle->SetLocalRotation(explore::Lerp(start, end, elapsed / kNeedleSeconds));
    co_await explore::NextFrame();
    elapsed += explore::FrameTime();
  }
  // Inside the loop the fraction stays below 1, so the exact end angle is written here.
  if (needle) needle->SetLocalRotation(end);
}

}  // namespace PHY12C21ATOMICNUCLEUS
