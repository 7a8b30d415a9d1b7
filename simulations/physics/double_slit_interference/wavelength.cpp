/*
 * Handles the wavelength slider and its two step buttons: the text in nanometres, the light's
 * colour and the fringe picture. A slider change runs OnSliderChange, which updates the text,
 * recolours the screens and lines, and has GameController set the tiling. The colour goes directly
 * onto GameController's renderers, while the tiling stays that class's own work.
 */
#include "simulations/physics/double_slit_interference/wavelength.h"

#include <cmath>

#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/scene/schema.h"
#include "simulations/physics/double_slit_interference/fringes.h"
#include "simulations/physics/double_slit_interference/game_controller.h"
#include "simulations/physics/double_slit_interference/light_colour.h"

namespace DoubleSlit {

COMPONENT(WaveLength, FIELDS(wavelengthSlider, waveLength_Text, decrease_btn, increase_btn, factor, intensity),
          HANDLERS(OnSliderChange, OnDecrease, OnIncrease), REQUIRED(wavelengthSlider, waveLength_Text));

namespace {
constexpr float kStepOffset = 39;  // slider steps below 390 nm, in tens of nanometres
constexpr float kLastStep = kWavelengthSteps - 1;
constexpr float kPi = 3.14159265358979f;

std::string WavelengthText(float step) { return explore::FormatReading(StepWavelength(step), 0, "nm"); }
}  // namespace

// Step 11 gives (11 + 39) × 10 = 500 nm. This must agree with WavelengthNm, which the spacing
// texts use. Fractions are kept, so 11.5 gives 505 nm, whereas GameController's table key uses
// step 11.
float StepWavelength(float step) { return (step + kStepOffset) * 10; }

explore::Bitmap FringePicture() {
  explore::Bitmap picture(kFringePixels, 1);
  for (int i = 0; i < kFringePixels; ++i) {
    // The cosine runs from -π at the left edge through 0 at the middle pixel, giving grey 0 and
    // 255. Dividing by the full width leaves the last pixel one short of the next dark edge, so
    // repeats join without a doubled dark pixel.
    float v = (std::cos((static_cast<float>(i) / kFringePixels * 2 - 1) * kPi) + 1) / 2;
    auto grey = static_cast<uint8_t>(std::lround(v * 255));
    uint8_t* p = picture.Pixel(i, 0);
    p[0] = p[1] = p[2] = grey;
    p[3] = 255;
  }
  return picture;
}

void WaveLength::OnStart() {
  // Replaces any value the scene gave these fields, and has to come before Colour, which reads the
  // intensity.
  intensity = 2;
  factor = 1;
  waveLength_Text->SetText(WavelengthText(0));
  Colour();
  UpdateFringePicture();
  if (decrease_btn) Listen(decrease_btn->onClick, [this] { OnDecrease(); });
  if (increase_btn) Listen(increase_btn->onClick, [this] { OnIncrease(); });
  Listen(wavelengthSlider->onChange, [this](float) { OnSliderChange(); });
}

// More than a getter: it also stores the band's factor in the field.
explore::Color WaveLength::Colour() {
  LightColour c = ColourOfWavelength(StepWavelength(wavelengthSlider->Value()), intensity);
  factor = c.factor;
  return c.colour;
}

void WaveLength::ShowWavelength() { waveLength_Text->SetText(WavelengthText(wavelengthSlider->Value())); }

void WaveLength::OnSliderChange() {
  ShowWavelength();
  UpdateFringePicture();
  if (auto* lab = GameController::Instance()) lab->UpdateScreen();
}

// Nothing here recolours the screens; that is left to OnSliderChange, which the slider's onChange
// runs.
void WaveLength::OnDecrease() {
  if (wavelengthSlider->Value() <= 0) return;
  explore::Log::Info("Value decrease!!");
  wavelengthSlider->SetValue(wavelengthSlider->Value() - 1);
  explore::Log::Info("VAL: " + explore::FormatGeneral(wavelengthSlider->Value()));
  ShowWavelength();
  if (auto* lab = GameController::Instance()) lab->UpdateScreen();
}

void WaveLength::OnIncrease() {
  explore::Log::Info("Before: " + explore::FormatGeneral(wavelengthSlider->Value()));
  // Step 36, 750 nm, is the last with table entries.
  if (wavelengthSlider->Value() >= kLastStep) return;
  wavelengthSlider->SetValue(wavelengthSlider->Value() + 1);
  explore::Log::Info("after: " + explore::FormatGeneral(wavelengthSlider->Value()));
  ShowWavelength();
  if (auto* lab = GameController::Instance()) lab->UpdateScreen();
}

// The picture is the same for every wavelength, so it is made once; each change colours the screens anew.
void WaveLength::UpdateFringePicture() {
  // Both screens share this one bitmap; it is const, so neither can alter the other's picture.
  if (!picture_) picture_ = std::make_shared<const explore::Bitmap>(FringePicture());
  // Taken before the test for the lab, so the factor is brought up to date even when there is
  // nothing to paint.
  explore::Color colour = Colour();
  auto* lab = GameController::Instance();
  if (!lab) return;
  for (auto* screen : {lab->screenRenderer.Get(), lab->graphScreen.Get()}) {
    screen->texture = picture_;
    screen->color = colour;
  }
  explore::Log::Info("Mat updated");
  // Lines take the hue but keep their own alpha, so a faint guide line stays faint.
  for (auto& line : lab->slitLines)
    if (line) line->color = {colour.r, colour.g, colour.b, line->color.a};
}

}  // namespace DoubleSlit
