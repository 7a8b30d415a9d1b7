/*
 * Checks OggVideo on small clips that MakeClip builds in memory: frames of flat colour, with or
 * without a sound track. One test plays and rewinds a good clip, one passes the extracted sound on
 * to the mixer's clip reader, and one feeds in damaged or unsuitable bytes. Frames are told apart
 * by the colour of their centre pixel.
 */
#include "engine/video/ogg_video.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/audio/clip.h"
#include "engine/video/test_clips.h"

namespace explore::video {
namespace {

using testing::ClipSpec;
using testing::MakeClip;
using testing::Rgb;

// Neighbouring colours differ by far more than the tolerance in ExpectNear, so showing the wrong
// frame fails the test.
const std::vector<Rgb> kColours = {{220, 40, 40}, {40, 200, 60}, {40, 60, 220}, {240, 240, 240}, {20, 20, 20}};

// For 60 by 44 this is pixel 22 * 60 + 30 = 1350, at byte 5400. Alpha is left out.
Rgb CentreOf(const OggVideo& video) {
  const VideoInfo& info = video.Info();
  const uint8_t* p = video.Rgba().data() + (static_cast<size_t>(info.height / 2) * info.width + info.width / 2) * 4;
  return {p[0], p[1], p[2]};
}

// Theora is lossy and the colours pass through YCbCr, so an exact match cannot be expected.
void ExpectNear(const Rgb& seen, const Rgb& wanted, const std::string& what) {
  for (int c = 0; c < 3; ++c) EXPECT_NEAR(seen[c], wanted[c], 16) << what << ", channel " << c;
}

TEST(OggVideo, ReadsTheSizeRateAndFramesAndDecodesEachInTurn) {
  OggVideo video(MakeClip({.width = 60, .height = 44, .framesPerSecond = 8, .frames = kColours}));
  ASSERT_TRUE(video.Ok()) << video.Error();
  EXPECT_EQ(video.Info().width, 60);
  EXPECT_EQ(video.Info().height, 44);
  EXPECT_DOUBLE_EQ(video.Info().framesPerSecond, 8);
  EXPECT_EQ(video.Info().frameCount, 5);
  EXPECT_DOUBLE_EQ(video.Info().Duration(), 5.0 / 8);
  EXPECT_TRUE(video.SoundTrack().empty());
  for (size_t i = 0; i < kColours.size(); ++i) {
    ASSERT_TRUE(video.Next(true)) << video.Error();
    EXPECT_EQ(video.Rgba().size(), 60u * 44 * 4);
    ExpectNear(CentreOf(video), kColours[i], "frame " + std::to_string(i));
  }
  EXPECT_FALSE(video.Next(true)) << "the end";
  EXPECT_TRUE(video.Ok()) << "the end is no error";

  // Skipping the first frame and then showing one must give the second colour, which proves that a
  // skipped frame still advances the decoder.
  video.Rewind();
  ASSERT_TRUE(video.Next(false));  // decoded, not shown
  ASSERT_TRUE(video.Next(true));
  ExpectNear(CentreOf(video), kColours[1], "the second frame after a rewind");
}

TEST(OggVideo, LiftsTheSoundTrackOutAsAFileTheMixerReads) {
  OggVideo video(MakeClip({.frames = std::vector<Rgb>(20, Rgb{90, 90, 90}), .sound = true}));
  ASSERT_TRUE(video.Ok()) << video.Error();
  EXPECT_EQ(video.Info().frameCount, 20);
  ASSERT_FALSE(video.SoundTrack().empty());
  auto clip = Clip::FromOgg("track", video.SoundTrack());
  ASSERT_TRUE(clip);
  EXPECT_NEAR(clip->Duration(), 2.0, 0.05);
}

TEST(OggVideo, ADamagedClipDoesNotOpenAndSaysWhy) {
  const std::vector<uint8_t> good = MakeClip({.frames = kColours});
  std::vector<uint8_t> flipped = good;
  // One changed byte in the middle is enough for a page's checksum to fail.
  flipped[flipped.size() / 2] ^= 0x5A;
  std::vector<uint8_t> cut(good.begin(), good.begin() + static_cast<long>(good.size() * 2 / 3));
  std::vector<uint8_t> headersOnly(good.begin(), good.begin() + 200);
  std::vector<uint8_t> noise(4000);
  // A fixed formula instead of random numbers, so each run sees the same bytes: 7, 138, 13 and so
  // on.
  for (size_t i = 0; i < noise.size(); ++i) noise[i] = static_cast<uint8_t>(i * 131 + 7);
  const std::vector<uint8_t> empty;
  const std::vector<uint8_t> soundOnly = MakeClip({.frames = kColours, .picture = false, .sound = true});

  // Holds a reference, so the vectors above must outlive the loop.
  struct Case {
    const char* name;
    const std::vector<uint8_t>& bytes;
  };
  for (const Case& c : {Case{"a flipped byte", flipped}, Case{"cut short", cut}, Case{"headers only", headersOnly},
                        Case{"not Ogg at all", noise}, Case{"empty", empty}, Case{"no picture track", soundOnly}}) {
    OggVideo video(c.bytes);
    EXPECT_FALSE(video.Ok()) << c.name;
    EXPECT_FALSE(video.Error().empty()) << c.name;
    // A clip that did not open must refuse to decode, not crash for want of a decoder.
    EXPECT_FALSE(video.Next(true)) << c.name;
  }
}

}  // namespace
}  // namespace explore::video
