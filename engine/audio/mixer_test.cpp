/*
 * Exercises the mixer through its public calls, mostly without a device, so that each test decides
 * exactly how many frames go by. Clips with constant or ramp samples make the expected output
 * simple arithmetic, and sines serve the spectrum tests. The last tests choose an SDL audio driver
 * through the environment before opening a device, and skip where that driver gives none. They
 * cover the hand-over between opening, device time and caller time.
 */
#include "engine/audio/mixer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include "engine/core/log.h"
#include "engine/core/math.h"

namespace explore {
namespace {

constexpr int kRate = 48000;

// A flat mono clip: each source adds a known amount to both output channels for as long as it
// lasts.
ClipPtr Constant(std::string name, float value, int frames, int rate = kRate) {
  return Clip::FromSamples(std::move(name), rate, 1, std::vector<float>(frames, value));
}

// Sample i holds i / 1000, so an output sample tells where the clip was.
ClipPtr Ramp(int frames) {
  std::vector<float> samples(frames);
  for (int i = 0; i < frames; ++i) samples[i] = static_cast<float>(i) / 1000.0f;
  return Clip::FromSamples("ramp", kRate, 1, std::move(samples));
}

ClipPtr Sine(float hertz, float seconds, float amplitude = 0.5f) {
  std::vector<float> samples(static_cast<int>(seconds * kRate));
  for (std::size_t i = 0; i < samples.size(); ++i) {
    // kRate divides the frame index, so the pitch is true only at that clip rate, which the clip
    // is given below.
    samples[i] = amplitude * std::sin(2 * kPi * hertz * static_cast<float>(i) / kRate);
  }
  return Clip::FromSamples("sine", kRate, 1, std::move(samples));
}

// A mixer without a device, and one source on it.
struct Fixture {
  // Declared before `source`, whose initializer calls it; members are initialized in this order.
  Mixer mixer{{.openDevice = false}};
  AudioSourceId source = mixer.CreateSource();

  // Adds a further source beside `source`, which stays idle unless a test uses it.
  AudioSourceId Playing(ClipPtr clip) {
    AudioSourceId id = mixer.CreateSource();
    mixer.SetClip(id, std::move(clip));
    mixer.Play(id);
    return id;
  }
  // Mixes `frames` frames and returns them interleaved.
  std::vector<float> Mix(int frames) {
    // Two samples per frame, left then right.
    std::vector<float> out(static_cast<std::size_t>(frames) * 2);
    mixer.Mix(out);
    return out;
  }
  // The next output frame's left sample.
  float Next() { return Mix(1)[0]; }
};

TEST(Mixer, TwoVoicesAdd) {
  Fixture f;
  f.Playing(Constant("a", 0.25f, 100));
  // The stereo clip shows that channels stay apart while the mono one goes to both: 0.25 + 0.5 on
  // the left, 0.25 - 0.125 on the right.
  f.Playing(Clip::FromSamples("b", kRate, 2, {0.5f, -0.125f, 0.5f, -0.125f}));
  auto out = f.Mix(2);
  EXPECT_THAT(out, testing::ElementsAre(0.75f, 0.125f, 0.75f, 0.125f));
}

TEST(Mixer, OutputIsClampedToFullScale) {
  Fixture f;
  f.Playing(Constant("a", 0.75f, 10));
  f.Playing(Constant("b", 0.75f, 10));
  // The plain sum would be 1.5.
  EXPECT_FLOAT_EQ(f.Next(), 1.0f);
}

TEST(Mixer, VolumeScalesAndMuteSilencesWithoutLosingPlace) {
  Fixture f;
  AudioSourceId id = f.Playing(Ramp(1000));
  f.mixer.SetVolume(id, 0.5f);
  f.Mix(100);
  // The 100 frames before were ramp frames 0 to 99, so this is frame 100, worth 0.100 before
  // volume.
  EXPECT_FLOAT_EQ(f.Next(), 0.5f * 0.100f);
  f.mixer.SetVolume(id, 4.0f);  // clamped to 1
  EXPECT_FLOAT_EQ(f.Next(), 0.101f);
  f.mixer.SetMute(id, true);
  EXPECT_EQ(f.Next(), 0.0f);
  EXPECT_TRUE(f.mixer.IsPlaying(id));
  f.mixer.SetMute(id, false);
  EXPECT_FLOAT_EQ(f.Next(), 0.103f);  // the muted frame went by
}

// Play starts a voice but must not reset the settings of its source.
TEST(Mixer, MuteAndVolumeAreIndependentAndOutlastPlay) {
  Fixture f;
  f.mixer.SetClip(f.source, Constant("music", 0.5f, 100));
  f.mixer.SetMute(f.source, true);
  f.mixer.SetVolume(f.source, 0.5f);
  f.mixer.Play(f.source);
  EXPECT_EQ(f.Next(), 0.0f);
  EXPECT_TRUE(f.mixer.Mute(f.source));
  EXPECT_EQ(f.mixer.Volume(f.source), 0.5f);
  f.mixer.SetMute(f.source, false);
  // The source is still playing, so this restarts the clip. Its constant samples give 0.5 * 0.5
  // whatever the place.
  f.mixer.Play(f.source);
  EXPECT_FLOAT_EQ(f.Next(), 0.25f);
}

// How long a clip lasts at the output rate, for its own rate and the source's pitch.
struct DurationCase {
  // The expected length is clipFrames * (output rate / clipRate) / pitch: 2400 frames at half the
  // rate and pitch 1 last 4800 output frames, and at pitch 2 they last 2400.
  int clipRate;
  int clipFrames;
  float pitch;
  int outputFrames;
};

// GoogleTest finds this by argument type and prints the case with it when a test fails.
void PrintTo(const DurationCase& c, std::ostream* os) {
  *os << c.clipFrames << " frames at " << c.clipRate << " Hz, pitch " << c.pitch;
}

class PlaysFor : public testing::TestWithParam<DurationCase> {};

TEST_P(PlaysFor, ClipRateAndPitch) {
  auto c = GetParam();
  Fixture f;
  f.mixer.SetClip(f.source, Constant("c", 0.5f, c.clipFrames, c.clipRate));
  f.mixer.SetPitch(f.source, c.pitch);
  f.mixer.Play(f.source);
  // Stopping one frame short pins the end exactly: the source must still be playing here and have
  // stopped after one more frame.
  f.Mix(c.outputFrames - 1);
  EXPECT_TRUE(f.mixer.IsPlaying(f.source));
  f.Mix(1);
  EXPECT_FALSE(f.mixer.IsPlaying(f.source));
  EXPECT_EQ(f.Next(), 0.0f);
  // An ended clip reads as rewound, not as resting at its end.
  EXPECT_EQ(f.mixer.Time(f.source), 0.0);
}

INSTANTIATE_TEST_SUITE_P(Mixer, PlaysFor,
                         testing::Values(DurationCase{kRate, 4800, 1, 4800}, DurationCase{kRate, 4800, 2, 2400},
                                         DurationCase{kRate, 4800, 0.5f, 9600}, DurationCase{kRate / 2, 2400, 1, 4800},
                                         DurationCase{kRate / 2, 2400, 2, 2400}),
                         [](const auto& info) {
                           // Pitch goes into the name as whole percent, since a decimal point is
                           // not allowed there: 0.5 gives "pitch50pc".
                           const DurationCase& c = info.param;
                           return std::to_string(c.clipRate) + "Hz_pitch" +
                                  std::to_string(static_cast<int>(c.pitch * 100)) + "pc";
                         });

TEST(Mixer, ResamplingInterpolatesBetweenFrames) {
  Fixture f;
  f.Playing(Clip::FromSamples("half", kRate / 2, 1, {0.0f, 0.5f, 0.25f}));
  auto out = f.Mix(4);
  EXPECT_THAT(out, testing::ElementsAre(0.0f, 0.0f, 0.25f, 0.25f, 0.5f, 0.5f, 0.375f, 0.375f));
}

TEST(Mixer, LoopWrapsAndKeepsPlaying) {
  Fixture f;
  f.mixer.SetClip(f.source, Ramp(100));
  f.mixer.SetLoop(f.source, true);
  f.mixer.Play(f.source);
  // Two full turns of 100 frames and 50 more, so the place is frame 50.
  f.Mix(250);
  EXPECT_TRUE(f.mixer.IsPlaying(f.source));
  EXPECT_DOUBLE_EQ(f.mixer.Time(f.source), 50.0 / kRate);
  EXPECT_FLOAT_EQ(f.Next(), 0.050f);
}

TEST(Mixer, PauseHoldsPlaceAndPlayResumes) {
  Fixture f;
  AudioSourceId id = f.Playing(Ramp(1000));
  f.Mix(100);
  f.mixer.Pause(id);
  EXPECT_FALSE(f.mixer.IsPlaying(id));
  // Much longer than the 100 frames already played, so a source that secretly moved on would show
  // in Time below.
  auto held = f.Mix(500);
  EXPECT_TRUE(std::all_of(held.begin(), held.end(), [](float s) { return s == 0; }));
  EXPECT_DOUBLE_EQ(f.mixer.Time(id), 100.0 / kRate);
  f.mixer.Play(id);
  EXPECT_FLOAT_EQ(f.Next(), 0.100f);
}

TEST(Mixer, PlayRestartsAndStopRewinds) {
  Fixture f;
  AudioSourceId id = f.Playing(Ramp(1000));
  f.Mix(100);
  // Play on a source that is already playing starts the clip over, unlike Play after Pause.
  f.mixer.Play(id);
  EXPECT_EQ(f.mixer.Time(id), 0.0);
  EXPECT_FLOAT_EQ(f.Next(), 0.0f);
  f.Mix(50);
  f.mixer.Stop(id);
  EXPECT_FALSE(f.mixer.IsPlaying(id));
  EXPECT_EQ(f.Next(), 0.0f);
  f.mixer.Pause(id);  // pausing a stopped source leaves it stopped, so play starts from the top
  f.mixer.Play(id);
  EXPECT_FLOAT_EQ(f.Next(), 0.0f);
  // One entry for each of the three starts; Pause and Stop add none.
  EXPECT_THAT(f.mixer.PlayedSounds(), testing::ElementsAre("ramp", "ramp", "ramp"));
}

TEST(Mixer, GlobalPauseSilencesEverythingAndHoldsIt) {
  Fixture f;
  AudioSourceId a = f.Playing(Ramp(1000));
  // The one-shot sits on another source, so the pause is shown to reach clips and one-shots alike.
  f.mixer.PlayOneShot(f.source, Constant("shot", 0.5f, 1000));
  f.Mix(10);
  f.mixer.SetPaused(true);
  auto out = f.Mix(100);
  EXPECT_TRUE(std::all_of(out.begin(), out.end(), [](float s) { return s == 0; }));
  EXPECT_DOUBLE_EQ(f.mixer.Time(a), 10.0 / kRate);
  EXPECT_TRUE(f.mixer.IsPlaying(a));  // the source's own state is untouched
  f.mixer.SetPaused(false);
  // Ramp frame 10 plus the shot, both going on from where they were held.
  EXPECT_FLOAT_EQ(f.Next(), 0.010f + 0.5f);
}

TEST(Mixer, OneShotsHaveTheirOwnVolumeOverTheClip) {
  Fixture f;
  f.mixer.SetClip(f.source, Constant("hum", 0.25f, 1000));
  f.mixer.SetVolume(f.source, 0.5f);
  f.mixer.Play(f.source);
  f.mixer.PlayOneShot(f.source, Constant("ding", 0.5f, 10), 0.5f);
  f.mixer.PlayOneShot(f.source, Constant("ding", 0.5f, 20), 1.0f);
  // The source's volume scales the whole sum. Inside it are the hum at 0.25, the first ding at 0.5
  // * 0.5 and the second at 0.5 * 1.
  EXPECT_FLOAT_EQ(f.Next(), 0.5f * (0.25f + 0.25f + 0.5f));
  // With the frame above this makes 20, the length of the longer shot.
  f.Mix(19);
  EXPECT_FLOAT_EQ(f.Next(), 0.5f * 0.25f);  // both shots have ended, the clip goes on
  EXPECT_THAT(f.mixer.PlayedSounds(), testing::ElementsAre("hum", "ding", "ding"));
  f.mixer.ClearPlayedSounds();
  EXPECT_THAT(f.mixer.PlayedSounds(), testing::IsEmpty());
}

TEST(Mixer, OneShotOnAnIdleSourcePlaysAndEnds) {
  Fixture f;
  f.mixer.PlayOneShot(f.source, Constant("tick", 0.5f, 10));
  EXPECT_TRUE(f.mixer.IsPlaying(f.source));
  EXPECT_FLOAT_EQ(f.Next(), 0.5f);
  f.Mix(9);
  // When its last one-shot ends, a source without a clip stops by itself.
  EXPECT_FALSE(f.mixer.IsPlaying(f.source));
  f.mixer.Play(f.source);  // no clip of its own: nothing plays or is recorded
  EXPECT_FALSE(f.mixer.IsPlaying(f.source));
  EXPECT_THAT(f.mixer.PlayedSounds(), testing::ElementsAre("tick"));
}

TEST(Mixer, DestroyedSourceReadsAsAbsentAndItsSlotIsReused) {
  Fixture f;
  AudioSourceId id = f.Playing(Constant("a", 0.5f, 100));
  f.mixer.DestroySource(id);
  EXPECT_FALSE(f.mixer.Exists(id));
  EXPECT_EQ(f.Next(), 0.0f);
  AudioSourceId reused = f.mixer.CreateSource();
  // The slot is the same but the generation differs, and that difference is what makes the old id
  // stale.
  EXPECT_EQ(reused.index, id.index);
  f.mixer.SetVolume(id, 0.25f);  // the stale id touches nothing
  f.mixer.Play(id);
  EXPECT_EQ(f.mixer.Volume(reused), 1.0f);
  EXPECT_FALSE(f.mixer.IsPlaying(reused));
  // A default id points at index 0, a slot in use here, yet its generation 0 matches no source.
  EXPECT_FALSE(f.mixer.Exists(AudioSourceId{}));
}

TEST(Mixer, AdvanceWithoutDeviceKeepsRealTime) {
  Fixture f;
  AudioSourceId id = f.Playing(Constant("long", 0.5f, 2 * kRate));
  // Each step is 800 frames, give or take rounding in 1.0 / 60; a lost frame would leave the time
  // short of one second.
  for (int i = 0; i < 60; ++i) f.mixer.Advance(1.0 / 60);
  EXPECT_DOUBLE_EQ(f.mixer.Time(id), 1.0);
}

// Index of the largest bin.
int Peak(const std::vector<float>& bins) {
  return static_cast<int>(std::max_element(bins.begin(), bins.end()) - bins.begin());
}

TEST(Mixer, SpectrumOfASinePeaksAtItsFrequencyAfterPitchAndVolume) {
  struct Case {
    float hertz, pitch, volume;
  };
  // Each case is heard at 1000 Hz: 1000 * 1, 500 * 2 and 2000 * 0.5. The volume differs in the
  // last one, so level and pitch are checked together.
  for (Case c : {Case{1000, 1, 1}, Case{500, 2, 1}, Case{2000, 0.5f, 0.5f}}) {
    Fixture f;
    f.mixer.SetClip(f.source, Sine(c.hertz, 1));
    f.mixer.SetPitch(f.source, c.pitch);
    f.mixer.SetVolume(f.source, c.volume);
    f.mixer.Play(f.source);
    AudioSourceId quiet = f.Playing(Constant("quiet", 0, kRate));
    // 9600 frames, more than the 2048 that 1024 bins read, so the window holds no silence from
    // before the start.
    f.mixer.Advance(0.2);
    std::vector<float> bins(1024);
    // 48000 / 2048, about 23.4 Hz. 1000 Hz falls between bins 42 and 43, hence a tolerance of one
    // bin.
    const float binHz = static_cast<float>(kRate) / (2 * bins.size());
    for (bool whole : {false, true}) {
      whole ? f.mixer.Spectrum(bins, 0) : f.mixer.Spectrum(f.source, bins, 0);
      SCOPED_TRACE(testing::Message() << c.hertz << " Hz at pitch " << c.pitch << (whole ? ", output" : ", source"));
      EXPECT_NEAR(Peak(bins) * binHz, 1000, binHz);
      // The sine's amplitude is 0.5, and a tone lying between two bins reads a little under its
      // full height.
      EXPECT_NEAR(bins[Peak(bins)], 0.5f * c.volume, 0.1f * c.volume);
      EXPECT_LT(bins[Peak(bins) / 2], 1e-4f);
    }
    // A silent source beside a sounding one must show nothing of its neighbour.
    f.mixer.Spectrum(quiet, bins, 0);
    EXPECT_LT(*std::max_element(bins.begin(), bins.end()), 1e-6f);
  }
}

TEST(Mixer, SpectrumWindowKeepsAToneBetweenBinsFromLeakingFar) {
  Fixture f;
  const float binHz = static_cast<float>(kRate) / 2048;
  // Bin 40.5 is about 949 Hz.
  f.mixer.SetClip(f.source, Sine(40.5f * binHz, 1));  // half-way between two bins, the worst case for leakage
  f.mixer.Play(f.source);
  f.mixer.Advance(0.2);
  std::vector<float> bins(1024);
  f.mixer.Spectrum(f.source, bins, 0);
  const int peak = Peak(bins);
  // Both neighbours are equally near the tone, so rounding may favour either.
  EXPECT_TRUE(peak == 40 || peak == 41) << peak;
  // A Hann window leaves about a thousandth of the peak five bins away; this one less than a ten-thousandth.
  for (int k : {peak - 6, peak + 6, peak - 20, peak + 20, 200, 1000}) {
    EXPECT_LT(bins[k], 1e-4f * bins[peak]) << "bin " << k;
  }
}

TEST(Mixer, AnalysisKeepsEachChannelApart) {
  Fixture f;
  std::vector<float> leftOnly(2 * 2048);
  // Even positions are the left channel; the right one stays zero.
  for (std::size_t i = 0; i < leftOnly.size(); i += 2) leftOnly[i] = 0.5f;
  f.mixer.SetClip(f.source, Clip::FromSamples("left", kRate, 2, std::move(leftOnly)));
  f.mixer.Play(f.source);
  f.Mix(100);
  std::vector<float> latest(4);
  // The same checks run on the source's own rings and on the output, which must agree here because
  // nothing else plays.
  for (bool whole : {false, true}) {
    auto read = [&](int channel) {
      whole ? f.mixer.OutputSamples(latest, channel) : f.mixer.OutputSamples(f.source, latest, channel);
      return latest;
    };
    EXPECT_THAT(read(0), testing::Each(0.5f));
    EXPECT_THAT(read(1), testing::Each(0.0f));
    EXPECT_THAT(read(2), testing::Each(0.0f)) << "no such channel";
    EXPECT_THAT(read(-1), testing::Each(0.0f));
  }
  std::vector<float> bins(1000);  // not a power of two
  // Set beforehand so that the test sees a refused size clear the buffer, not merely leave it
  // alone.
  bins[0] = 1;
  f.mixer.Spectrum(f.source, bins, 0);
  EXPECT_THAT(bins, testing::Each(0.0f));
}

TEST(Mixer, OutputSamplesAreTheLatestAfterVolume) {
  Fixture f;
  f.mixer.SetClip(f.source, Ramp(1000));
  f.mixer.SetVolume(f.source, 0.5f);
  f.mixer.Play(f.source);
  f.Playing(Constant("other", 0.25f, 1000));
  f.Mix(300);
  std::vector<float> source(3), whole(3);
  f.mixer.OutputSamples(f.source, source, 0);
  f.mixer.OutputSamples(whole, 0);
  // The last three of 300 ramp frames are 297, 298 and 299, halved by the volume. The whole output
  // adds 0.25 from the other source, which must not show up in this one.
  EXPECT_THAT(source, testing::Pointwise(testing::FloatEq(), {0.1485f, 0.149f, 0.1495f}));
  EXPECT_THAT(whole, testing::Pointwise(testing::FloatEq(), {0.3985f, 0.399f, 0.3995f}));
}

TEST(Mixer, AnalysisOfASourceThatStoppedFadesToSilenceAndWakesWithIt) {
  Fixture f;
  AudioSourceId id = f.Playing(Constant("a", 0.5f, 100));
  f.Mix(60);
  std::vector<float> latest(4);
  f.mixer.OutputSamples(id, latest, 0);
  EXPECT_THAT(latest, testing::Each(0.5f));
  f.Mix(60);  // it ends after 40 more frames
  f.mixer.OutputSamples(id, latest, 0);
  EXPECT_THAT(latest, testing::Each(0.0f));
  std::vector<float> window(Mixer::kAnalysisFrames);
  // Twice the ring's length, so each sample from before the stop has been overwritten.
  f.Mix(Mixer::kAnalysisFrames * 2);  // long silent: the ring holds only zeros
  f.mixer.OutputSamples(id, window, 0);
  EXPECT_THAT(window, testing::Each(0.0f));
  f.mixer.Play(id);
  f.Mix(3);
  f.mixer.OutputSamples(id, latest, 0);
  // Three new frames follow the old silence, oldest first, so exactly one zero is left in front.
  // The rings of a stopped source must have kept time for this to hold.
  EXPECT_THAT(latest, testing::ElementsAre(0.0f, 0.5f, 0.5f, 0.5f));
  f.mixer.OutputSamples(window, 0);
  EXPECT_THAT(std::vector<float>(window.end() - 4, window.end()), testing::ElementsAre(0.0f, 0.5f, 0.5f, 0.5f));
}

TEST(Mixer, RunsSilentlyWhenNoDeviceOpens) {
  // SDL reads this when it starts its audio layer, so it is set before the mixer is made. A name
  // no driver has makes opening fail on a machine with sound hardware too.
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  std::vector<LogLine> lines;
  int sink = Log::AddSink([&](const LogLine& line) { lines.push_back(line); });
  {
    Mixer mixer;
    // Played while the device is still being opened: the sound waits at its start, and is not lost once the
    // attempt fails.
    AudioSourceId id = mixer.CreateSource();
    mixer.SetClip(id, Constant("a", 0.5f, kRate));
    mixer.Play(id);
    // Joins the opening thread, so the checks below do not depend on how long the attempt took.
    mixer.FinishOpening();
    EXPECT_FALSE(mixer.OpeningDevice());
    EXPECT_FALSE(mixer.HasDevice());
    EXPECT_DOUBLE_EQ(mixer.Time(id), 0.0) << "nothing of it went by while the device was opening";
    mixer.Advance(0.5);
    EXPECT_DOUBLE_EQ(mixer.Time(id), 0.5);
    EXPECT_THAT(mixer.PlayedSounds(), testing::ElementsAre("a"));
  }
  Log::RemoveSink(sink);
  // One line for the whole failed attempt, at Info level because running without sound is an
  // accepted outcome.
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].level, LogLevel::Info);
  unsetenv("SDL_AUDIODRIVER");
}

// Time passes from the caller to the device at the moment one is there. The mixer starts without a
// device, so the first Advance is sure to count.
TEST(Mixer, ADeviceAskedForLaterOpensOnceAndMixingWaitsForIt) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  Mixer mixer{{.openDevice = false}};
  AudioSourceId id = mixer.CreateSource();
  mixer.SetClip(id, Constant("a", 0.5f, kRate));
  mixer.Play(id);
  mixer.Advance(0.25);
  EXPECT_DOUBLE_EQ(mixer.Time(id), 0.25) << "without a device the caller keeps time";
  mixer.OpenDevice();
  mixer.OpenDevice();  // asked twice, opened once
  mixer.FinishOpening();
  unsetenv("SDL_AUDIODRIVER");
  if (!mixer.HasDevice()) GTEST_SKIP() << "this platform build has no dummy sound driver";
  double before = mixer.Time(id);
  mixer.Advance(10);  // ignored: the device keeps time now
  // Had Advance counted, the clip would have run past its one second and Time would have dropped
  // to 0, so this bound mainly limits what the device itself played in between.
  EXPECT_LT(mixer.Time(id), before + 1);
}

TEST(Mixer, DrivesAnOpenDeviceFromItsOwnThread) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  Mixer mixer;
  mixer.FinishOpening();
  if (!mixer.HasDevice()) GTEST_SKIP() << "this platform build has no dummy sound driver";
  AudioSourceId id = mixer.CreateSource();
  mixer.SetClip(id, Constant("a", 0.5f, kRate));
  // Looping keeps the source playing however long the loop below takes.
  mixer.SetLoop(id, true);
  // The device mixes on its thread while this one changes the source; the sanitizers catch a race on memory.
  for (int i = 0; i < 200; ++i) {
    mixer.Play(id);
    mixer.SetVolume(id, static_cast<float>(i % 10) / 10);
    mixer.Advance(0.01);  // ignored: the device keeps time
    std::vector<float> bins(256);
    mixer.Spectrum(bins, 0);
  }
  EXPECT_TRUE(mixer.IsPlaying(id));
  unsetenv("SDL_AUDIODRIVER");
}

TEST(Mixer, ASoundPlayedWhileTheDeviceOpensIsHeardFromItsStart) {
  // The disk driver writes what the device plays to a file.
  auto file = std::filesystem::path(testing::TempDir()) / "mixer_disk_audio.raw";
  std::filesystem::remove(file);
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
  {
    // The inner scope destroys the mixer, and its device with it, before the file is read back.
    Mixer mixer;
    AudioSourceId id = mixer.CreateSource();
    // A ramp shows where playback began, which a constant clip could not.
    mixer.SetClip(id, Ramp(2048));
    mixer.Play(id);  // most likely before the device has opened
    mixer.FinishOpening();
    if (!mixer.HasDevice()) GTEST_SKIP() << "this platform build has no disk sound driver";
    while (mixer.IsPlaying(id)) std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  unsetenv("SDL_AUDIODRIVER");
  unsetenv("SDL_DISKAUDIOFILE");
  std::ifstream in(file, std::ios::binary);
  std::vector<float> played;
  // Reads whole floats until the data runs out; a partial one at the end fails the read and is
  // dropped.
  for (float v; in.read(reinterpret_cast<char*>(&v), sizeof v);) played.push_back(v);
  // A device opens paused and may write a buffer of silence before it starts, on a busy machine: the ramp begins
  // after that. Its first frame is silent too, so the first sound is the ramp's second frame, never a later one.
  auto sound = std::find_if(played.begin(), played.end(), [](float v) { return v != 0.0f; });
  // Guards the range below, and fails as well when nothing but silence was written.
  ASSERT_GE(played.end() - sound, 4);
  // Two stereo frames of a mono clip: ramp frames 1 and 2, each once per channel.
  EXPECT_THAT(std::vector<float>(sound, sound + 4),
              testing::Pointwise(testing::FloatEq(), {0.001f, 0.001f, 0.002f, 0.002f}));
}

}  // namespace
}  // namespace explore
