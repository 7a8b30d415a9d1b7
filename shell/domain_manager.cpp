/*
 * Looks up the branding entry of the selected domain and pushes its logo and colours through the
 * current surface onto the objects listed for each role. The surface is one pointer shared by the
 * whole program and must be set before AssignDomain runs.
 */
#include "shell/domain_manager.h"

#include <string>

#include "engine/core/log.h"

namespace explore {

COMPONENT(DomainManager,
          FIELDS(domainImages, textsMain, primaryImages, secondaryImages, selectedDomain, domainProperties));

namespace {
// Not owned: whoever sets a surface must reset this before destroying it.
BrandingSurface* current = nullptr;

// Skips references that resolve to no object, so an unfilled slot in a list does not stop the
// rest.
template <class F>
void Each(const std::vector<Ref<Object>>& objects, F&& apply) {
  for (auto& r : objects)
    if (Object* o = r.Get()) apply(*o);
}
}  // namespace

BrandingSurface* BrandingSurface::Current() { return current; }
void BrandingSurface::SetCurrent(BrandingSurface* surface) { current = surface; }

void DomainManager::AssignDomain() {
  const DomainProperties* entry = nullptr;
  for (auto& p : domainProperties)
    if (p.domain == selectedDomain) {
      entry = &p;
      break;
    }
  std::string name(EnumName(selectedDomain));
  if (!entry) {
    Log::Error("No branding entry for " + name + "; the scene keeps its own look");
    return;
  }
  Log::Info(name);
  BrandingSurface* surface = BrandingSurface::Current();
  if (!surface) return;
  Each(domainImages, [&](Object& o) { surface->SetImageSprite(o, entry->domainLogo); });
  Each(primaryImages, [&](Object& o) { surface->SetImageColor(o, entry->primaryColor); });
  Each(secondaryImages, [&](Object& o) { surface->SetImageColor(o, entry->secondaryColor); });
  Each(textsMain, [&](Object& o) { surface->SetTextColor(o, entry->secondaryColor); });
}

}  // namespace explore
