/*
 * Checks that SpritesInFolder gives only the pictures directly in a folder, in name order, with or
 * without the final slash.
 */
#include "engine/scene/assets.h"

#include <gtest/gtest.h>

namespace explore {
namespace {

std::vector<std::string> Names(const std::vector<SpriteRef>& sprites) {
  std::vector<std::string> names;
  for (const SpriteRef& s : sprites) names.push_back(s->name);
  return names;
}

TEST(AssetStore, AFoldersPicturesComeInNameOrderWithoutItsSubfoldersOrItsNeighbours) {
  AssetStore kit, store;
  store.SetFallback(&kit);
  // Added out of order, among near misses: one in a subfolder and three beside the folder whose
  // names begin much like it.
  for (const char* name : {"art/frames/10.svg", "art/frames/02.svg", "art/frames/01.svg", "art/frames/wide/03.svg",
                           "art/framesOther.svg", "art/frame.svg", "art/frames.svg"}) {
    auto sprite = std::make_shared<Sprite>();
    sprite->name = name;
    store.AddSprite(sprite);
  }
  // This name would sort first if the fallback were searched, so its absence below shows that
  // folder listings stay within the store.
  auto kitSprite = std::make_shared<Sprite>();
  kitSprite->name = "art/frames/00.svg";
  kit.AddSprite(kitSprite);
  const std::vector<std::string> frames = {"art/frames/01.svg", "art/frames/02.svg", "art/frames/10.svg"};
  EXPECT_EQ(Names(store.SpritesInFolder("art/frames/")), frames);
  EXPECT_EQ(Names(store.SpritesInFolder("art/frames")), frames);
  EXPECT_TRUE(store.SpritesInFolder("art/none/").empty());
  EXPECT_TRUE(store.SpritesInFolder("").empty());
}

}  // namespace
}  // namespace explore
