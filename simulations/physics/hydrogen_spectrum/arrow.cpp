/*
 * Works out the hydrogen transition from where the two electrons stand: each one's distance from
 * the origin gives its orbit, and the two orbits give wavelength and energy. OnFrame refreshes the
 * direction, status text and arrow shape from those positions, while OnOrbitChange starts or stops
 * the wave. GetEV takes its direction from the value OnFrame last stored.
 */
#include "simulations/physics/hydrogen_spectrum/arrow.h"

#include "engine/core/format.h"
#include "engine/scene/schema.h"
#include "simulations/physics/hydrogen_spectrum/rules.h"
#include "simulations/physics/hydrogen_spectrum/wave.h"

namespace HydrogenSpectrum {

COMPONENT(DimentionalArrowHandler,
          FIELDS(start, end, Right, RightHead, Left, LeftHead, Status, eV, WaveLength, dir, gapLess),
          HANDLERS(OnOrbitChange), REQUIRED(start, end, Right, RightHead, Left, LeftHead));

namespace {
float FromNucleus(const explore::Object& o) { return o.Position().XY().Length(); }
}  // namespace

int DimentionalArrowHandler::GetN() const { return OrbitAt(FromNucleus(*start)); }
int DimentionalArrowHandler::GetP() const { return OrbitAt(FromNucleus(*end)); }

// Nothing is worked out while both electrons share an orbit: there is no photon, and the last one's figures stay
// where nothing shows them.
float DimentionalArrowHandler::GetWavelength() {
  if (HasTransition()) WaveLength = Wavelength(GetP(), GetN());
  return WaveLength;
}

float DimentionalArrowHandler::GetEV() {
  if (HasTransition()) eV = EnergyChange(GetP(), GetN(), static_cast<int>(dir));
  return eV;
}

explore::Vec3 DimentionalArrowHandler::MidPoint() const { return (start->Position() + end->Position()) * 0.5f; }

void DimentionalArrowHandler::OnFrame() {
  explore::Vec3 a = start->Position(), b = end->Position();
  float r = explore::RoundHalfEven((a - b).Length());
  // With a rounded gap of 0 the body is hidden, since the scale set below would then be negative
  // for a positive gapLess.
  if (auto* body = Owner().Get<explore::SpriteRenderer>()) body->SetEnabled(r != 0);
  float toEnd = FromNucleus(*end), toStart = FromNucleus(*start);
  if (toEnd > toStart) {
    Status = StatusText(kAbsorption), dir = kAbsorption;
  } else if (toEnd < toStart) {
    Status = StatusText(kEmission), dir = kEmission;
  } else {
    Status.clear(), dir = kNone;
  }
  Owner().SetPosition(MidPoint());
  // Electrons on orbits 4 and 2 stand 24 and 12 units out on one ray, so r is 12 and the default
  // gapLess leaves 8.
  Owner().SetLocalScale({r - gapLess, 1, 1});
  RightHead->SetPosition(Right->Position());
  LeftHead->SetPosition(Left->Position());
  RightHead->SetActive(dir == kAbsorption);
  LeftHead->SetActive(dir == kEmission);
}

void DimentionalArrowHandler::OnOrbitChange() {
  WaveController* wave = WaveController::Instance();
  if (!wave) return;
  // Compares the positions afresh rather than reading dir, which OnFrame may not have updated
  // since the electron landed.
  if (FromNucleus(*end) < FromNucleus(*start) && HasTransition())
    wave->Emit(GetP(), GetN());
  else
    wave->StopEmit();
}

}  // namespace HydrogenSpectrum
