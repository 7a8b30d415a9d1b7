#pragma once
// The wave an emitting electron gives out: the looping pictures of its own transition (longer waves for longer
// wavelengths), in the true colour of its wavelength, travelling away from the arrow and starting again. Light
// that the eye cannot see is drawn grey.
#include <string>
#include <vector>

#include "engine/render/sprite_renderer.h"
#include "engine/scene/component.h"
#include "engine/scene/single_instance.h"
#include "engine/ui/label.h"

namespace HydrogenSpectrum {

class DimentionalArrowHandler;

class WaveController : public explore::SingleInstance<WaveController, explore::InstanceRule::kLatestReplaces> {
 public:
  explore::Ref<DimentionalArrowHandler> arrowHandler;
  explore::Ref<explore::SpriteRenderer> spriteRenderer;
  std::vector<explore::SpriteRef> allSprites;  // the frames of the wave shown now
  float a = 0;                                 // frame counter
  float Speed = 60;                            // frames a second
  explore::Ref<explore::Label> text;           // names the light, in the wave's colour
  // The folders of frames, one for each downward transition under kWavesFolder, so that each is packed with the lab.
  std::vector<std::string> waveSets;
  explore::Vec3 travel{10, 10, 0};  // from the arrow's midpoint to where the wave starts again
  float travelSpeed = 2;            // world units a second

  void OnCreate() override;
  void OnFrame() override;
  void Emit(int orbit1, int orbit2);
  void StopEmit();
  // The colour strip, one colour a nanometre from 380 nm.
  const std::vector<explore::Color>& Strip() const { return tex_; }
  // The folder the frames were taken from, for the pupil's test.
  const std::string& Folder() const { return folder_; }

 private:
  std::vector<explore::Color> tex_;
  std::string folder_;
};

constexpr const char* kWavesFolder = "art/orbit_waves/";
// The grey of a wave that the eye cannot see: light enough to be seen on the dark stage, and without a hue.
constexpr explore::Color kInvisibleGrey{0.6f, 0.6f, 0.6f, 1};
// What the wave's name says of its light: "Ultraviolet", "Violet, edge of visible" (380 to 400 nm), "Visible light"
// or "Infrared".
std::string LightName(float nanometres);
// The colour of the wave of this wavelength: pixel k of the strip, or grey outside the strip's 380 to 700 nm.
explore::Color WaveColour(const std::vector<explore::Color>& strip, float nanometres);
// Names the light of this wavelength on `label`, in the wave's colour made light enough to read on the dark stage.
void NameLight(explore::Label& label, const std::vector<explore::Color>& strip, float nanometres);

}  // namespace HydrogenSpectrum
