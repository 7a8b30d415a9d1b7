#pragma once
// The light model of the lab: every frame it turns the laser while the pupil holds its handle, then draws the
// incident, reflected and refracted beams from Snell's law and the Fresnel reflectance, and in the wave view the
// refracted beam as a wide band between two edge rays. The two media choosers set its indices.
#include <string>
#include <vector>

#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/object.h"
#include "engine/scene/single_instance.h"
#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"

namespace TotalInternalReflection {

class TotalInternalReflection : public explore::SingleInstance<TotalInternalReflection> {
 public:
  explore::Ref<explore::Object> startPoint;                        // the laser's mouth; its parent turns about z
  explore::Ref<explore::Object> lensPoint;                         // the point of incidence on the boundary
  explore::Ref<explore::Object> reflectionPoint, refractionPoint;  // placed 20 units along each beam
  explore::Ref<explore::Object> refractionMesh;                    // the refracted wave band
  // The wave view's incident and reflected bands, each cut along the boundary where its edge rays meet it, so that
  // no light seems to cross into medium 2 under total internal reflection (children of their beams' pictures, which
  // stand in for them in the ray view).
  explore::Ref<explore::Object> incidentBand, reflectedBand;
  float n1 = 1, n2 = 1.33f;
  explore::Ref<explore::SpriteRenderer> laserSpriteRenderer, reflectionSpriteRenderer, refractionSpriteRenderer;
  explore::Ref<explore::Object> Right, Left;  // the two edges of the beam at the mouth
  float frontDistance = 1;                    // how far the incident beam reaches past the boundary
  bool isWave = false;
  float rayWidth = 0.03f, waveWidth = 0.2f;
  float width = 0.03f;
  float rotationSpeed = 2;  // degrees per unit of upward pointer movement
  bool isDragging = false;
  float waveAngleLimit = 166;
  std::vector<int> pp;  // the wave band's triangles, as indices into its four corners

  void OnStart() override { SimulateLight(); }
  void OnFrame() override;
  void SimulateLight();

 private:
  void HideWaveMesh();
  void CreateMesh(explore::Vec3 p1, explore::Vec3 p2, explore::Vec3 p3, explore::Vec3 p4);
  // Draws the incident and reflected beams as bands in the wave view and as pictures in the ray view.
  void DrawBands(explore::Vec3 d, explore::Vec3 r);
};

// Gives `target` a band's mesh (world points): one edge from a to d, the other from b to c, soft along both.
void BuildBand(explore::Object& target, explore::Vec3 a, explore::Vec3 b, explore::Vec3 c, explore::Vec3 d);

// Places a beam picture (one unit long and high at scale 1) between two points, `width` high.
void StretchBetweenPoints(explore::SpriteRenderer& sprite, explore::Vec3 a, explore::Vec3 b, float width);
// Where a ray from `start` along `direction` first meets a 3D collider within `length`, as (x, y); (0, 0) on a miss.
explore::Vec2 RaycastFromPoint(explore::Vec3 start, explore::Vec3 direction, float length);

// One medium's chooser: its list, its index slider with the step buttons, its name on the stage and its shade.
class MaterialController : public explore::Component {
 public:
  explore::Ref<explore::Slider> slider;  // the refractive index, 1.0 to 1.6
  explore::Ref<explore::Label> sliderValueDisplay;
  explore::Ref<explore::Dropdown> dropdownMaterials;  // entry 4 is the custom one
  explore::Ref<explore::Image> bgPanel;               // the medium's background
  explore::Ref<explore::Button> leftButton, rightButton;
  explore::Ref<explore::Label> txtMaterial;
  std::vector<explore::Color> shades;  // the backgrounds, from the lowest index to the highest
  std::string materialType = "n1";     // "n1" drives medium 1; anything else medium 2
  float changeRate = 0.01f;

  void OnStart() override;
  void OnSliderValueChanged(float value);

 private:
  void OnSlider(float value);
  void Step(float by);
  void OnEntry(int entry);
  void ShowIndex(bool custom);
};

}  // namespace TotalInternalReflection
