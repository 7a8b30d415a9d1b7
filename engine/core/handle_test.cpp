/*
 * Checks that a Ref to a destroyed Entity stays absent, even if a new one takes its slot, because
 * the slot's generation has moved on.
 */
#include "engine/core/handle.h"

#include <gtest/gtest.h>

#include <memory>

namespace explore {
namespace {

struct Thing : Entity {
  int value = 7;
};

TEST(Handles, AbsentAfterDestructionEvenWhenTheSlotIsReused) {
  auto a = std::make_unique<Thing>();
  Ref<Thing> ref(a.get());
  EXPECT_EQ(ref->value, 7);
  a.reset();
  EXPECT_FALSE(ref);
  EXPECT_THROW(ref->value++, AbsentReference);
  auto b = std::make_unique<Thing>();  // likely takes the same slot
  EXPECT_FALSE(ref);
  EXPECT_TRUE(Ref<Thing>(b.get()));
  EXPECT_THROW(*Ref<Thing>(), AbsentReference);
}

}  // namespace
}  // namespace explore
