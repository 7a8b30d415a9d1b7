#pragma once
// Branding: one build carries one Domain, whose logo and colours DomainManager applies on its first frame to the
// branded images and texts of its scene. Pictures and text colours are set through BrandingSurface, which the
// user-interface layer provides, so this component names only scene objects.
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/schema.h"
#include "shell/build_settings.h"

namespace explore {

// Sets the picture and colours of images and labels.
class BrandingSurface {
 public:
  virtual ~BrandingSurface() = default;
  virtual void SetImageSprite(Object& image, const SpriteRef& sprite) = 0;
  virtual void SetImageColor(Object& image, Color color) = 0;
  virtual void SetTextColor(Object& label, Color color) = 0;

  // Null until the user-interface layer sets one; branding then changes nothing.
  static BrandingSurface* Current();
  static void SetCurrent(BrandingSurface* surface);
};

struct DomainProperties {
  Domain domain = Domain::ZUF;
  SpriteRef domainLogo;
  Color primaryColor;  // opaque white unless authored
  Color secondaryColor;
  Color tertiaryColor;
};
RECORD(DomainProperties, domain, domainLogo, primaryColor, secondaryColor, tertiaryColor);

class DomainManager : public Component {
 public:
  std::vector<Ref<Object>> domainImages;     // show the logo
  std::vector<Ref<Object>> textsMain;        // take the secondary colour
  std::vector<Ref<Object>> primaryImages;    // tinted with the primary colour
  std::vector<Ref<Object>> secondaryImages;  // tinted with the secondary colour
  Domain selectedDomain = Domain::ZUF;
  std::vector<DomainProperties> domainProperties;  // the first entry of a domain applies

  void AssignDomain();
  void OnStart() override { AssignDomain(); }
};

}  // namespace explore
