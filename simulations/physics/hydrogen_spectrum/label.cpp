/*
 * Puts the current jump into words and onto the spectrum scale, reading it afresh from the arrow
 * handler in every late frame. One component fills the label beside the arrow, then uses the same
 * wavelength for the scale's pointer and the wave's name; the other fills the card's four
 * read-outs. Both write through a helper that leaves a label alone when its text is already right.
 */
#include "simulations/physics/hydrogen_spectrum/label.h"

#include <algorithm>

#include "engine/core/format.h"
#include "engine/scene/schema.h"
#include "simulations/physics/hydrogen_spectrum/arrow.h"
#include "simulations/physics/hydrogen_spectrum/rules.h"
#include "simulations/physics/hydrogen_spectrum/wave.h"

namespace HydrogenSpectrum {

COMPONENT(TextSnapController,
          FIELDS(SnapElement, text, textCard, arrowHandler, nm0, nm100, nm500, nm1000, nm5000, nm10000, nm40000,
                 Pointer),
          REQUIRED(SnapElement, text, arrowHandler));
COMPONENT(TransitionCard, FIELDS(arrowHandler, transition, wavelength, energy, series), REQUIRED(arrowHandler));

namespace {
constexpr float kNameFlipsLeftAfter = 0.7f;  // of the scale's length
constexpr float kNameGap = 8;                // design pixels between the pointer and its name

void Write(explore::Label* label, const std::string& value) {
  if (label && label->Text() != value) label->SetText(value);
}
}  // namespace

void TextSnapController::OnLateFrame() {
  bool shown = SnapElement->LocalScale().x > 0 && arrowHandler->HasTransition();
  text->Owner().SetActive(shown);
  if (textCard) textCard->SetActive(shown);
  if (Pointer) Pointer->Owner().SetActive(shown);
  if (!shown) return;
  float nm = arrowHandler->GetWavelength();
  Write(text.Get(), LabelText(nm, arrowHandler->GetEV(), static_cast<int>(arrowHandler->dir)));
  PlacePointer(nm);
  // The name is refreshed here as well as when a wave is emitted, so that it follows the
  // wavelength for absorbed light too.
  if (WaveController* wave = WaveController::Instance(); wave && wave->text) NameLight(*wave->text, wave->Strip(), nm);
}

// Straight between the two ticks about the wavelength, as the scale reads.
void TextSnapController::PlacePointer(float nm) {
  if (!Pointer) return;
  explore::RectLayout* ticks[kScaleTicks] = {nm0.Get(),    nm100.Get(),   nm500.Get(),  nm1000.Get(),
                                             nm5000.Get(), nm10000.Get(), nm40000.Get()};
  for (explore::RectLayout* t : ticks)
    if (!t) return;
  // Finds the segment that holds nm, stopping at the last one so that ticks[i + 1] stays in range.
  // For 656.1 nm, i ends at 2 and x lies 156.1 / 500 = 0.31 of the way from the 500 tick to the
  // 1000 tick.
  int i = 0;
  while (i + 2 < kScaleTicks && nm >= kTickNm[i + 1]) ++i;
  float left = ticks[i]->anchorMin.x, right = ticks[i + 1]->anchorMin.x;
  float x = left + (nm - kTickNm[i]) / (kTickNm[i + 1] - kTickNm[i]) * (right - left);
  // Past 40000 nm the last segment's line would run on beyond the scale, so x is held at the final
  // tick.
  if (x > ticks[kScaleTicks - 1]->anchorMin.x) x = ticks[kScaleTicks - 1]->anchorMin.x;
  Pointer->anchorMin.x = Pointer->anchorMax.x = x;
  // The pointer's name reads on its right, or on its left near the scale's long end.
  if (Pointer->Owner().ChildCount() > 0) {
    if (auto* name = Pointer->Owner().Child(0).Get<explore::RectLayout>()) {
      bool left = x > kNameFlipsLeftAfter;
      // Anchor, pivot and gap change sides together: on the left, the name's right edge stands 8
      // pixels before the pointer's left edge.
      name->anchorMin.x = name->anchorMax.x = left ? 0 : 1;
      name->pivot.x = left ? 1 : 0;
      name->anchoredPosition.x = left ? -kNameGap : kNameGap;
      if (auto* label = name->Owner().Get<explore::Label>())
        label->alignment = left ? explore::TextAlign::Right : explore::TextAlign::Left;
    }
  }
}

void TransitionCard::OnLateFrame() {
  DimentionalArrowHandler& arrow = *arrowHandler;
  int n = arrow.GetN(), p = arrow.GetP();
  Write(transition.Get(), "n = " + std::to_string(n) + " → " + std::to_string(p));
  if (!arrow.HasTransition()) {
    // One orbit: the atom's energy does not change, and no light comes or goes.
    Write(wavelength.Get(), "No light: one orbit");
    Write(energy.Get(), "0 eV");
    Write(series.Get(), "–");
    return;
  }
  float nm = arrow.GetWavelength();
  Write(wavelength.Get(), explore::FormatReading(nm, kWavelengthDecimals, "nm"));
  Write(energy.Get(), explore::WithMinusSign(explore::FormatReading(arrow.GetEV(), kEnergyDecimals, "eV")));
  // The series belongs to the lower orbit, whichever end the jump starts from: 2 to 4 and 4 to 2
  // are both Balmer.
  Write(series.Get(), SeriesName(std::min(n, p)));
}

}  // namespace HydrogenSpectrum
