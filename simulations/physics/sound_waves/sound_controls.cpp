/*
 * Turns slider, button and pointer events into changes of state shared through single instances:
 * the tone's audio source, the ripples, the markers of the silent places and the game clock. The
 * card's handlers write the tone's volume, pitch and mute straight to the audio source, and the
 * loudness reading polls that volume each frame instead of being told. Two modes, one source and
 * two, hang on the listener's isTwoSource flag, which decides whether slider changes refresh the
 * markers and where the reading stands. Separately, a menu shows one scenario's objects at a time
 * and starts or stops the tone, and the wall and wavelength texts follow their own sliders.
 */
#include "simulations/physics/sound_waves/sound_controls.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_source.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/scene/schema.h"
#include "engine/scene/world.h"
#include "engine/ui/rect_layout.h"
#include "kit/controls.h"
#include "kit/game_clock.h"
#include "simulations/physics/sound_waves/listener.h"
#include "simulations/physics/sound_waves/nodes.h"
#include "simulations/physics/sound_waves/ripple_effect.h"
#include "simulations/physics/sound_waves/tone.h"
#include "simulations/physics/sound_waves/waves.h"

namespace SoundWave {

// freqSlider, ampSlider and soundListener are required, so the code below may use them without a
// null test. The other references are optional and are tested before use.
COMPONENT(UIHandler,
          FIELDS(playButton, continueButton, resetButton, singleSourceButton, twoSourceButton, exitButton, freqSlider,
                 ampSlider, moveSlider, freqTxt, ampTxt, audioToggle, soundListener, firstProducer, secondProducer,
                 startValue, endValue, duration),
          HANDLERS(Two_Source_Click, Single_Source_Click), REQUIRED(freqSlider, ampSlider, soundListener));
COMPONENT(GameplayHandler, FIELDS(soundListener, soundProducer));
COMPONENT(ContinueButton, HANDLERS(OnPointerDown, OnPointerUp));
COMPONENT(SoundWaveScenarios,
          FIELDS(btnIntro, btnMeasure, btnTwoSource, btnReflection, btnAirPressure, introUI, introObject, measureUI,
                 measureObject, twoSourceUI, twoSourceObject, reflectionUI, reflectionObject, airPressureUI,
                 airPressureObject, menuUI, menuObject, sharedUI, listenerObject, backButton),
          HANDLERS(Back));
COMPONENT(WallController,
          FIELDS(wallPositionSlider, wallAngleSlider, spriteRenderer, originalColor, angleText, distanceText, speaker));
COMPONENT(LoudnessReadout, FIELDS(label, listener, backing, besideOffset), REQUIRED(label));
COMPONENT(WavelengthReadout, FIELDS(freqSlider, label), REQUIRED(freqSlider, label));

namespace {
constexpr int kFrameRate = 60;
constexpr explore::Vec3 kListenerStart{2.6f, 0, 0};
constexpr float kTwoSourceFrequency = 5;  // the slider's 500 Hz
constexpr int kWaveScaleDecimals = 5;

// Looked up afresh on every call, and null when there is no instance or it has no source, so each
// caller tests the result.
explore::AudioSource* Tone() {
  AudioFrequencyCheck* check = AudioFrequencyCheck::Instance();
  return check && check->audioSource ? check->audioSource.Get() : nullptr;
}
void SetShown(const explore::Ref<explore::Object>& o, bool shown) {
  if (o) o->SetActive(shown);
}
int Whole(float v) { return explore::TruncateToInt(v); }
std::string AngleText(float degrees) { return explore::WithMinusSign(explore::FormatReading(degrees, 0, "°")); }
}  // namespace

// The namespace must be spelled out: a plain MapValue here would find this member and call itself
// without end.
float GameplayHandler::MapValue(float value, float fromSource, float toSource, float fromTarget, float toTarget) {
  return SoundWave::MapValue(value, fromSource, toSource, fromTarget, toTarget);
}

void UIHandler::OnCreate() {
  explore::Time::SetTargetFrameRate(kFrameRate);
  // An instance that fails to register attaches no listeners, so it does not answer the controls.
  if (!Register()) return;
  Listen(freqSlider->onChange, [this](float v) { OnFrequency(v); });
  Listen(ampSlider->onChange, [this](float v) { OnAmplitude(v); });
  if (moveSlider) Listen(moveSlider->onChange, [this](float v) { OnMovement(v); });
  if (audioToggle)
    Listen(audioToggle->onChange, [](bool on) {
      // Muting leaves the volume as it is, so the loudness reading still has a value to show.
      if (explore::AudioSource* tone = Tone()) tone->mute = !on;
    });
  // Exit opens the program's first scene itself, so the host hears nothing.
  if (exitButton) Listen(exitButton->onClick, [] { explore::World::Current().RequestBuiltInScene(0); });
  if (singleSourceButton) Listen(singleSourceButton->onClick, [this] { Single_Source_Click(); });
  if (twoSourceButton) Listen(twoSourceButton->onClick, [this] { TwoSourceMode(); });
  if (playButton) Listen(playButton->onChange, [this](bool on) { OnPauseToggle(on); });
  // The frame's own restart plays the lab again; it starts at normal speed.
  if (resetButton) Listen(resetButton->onClick, [] { explore::game_clock::Resume(); });
}

void UIHandler::OnStart() {
  // The card, the tone and the ripples start as the sliders stand.
  OnFrequency(freqSlider->Value());
  // The amplitude is set piece by piece and not through OnAmplitude, which would start a fade if
  // the slider stood at zero.
  if (ampTxt) ampTxt->SetText(AmplitudeText(ampSlider->Value()));
  if (RippleEffect* ripple = RippleEffect::Instance()) ripple->waveScale = ShownAmplitude(ampSlider->Value()) * 10;
  SetVolumeByRule(0);
  if (continueButton) continueButton->SetActive(false);
}

// The object held by GameplayHandler comes first, then this handler's own listener. With neither,
// the loudness is worked out for x = 0.
float UIHandler::ListenerX() const {
  GameplayHandler* game = GameplayHandler::Instance();
  if (game && game->soundListener) return game->soundListener->Position().x;
  return soundListener ? soundListener->Owner().Position().x : 0;
}

void UIHandler::SetVolumeByRule(float target) {
  if (explore::AudioSource* tone = Tone()) tone->volume = Loudness(ListenerX(), ampSlider->Value(), target);
}

void UIHandler::RefreshNodes() {
  if (HollowPointsController* nodes = HollowPointsController::Instance())
    nodes->ActivateHollowPoint(Whole(freqSlider->Value()) * 100, moveSlider ? moveSlider->Value() : 0);
}

// The text, pitch and ripples follow every change, but the markers are touched only with two
// sources. Each target may be absent and is then skipped.
void UIHandler::OnFrequency(float v) {
  if (soundListener && soundListener->isTwoSource)
    if (HollowPointsController* nodes = HollowPointsController::Instance())
      nodes->ActivateHollowPoint(Whole(v) * 100, moveSlider ? static_cast<float>(Whole(moveSlider->Value())) : 0);
  if (freqTxt) freqTxt->SetText(FrequencyText(v));
  if (explore::AudioSource* tone = Tone()) tone->pitch = Pitch(v);
  if (RippleEffect* ripple = RippleEffect::Instance()) {
    ripple->waveSpeed = kRippleWaveSpeed;  // one speed for every tone: sound's speed does not hang on its pitch
    ripple->waveFrequency = RippleWaveFrequency(v);
  }
}

// An amplitude that shows as nonzero takes effect at once; one that shows as zero lets the sound
// die away through Fade.
void UIHandler::OnAmplitude(float v) {
  float shown = ShownAmplitude(v);
  if (ampTxt) ampTxt->SetText(AmplitudeText(v));
  if (shown != 0) {
    fade_.Stop();
    // A stopped routine never reaches its own last line, so the flag has to be cleared here.
    fading_ = false;
    if (RippleEffect* ripple = RippleEffect::Instance()) ripple->waveScale = shown * 10;
    SetVolumeByRule(v * 0.1f);
    return;
  }
  // The fade begins at the volume now heard, so there is no jump. With no tone, startValue keeps
  // its earlier value.
  if (explore::AudioSource* tone = Tone()) startValue = tone->volume;
  // The old fade is stopped first, or two routines would write the volume in turn. A second zero
  // during a fade begins again from the current volume with the full duration.
  fade_.Stop();
  fade_ = StartRoutine(Fade());
}

// Takes one step a frame, adding up frame times until duration is reached. A duration of zero or
// less skips the loop and goes straight to silence.
explore::Routine UIHandler::Fade() {
  fading_ = true;
  float t = 0;
  while (t < duration) {
    float value = FadeValue(startValue, endValue, t, duration);
    if (RippleEffect* ripple = RippleEffect::Instance())
      ripple->waveScale = static_cast<float>(explore::RoundHalfEven(double{value}, kWaveScaleDecimals));
    if (explore::AudioSource* tone = Tone()) tone->volume = value;
    explore::Log::Info(explore::FormatGeneral(value));
    t += explore::FrameTime();
    co_await explore::NextFrame();
  }
  explore::Log::Info("Final Value: " + explore::FormatGeneral(endValue));
  // The last step in the loop falls short of the full duration, so the ripples and the volume are
  // set to exactly zero here.
  if (RippleEffect* ripple = RippleEffect::Instance()) ripple->waveScale = 0;
  if (explore::AudioSource* tone = Tone()) tone->volume = 0;
  fading_ = false;
}

void UIHandler::OnMovement(float v) {
  if (soundListener && soundListener->isTwoSource)
    if (HollowPointsController* nodes = HollowPointsController::Instance())
      nodes->ActivateHollowPoint(Whole(freqSlider->Value()) * 100, v);
  // Only the height changes; x and z are read back and kept.
  if (secondProducer) {
    explore::Vec3 p = secondProducer->Position();
    secondProducer->SetPosition({p.x, v, p.z});
  }
}

// Undoes TwoSourceMode: the locks swap, the second source and its slider go, and the markers are
// hidden. The volume is set last, after the listener has been put back.
void UIHandler::Single_Source_Click() {
  soundListener->Owner().SetPosition(kListenerStart);
  soundListener->horizontalLock = false;
  soundListener->verticalLock = true;
  soundListener->isTwoSource = false;
  SetShown(secondProducer, false);
  if (moveSlider) moveSlider->Owner().SetActive(false);
  soundListener->isRayHit = false;
  if (HollowPointsController* nodes = HollowPointsController::Instance()) nodes->HideActive();
  SetVolumeByRule(0);
}

void UIHandler::TwoSourceMode() {
  soundListener->isTwoSource = true;
  soundListener->Owner().SetPosition(kListenerStart);
  soundListener->horizontalLock = true;
  soundListener->verticalLock = false;
  SetShown(secondProducer, true);
  if (moveSlider) moveSlider->Owner().SetActive(true);
  freqSlider->SetValue(kTwoSourceFrequency);
  // Must follow the new slider value, which it reads: 5 becomes 500 for the markers.
  RefreshNodes();
  SetVolumeByRule(0);
}

// Refreshes the markers only; the switch of mode is made in TwoSourceMode, which twoSourceButton
// calls.
void UIHandler::Two_Source_Click() { RefreshNodes(); }

void UIHandler::OnPauseToggle(bool on) {
  if (on) {
    explore::Log::Info("Paused");
    explore::game_clock::Pause();
    if (continueButton) continueButton->SetActive(true);
    if (explore::AudioSource* tone = Tone()) tone->mute = true;
    return;
  }
  // Slow motion is cleared before the clock runs again, so the lab resumes at normal speed.
  explore::game_clock::SetSlowMotion(false);
  explore::game_clock::Resume();
  if (continueButton) continueButton->SetActive(false);
  // Mute is taken from the sound switch and not simply lifted, so a tone the user turned off stays
  // off after a pause.
  if (explore::AudioSource* tone = Tone()) tone->mute = !(audioToggle && audioToggle->IsOn());
}

void ContinueButton::OnPointerDown() {
  explore::Log::Info("Button Held Down");
  // The pace is set before the clock starts, so no frame runs at full speed. Held for one second,
  // the lab moves on by 0.2 s.
  explore::game_clock::SetSlowMotion(true, kHeldPace);
  explore::game_clock::Resume();
}

void ContinueButton::OnPointerUp() {
  // The reverse order of the press: the clock stops first, and only then is the slow pace dropped.
  explore::game_clock::Pause();
  explore::game_clock::SetSlowMotion(false);
  explore::Log::Info("Button Released");
}

void SoundWaveScenarios::OnStart() {
  ShowMenu();
  // A button's place here is its scenario number, so the order must match the pairs in Open and
  // the entries of kHasListener.
  explore::Ref<explore::Button>* buttons[] = {&btnIntro, &btnMeasure, &btnTwoSource, &btnReflection, &btnAirPressure};
  for (int i = 0; i < 5; ++i)
    if (*buttons[i]) Listen((*buttons[i])->onClick, [this, i] { Open(i); });
  if (backButton) Listen(backButton->onClick, [this] { Back(); });
}

namespace {
// The scenarios with a listener to drag: the introduction and two sources.
constexpr bool kHasListener[] = {true, false, true, false, false};
}  // namespace

// Hides only the menu, so ShowMenu must have run since the last scenario was opened, or both pairs
// would stand on the stage. A number outside 0 to 4 changes nothing.
void SoundWaveScenarios::Open(int scenario) {
  explore::Ref<explore::Object>* pairs[][2] = {{&introUI, &introObject},
                                               {&measureUI, &measureObject},
                                               {&twoSourceUI, &twoSourceObject},
                                               {&reflectionUI, &reflectionObject},
                                               {&airPressureUI, &airPressureObject}};
  if (scenario < 0 || scenario >= 5) return;
  open_ = scenario;
  SetShown(menuUI, false);
  SetShown(menuObject, false);
  SetShown(sharedUI, true);
  SetShown(listenerObject, kHasListener[scenario]);
  SetShown(*pairs[scenario][0], true);
  SetShown(*pairs[scenario][1], true);
  if (RippleEffect* ripple = RippleEffect::Instance()) ripple->Clear();
  if (explore::AudioSource* tone = Tone()) tone->Play();
}

// Hides all five pairs without asking which is open, so it also serves at the start. The value −1
// marks that none is open.
void SoundWaveScenarios::ShowMenu() {
  for (auto* o : {&introUI, &introObject, &measureUI, &measureObject, &twoSourceUI, &twoSourceObject, &reflectionUI,
                  &reflectionObject, &airPressureUI, &airPressureObject})
    SetShown(*o, false);
  SetShown(sharedUI, false);
  SetShown(listenerObject, false);
  SetShown(menuUI, true);
  SetShown(menuObject, true);
  open_ = -1;
}

void SoundWaveScenarios::Back() {
  ShowMenu();
  if (explore::AudioSource* tone = Tone()) tone->Stop();
  if (RippleEffect* ripple = RippleEffect::Instance()) ripple->Clear();
}

void WallController::OnStart() {
  if (!spriteRenderer) spriteRenderer = explore::Ref<explore::SpriteRenderer>(Owner().Get<explore::SpriteRenderer>());
  // Whatever the field held is replaced by the sprite's colour at the start, before OnAngle can
  // grey it, so the front's colour can be restored.
  if (spriteRenderer) originalColor = spriteRenderer->color;
  if (wallPositionSlider) Listen(wallPositionSlider->onChange, [this](float x) { OnPosition(x); });
  if (wallAngleSlider) Listen(wallAngleSlider->onChange, [this](float a) { OnAngle(a); });
  if (wallAngleSlider && angleText) angleText->SetText(AngleText(wallAngleSlider->Value()));
  ShowDistance();
}

// A signed difference along x alone: a wall at 1.5 and a speaker at −2.5 give 4.0 m, and a wall
// left of the speaker gives a negative reading.
void WallController::ShowDistance() {
  if (!distanceText || !speaker) return;
  distanceText->SetText(explore::FormatReading(Owner().Position().x - speaker->Position().x, 1, "m"));
}

void WallController::OnPosition(float x) {
  explore::Vec3 p = Owner().Position();
  Owner().SetPosition({x, p.y, p.z});
  ShowDistance();
}

void WallController::OnAngle(float degrees) {
  Owner().SetLocalEuler({0, 0, degrees});
  if (angleText) angleText->SetText(AngleText(degrees));
  if (!spriteRenderer) return;
  // Both limits are left out: at exactly 90° or 270° the wall keeps its own colour, at 91° it is
  // grey.
  spriteRenderer->color = degrees > 90 && degrees < 270 ? explore::Color(0.5f, 0.5f, 0.5f, 1) : originalColor;
}

// The volume is held to 0 to 1 first, so 1.3 reads as 100 % and a negative value as 0 %.
std::string LoudnessText(float volume) {
  return "Loudness: " + explore::FormatReading(std::clamp(volume, 0.0f, 1.0f) * 100, 0, "%");
}

// Keeps the label's starting place, so Place can put it back when the lab returns to one source.
void LoudnessReadout::OnStart() {
  if (auto* pin = label->Owner().Get<explore::kit::WorldPin>()) underOffset_ = pin->offset;
  if (auto* rect = label->Owner().Get<explore::RectLayout>()) underPivot_ = rect->pivot;
}

// Moves the label and its backing together, giving both the label's remembered values. A pivot x
// of 1 sets the right edge at the pinned point, so longer text grows to the left.
void LoudnessReadout::Place(bool beside) {
  beside_ = beside;
  for (explore::Object* o : {&label->Owner(), backing.Get()}) {
    if (!o) continue;
    if (auto* pin = o->Get<explore::kit::WorldPin>()) pin->offset = beside ? besideOffset : underOffset_;
    if (auto* rect = o->Get<explore::RectLayout>()) rect->pivot = beside ? explore::Vec2{1, 0.5f} : underPivot_;
  }
}

void LoudnessReadout::OnLateFrame() {
  explore::AudioSource* tone = Tone();
  std::string text = LoudnessText(tone ? tone->volume : 0);
  if (label->Text() != text) label->SetText(text);
  bool beside = listener && listener->isTwoSource;
  // Layout is touched only when the mode changes; beside_ starts false, which matches the place
  // remembered in OnStart.
  if (beside != beside_) Place(beside);
}

void WavelengthReadout::OnStart() {
  Listen(freqSlider->onChange, [this](float v) { Show(v); });
  // The listener answers changes only, so the first text is written here.
  Show(freqSlider->Value());
}

// Both lines use the same hertz value. The 343 in the text is fixed, so it must agree with the
// speed Wavelength uses, or the sum shown would not match its result.
void WavelengthReadout::Show(float slider) {
  float hertz = FrequencyHz(slider);
  // Two lines, each number beside its unit.
  label->SetText("λ = 343 m/s ÷ " + explore::FormatGeneral(hertz) +
                 " Hz\n= " + explore::FormatReading(Wavelength(hertz), 2, "m"));
}

}  // namespace SoundWave
