/*
 * Builds the molecule's parts as scene objects from a single set of shared meshes, and recolours,
 * labels or hides them afterwards. MakeDomain and MakeNucleus assemble the objects; later calls
 * find their pieces again by the child names "Sphere" and "Symbol", so those names must match on
 * both sides. Colour and visibility live in each part's renderer, which is why many atoms can
 * share one mesh. LookAtCamera then keeps every symbol made here facing the viewer.
 */
#include "simulations/chemistry/molecular_shapes/domain_models.h"

#include <cmath>
#include <memory>

#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/shapes.h"
#include "engine/render/world_text.h"
#include "engine/scene/schema.h"
#include "engine/scene/world.h"

namespace MolecularShapes {

using explore::Color;
using explore::MeshData;
using explore::MeshRenderer;
using explore::Object;
using explore::Vec2;
using explore::Vec3;

namespace {

const Color kBondColour = Color::Hex("#E8ECF4");
const Color kLobeColour = Color::Hex("#A78BFA").WithAlpha(0.42f);
const Color kElectronColour = Color::Hex("#5B21B6");

// A rod along +y from the central atom's surface to the outer atom's.
std::shared_ptr<const MeshData> Rod(float radius) {
  // Both ends are sunk into the balls so no gap shows: the rod runs from 0.3, inside the nucleus
  // radius of 0.5, to 1.83, past the outer atom's near surface at 1.66.
  float from = kNucleusRadius * 0.6f, to = kBondLength - kAtomRadius * 0.5f;
  return std::make_shared<MeshData>(explore::MakeLathe({{0, from}, {radius, from}, {radius, to}, {0, to}}, 24));
}

// The lone pair's lobe: narrow at the central atom, round at its far end.
std::shared_ptr<const MeshData> Lobe() {
  // A smooth pear: r(y) = w · sin(π s)^0.8 along its length, widest past its middle.
  constexpr float kFrom = 0.3f, kTo = 1.78f, kWidth = 0.44f;
  constexpr int kSteps = 24;
  std::vector<Vec2> profile;
  for (int i = 0; i <= kSteps; ++i) {
    float s = static_cast<float>(i) / kSteps;
    // The inner power moves the bulge towards the central atom: the sine peaks where s^0.75 is
    // 0.5, at s of about 0.40, which puts the full 0.44 radius near y = 0.89. The outer power
    // fills out the flanks.
    float bulge = std::pow(std::sin(explore::kPi * std::pow(s, 0.75f)), 0.8f);
    profile.push_back({kWidth * bulge, kFrom + (kTo - kFrom) * s});
  }
  return std::make_shared<MeshData>(explore::MakeLathe(profile, 64, 89));
}

std::shared_ptr<const MeshData> Ball(float radius) {
  return std::make_shared<MeshData>(explore::MakeSphere(radius, 20, 40));
}

struct Meshes {
  std::shared_ptr<const MeshData> rod = Rod(0.09f), thinRod = Rod(0.065f), thinnestRod = Rod(0.055f),
                                  atom = Ball(kAtomRadius), nucleus = Ball(kNucleusRadius), lobe = Lobe(),
                                  electron = Ball(0.08f);
};

// The meshes are built on the first call and kept until the program ends. They are const because a
// change to one would show in every part using it.
const Meshes& Shared() {
  static const Meshes meshes;
  return meshes;
}

Object& Part(Object& parent, const std::string& name, std::shared_ptr<const MeshData> mesh, Color colour, Vec3 at,
             bool translucent = false) {
  Object& o = explore::World::Current().CreateObject(name, &parent);
  o.SetLocalPosition(at);
  auto& r = o.Add<MeshRenderer>();
  r.mesh = std::move(mesh);
  r.color = colour;
  r.translucent = translucent;
  return o;
}

constexpr float kSymbolSize = 0.36f;  // world units: above the smallest type at the farthest zoom

// An atom's symbol, empty until the gallery names it.
void AddSymbol(Object& atom, float radius) {
  Object& o = explore::World::Current().CreateObject("Symbol", &atom);
  auto& words = o.Add<explore::WorldText>();
  words.fontSize = kSymbolSize;
  words.size = {0.9f, 0.5f};
  words.style = explore::FontStyle::Bold;
  words.faceCamera = true;
  words.sortingOrder = 4;
  // Five per cent beyond the radius keeps the text just clear of the ball: 0.357 for an outer atom
  // of radius 0.34.
  o.Add<LookAtCamera>().lift = radius * 1.05f;
}

}  // namespace

COMPONENT(LookAtCamera, FIELDS(lift));

void LookAtCamera::OnLateFrame() {
  explore::Camera* camera = explore::Camera::Main();
  if (!camera) return;
  Object& eye = camera->Owner();
  // Copying the camera's rotation, rather than aiming at its position, keeps labels parallel to
  // the picture plane even near the edges. The lift likewise runs against the camera's forward
  // axis, and a lift of 0 leaves the position alone.
  Owner().SetRotation(eye.Rotation());
  if (lift > 0)
    if (Object* parent = Owner().Parent()) Owner().SetPosition(parent->Position() - eye.Forward() * lift);
}

void NameAtom(Object& atom, const std::string& symbol, Color colour) {
  if (auto* r = atom.Get<MeshRenderer>()) r->color = colour;
  if (Object* o = atom.Find("Symbol"))
    if (auto* words = o->Get<explore::WorldText>()) {
      words->text = symbol;
      // The ink is chosen from the symbol, not from the colour passed in, so a new colour for an
      // element has to agree with DarkInkOn.
      words->color = DarkInkOn(symbol) ? Color::Hex("#1B2540") : Color::White();
    }
}

// Can be called again on the same object: the renderer and symbol are reused, so a repeat only
// resets mesh and colour and keeps the symbol's text.
void MakeNucleus(Object& nucleus, Color colour) {
  auto* r = nucleus.Get<MeshRenderer>();
  if (!r) r = &nucleus.Add<MeshRenderer>();
  r->mesh = Shared().nucleus;
  r->color = colour;
  if (!nucleus.Find("Symbol")) AddSymbol(nucleus, kNucleusRadius);
}

Object& MakeDomain(DomainKind kind, Object& parent, const std::string& name) {
  const Meshes& m = Shared();
  Object& d = explore::World::Current().CreateObject(name, &parent);
  // The domain starts inactive, so the caller has to activate it once it is placed.
  d.SetActive(false);
  switch (kind) {
    case kSingleBond:
      Part(d, "Bond", m.rod, kBondColour, {});
      break;
    case kDoubleBond:
      // Rods of radius 0.065 set 0.1 either side of the axis leave a gap of 0.07, enough to read
      // as two.
      for (float x : {-0.1f, 0.1f}) Part(d, "Bond", m.thinRod, kBondColour, {x, 0, 0});
      break;
    case kTripleBond:
      for (float x : {-0.15f, 0.0f, 0.15f}) Part(d, "Bond", m.thinnestRod, kBondColour, {x, 0, 0});
      break;
    case kLonePair:
      d.SetTag(kLonePairTag);
      // The electrons reach 0.21 from the axis, inside the lobe's radius of about 0.40 at this
      // height, so they are seen through its translucent surface.
      for (float x : {-0.13f, 0.13f}) Part(d, "Electron", m.electron, kElectronColour, {x, 1.15f, 0});
      Part(d, "Lobe", m.lobe, kLobeColour, {}, true);
      // Returning here skips the outer atom, and the absent "Sphere" is what makes SetAtomColour
      // do nothing for a lone pair.
      return d;
  }
  AddSymbol(Part(d, "Sphere", m.atom, HexToColor(kAtomColour), {0, kBondLength, 0}), kAtomRadius);
  return d;
}

void SetAtomColour(Object& domain, Color colour) {
  if (Object* sphere = domain.Find("Sphere"))
    if (auto* r = sphere->Get<MeshRenderer>()) r->color = colour;
}

// Only the renderers are switched, so a hidden lone pair stays an active object. Call this for
// lone pairs only: on a bond it would hide the rods and ball but leave the symbol, which sits one
// level deeper.
void ShowLobe(Object& domain, bool shown) {
  for (auto& child : domain.Children())
    if (auto* r = child->Get<MeshRenderer>()) r->SetEnabled(shown);
}

bool ShowsLobe(const Object& domain) {
  for (auto& child : domain.Children())
    if (auto* r = child->Get<MeshRenderer>()) return r->Enabled();
  return false;
}

}  // namespace MolecularShapes
