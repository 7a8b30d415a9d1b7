/*
 * Decodes synthesized Ogg tones and checks that rate, channel count, length, pitch and level come
 * through, then gives the clip factories unreadable bytes and odd sample layouts. Pitch is judged
 * by counting zero crossings and level by the peak, each within a tolerance instead of against
 * exact samples.
 */
#include "engine/audio/clip.h"

#include <gtest/gtest.h>

#include "engine/audio/ogg_testing.h"
#include "engine/core/log.h"

namespace explore {
namespace {

// Upward zero crossings of one channel: a sine of f Hz makes about f a second.
int RisingCrossings(const Clip& clip, int channel) {
  auto samples = clip.Samples();
  int count = 0;
  for (std::int64_t f = 1; f < clip.Frames(); ++f) {
    // Samples are interleaved, so channel c of frame f sits at f * channels + c. Zero counts as
    // risen, so a sample landing exactly on zero is not counted twice.
    if (samples[(f - 1) * clip.Channels() + channel] < 0 && samples[f * clip.Channels() + channel] >= 0) ++count;
  }
  return count;
}

struct OggCase {
  int rate;
  int channels;
};

void PrintTo(const OggCase& c, std::ostream* os) { *os << c.rate << " Hz, " << c.channels << " channels"; }

class DecodesOgg : public testing::TestWithParam<OggCase> {};

TEST_P(DecodesOgg, KeepsRateChannelsLengthAndPitch) {
  auto [rate, channels] = GetParam();
  auto bytes = SineOgg(rate, channels, 0.5, 1000);
  ASSERT_FALSE(bytes.empty());
  ClipPtr clip = Clip::FromOgg("tone", bytes);
  ASSERT_NE(clip, nullptr);
  EXPECT_EQ(clip->Name(), "tone");
  EXPECT_EQ(clip->SampleRate(), rate);
  EXPECT_EQ(clip->Channels(), channels);
  EXPECT_NEAR(clip->Duration(), 0.5, 0.01);
  // Half a second of 1000 Hz rises through zero about 500 times in each channel.
  for (int c = 0; c < channels; ++c) EXPECT_NEAR(RisingCrossings(*clip, c), 500, 3);
  float peak = 0;
  for (float s : clip->Samples()) peak = std::max(peak, std::abs(s));
  EXPECT_NEAR(peak, 0.5f, 0.05f);
}

INSTANTIATE_TEST_SUITE_P(Clip, DecodesOgg, testing::Values(OggCase{44100, 1}, OggCase{48000, 2}, OggCase{22050, 1}),
                         [](const auto& info) {
                           // Test names may hold only letters, digits and underscores, hence
                           // "48000Hz_2ch".
                           return std::to_string(info.param.rate) + "Hz_" + std::to_string(info.param.channels) + "ch";
                         });

TEST(Clip, RejectsUnreadableBytesAndNamesTheClip) {
  auto cut = SineOgg(48000, 1, 0.5, 440);
  cut.resize(cut.size() / 2);
  auto headerOnly = SineOgg(48000, 1, 0.5, 440);
  headerOnly.resize(64);
  const std::vector<std::pair<std::string, std::vector<std::uint8_t>>> cases = {
      {"empty", {}}, {"junk", std::vector<std::uint8_t>(200, 7)}, {"cut", cut}, {"header", headerOnly}};
  for (const auto& [name, bytes] : cases) {
    std::vector<std::string> errors;
    int sink = Log::AddSink([&](const LogLine& line) {
      if (line.level == LogLevel::Error) errors.push_back(line.text);
    });
    EXPECT_EQ(Clip::FromOgg(name, bytes), nullptr) << name;
    // The sink holds a reference to `errors`, and a failed ASSERT leaves the test at once, so it
    // is removed first.
    Log::RemoveSink(sink);
    ASSERT_EQ(errors.size(), 1u) << name;
    EXPECT_NE(errors[0].find(name), std::string::npos);
  }
}

TEST(Clip, FromSamplesChecksLayout) {
  EXPECT_EQ(Clip::FromSamples("bad", 0, 1, {0.f}), nullptr);
  EXPECT_EQ(Clip::FromSamples("bad", 48000, 3, {0.f}), nullptr);
  // Five values over two channels make two whole frames; the fifth value counts for none.
  ClipPtr clip = Clip::FromSamples("odd", 48000, 2, {1, 2, 3, 4, 5});
  ASSERT_NE(clip, nullptr);
  EXPECT_EQ(clip->Frames(), 2);
}

}  // namespace
}  // namespace explore
