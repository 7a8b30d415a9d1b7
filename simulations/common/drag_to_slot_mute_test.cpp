// Apart from the scene tests: the audio source's clip and the canvas clip share a name.
#include <gtest/gtest.h>

#include "engine/audio/audio_source.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "simulations/common/drag_to_slot.h"

namespace drag_to_slot_test {

using namespace explore;
using namespace explore::drag_to_slot;

// Muting disables the source component instead of touching its clip, so the flag, the source and
// the picture have to flip together on each call.
TEST(DragToSlotMute, TwiceRestoresTheSourceAndThePicture) {
  World world;
  Object& o = world.CreateObject("Music");
  auto& source = o.Add<AudioSource>();
  auto& button = o.Add<Image>();
  auto muted = std::make_shared<Sprite>(), unmuted = std::make_shared<Sprite>();
  muted->name = "muted";
  unmuted->name = "unmuted";
  // The flag starts false, meaning sounding. The first call therefore gives true, a disabled
  // source and the muted picture, and the second undoes all three.
  bool flag = false;
  ToggleMute(flag, &source, &button, muted, unmuted);
  EXPECT_TRUE(flag);
  EXPECT_FALSE(source.Enabled());
  EXPECT_EQ(button.sprite, muted);
  ToggleMute(flag, &source, &button, muted, unmuted);
  EXPECT_FALSE(flag);
  EXPECT_TRUE(source.Enabled());
  EXPECT_EQ(button.sprite, unmuted);
}

}  // namespace drag_to_slot_test
