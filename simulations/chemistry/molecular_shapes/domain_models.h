#pragma once
// The models of the molecule, built at run time: the central atom, the four kinds of domain (single, double and
// triple bonds, each ending in an outer atom named "Sphere", and the lone pair's see-through lobe with its two
// electrons), each extending from the central atom along its local +y.
#include <string>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "simulations/chemistry/molecular_shapes/bonds.h"

namespace MolecularShapes {

// World units: the bond from the central atom's centre to the outer atom's, and the atoms' radii.
constexpr float kBondLength = 2.0f;
constexpr float kNucleusRadius = 0.5f;
constexpr float kAtomRadius = 0.34f;

// The tag of lone-pair domains (they have no "Sphere").
inline constexpr const char* kLonePairTag = "T2";

// Keeps a label turned as the camera is, so it reads face on (and measures so), and with `lift` stands that far in
// front of its parent's centre, towards the camera: an atom's symbol on the near side of its ball.
class LookAtCamera : public explore::Component {
 public:
  float lift = 0;
  void OnLateFrame() override;
};

// Names an atom (its sphere, or the central atom): its symbol in ink that reads on its colour; "" for none.
void NameAtom(explore::Object& atom, const std::string& symbol, explore::Color colour);

// Gives the central atom its sphere in this colour.
void MakeNucleus(explore::Object& nucleus, explore::Color colour);
// A hidden domain of this kind under `parent`, named `name`.
explore::Object& MakeDomain(DomainKind kind, explore::Object& parent, const std::string& name);
// The outer atom's colour of a bond domain (nothing for a lone pair).
void SetAtomColour(explore::Object& domain, explore::Color colour);
// Shows or hides a lone pair's lobe and electrons.
void ShowLobe(explore::Object& domain, bool shown);
bool ShowsLobe(const explore::Object& domain);

}  // namespace MolecularShapes
