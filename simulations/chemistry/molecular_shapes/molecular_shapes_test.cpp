// A pupil's play-through: build molecules by pointer, read the shapes and angles, then the gallery.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "simulations/chemistry/molecular_shapes/angle_arcs.h"
#include "simulations/chemistry/molecular_shapes/shape_builder.h"
#include "tools/play/player.h"

namespace MolecularShapes {
namespace {

using ::testing::Contains;
using ::testing::Not;

TEST(MolecularShapes, BuildingAmmonia) {
  explore::Player pupil("MolecularShapes");
  pupil.Checkpoint("start");
  for (int i = 0; i < 3; ++i) pupil.Tap("Single bond/Add");
  pupil.Tap("Lone pair/Add");
  pupil.Wait(2);
  EXPECT_THAT(pupil.Texts(), Contains("Trigonal pyramidal"));
  EXPECT_THAT(pupil.Texts(), Contains("Tetrahedral"));
  EXPECT_THAT(pupil.Texts(), Contains("<109.5°"));
  pupil.Checkpoint("ammonia");
}

}  // namespace
}  // namespace MolecularShapes
