/*
 * Plays clips through a mixer with no sound device and reads the mixed samples back. Time passes
 * in the mixer either through world.Frame, which reaches it by way of the audio system, or by
 * calling Advance directly. The tests cover field syncing, enabling, pausing, analysis,
 * destruction and the listener's silence.
 */
#include "engine/audio/audio_source.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_system.h"
#include "engine/core/math.h"

namespace explore {
namespace {

class AudioSourceTest : public ::testing::Test {
 protected:
  AudioSourceTest() { world.AddSystem(&audio); }
  ~AudioSourceTest() override { world.RemoveSystem(&audio); }
  AudioSource& Source(Object& o, float seconds = 1) {
    auto& s = o.Add<AudioSource>();
    // A constant 0.5 at 1000 samples a second: a sounding source gives a positive sample at any
    // moment and silence gives exactly 0, so one sample is enough to tell.
    s.clip = SoundOf(Clip::FromSamples("hum", 1000, 1, std::vector<float>(static_cast<size_t>(seconds * 1000), 0.5f)));
    return s;
  }
  // The order matters: the audio system keeps a reference to the mixer, so the mixer is made first
  // and destroyed last.
  Mixer mixer{{.openDevice = false}};
  AudioSystem audio{mixer};
  World world;
};

TEST_F(AudioSourceTest, PlaysItsClipWithTheFieldsOfTheScene) {
  Object& o = world.CreateObject("O");
  auto& s = Source(o);
  s.volume = 0.5f;
  s.loop = true;
  s.Play();
  EXPECT_TRUE(s.IsPlaying());
  EXPECT_EQ(mixer.PlayedSounds(), std::vector<std::string>{"hum"});
  world.Frame(2);  // longer than the clip: the loop keeps it going
  EXPECT_TRUE(s.IsPlaying());
  s.mute = true;
  world.Frame(0.1f);  // the field reaches the mixer at the end of this frame
  // The mix for a frame comes before the fields are pushed, so this second frame is the first one
  // mixed with the mute.
  world.Frame(0.1f);
  std::vector<float> out(64);
  mixer.OutputSamples(out, 0);
  EXPECT_EQ(out.back(), 0) << "a field changed in code is followed";
  s.Stop();
  EXPECT_FALSE(s.IsPlaying());
}

TEST_F(AudioSourceTest, DisabledOrHiddenSourceStopsAndIgnoresPlay) {
  Object& o = world.CreateObject("O");
  auto& s = Source(o);
  s.Play();
  s.SetEnabled(false);
  EXPECT_FALSE(s.IsPlaying());
  s.Play();
  EXPECT_FALSE(s.IsPlaying());
  s.SetEnabled(true);
  // Enabling alone must not bring back the sound that disabling stopped.
  EXPECT_FALSE(s.IsPlaying()) << "not marked to play on enabling";
  s.Play();
  o.SetActive(false);
  EXPECT_FALSE(s.IsPlaying());
  s.Play();
  s.PlayOneShot(s.clip);
  EXPECT_FALSE(s.IsPlaying());
}

TEST_F(AudioSourceTest, MarkedSourceStartsAgainWhenEnabled) {
  Object& o = world.CreateObject("O");
  // Hidden first, so that playOnEnable is set before the source is first enabled.
  o.SetActive(false);
  auto& s = Source(o);
  s.playOnEnable = true;
  EXPECT_FALSE(s.IsPlaying());
  o.SetActive(true);
  EXPECT_TRUE(s.IsPlaying());
  o.SetActive(false);
  EXPECT_FALSE(s.IsPlaying());
  o.SetActive(true);
  EXPECT_TRUE(s.IsPlaying());
}

TEST_F(AudioSourceTest, OnlyASourceMarkedToIgnoreTheGlobalPausePlaysThroughIt) {
  Object& a = world.CreateObject("Music");
  Object& b = world.CreateObject("PauseScreen");
  // Five seconds outlast the test, so silence cannot come from a clip running out.
  auto& music = Source(a, 5);
  auto& screen = Source(b, 5);
  screen.ignorePause = true;
  music.Play();
  screen.Play();
  mixer.SetPaused(true);
  std::vector<float> out(16);
  auto heard = [&] {
    mixer.Advance(0.05);
    mixer.OutputSamples(out, 0);
    return out.back();
  };
  EXPECT_GT(heard(), 0) << "the pause screen's sound alone";
  screen.Stop();
  EXPECT_EQ(heard(), 0) << "the music is held";
  // A source held by the global pause still counts as playing.
  EXPECT_TRUE(music.IsPlaying());
}

TEST_F(AudioSourceTest, ReplacingTheSceneLiftsTheGlobalPause) {
  mixer.SetPaused(true);
  // Replacing the scene resets the audio system's settings, which unpauses the mixer.
  world.LoadNow({"next", *Json::Parse(R"({"objects":[]})"), nullptr});
  EXPECT_FALSE(mixer.Paused());
}

TEST_F(AudioSourceTest, AnalysisReadsWhatTheSourceSendsOutAfterPitchAndVolume) {
  constexpr int kRate = 48000;
  std::vector<float> tone(kRate);
  // One second holds exactly 246 cycles, so the loop joins without a jump that would blur the
  // spectrum.
  for (std::size_t i = 0; i < tone.size(); ++i) tone[i] = std::sin(2 * kPi * 246 * static_cast<float>(i) / kRate);
  Object& o = world.CreateObject("Tone");
  auto& s = o.Add<AudioSource>();
  s.clip = SoundOf(Clip::FromSamples("tone", kRate, 1, std::move(tone)));
  s.loop = true;
  s.pitch = 2;
  s.volume = 0.5f;
  Source(world.CreateObject("Hum")).Play();  // another source, which this one's analysis leaves out
  s.Play();
  // 0.1 s is 4800 frames at 48000 Hz, more than the 2048 that a spectrum of 1024 bins reads.
  for (int i = 0; i < 6; ++i) world.Frame(1.0f / 60);
  std::vector<float> samples(1024), spectrum(1024);
  s.OutputSamples(samples, 0);
  s.Spectrum(spectrum, 0);
  float squares = 0;
  for (float v : samples) squares += v * v;
  // The RMS of a sine of amplitude 0.5 is 0.5 / sqrt(2), about 0.354; doubled, it is 0.707. The
  // tolerance allows for the samples not holding a whole number of cycles.
  EXPECT_NEAR(2 * std::sqrt(squares / 1024), 0.5f * std::sqrt(2.0f), 0.01f) << "twice the RMS of a sine of 0.5";
  auto peak = std::max_element(spectrum.begin(), spectrum.end()) - spectrum.begin();
  // Bins are 48000 / 2048 = 23.44 Hz apart, so bin 21 is at 492.19 Hz, which the integer division
  // below cuts to 492.
  EXPECT_EQ(peak, 21) << "246 Hz an octave up is 492 Hz, bin 21 of 1024 at 48000 Hz";
  EXPECT_EQ(s.OutputRate() * static_cast<int>(peak) / 2048, 492);
  s.Stop();
  world.Frame(1.0f / 60);
  s.OutputSamples(samples, 0);
  EXPECT_EQ(samples.back(), 0) << "a stopped source sends out nothing";
}

TEST_F(AudioSourceTest, DestroyedSourceFreesItsMixerSource) {
  Object& o = world.CreateObject("O");
  auto& s = Source(o);
  s.Play();
  world.Destroy(o);
  world.Frame(0.01f);
  // Only 0.02 s of the one-second clip has passed, so a zero here is not the clip's own end.
  mixer.Advance(0.01);
  std::vector<float> out(16);
  mixer.OutputSamples(out, 0);
  EXPECT_EQ(out.back(), 0);
}

TEST_F(AudioSourceTest, ASwitchedOffListenerSilencesEverythingWhileTheSourcesPlayOn) {
  Object& o = world.CreateObject("O");
  auto& s = Source(o, 5);
  Object& camera = world.CreateObject("Camera");
  auto& ears = camera.Add<AudioListener>();
  std::vector<float> out(16);
  auto heard = [&] {
    mixer.Advance(0.05);
    mixer.OutputSamples(out, 0);
    return out.back();
  };
  s.Play();
  EXPECT_GT(heard(), 0);
  ears.SetEnabled(false);
  EXPECT_EQ(heard(), 0);
  EXPECT_TRUE(s.IsPlaying()) << "the source plays on, unheard";
  // The record already holds the first Play, which would hide what the one-shot adds.
  mixer.ClearPlayedSounds();
  s.PlayOneShot(s.clip);
  EXPECT_TRUE(mixer.PlayedSounds().empty()) << "a sound started while nobody listens is not heard";
  ears.SetEnabled(true);
  EXPECT_GT(heard(), 0);
  // Switched off before it is destroyed, so the scene is silent until the listener count itself
  // falls to zero.
  ears.SetEnabled(false);
  world.Destroy(camera);
  world.Frame(0.01f);
  EXPECT_GT(heard(), 0) << "with no listener left the scene is heard again";
}

}  // namespace
}  // namespace explore
