/*
 * Runs the tank from its three sliders: each frame reads them, works out head and speed, moves the
 * water, hole and jet to match, and then writes the labels. The drain is a routine that lowers the
 * level slider itself, so the same frame code draws it. The icon on the play button is the drain's
 * state: the routine goes on while the pause icon shows and ends itself once it does not.
 */
#include "simulations/physics/torricelli_water_tank/tank.h"

#include "engine/scene/schema.h"
#include "kit/game_clock.h"
#include "shell/navigation/navigation.h"
#include "simulations/physics/torricelli_water_tank/torricelli.h"

namespace WaterTank {

COMPONENT(WaterTankManagment,
          FIELDS(waterSpawner, hole_h1, hole_h1_Debug, waterLevel_H2, waterLevel_H2_debug, holeArea, holeArea_Debug,
                 waterSprite, waterHole, waterSurface, velocity, range, height, holeDistanceFromButtom,
                 timeToReachToHole, playButton, pauseButton, forwardButton, forwardButtonHover, backButton,
                 backButtonHover, play, forward, backward, playCaption, forwardCaption, playText, pauseText,
                 forwardText, forwardHoverText, levelPins, holePins, readoutGap, isSlowMotion, h, v, isHeightEql, point,
                 _time, floorY, holeOpening),
          HANDLERS(PlayClick, SlowMotion, PlayForward, PlayBackward, IncreaseSliderValue, DecreaseSliderValue,
                   OnChangeWaterHeight, ResetTime, RestartGame));

namespace {
constexpr float kResting = 0.45f;    // the opacity of a step button that does nothing now
constexpr float kRimHead = 0.0001f;  // m
void SetText(const Ref<Label>& label, const std::string& text) {
  if (label) label->SetText(text);
}
}  // namespace

// With no slider h1 counts as 0, which puts the hole at 2.5 m, while a missing level or area reads
// as 0.
float WaterTankManagment::Y() const { return HoleHeight(hole_h1 ? hole_h1->Value() : 0); }
float WaterTankManagment::Level() const { return waterLevel_H2 ? waterLevel_H2->Value() : 0; }
float WaterTankManagment::Area() const { return holeArea ? holeArea->Value() : 0; }

float WaterTankManagment::DifferenceBetweenHoles() const { return Head(Level(), Y()); }

// Refreshes the stored h and v as well as returning the speed. GetRangeWater and the click
// handlers read h, so this has to run before them.
float WaterTankManagment::GetVelocity() {
  h = DifferenceBetweenHoles();
  v = OutflowSpeed(h);
  return v;
}

float WaterTankManagment::GetRangeWater() const { return JetRange(h, Y()); }

void WaterTankManagment::SetDropSize(float size) {
  if (waterSpawner) waterSpawner->SetDropSize(size);
}

float WaterTankManagment::DropSizeNow() const { return waterSpawner ? waterSpawner->dropSize : 0; }

// A missing image matches no sprite, so without a play image Drain's loop ends at its first test.
bool WaterTankManagment::Shows(const Ref<explore::Image>& image, const explore::SpriteRef& sprite) const {
  return image && image->sprite == sprite;
}

void WaterTankManagment::Show(const Ref<explore::Image>& image, const explore::SpriteRef& sprite) {
  if (image) image->SetSprite(sprite);
}

void WaterTankManagment::ShowStepButtons(bool draining) {
  if (playCaption) playCaption->SetText(draining ? pauseText : playText);
  if (forwardCaption) forwardCaption->SetText(draining ? forwardHoverText : forwardText);
  // Raise does nothing during a drain: its button dims.
  if (explore::Object* button = backward ? backward->Owner().Parent() : nullptr)
    if (auto* face = button->Get<explore::Image>()) face->color.a = draining ? kResting : 1;
}

void WaterTankManagment::OnStart() {
  _time = 0;
  isSlowMotion = false;
  SetText(timeToReachToHole, Reading(0, kReadingDecimals, "s"));
  // Sets isHeightEql, which OnSliderChange reads to decide whether it may set the drop size;
  // UpdateValues in turn needs the h, v and holeScale_ set there.
  OnChangeWaterHeight();
  OnSliderChange();
  UpdateValues();
}

void WaterTankManagment::OnFrame() {
  OnSliderChange();
  FreshJetAfterASetting();
  UpdateValues();
}

// Waits for the setting to stand still: a slider dragged over ten frames marks settingMoved_ on
// each of them, and the first frame without a change restores the jet, once.
void WaterTankManagment::FreshJetAfterASetting() {
  float level = Level(), hole = Y();
  // A negative lastLevel_ means no frame has been seen yet, so the starting values do not count as
  // a move.
  bool moved = lastLevel_ >= 0 && (level != lastLevel_ || hole != lastHole_);
  // Stored during a drain too, or the first frame after it would compare with the level from
  // before the drain and take the fall for a new setting.
  lastLevel_ = level;
  lastHole_ = hole;
  if (Draining()) {
    settingMoved_ = false;  // a draining level falls as the water does: its drops are true
    return;
  }
  if (moved) {
    settingMoved_ = true;
  } else if (settingMoved_) {
    settingMoved_ = false;
    if (waterSpawner) waterSpawner->Restore();
  }
}

void WaterTankManagment::OnSliderChange() {
  GetVelocity();
  if (waterSpawner) waterSpawner->SetDropSpeed(v);
  float size = DropSize(Area());
  if (size >= 0) {
    // Inside the thinning band the size chosen by OnChangeWaterHeight stands; the full size would
    // overwrite it on every frame.
    if (!isHeightEql && h > 0) SetDropSize(size);
    // No head or no hole, no jet: the water cannot leave from above its own surface.
    if (h <= 0 || size <= 0) SetDropSize(0);
    if (waterSprite) waterSprite->size.y = Level();
    holeScale_ = HoleScale(Area());
    // With the default opening, a hole size of 500 gives a scale of 4 and a drawn height of 4 ×
    // 0.05 + 0.04 = 0.24 m.
    if (waterHole) waterHole->size.y = holeScale_ * holeOpening + 0.04f;
  }
  if (waterSpawner) {
    explore::Object& o = waterSpawner->Owner();
    explore::Vec3 p = o.Position();
    point = {p.x, floorY + Y(), p.z};
    o.SetPosition(point);
  }
  if (waterSurface) {
    explore::Vec3 p = waterSurface->Position();
    waterSurface->SetPosition({p.x, floorY + Level(), p.z});
  }
  if (waterHole) {
    explore::Object& o = waterHole->Owner();
    explore::Vec3 p = o.Position();
    o.SetPosition({p.x, floorY + Y(), p.z});
  }
}

void WaterTankManagment::PlaceReadouts() {
  // Wet, H rides above the surface and y below the hole; dry (the hole above the water), the other way round.
  float side = Level() >= Y() ? 1.0f : -1.0f;
  for (auto& pin : levelPins)
    if (pin) pin->offset.y = side * readoutGap;
  for (auto& pin : holePins)
    if (pin) pin->offset.y = -side * readoutGap;
}

void WaterTankManagment::UpdateValues() {
  PlaceReadouts();
  SetText(hole_h1_Debug, Reading(Y(), kHoleDecimals));
  SetText(waterLevel_H2_debug, Reading(Level(), kReadingDecimals));
  SetText(holeArea_Debug, Reading(Area(), 0));
  // The level by the surface reads as the slider does, to the centimetre.
  SetText(height, Reading(Level(), kReadingDecimals, "m"));
  SetText(holeDistanceFromButtom, Reading(Y(), kHoleDecimals, "m"));
  // Any head over an open hole drives a jet, however thin it is drawn near the end.
  bool jet = holeScale_ > 0 && h > 0;
  SetText(velocity, Reading(jet ? v : 0, kReadingDecimals, "m/s"));
  SetText(range, Reading(jet ? GetRangeWater() : 0, kReadingDecimals, "m"));
}

void WaterTankManagment::OnChangeWaterHeight() {
  NearHole n = MeetTheHole(Level(), Y(), Area());
  isHeightEql = n.nearHole;
  if (n.nearHole) SetDropSize(n.dropSize);
  if (n.stop) {
    SetDropSize(0);
    // The water has reached the hole: the jet stays off until the level or the hole moves again.
    isHeightEql = true;
  }
}

void WaterTankManagment::MoveSlider(const std::string& name, float sign) {
  for (const Ref<Slider>& s : {hole_h1, waterLevel_H2, holeArea}) {
    if (!s || s->Owner().Name() != name) continue;
    s->SetValue(s->Value() + sign * PlusMinusStep(s->Min(), s->Max()));
    // Drain counts in the same _time, so a drain under way counts from zero again.
    _time = 0;
  }
}

void WaterTankManagment::IncreaseSliderValue(const std::string& slider) { MoveSlider(slider, 1); }
void WaterTankManagment::DecreaseSliderValue(const std::string& slider) { MoveSlider(slider, -1); }

void WaterTankManagment::PlayClick() {
  GetVelocity();
  // A level exactly at an open hole has nothing to drain. One below the hole passes this check,
  // but Drain then ends at its first test and EndDrain puts the icons back.
  if (h == 0 && holeScale_ > 0.1f) return;
  if (Shows(play, playButton)) {
    // The pause icon must be up before Drain starts, since its loop tests for it.
    Show(play, pauseButton);
    Show(forward, forwardButtonHover);
    Show(backward, backButtonHover);
    ShowStepButtons(true);
    // After a quick pause and play the old routine may not have noticed the pause yet; stopping it
    // keeps two drains from lowering the level together.
    drain_.Stop();
    drain_ = StartRoutine(Drain());
  } else {
    // Pausing leaves the routine alone: it finds the play icon when it next resumes and finishes
    // through EndDrain.
    Show(forward, forwardButton);
    Show(backward, backButton);
    ShowStepButtons(false);
    Show(play, playButton);
  }
}

explore::Routine WaterTankManagment::Drain() {
  _time = 0;
  float target = Y();
  for (;;) {
    GetVelocity();
    if (!(h > 0 && Shows(play, pauseButton))) break;
    float dt = explore::FrameTime();
    float next = DrainedLevel(Level(), target, Area(), dt, isSlowMotion);
    // The last tenth of a millimetre is the hole's rim: the level settles on it rather than creeping on.
    if (next - target < kRimHead) next = target;
    if (waterLevel_H2) waterLevel_H2->SetValue(next);
    // Counts frame time unscaled, so a slow-motion drain reads about four times as long.
    _time += dt;
    if (DropSizeNow() <= kNoJet) break;
    SetText(timeToReachToHole, Reading(_time, kReadingDecimals, "s"));
    co_await explore::NextFrame();
  }
  EndDrain();
}

void WaterTankManagment::EndDrain() {
  // If the drain was paused with head left above the thinning band, the next OnSliderChange gives
  // the jet its size back.
  SetDropSize(0);
  SetText(timeToReachToHole, Reading(_time, kReadingDecimals, "s"));
  Show(play, playButton);
  Show(forward, forwardButton);
  Show(backward, backButton);
  ShowStepButtons(false);
}

// Starts the drain routine afresh at the new speed, with its time back at 0. If the pause icon is
// not showing, the routine ends at once and the level stays.
void WaterTankManagment::SlowMotion(bool on) {
  drain_.Stop();
  isSlowMotion = on;
  drain_ = StartRoutine(Drain());
}

void WaterTankManagment::PlayForward(bool on) {
  GetVelocity();
  if (h == 0) return;
  // During a drain this button is the stop: showing the play icon is what ends the routine.
  if (!Shows(play, playButton)) {
    Show(play, playButton);
    return;
  }
  // The level steps down by 0.025, as from 6 to 5.975; with the water below the hole, h is
  // negative and nothing moves.
  if (on && h >= 0 && waterLevel_H2) waterLevel_H2->SetValue(Level() - kLevelStep);
}

void WaterTankManagment::PlayBackward(bool on) {
  GetVelocity();
  if (h == 0) return;
  if (Shows(play, playButton) && on && h >= 0 && waterLevel_H2) waterLevel_H2->SetValue(Level() + kLevelStep);
}

void WaterTankManagment::RestartGame() {
  explore::game_clock::Resume();
  explore::navigation::Restart();
}

}  // namespace WaterTank
