#include "engine/audio/clip_cache.h"

#include <gtest/gtest.h>

#include "engine/audio/ogg_testing.h"
#include "engine/scene/assets.h"

namespace explore {
namespace {

TEST(ClipCache, TheSameBytesDecodeOnceAndOthersApart) {
  ClipCache cache;
  auto low = SineOgg(22050, 1, 0.2, 440);
  auto high = SineOgg(22050, 1, 0.2, 880);
  ClipPtr first = cache.Get("tone", low);
  ASSERT_NE(first, nullptr);
  // A restart brings a copy of the same file: the decoded clip is used again.
  std::vector<std::uint8_t> copy = low;
  EXPECT_EQ(cache.Get("tone", copy), first);
  // Another file under the same name, or the same file under another name, is decoded for itself.
  EXPECT_NE(cache.Get("tone", high), first);
  EXPECT_NE(cache.Get("other", low), first);
  EXPECT_EQ(cache.KeptBytes(), 3 * first->Samples().size() * sizeof(float));
  // A hash worked out where the file was read is the one the cache would have worked out.
  EXPECT_EQ(cache.Get("tone", copy, BytesHash(copy)), first);
  EXPECT_NE(cache.Get("tone", copy, BytesHash(high)), first) << "a different hash is a different file";
}

TEST(ClipCache, UnreadableBytesAreNotKept) {
  ClipCache cache;
  std::vector<std::uint8_t> junk(64, 7);
  EXPECT_EQ(cache.Get("junk", junk), nullptr);
  EXPECT_EQ(cache.KeptBytes(), 0u);
}

}  // namespace
}  // namespace explore
