/*
 * Switches the lab between magnetizing, heating and stopped, and turns the bar's domains to match.
 * The mode handlers show or hide magnet and flame and set the game clock. When the magnet touches
 * the bar, each domain not yet flagged starts a spin routine, while heating picks random domains
 * on a timer. The routines look at the mode switch every frame and end once their magnet or flame
 * is hidden. The late frame reads the domains' angles and flags to set the pole letters and the
 * note.
 */
#include "simulations/physics/magnetic_domains/magnetization.h"

#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "engine/scene/object.h"
#include "kit/game_clock.h"
#include "kit/shown.h"
#include "simulations/physics/magnetic_domains/domains.h"

namespace PHY12C17MAGNETIZATIONDEMGANETIZATION {

using explore::Object;
using explore::Ref;

COMPONENT(MagnetizationDemagnetization,
          FIELDS(interactBar, magnetization, erase, stop, burner, magnet_in_Hand, modeButtons, chosenColor, otherColor),
          HANDLERS(StopToggle, MagnetizationToggle, EraseToggle),
          REQUIRED(interactBar, magnetization, erase, stop, burner, magnet_in_Hand));
COMPONENT(MagnetInsideBox, FIELDS(IsAlign), HANDLERS(StartRotate, StartHeat));
COMPONENT(BarPoles, FIELDS(bar, north, south, magnetizedNote));
COMPONENT(MagnetInteraction, FIELDS(targetMagnet, fire, domains), HANDLERS(StartHeatingCall, StartHeating),
          REQUIRED(targetMagnet, fire));

namespace {
constexpr float kOutline = 3;  // design pixels round a mode button not chosen

bool Shown(const Ref<Object>& o) { return o && o->Active(); }

// The domain's aligned animation, off until a pass finds it lined up.
explore::Animator* AlignedAnimation(MagnetInsideBox& domain) { return domain.Owner().Get<explore::Animator>(); }
}  // namespace

// Colours the buttons from whichever mode objects the scene starts with, before any button is
// tapped.
void MagnetizationDemagnetization::OnStart() { ShowChosen(); }

// Uses its five objects without null checks, which is why they are listed as REQUIRED. The buttons
// are repainted last, since ShowChosen reads the active states set here.
void MagnetizationDemagnetization::Show(bool magnet, bool flame, bool magnetizing, bool erasing, bool stopped) {
  magnet_in_Hand->SetActive(magnet);
  burner->SetActive(flame);
  magnetization->SetActive(magnetizing);
  erase->SetActive(erasing);
  stop->SetActive(stopped);
  ShowChosen();
}

void MagnetizationDemagnetization::ShowChosen() {
  // The order must match modeButtons: magnetize, erase, stop.
  bool chosen[] = {Shown(magnetization), Shown(erase), Shown(stop)};
  for (size_t i = 0; i < modeButtons.size() && i < 3; ++i) {
    if (auto* button = modeButtons[i].Get()) {
      button->color = chosen[i] ? chosenColor : otherColor;
      button->outlineWidth = chosen[i] ? 0 : kOutline;
      button->outlineColor = chosenColor;
    }
  }
}

void MagnetizationDemagnetization::StopToggle() {
  Show(false, false, false, false, true);
  explore::game_clock::Pause();
}

void MagnetizationDemagnetization::MagnetizationToggle() {
  Show(true, false, true, false, false);
  explore::game_clock::Resume();
}

void MagnetizationDemagnetization::EraseToggle() {
  Show(false, true, false, true, false);
  explore::game_clock::Resume();
  // Comes after Show has hidden the magnet, whose spin routines end when they next find it gone.
  interactBar->StartHeatingCall();
}

// Spins the domain for a second and flags it if it comes to rest along the bar. At 60 frames a
// second that is about 60 turns of 60 to 64 degrees, so one degree more per frame moves the
// resting angle by about 60 degrees. This is what makes each pass a fresh chance.
explore::Routine MagnetInsideBox::RotationManager() {
  int speed = PassSpeed(explore::Random::Shared());
  float t = 0;
  auto* modes = MagnetizationDemagnetization::Instance();
  // Hiding the magnet ends the spin early, so a stopped lab does not resume old spins.
  while (t < kPassSeconds && modes && Shown(modes->magnet_in_Hand)) {
    Owner().Rotate({0, 0, static_cast<float>(-speed)});
    t += explore::FrameTime();
    co_await explore::NextFrame();
  }
  // Only the final angle counts: a domain sweeping past the bar's line during the spin is not
  // flagged.
  if (explore::Object* o = &Owner(); Aligned(o->Rotation())) IsAlign = true;
}

// Turns the domain the other way for a shorter time and leaves IsAlign alone, as StartHeatingCall
// has already cleared it.
explore::Routine MagnetInsideBox::HeatRotationManager() {
  int speed = HeatSpeed(explore::Random::Shared());
  float t = 0;
  auto* modes = MagnetizationDemagnetization::Instance();
  while (t < kHeatSeconds && modes && Shown(modes->burner)) {
    Owner().Rotate({0, 0, static_cast<float>(speed)});
    t += explore::FrameTime();
    co_await explore::NextFrame();
  }
}

void MagnetInteraction::StartHeatingCall() {
  for (auto& d : domains)
    if (d) d->IsAlign = false;
  // The first pick comes after 0.3 s, then one every 0.1 s. A heat spin lasts 0.2 s, so several
  // domains can be turning at once.
  Every(
      kHeatInterval, [this] { StartHeating(); }, kHeatFirstDelay);
}

void MagnetInteraction::StartHeating() {
  // With no domains there is no valid index to draw.
  if (domains.empty()) return;
  // The upper end is left out, so 12 domains give 0 to 11.
  int pick = explore::Random::Shared().Range(0, static_cast<int>(domains.size()));
  if (MagnetInsideBox* d = domains[static_cast<size_t>(pick)].Get()) d->StartHeat();
}

void MagnetInteraction::OnContactBegin(const explore::ContactEvent& contact) {
  if (!(contact.other == targetMagnet)) return;
  for (auto& d : domains) {
    MagnetInsideBox* domain = d.Get();
    if (!domain) continue;
    // Decided when the pass begins: a domain that lines up during this pass first plays its
    // animation on the next one.
    if (domain->IsAlign) {
      if (auto* animation = AlignedAnimation(*domain)) animation->SetEnabled(true);
    } else {
      domain->StartRotate();
    }
  }
}

void MagnetInteraction::OnContactEnd(const explore::ContactEvent& contact) {
  // Once the flame leaves the bar, the repeating picks begun by StartHeatingCall stop.
  if (contact.other == fire) CancelCalls();
  if (contact.other == targetMagnet)
    for (auto& d : domains)
      if (MagnetInsideBox* domain = d.Get())
        if (auto* animation = AlignedAnimation(*domain)) animation->SetEnabled(false);
}

// Letters follow the domains' present angles, the note follows their IsAlign flags. Empty
// references are left out of the count, so they do not keep the bar from reaching full strength.
void BarPoles::OnLateFrame() {
  if (!bar) return;
  int aligned = 0, count = 0, settled = 0;
  for (auto& d : bar->domains) {
    if (!d) continue;
    ++count;
    aligned += Aligned(d->Owner().Rotation());
    settled += d->IsAlign;
  }
  strength_ = PoleStrength(aligned, count);
  // The strength is used directly as opacity: with 3 of 12 aligned the letters are invisible, with
  // 9 of 12 they are at two thirds.
  for (auto* letter : {north.Get(), south.Get()})
    if (letter) letter->color.a = strength_;
  // Only domains come to rest count: one spinning past the bar's line does not.
  explore::kit::SetShown(magnetizedNote, count > 0 && settled == count);
}

}  // namespace PHY12C17MAGNETIZATIONDEMGANETIZATION
