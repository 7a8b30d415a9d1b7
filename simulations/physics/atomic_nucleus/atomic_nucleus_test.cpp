// A pupil's play-through: particles dragged by pointer from their trays onto the atom and back, the element, mass
// number, charge and stability read against a table worked out by hand.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/animation/animator.h"
#include "engine/core/math.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/world.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_layout.h"
#include "simulations/physics/atomic_nucleus/regions.h"
#include "tools/play/player.h"
#include "tools/play/pointer_targets.h"

namespace {

using explore::Player;
using ::testing::Contains;
using ::testing::Not;

// From the scene: the atom's centre, and how far the dragged particle rides above and right of the finger.
constexpr float kAtomX = -2.8f, kAtomY = 1.4f;
constexpr float kAboveFinger = 1.4f;

std::string Pixel(Player& p, float x, float y) { return p.TargetAt({x, y, 0}); }

// Drags a particle so that it is let go over a world point.
void DropAt(Player& p, const std::string& particle, float x, float y) {
  p.Press(particle);
  p.Move(Pixel(p, x - kAboveFinger, y - kAboveFinger));
  p.Frames(3);
  p.Release();
  p.Wait(0.4f);
}
void ToAtom(Player& p, const std::string& particle) { DropAt(p, particle, kAtomX, kAtomY); }
void ToTray(Player& p, const std::string& particle) { DropAt(p, particle, 4.5f, -3.2f + kAboveFinger); }

std::string Field(Player& p, const std::string& path) { return p.GetWorld().Find(path)->Get<explore::Label>()->Text(); }
// The symbol in the card's muted ink, as it stands while the atom has no element.
bool Muted(Player& p) {
  return explore::Approximately(p.GetWorld().Find("Element symbol")->Get<explore::Label>()->color,
                                explore::Color::Hex("#55617E"));
}
bool Shaking(Player& p) { return p.GetWorld().Find("Atom/Nucleus")->Get<explore::Animator>()->Enabled(); }

// Adds particles of one kind, taken from the tray in order, numbered from `first`.
void Add(Player& p, const std::string& kind, int first, int count) {
  for (int i = first; i < first + count; ++i) ToAtom(p, kind + "/" + std::to_string(i));
}

// Worked by hand: Z = protons names the element, A = protons + neutrons, charge = protons − electrons.
TEST(AtomicNucleus, TheCountsOfParticlesMakeTheElementAndItsCharge) {
  Player pupil("AtomicNucleus");
  pupil.Wait(1.2f);  // the regions take a second to settle
  pupil.Checkpoint("start");
  EXPECT_EQ(Field(pupil, "Element symbol"), "\u2014");
  EXPECT_TRUE(Muted(pupil)) << "no element yet: a quiet dash";
  EXPECT_EQ(Field(pupil, "Mass number/Value"), "0");

  pupil.Tap("Stability check");
  Add(pupil, "Protons", 0, 1);
  Add(pupil, "Electrons", 0, 1);
  EXPECT_EQ(Field(pupil, "Element symbol"), "H");
  EXPECT_EQ(Field(pupil, "Element name"), "Hydrogen");
  EXPECT_FALSE(Muted(pupil));
  EXPECT_EQ(Field(pupil, "Mass number/Value"), "1");
  EXPECT_EQ(Field(pupil, "Net charge/Value"), "0");
  EXPECT_TRUE(pupil.ShowsText("Neutral Atom"));
  EXPECT_TRUE(pupil.ShowsText("Stable"));

  Add(pupil, "Neutrons", 0, 2);  // tritium, hydrogen-3, is radioactive
  EXPECT_EQ(Field(pupil, "Mass number/Value"), "3");
  EXPECT_TRUE(pupil.ShowsText("Unstable"));
  EXPECT_TRUE(Shaking(pupil));
  pupil.Checkpoint("tritium");

  // Nitrogen-14: 7 protons, 7 neutrons, 7 electrons.
  Add(pupil, "Protons", 1, 6);
  Add(pupil, "Neutrons", 2, 5);
  Add(pupil, "Electrons", 1, 6);
  EXPECT_EQ(Field(pupil, "Element symbol"), "N");
  EXPECT_EQ(Field(pupil, "Element name"), "Nitrogen");
  EXPECT_EQ(Field(pupil, "Mass number/Value"), "14");
  EXPECT_TRUE(pupil.ShowsText("Neutral Atom"));
  EXPECT_TRUE(pupil.ShowsText("Stable")) << "nitrogen-14 is stable";
  EXPECT_FALSE(Shaking(pupil));
  pupil.Checkpoint("nitrogen");

  // Two electrons taken off: N²⁺, a positive ion of charge +2.
  ToTray(pupil, "Electrons/6");
  ToTray(pupil, "Electrons/5");
  EXPECT_EQ(Field(pupil, "Net charge/Value"), "+2");
  EXPECT_TRUE(pupil.ShowsText("+Ion"));
  pupil.Wait(0.5f);
  EXPECT_NEAR(pupil.GetWorld().Find("Needle")->LocalEuler().z, 360 - 18, 0.5f) << "two units right of zero";

  // Three electrons more than protons: N³⁻, the nitride ion, written with a true minus sign.
  Add(pupil, "Electrons", 5, 5);
  EXPECT_EQ(Field(pupil, "Net charge/Value"), "\u22123");
  EXPECT_TRUE(pupil.ShowsText("\u2212Ion"));
  pupil.Checkpoint("nitride");
  for (int i = 9; i >= 5; --i) ToTray(pupil, "Electrons/" + std::to_string(i));
  EXPECT_EQ(Field(pupil, "Net charge/Value"), "+2");

  // Picked up on the atom and dropped on it again: nothing changes.
  ToAtom(pupil, "Atom/Nucleus/3");  // a proton on the atom rides with the nucleus
  EXPECT_EQ(Field(pupil, "Element symbol"), "N");
  EXPECT_EQ(Field(pupil, "Mass number/Value"), "14");
  pupil.Checkpoint("end");
}

TEST(AtomicNucleus, FreeElectronsWithoutANucleusAreNoIon) {
  Player pupil("AtomicNucleus");
  pupil.Wait(1.2f);
  Add(pupil, "Electrons", 0, 2);
  EXPECT_EQ(Field(pupil, "Net charge/Value"), "\u22122");
  EXPECT_EQ(Field(pupil, "Ion"), "") << "no protons, no atom, no ion";
  EXPECT_EQ(Field(pupil, "Element symbol"), "\u2014");
  EXPECT_TRUE(Muted(pupil));
  pupil.Wait(0.5f);
  EXPECT_NEAR(pupil.GetWorld().Find("Needle")->LocalEuler().z, 18, 0.5f) << "two units left of zero";

  // The first two electrons fill the inner shell, the last two places of the ring.
  auto* ring = pupil.GetWorld().Find("Atom/Electron atom slots");
  auto* electrons = pupil.GetWorld().Find("Electrons");
  for (int i = 0; i < 2; ++i) {
    explore::Vec3 slot = ring->Child(static_cast<size_t>(9 - i)).Position();
    explore::Vec3 at = electrons->Child(static_cast<size_t>(i)).Position();
    EXPECT_NEAR(at.x, slot.x, 1e-3f) << "electron " << i;
    EXPECT_NEAR(at.y, slot.y, 1e-3f) << "electron " << i;
  }

  ToTray(pupil, "Electrons/0");
  ToTray(pupil, "Electrons/1");
  EXPECT_EQ(Field(pupil, "Net charge/Value"), "0");
  EXPECT_EQ(Field(pupil, "Mass number/Value"), "0");
  EXPECT_TRUE(pupil.GetWorld().Find("Atom/Nucleus")->Get<explore::SpriteRenderer>()->Enabled())
      << "the empty nucleus shows its cross";
}

// A drop is judged by where the particle is drawn, not by the finger 1.4 units below and left of it: a proton whose
// disc touches the outer shell's dashed circle (radius 2.6) joins the atom; one drawn clear outside the circle goes
// home, even with the finger inside it.
TEST(AtomicNucleus, ADropCountsWhereTheParticleIsDrawn) {
  constexpr float kShell = 2.6f, kProtonRadius = 0.26f;
  struct Case {
    float distance;  // from the atom's centre to the drawn proton's centre, along a ray
    float degrees;
    bool joins;
  };
  const Case cases[] = {
      {0.0f, 0.0f, true},                               // on the nucleus
      {kShell, 180.0f, true},                           // on the line, the finger far outside the atom
      {kShell + 0.1f, 90.0f, true},                     // its disc over the line
      {kShell + kProtonRadius + 0.25f, 0.0f, false},    // 17 px clear of the line, the finger inside it
      {kShell + kProtonRadius + 0.25f, 225.0f, false},  // below and left, the finger further out still
  };
  for (const Case& c : cases) {
    Player pupil("AtomicNucleus");
    pupil.Wait(1.2f);
    float a = c.degrees * 3.14159265f / 180.0f;
    DropAt(pupil, "Protons/0", kAtomX + c.distance * std::cos(a), kAtomY + c.distance * std::sin(a));
    EXPECT_EQ(Field(pupil, "Mass number/Value"), c.joins ? "1" : "0") << c.distance << " at " << c.degrees << "°";
    EXPECT_EQ(Field(pupil, "Element symbol"), c.joins ? "H" : "\u2014") << c.distance << " at " << c.degrees << "°";
  }
}

// A finger lands beside a particle drawn smaller than itself, off its collider: the particle's touch area takes the
// press and the particle goes onto the atom. On a 4:3 screen the trays are drawn smaller, so that neighbours' areas
// overlap (37 px apart, 48 px across): there the nearer centre takes the press.
TEST(AtomicNucleus, APressBesideASmallParticleTakesIt) {
  struct Case {
    int width;
    const char* particle;
    explore::Vec2 off;  // screen pixels from its centre
    const char* charge;
    const char* mass;
  };
  const Case cases[] = {
      {1280, "Electrons/5", {18, 0}, "\u22121", "0"},  // 30 px from its neighbour on the right
      {1280, "Electrons/5", {0, -16}, "\u22121", "0"},
      {1280, "Protons/5", {-20, 8}, "+1", "1"},
      {1280, "Neutrons/7", {15, 15}, "0", "1"},
      {960, "Electrons/5", {15, 0}, "\u22121", "0"},   // inside Electrons/6's area too, 22 px from its centre
      {960, "Electrons/5", {0, -14}, "\u22121", "0"},  // inside the area of Electrons/9, a row up
      {960, "Neutrons/7", {-16, 0}, "0", "1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + " px wide, " + c.particle + " pressed " + std::to_string(c.off.x) + ", " +
                 std::to_string(c.off.y));
    explore::PlayerOptions screen;
    screen.width = c.width;
    Player pupil("AtomicNucleus", screen);
    pupil.Wait(1.2f);
    explore::Object* particle = pupil.GetWorld().Find(c.particle);
    pupil.Press(pupil.TargetAt(particle->Position(), c.off));
    pupil.Move(Pixel(pupil, kAtomX - kAboveFinger, kAtomY - kAboveFinger));
    pupil.Frames(3);
    pupil.Release();
    pupil.Wait(0.4f);
    EXPECT_EQ(Field(pupil, "Net charge/Value"), c.charge);
    EXPECT_EQ(Field(pupil, "Mass number/Value"), c.mass);
    explore::Vec3 at = particle->Position();
    EXPECT_LT(std::hypot(at.x - kAtomX, at.y - kAtomY), 2.6f) << "the pressed particle itself, not its neighbour";
  }
}

}  // namespace

namespace {

// On a 4:3 screen, where the stage is drawn smallest, the particles and the charge markers are large enough to see
// and take, each symbol of the strip stands clear inside its cell, and the element's symbol and name read as one.
TEST(AtomicNucleus, OnA4To3ScreenThePartsAreLargeAndClear) {
  explore::PlayerOptions screen;
  screen.width = 960;
  Player pupil("AtomicNucleus", screen);
  pupil.Wait(1.2f);
  auto& world = pupil.GetWorld();
  auto across = [&](const std::string& path) {
    auto box = explore::ScreenBox(*world.Find(path));
    return box ? box->width : 0.0f;
  };
  // Nothing at the stage's sides comes within 16 px of its card: the outer shell's leftmost electron, the trays, the
  // strip's last cell.
  explore::Rect card = world.Find("Stage card")->Get<explore::RectLayout>()->ScreenRect();
  for (const char* part : {"Atom/Electron atom slots/0", "Electrons tray", "Neutrons tray", "Table/Neon"}) {
    auto box = explore::ScreenBox(*world.Find(part));
    ASSERT_TRUE(box) << part;
    EXPECT_GE(box->x - card.x, 16) << part;
    EXPECT_GE(card.x + card.width - (box->x + box->width), 16) << part;
  }
  for (const char* particle : {"Protons/0", "Neutrons/0"}) EXPECT_GE(across(particle), 26) << particle;
  EXPECT_GE(across("Electrons/0"), 22);

  Add(pupil, "Protons", 0, 1);
  Add(pupil, "Electrons", 0, 1);
  for (const char* marker : {"Positive charges/Plus 1", "Negative charges/Minus 1"}) {
    EXPECT_GE(across(marker), 22) << marker;
  }

  // The symbol's ink, centred on its cell, and the cell's white face inside its border.
  constexpr float kClear = 6;
  for (const char* element : {"Hydrogen", "Beryllium", "Neon"}) {
    auto* symbol = world.Find(std::string(element) + " symbol")->Get<explore::Label>();
    float ink = symbol->Measure().ink.x * symbol->Owner().Get<explore::RectLayout>()->Scale();
    float face = across(std::string("Table/") + element) * 70.0f / 80.0f;  // the border is 5 of the cell's 80
    EXPECT_GE(face - ink, 2 * kClear) << element;
  }

  // The element's name follows its symbol after a small gap, however wide the symbol: "H Hydrogen", "Ne Neon".
  auto gap = [&] {
    auto* symbol = world.Find("Element symbol");
    float inkEnd = symbol->Get<explore::RectLayout>()->ScreenRect().x +
                   symbol->Get<explore::Label>()->Measure().ink.x * symbol->Get<explore::RectLayout>()->Scale();
    return world.Find("Element name")->Get<explore::RectLayout>()->ScreenRect().x - inkEnd;
  };
  EXPECT_EQ(Field(pupil, "Element name"), "Hydrogen");
  EXPECT_GE(gap(), 8);
  EXPECT_LE(gap(), 24);
  Add(pupil, "Protons", 1, 9);
  EXPECT_EQ(Field(pupil, "Element name"), "Neon");
  EXPECT_GE(gap(), 8);
  EXPECT_LE(gap(), 24);
}

// A proton let go over the electrons' tray is not taken in by it: it goes home to its own tray, and the electrons'
// tray keeps its ten.
TEST(AtomicNucleus, EachTrayHoldsOnlyItsOwnKind) {
  Player pupil("AtomicNucleus");
  pupil.Wait(1.2f);
  auto regionCount = [&](const char* name) {
    return pupil.GetWorld().Find(name)->Get<PHY12C21ATOMICNUCLEUS::BucketPositionManager>()->objects.size();
  };
  EXPECT_EQ(regionCount("Electrons bucket"), 10u);
  EXPECT_EQ(regionCount("Protons bucket"), 10u);
  EXPECT_EQ(regionCount("Neutrons bucket"), 13u);

  explore::Object* proton = pupil.GetWorld().Find("Protons/0");
  pupil.Press("Protons/0");
  pupil.Move(Pixel(pupil, -4.6f - kAboveFinger, -3.1f - kAboveFinger));  // held over the electrons' tray
  pupil.Frames(3);
  EXPECT_EQ(regionCount("Electrons bucket"), 10u) << "the tray takes no notice of it";
  EXPECT_EQ(regionCount("Protons bucket"), 9u);
  pupil.Release();
  pupil.Wait(0.4f);
  EXPECT_EQ(regionCount("Electrons bucket"), 10u);
  EXPECT_EQ(regionCount("Protons bucket"), 10u);
  explore::Vec3 at = proton->Position();
  EXPECT_GT(at.x, -2.6f) << "back in the protons' tray";
  EXPECT_LT(at.x, 0.8f);
  EXPECT_EQ(Field(pupil, "Mass number/Value"), "0");
}

}  // namespace
