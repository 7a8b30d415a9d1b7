#pragma once
// The rules of drawing a structure: which lines a molecule's atoms need, whether the lines drawn are that molecule,
// and where the second and third line of a double or triple bond lie.
//
// A structure is its atoms' elements and a table of bond orders between them (0 none, 1 single, 2 double, 3 triple).
// The lines drawn are the same kind of table, counting every line between two atoms whichever end it was drawn
// from. Atoms of one element may stand in for each other: a hydrogen drawn to the other carbon of ethene is still
// ethene.
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace CovalentBond {

// Bond orders between the atoms of one structure, symmetric, zero on the diagonal.
class BondTable {
 public:
  explicit BondTable(int atoms = 0) : n_(atoms), orders_(static_cast<size_t>(atoms * atoms), 0) {}
  int Atoms() const { return n_; }
  int Between(int a, int b) const { return orders_[Index(a, b)]; }
  void Set(int a, int b, int order) { orders_[Index(a, b)] = orders_[Index(b, a)] = order; }
  void Add(int a, int b, int lines = 1) { Set(a, b, Between(a, b) + lines); }
  // The sum of an atom's bond orders: the bonds it forms (4 for carbon).
  int Valence(int atom) const;

 private:
  size_t Index(int a, int b) const { return static_cast<size_t>(a * n_ + b); }
  int n_;
  std::vector<int> orders_;
};

enum class Drawing {
  Wrong,     // a line the molecule cannot have: between atoms it does not join, or one line too many
  Missing,   // every line belongs to the molecule, but some bonds are not drawn yet
  Complete,  // the lines are the molecule's bonds, no more and no fewer
};

// Judges the lines drawn against the structure, allowing atoms of one element to stand in for each other.
Drawing JudgeDrawing(const std::vector<std::string>& elements, const BondTable& required, const BondTable& drawn);

// Two atoms share at most three pairs: a line beyond a triple bond is refused whichever end it is drawn from.
inline constexpr int kMostLines = 3;

// What is wrong with lines that JudgeDrawing finds Wrong, in one sentence for the pupil, naming the first of these
// that holds: an atom with more lines than it forms bonds ("Each H atom forms 1 bond, but one H has 2 lines."), a line
// between two elements that the molecule does not bond ("The H–H line is not a bond of this molecule."), a bond of a
// higher order than the molecule's ("The C=C bond is a double bond, not a triple bond."), an atom bonded to more atoms
// of an element than any such atom of the molecule is.
std::string WhatIsWrong(const std::vector<std::string>& elements, const BondTable& required, const BondTable& drawn);

// Whether the straight join of a and b passes within `radius` of any of the other atoms' middles: such a line
// would run hidden under an atom between them, and no pupil means it.
bool PassesOverAnotherAtom(explore::Vec3 a, explore::Vec3 b, const std::vector<explore::Vec3>& others, float radius);

// Lines at most this far apart keep a double or triple bond readable.
inline constexpr float kLineSpacing = 0.3f;
// Where the line with this index among the lines joining a and b lies, off the straight join: the first on it, the
// second kLineSpacing along the join's unit normal, the third as far the other way, further ones further out.
explore::Vec3 LineOffset(explore::Vec3 a, explore::Vec3 b, int index);

// The bonds in words: "two O–H single bonds", "one C=C double bond and four C–H single bonds". Each kind of bond is
// named by the elements of its first pair, in the order given.
std::string BondsInWords(const std::vector<std::string>& elements, const BondTable& bonds);

// How many bonds each element of the structure forms, one element a line in order of first appearance:
// "C forms 4 bonds", "H forms 1 bond".
std::string ValenceText(const std::vector<std::string>& elements, const BondTable& bonds);

}  // namespace CovalentBond
