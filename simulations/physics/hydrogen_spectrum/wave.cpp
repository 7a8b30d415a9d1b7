#include "simulations/physics/hydrogen_spectrum/wave.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/scene/schema.h"
#include "engine/scene/world.h"
#include "simulations/common/visible_colour.h"
#include "simulations/physics/hydrogen_spectrum/arrow.h"
#include "simulations/physics/hydrogen_spectrum/rules.h"

namespace HydrogenSpectrum {

COMPONENT(WaveController, FIELDS(arrowHandler, spriteRenderer, a, Speed, text, waveSets, travel, travelSpeed),
          REQUIRED(arrowHandler, spriteRenderer));

namespace {
constexpr int kStripLength = 321;
// The wave's name is read on the dark scale: its colour is mixed this far towards white.
constexpr float kNameLightening = 0.45f;
constexpr float kStartAgainWithin = 1;        // world units from the end of its travel
constexpr float kClearlyVisibleFromNm = 400;  // where school books begin the visible band
}  // namespace

std::string LightName(float nm) {
  if (nm < explore::light::kShortestVisibleNm) return "Ultraviolet";
  if (nm > explore::light::kLongestVisibleNm) return "Infrared";
  // The two shortest Balmer lines the lab makes (383 and 389 nm) lie where the eye barely sees.
  if (nm < kClearlyVisibleFromNm) return "Violet, edge of visible";
  return "Visible light";
}

explore::Color WaveColour(const std::vector<explore::Color>& strip, float nm) {
  int k = StripPixel(nm);
  return k >= 0 && k < static_cast<int>(strip.size()) ? strip[k] : kInvisibleGrey;
}

void NameLight(explore::Label& label, const std::vector<explore::Color>& strip, float nm) {
  label.color = explore::Lerp(WaveColour(strip, nm), explore::Color::White(), kNameLightening);
  std::string name = LightName(nm);
  if (label.Text() != name) label.SetText(name);
}

void WaveController::OnCreate() {
  if (!Register()) return;
  tex_ = explore::light::ColourStrip(kStripLength);
}

void WaveController::Emit(int orbit1, int orbit2) {
  std::string folder = WaveSetFolder(kWavesFolder, orbit1, orbit2);
  if (std::find(waveSets.begin(), waveSets.end(), folder) == waveSets.end())
    explore::Log::Warning("HydrogenSpectrum: no wave pictures in " + folder);
  allSprites = explore::World::Current().Assets().SpritesInFolder(folder);
  folder_ = folder;
  float nm = arrowHandler->GetWavelength();
  spriteRenderer->color = WaveColour(tex_, nm);
  if (text) NameLight(*text, tex_, nm);
  a = 0;
  Owner().SetActive(true);
  Owner().SetPosition(arrowHandler->MidPoint());
}

// The light's name stays on the scale's pointer: light taken in has a name too.
void WaveController::StopEmit() { Owner().SetActive(false); }

void WaveController::OnFrame() {
  if (!allSprites.empty()) {
    size_t frame = static_cast<size_t>(a) % allSprites.size();
    spriteRenderer->sprite = allSprites[frame];
  }
  a += explore::FrameTime() * Speed;
  explore::Vec3 from = arrowHandler->MidPoint();
  explore::Vec3 goal = from + travel;
  explore::Vec3 at = Owner().Position();
  explore::Vec3 toGoal = goal - at;
  float step = travelSpeed * explore::FrameTime();
  float left = toGoal.Length();
  at = left <= step ? goal : at + toGoal * (step / left);
  if ((goal - at).Length() < kStartAgainWithin) at = from;
  Owner().SetPosition(at);
}

}  // namespace HydrogenSpectrum
