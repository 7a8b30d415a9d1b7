/*
 * Turns pointer drags into positions, and the listener's position into the volume of the tone. A
 * press must come before a drag, because it stores the depth and the grab offset that the drag
 * handlers use. IntroSoundListener sets the volume again each frame from its place, the amplitude
 * slider and, with two sources, the path difference. DragAndDrop sets it only while dragged
 * sideways, and passes its screen position to the RippleEffect, which starts crests there.
 */
#include "simulations/physics/sound_waves/listener.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_source.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/scene/object.h"
#include "engine/scene/schema.h"
#include "simulations/physics/sound_waves/sound_controls.h"
#include "simulations/physics/sound_waves/tone.h"
#include "simulations/physics/sound_waves/waves.h"

namespace SoundWave {

COMPONENT(IntroSoundListener, FIELDS(verticalLock, horizontalLock, leftLimit, rightLimit, upLimit, downLimit,
                                     screenPoint, offset, isTwoSource, isRayHit, cursorPoint, cursorPosition));
COMPONENT(DragAndDrop,
          FIELDS(soundNo, verticalLock, horizontalLock, leftLimit, rightLimit, screenPoint, offset, rippleGenerator));

namespace {
// The depth is the z that WorldToScreen gave at the press, so the pointer is read at the object's
// own distance from the camera. Callers check that a main camera exists first.
explore::Vec3 PointerInWorld(const explore::PointerEvent& e, float depth) {
  return explore::Camera::Main()->ScreenToWorld({e.screen.x, e.screen.y, depth});
}

// The amplitude slider as the card reads it: 0.04 shows as 0 and counts as silence.
bool AmplitudeReadsZero() {
  UIHandler* ui = UIHandler::Instance();
  // A missing UI or slider also counts as silence, so a caller that gets false may use
  // Instance()->ampSlider without checking again.
  return !ui || !ui->ampSlider || ShownAmplitude(ui->ampSlider->Value()) == 0;
}

void SetToneVolume(float volume) {
  if (AudioFrequencyCheck* tone = AudioFrequencyCheck::Instance(); tone && tone->audioSource)
    tone->audioSource->volume = volume;
}
}  // namespace

void IntroSoundListener::OnPointerPress(const explore::PointerEvent& e) {
  if (!explore::Camera::Main()) return;
  explore::Log::Info("Enter");
  screenPoint = explore::Camera::Main()->WorldToScreen(Owner().Position());
  // Keeping the gap between object and pointer stops a jump when the object is grabbed off centre:
  // an object at x = 2 pressed at 2.3 stores -0.3, and a pointer moved to 3 puts it at 2.7.
  offset = Owner().Position() - PointerInWorld(e, screenPoint.z);
}

void IntroSoundListener::OnPointerDrag(const explore::PointerEvent& e) {
  if (!explore::Camera::Main()) return;
  explore::Log::Info("Stay");
  cursorPoint = {e.screen.x, e.screen.y, screenPoint.z};
  cursorPosition = explore::Camera::Main()->ScreenToWorld(cursorPoint) + offset;
  explore::Vec3 own = Owner().Position();
  // A locked axis takes the object's present coordinate, not the one at the press, so a move made
  // by other code is kept.
  cursorPosition.x = horizontalLock ? own.x : std::clamp(cursorPosition.x, leftLimit, rightLimit);
  cursorPosition.y = verticalLock ? own.y : std::clamp(cursorPosition.y, downLimit, upLimit);
  Owner().SetPosition(cursorPosition);
}

// Where the listener stands now, not where it was last dragged: a mode button moves it too.
void IntroSoundListener::OnFrame() {
  // Returning here leaves the tone's volume as it was last set.
  if (AmplitudeReadsZero()) return;
  float amplitude = UIHandler::Instance()->ampSlider->Value();
  float volume = Loudness(Owner().Position().x, amplitude, ListenerTarget(amplitude));
  if (isTwoSource) volume *= TwoSpeakerFactor();
  // Two speakers can double the loudness, so the sum is capped at 1: 0.7 with a factor of 2 plays
  // at 1, not 1.4. A node's silence overrides everything, and ends in the first frame after
  // isRayHit is cleared.
  SetToneVolume(isRayHit ? 0 : std::min(volume, 1.0f));
}

// Two speakers in step: their waves add to 2 |cos(π Δ / λ)| times one speaker's, twice as loud where the paths are
// equal and silent where they differ by half a wavelength.
float IntroSoundListener::TwoSpeakerFactor() const {
  UIHandler* ui = UIHandler::Instance();
  if (!ui || !ui->firstProducer || !ui->secondProducer || !ui->secondProducer->Active()) return 1;
  explore::Vec3 ear = Owner().Position(), a = ui->firstProducer->Position(), b = ui->secondProducer->Position();
  // With the ear at (3, 0) and speakers at (0, 0) and (0, 4) the paths are 3 and 5, so delta is
  // -2. Only x and y count.
  float delta = std::hypot(ear.x - a.x, ear.y - a.y) - std::hypot(ear.x - b.x, ear.y - b.y);
  return TwoSourceFactor(delta, Wavelength(FrequencyHz(explore::TruncateToInt(ui->freqSlider->Value()))));
}

void DragAndDrop::OnEnable() {
  // The point at (0, 0) is a placeholder: RippleEffect starts no crest from it until SetPoint has
  // marked it as written. Source 0 adds none and relies on a point already in the list.
  if (soundNo >= 1 && rippleGenerator) rippleGenerator->AddPoint({0, 0});
}

void DragAndDrop::OnDisable() {
  if (rippleGenerator) rippleGenerator->RemovePointAt(1);
}

// Runs even when nothing moves, because RippleEffect skips a source whose point was last written
// before the previous frame.
void DragAndDrop::OnFrame() { WriteScreenPoint(); }

void DragAndDrop::WriteScreenPoint() {
  explore::Camera* camera = explore::Camera::Main();
  // A negative soundNo would turn into a huge index in the cast below.
  if (!camera || !rippleGenerator || soundNo < 0) return;
  explore::Vec3 screen = camera->WorldToScreen(Owner().Position());
  rippleGenerator->SetPoint(static_cast<size_t>(soundNo), {screen.x, screen.y});
}

void DragAndDrop::OnPointerPress(const explore::PointerEvent& e) {
  if (!explore::Camera::Main()) return;
  screenPoint = explore::Camera::Main()->WorldToScreen(Owner().Position());
  offset = Owner().Position() - PointerInWorld(e, screenPoint.z);
}

void DragAndDrop::OnPointerDrag(const explore::PointerEvent& e) {
  if (!explore::Camera::Main()) return;
  explore::Vec3 w = PointerInWorld(e, screenPoint.z), own = Owner().Position(), to;
  to.x = horizontalLock ? own.x : std::clamp(w.x + offset.x, leftLimit, rightLimit);
  if (!horizontalLock && !AmplitudeReadsZero()) {
    // A tone faded to silence stays silent, whatever moves.
    float amplitude = UIHandler::Instance()->ampSlider->Value();
    // Uses the x the object is about to take, since it has not been moved yet.
    float volume = Loudness(to.x, amplitude, ListenerTarget(amplitude));
    SetToneVolume(volume);
    explore::Log::Info(explore::FormatGeneral(volume));
  }
  to.y = verticalLock ? own.y : std::clamp(w.y + offset.y, leftLimit, rightLimit);
  to.z = w.z + offset.z;
  Owner().SetPosition(to);
  // Written at once, so the ripple source does not wait for the next OnFrame to follow the drag.
  WriteScreenPoint();
}

}  // namespace SoundWave
