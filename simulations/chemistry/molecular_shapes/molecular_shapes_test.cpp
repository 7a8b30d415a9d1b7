// A pupil's play-through by pointer: build molecules and read their shapes and angles, turn and zoom the view, then
// pick molecules from the gallery and switch between their actual and their expected shapes.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/render/mesh_renderer.h"
#include "engine/scene/component.h"
#include "engine/scene/world.h"
#include "engine/ui/rect_layout.h"
#include "simulations/chemistry/molecular_shapes/angle_arcs.h"
#include "simulations/chemistry/molecular_shapes/camera_view.h"
#include "simulations/chemistry/molecular_shapes/shape_builder.h"
#include "simulations/chemistry/molecular_shapes/shape_rules.h"
#include "simulations/chemistry/molecular_shapes/ui_handler.h"
#include "tools/play/player.h"

namespace MolecularShapes {
namespace {

using ::testing::Contains;
using ::testing::Each;
using ::testing::ElementsAre;
using ::testing::Not;
using ::testing::UnorderedElementsAreArray;

// A move lasts 1.5 s; a little more lets the arcs be drawn.
constexpr float kSettle = 1.8f;

// The labels of the arcs on show, and a check that each arc spans two domains on show at the angle it says.
std::vector<std::string> ArcLabels() {
  std::vector<std::string> labels;
  auto* builder = MoleculeShapeController::Instance();
  for (auto& ref : MoleculesAngleController::Instance()->anglesList) {
    explore::Object* arc = ref.Get();
    if (!arc || !arc->Active()) continue;
    auto* a = arc->Get<AngleArc>();
    std::string text = arc->Find("Label")->Get<explore::WorldText>()->text;
    labels.push_back(text);
    // Its two ends lie along two of the domains on show.
    int ends = 0;
    for (auto& d : builder->moleculesList) {
      if (explore::Approximately(d->Up(), a->from) || explore::Approximately(d->Up(), a->to)) ++ends;
      float near = std::min(AngleBetween(d->Up(), a->from), AngleBetween(d->Up(), a->to));
      if (near < 0.05f) {
        EXPECT_NE(d->Tag(), "T2") << text << ": an arc ends on a lone pair";
      }
    }
    EXPECT_EQ(ends, 2) << text;
    std::string digits = text;
    std::erase_if(digits, [](char c) { return c == '<'; });
    EXPECT_NEAR(a->Spans(), std::stof(digits), 0.06f) << text;
  }
  std::sort(labels.begin(), labels.end());
  return labels;
}

bool MenuOpen() { return UIHandler::Instance()->btnMolecules->IsOpen(); }

std::vector<std::string> Times(int n, const std::string& s) { return std::vector<std::string>(n, s); }

void TapTimes(explore::Player& pupil, const std::string& target, int n) {
  for (int i = 0; i < n; ++i) pupil.Tap(target);
}

TEST(MolecularShapes, BuildingShowsEachShapeWithItsAngles) {
  explore::Player pupil("MolecularShapes");
  EXPECT_THAT(pupil.Texts(), Contains("Press + to add a bond to the central atom"));
  pupil.Checkpoint("start");
  EXPECT_THAT(pupil.Sounds(), Contains("sound:music-calm"));  // the bank's "BG"

  // One bond: a line, no angle.
  pupil.Tap("Single bond/Add");
  pupil.Wait(kSettle);
  EXPECT_THAT(pupil.Texts(), Contains("Linear"));
  EXPECT_THAT(ArcLabels(), ElementsAre());

  // Ammonia: three bonds and a lone pair. The electron domains make a tetrahedron, the atoms a pyramid, and the
  // three H-N-H angles are less than 109.5°; no arc runs to the lone pair.
  TapTimes(pupil, "Single bond/Add", 2);
  pupil.Tap("Lone pair/Add");
  EXPECT_TRUE(pupil.Shows("Arranging"));
  pupil.Wait(kSettle);
  EXPECT_FALSE(pupil.Shows("Arranging"));
  EXPECT_THAT(pupil.Texts(), Contains("Tetrahedral"));
  EXPECT_THAT(pupil.Texts(), Contains("Trigonal pyramidal"));
  EXPECT_THAT(ArcLabels(), ElementsAre("<109.5°", "<109.5°", "<109.5°"));
  pupil.Checkpoint("ammonia");

  // Turning the lone pairs off hides their lobes; the bond angles off hides the arcs, and new ones come hidden.
  pupil.Tap("Bond angles");
  EXPECT_THAT(ArcLabels(), ElementsAre());
  pupil.Tap("Double bond/Add");
  pupil.Wait(kSettle);
  EXPECT_THAT(ArcLabels(), ElementsAre());
  pupil.Tap("Bond angles");
  pupil.Tap("Double bond/Remove");
  pupil.Wait(kSettle);

  // Without its lone pair: trigonal planar, exactly 120°.
  pupil.Tap("Lone pair/Remove");
  pupil.Wait(kSettle);
  EXPECT_THAT(pupil.Texts(), Contains("Trigonal planar"));
  EXPECT_THAT(ArcLabels(), ElementsAre("120°", "120°", "120°"));

  // Two bonds and three lone pairs: the bonds straight across, 180° exactly, the lone pairs round the middle.
  pupil.Tap("Single bond/Remove");
  TapTimes(pupil, "Lone pair/Add", 3);
  pupil.Wait(kSettle);
  EXPECT_THAT(pupil.Texts(), Contains("Trigonal bipyramidal"));
  EXPECT_THAT(pupil.Texts(), Contains("Linear"));
  EXPECT_THAT(ArcLabels(), ElementsAre("180°"));

  // Two bonds and four lone pairs: still straight across, and the angle is shown.
  pupil.Tap("Lone pair/Add");
  pupil.Wait(kSettle);
  EXPECT_THAT(pupil.Texts(), Contains("Octahedral"));
  EXPECT_THAT(ArcLabels(), ElementsAre("180°"));
  pupil.Tap("Lone pair/Remove");

  // Four bonds and two lone pairs: square planar, 90° exactly.
  pupil.Tap("Lone pair/Remove");
  TapTimes(pupil, "Single bond/Add", 2);
  pupil.Wait(kSettle);
  EXPECT_THAT(pupil.Texts(), Contains("Octahedral"));
  EXPECT_THAT(pupil.Texts(), Contains("Square planar"));
  EXPECT_THAT(ArcLabels(), ElementsAre("90°", "90°", "90°", "90°"));
  pupil.Checkpoint("square planar");

  // Six domains are the most: another add only clicks.
  pupil.Sounds();
  pupil.Tap("Triple bond/Add");
  EXPECT_THAT(pupil.Sounds(), ElementsAre("sound:click"));  // the bank's "Click"
  EXPECT_EQ(MoleculeShapeController::Instance()->counter, 5);
  EXPECT_EQ(MoleculeShapeController::Instance()->Count(kTripleBond), 0);
  // A remove of a kind with none on show only clicks too; one tap removes one lone pair.
  pupil.Tap("Triple bond/Remove");
  EXPECT_EQ(MoleculeShapeController::Instance()->counter, 5);
  pupil.Tap("Lone pair/Remove");
  EXPECT_EQ(MoleculeShapeController::Instance()->Count(kLonePair), 1);
  pupil.Wait(kSettle);
  EXPECT_THAT(pupil.Texts(), Contains("Seesaw"));
  EXPECT_THAT(ArcLabels(),
              UnorderedElementsAreArray(std::vector<std::string>{"<120°", "<180°", "<90°", "<90°", "<90°", "<90°"}));

  // Removing everything one by one empties the names; the last removal moves nothing.
  TapTimes(pupil, "Lone pair/Remove", 1);
  TapTimes(pupil, "Single bond/Remove", 4);
  EXPECT_FALSE(MoleculeShapeController::Instance()->Moving());
  EXPECT_THAT(pupil.Texts(), Contains("Press + to add a bond to the central atom"));
  EXPECT_THAT(pupil.Texts(), Not(Contains("Linear")));

  // Lone pairs alone: their own arrangement, and no molecule to give a shape, which the card says.
  TapTimes(pupil, "Lone pair/Add", 3);
  pupil.Wait(kSettle);
  EXPECT_THAT(pupil.Texts(), Contains("Trigonal planar"));
  EXPECT_THAT(pupil.Texts(), Contains("None: no bonds"));
}

TEST(MolecularShapes, OneFingerTurnsTheViewAndTwoZoom) {
  explore::Player pupil("MolecularShapes");
  auto* orbit = pupil.GetWorld().FindFirst<CameraOrbit>();
  ASSERT_NE(orbit, nullptr);
  float yaw = orbit->x, distance = orbit->distance;
  pupil.Drag("300,400", "500,400");
  EXPECT_GT(orbit->x, yaw + 100);  // 200 px at 2.4° a pixel, less the drag's threshold
  pupil.Pinch(1.5f, "400,400");
  EXPECT_LT(orbit->distance, distance);
  EXPECT_GE(orbit->distance, orbit->minDistance);
  // A drag that starts on a control turns nothing.
  yaw = orbit->x;
  pupil.Drag("Remove all", "400,400");
  EXPECT_FLOAT_EQ(orbit->x, yaw);
  // The sky is the panorama made into a cube: dark straight up, lighter at the horizon.
  auto* sky = orbit->Owner().Get<explore::Skybox>();
  ASSERT_TRUE(sky && sky->cube);
  const explore::Bitmap& up = sky->cube->faces[2];
  const explore::Bitmap& side = sky->cube->faces[0];
  ASSERT_EQ(up.width, 256);
  EXPECT_LT(up.Pixel(128, 128)[2], side.Pixel(128, 128)[2]);
  // The camera keeps looking at the molecule.
  explore::Object& camera = orbit->Owner();
  EXPECT_GT(explore::Dot(camera.Forward(), (explore::Vec3::Zero() - camera.Position()).Normalized()), 0.98f);
}

TEST(MolecularShapes, TheGalleryShowsActualAndExpectedShapes) {
  explore::Player pupil("MolecularShapes");
  pupil.Tap("Gallery");
  EXPECT_THAT(pupil.Texts(), Contains("Select Molecule"));
  // Before a pick the shape switches only change their marks.
  pupil.Tap("Expected");
  pupil.Wait(0.1f);
  EXPECT_FALSE(pupil.Shows("Arranging"));
  EXPECT_FALSE(MoleculeShapeController::Instance()->Moving());
  pupil.Tap("Actual");

  pupil.Sounds();
  pupil.Tap("Molecules");
  EXPECT_THAT(pupil.Sounds(), ElementsAre("sound:click"));  // the bank's "Click" as the menu opens
  pupil.Checkpoint("menu");
  // The lists run over the controls card, which is shaded meanwhile: a press there only closes the menu.
  EXPECT_TRUE(pupil.Shows("Menu shade"));
  pupil.Tap("Menu/4 electron domains");
  pupil.Tap("1100,400");
  EXPECT_FALSE(MenuOpen());
  EXPECT_FALSE(pupil.Shows("Menu shade"));
  EXPECT_TRUE(UIHandler::Instance()->toggleLonePair->IsOn());

  // Hydrogen chloride: one bond and three lone pairs on the chlorine, round a tetrahedron; two atoms make a line.
  pupil.Tap("Molecules");
  pupil.Tap("Menu/Diatomic molecules");
  pupil.Tap("Items/HCl");
  pupil.Wait(kSettle);
  EXPECT_THAT(pupil.Texts(), Contains("Tetrahedral"));
  EXPECT_THAT(pupil.Texts(), Contains("Linear"));
  EXPECT_THAT(pupil.Texts(), Contains("Cl"));
  EXPECT_EQ(MoleculeShapeController::Instance()->Count(kLonePair), 3);
  EXPECT_THAT(ArcLabels(), ElementsAre());

  pupil.Tap("Molecules");
  pupil.Tap("Menu/4 electron domains");
  pupil.Tap("Items/NH3");
  EXPECT_FALSE(pupil.Shows("Menu shade"));
  EXPECT_THAT(pupil.Texts(), Contains("NH<sub>3</sub>"));
  pupil.Wait(kSettle);
  EXPECT_THAT(pupil.Texts(), Contains("Trigonal pyramidal"));
  EXPECT_THAT(ArcLabels(), ElementsAre("107.5°", "107.5°", "107.5°"));
  pupil.Checkpoint("ammonia actual");
  pupil.Tap("Expected");
  pupil.Wait(kSettle);
  EXPECT_THAT(ArcLabels(), ElementsAre("109.5°", "109.5°", "109.5°"));
  pupil.Checkpoint("ammonia expected");
  pupil.Tap("Actual");
  pupil.Wait(kSettle);
  EXPECT_THAT(ArcLabels(), ElementsAre("107.5°", "107.5°", "107.5°"));

  // Water stands last but one in the longest list, which stands in two columns on the stage, beside the groups.
  pupil.Tap("Molecules");
  pupil.Tap("Menu/4 electron domains");
  pupil.Checkpoint("long list");
  {
    explore::Rect stage = pupil.GetWorld().Find("Stage card")->Get<explore::RectLayout>()->ScreenRect();
    explore::Rect groups = pupil.GetWorld().Find("Menu")->Get<explore::RectLayout>()->ScreenRect();
    explore::Rect items = pupil.GetWorld().Find("Items")->Get<explore::RectLayout>()->ScreenRect();
    EXPECT_GE(items.y, stage.y);
    EXPECT_LE(items.y + items.height, stage.y + stage.height);
    EXPECT_GE(items.x, groups.x + groups.width);
    EXPECT_LE(items.x + items.width, stage.x + stage.width);
  }
  pupil.Tap("Items/H2O");
  pupil.Wait(kSettle);
  EXPECT_THAT(pupil.Texts(), Contains("Bent"));
  EXPECT_THAT(ArcLabels(), ElementsAre("104.5°"));
  // Its atoms are named: O in the middle, H at the ends.
  std::vector<std::string> texts = pupil.Texts();
  EXPECT_THAT(texts, Contains("O"));
  EXPECT_EQ(std::count(texts.begin(), texts.end(), "H"), 2);

  // Sulfur tetrafluoride: a seesaw, its lone pair in the equator.
  pupil.Tap("Molecules");
  pupil.Tap("Menu/5 electron domains");
  pupil.Tap("Items/SF4");
  pupil.Wait(kSettle);
  EXPECT_THAT(pupil.Texts(), Contains("Seesaw"));
  EXPECT_THAT(pupil.Texts(), Contains("Trigonal bipyramidal"));
  EXPECT_EQ(MoleculeShapeController::Instance()->Count(kSingleBond), 4);
  EXPECT_EQ(MoleculeShapeController::Instance()->Count(kLonePair), 1);
  std::vector<std::string> sf4 = Times(4, "87.8°");
  sf4.insert(sf4.end(), {"101°", "173°"});
  EXPECT_THAT(ArcLabels(), UnorderedElementsAreArray(sf4));
  pupil.Checkpoint("seesaw");
  pupil.Tap("Expected");
  pupil.Wait(kSettle);
  std::vector<std::string> ideal = Times(4, "90°");
  ideal.insert(ideal.end(), {"120°", "180°"});
  EXPECT_THAT(ArcLabels(), UnorderedElementsAreArray(ideal));

  // The square pyramid of BrF5: the lone pair under the base, the apex bond at 84.8° to the base bonds.
  pupil.Tap("Molecules");
  pupil.Tap("Menu/6 electron domains");
  pupil.Tap("Items/BrF5");
  pupil.Wait(kSettle);
  EXPECT_THAT(pupil.Texts(), Contains("Square pyramidal"));
  std::vector<std::string> brf5 = Times(4, "84.8°");
  for (int i = 0; i < 4; ++i) brf5.push_back("89.5°");
  EXPECT_THAT(ArcLabels(), UnorderedElementsAreArray(brf5));
  pupil.Checkpoint("square pyramid");

  // Back to the builder: everything goes and the builder starts empty, its atoms unnamed.
  pupil.Tap("Build");
  EXPECT_EQ(MoleculeShapeController::Instance()->counter, -1);
  EXPECT_THAT(ArcLabels(), ElementsAre());
  pupil.Tap("Single bond/Add");
  pupil.Wait(kSettle);
  EXPECT_THAT(pupil.Texts(), Not(Contains("F")));
  EXPECT_THAT(pupil.Texts(), Not(Contains("Br")));
}

TEST(MolecularShapes, AnAngleSeenEdgeOnStillReads) {
  explore::Player pupil("MolecularShapes");
  pupil.Tap("Gallery");
  pupil.Tap("Molecules");
  pupil.Tap("Menu/3 electron domains");
  pupil.Tap("Items/SnCl2");
  pupil.Wait(kSettle);
  ASSERT_THAT(ArcLabels(), ElementsAre("95°"));
  explore::Object* arc = MoleculesAngleController::Instance()->anglesList.at(0).Get();
  auto* fan = arc->Find("Fan")->Get<explore::MeshRenderer>();
  auto* label = arc->Find("Label")->Get<explore::WorldText>();
  EXPECT_GT(fan->color.a, 0.1f);
  EXPECT_GT(label->color.a, 0.5f);
  // Turned until the bent molecule's plane is seen edge on, its only arc fades out; its angle still reads.
  for (int i = 0; i < 40 && fan->color.a > 0.02f; ++i) {
    pupil.Drag("300,450", "325,450");
    pupil.Wait(0.05f);
  }
  ASSERT_LE(fan->color.a, 0.02f);
  EXPECT_GT(label->color.a, 0.5f);
}

TEST(MolecularShapes, AfterRemoveAllTheOldPickMovesNothing) {
  explore::Player pupil("MolecularShapes");
  pupil.Tap("Gallery");
  pupil.Tap("Molecules");
  pupil.Tap("Menu/6 electron domains");
  pupil.Tap("Items/SF6");
  pupil.Wait(kSettle);
  pupil.Tap("Build");
  pupil.Tap("Remove all");  // plays the scene again: the last pick is kept by the table, but not in this scene
  pupil.Wait(0.5f);
  EXPECT_THAT(pupil.Texts(), Contains("Press + to add a bond to the central atom"));
  TapTimes(pupil, "Single bond/Add", 2);
  pupil.Wait(kSettle);
  pupil.Tap("Gallery");
  pupil.Tap("Expected");
  pupil.Wait(0.2f);
  EXPECT_FALSE(MoleculeShapeController::Instance()->Moving());
  EXPECT_FALSE(pupil.Shows("Arranging"));
  // The builder's frame-rate cap is the scene's own: the next scene finds the default.
  EXPECT_EQ(explore::Time::TargetFrameRate(), kFrameRateCap);
  pupil.Leave();
  EXPECT_EQ(explore::Time::TargetFrameRate(), 60);
}

}  // namespace
}  // namespace MolecularShapes
