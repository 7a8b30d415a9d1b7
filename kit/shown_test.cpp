#include "kit/shown.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/scene/world.h"
#include "kit/dialog.h"

namespace explore {
namespace {

// A group with a gap in it and a kit dialog among its members: the gap is passed over, the plain objects change at
// once and the dialog shows itself as dialogs do, from a shrunken card.
TEST(Shown, AGroupPassesOverAGapAndADialogEasesIn) {
  World world;
  Object& plain = world.CreateObject("Plain");
  Object& dialogObject = world.CreateObject("Dialog");
  Object& card = world.CreateObject("Card", &dialogObject);
  dialogObject.SetActive(false);
  auto& dialog = dialogObject.Add<kit::Dialog>();
  dialog.card = Ref<Object>(&card);
  std::vector<Ref<Object>> group{Ref<Object>(&plain), Ref<Object>(), Ref<Object>(&dialogObject)};

  kit::SetShown(group, false);
  EXPECT_FALSE(plain.ActiveSelf());
  kit::SetShown(group, true);
  EXPECT_TRUE(plain.ActiveSelf());
  EXPECT_TRUE(dialog.Showing());
  EXPECT_LT(card.LocalScale().x, 1);  // easing in, not there at once

  kit::ShowOnly(group, 0);
  EXPECT_TRUE(plain.ActiveSelf());
  EXPECT_FALSE(dialogObject.ActiveSelf());
  kit::ShowOnly(group, -1);
  EXPECT_FALSE(plain.ActiveSelf());
}

}  // namespace
}  // namespace explore
