/*
 * Sums the live sources into interleaved stereo, either when a device's callback asks through Mix
 * or when the caller passes time to Advance; both end in MixLocked. One mutex guards the sources,
 * flags, rings and play record, and ids are looked up afresh under it. Mixing also fills rings
 * with each source's contribution and with the final output, and the sample and spectrum queries
 * read those later. A helper thread opens the device and is joined through FinishOpening before
 * the mixer goes away.
 */
#include "engine/audio/mixer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <mutex>
#include <thread>

#include "engine/audio/sample_ring.h"
#include "engine/audio/sound_device.h"
#include "engine/audio/spectrum.h"
#include "engine/audio/voice.h"
#include "engine/core/log.h"
#include "engine/core/math.h"

namespace explore {
namespace {

// Paused comes from Pause alone; the mixer-wide pause is a separate flag and leaves this state as
// it is. Mixing itself sets Stopped once the last voice has ended.
enum class Run { Stopped, Playing, Paused };

// `clip` is what Play starts, while `main.clip` is set only while that voice is under way.
// `generation` outlives each use of the slot, so old ids can be told from new ones.
struct Source {
  std::uint32_t generation = 1;
  bool alive = false;
  ClipPtr clip;
  float volume = 1;
  float pitch = 1;
  bool loop = false;
  bool mute = false;
  bool ignoresPause = false;
  Run run = Run::Stopped;
  Voice main;
  std::vector<Voice> oneShots;
  // The source's latest contribution, one ring per output channel.
  std::array<SampleRing, Mixer::kChannels> taps{SampleRing{Mixer::kAnalysisFrames}, SampleRing{Mixer::kAnalysisFrames}};
};

// Pushes one channel of interleaved stereo frames onto its ring, through `channel` as scratch.
void PushChannel(SampleRing& ring, std::span<const float> frames, int index, std::vector<float>& channel) {
  // For index 1 the samples taken are 1, 3, 5 and so on. The scratch vector keeps its capacity
  // from block to block.
  channel.resize(frames.size() / Mixer::kChannels);
  for (std::size_t f = 0; f < channel.size(); ++f) channel[f] = frames[f * Mixer::kChannels + index];
  ring.Push(channel);
}

// Frames mixed at once when the caller advances time without a device.
constexpr int kAdvanceChunkFrames = 1024;
// Absorbs rounding in the frame count, so sixty steps of 1/60 s make exactly one second.
constexpr double kFrameEpsilon = 1e-6;

}  // namespace

// Shared by the calling threads, the opening thread and the device's callback under `mutex`. The
// exceptions are `options`, fixed once the constructor has run, and `opener`, which the opening
// thread itself does not touch.
struct Mixer::State {
  MixerOptions options;
  mutable std::mutex mutex;
  std::vector<Source> sources;
  std::vector<std::uint32_t> freeSlots;
  bool paused = false;
  bool silenced = false;
  double pendingFrames = 0;
  std::array<SampleRing, kChannels> master{SampleRing{kAnalysisFrames}, SampleRing{kAnalysisFrames}};
  std::vector<std::string> played;
  std::vector<float> scratch, sourceOut, channel;
  std::unique_ptr<SoundDevice> device;  // set under the lock by the opening thread
  bool askedForDevice = false;
  bool opening = false;
  std::string noDeviceReason;  // logged on the main thread, once the attempt has failed
  std::thread opener;

  // Null for an absent id.
  Source* Find(AudioSourceId id) {
    // The returned pointer holds only while the lock does, since creating a source can grow the
    // vector and move the others.
    if (id.index >= sources.size()) return nullptr;
    Source& s = sources[id.index];
    return s.alive && s.generation == id.generation ? &s : nullptr;
  }

  // Changes a live source under the lock; an absent one is left alone.
  template <class Change>
  void With(AudioSourceId id, Change&& change) {
    std::lock_guard lock(mutex);
    if (Source* s = Find(id)) change(*s);
  }

  // Reads a live source under the lock, or gives what a new source would.
  template <class T, class Getter>
  T Read(AudioSourceId id, T absent, Getter&& get) {
    std::lock_guard lock(mutex);
    const Source* s = Find(id);
    // std::invoke takes a member pointer such as &Source::volume as well as a lambda, and the
    // value is copied out before the lock is released.
    return s ? T(std::invoke(get, *s)) : absent;
  }

  // Replaces an unfinished main voice with one at frame 0 and leaves the one-shots running.
  // Without a clip neither the state nor the record changes.
  void Start(Source& s) {
    if (!s.clip) return;
    s.main = {s.clip, 0, 1};
    s.run = Run::Playing;
    if (!silenced) played.push_back(s.clip->Name());
  }

  // The caller must hold the mutex.
  void MixLocked(std::span<float> out) {
    std::fill(out.begin(), out.end(), 0.0f);
    const std::size_t frames = out.size() / kChannels;
    for (Source& s : sources) {
      if (!s.alive) continue;
      if ((paused && !s.ignoresPause) || s.run != Run::Playing) {
        // Silence keeps the rings moving with time, so analysis of a held source fades to zero
        // instead of repeating its last sound.
        for (SampleRing& tap : s.taps) tap.PushSilence(frames);
        continue;
      }
      sourceOut.assign(out.size(), 0.0f);
      MixSource(s);
      for (std::size_t i = 0; i < out.size(); ++i) out[i] += sourceOut[i];
      for (int c = 0; c < kChannels; ++c) PushChannel(s.taps[c], sourceOut, c, channel);
    }
    // Done after the sources were rendered and tapped, so they keep their progress and their own
    // analysis while the output and the master rings get zeros.
    if (silenced) std::fill(out.begin(), out.end(), 0.0f);
    // Two sources at 0.75 add up to 1.5, which is both sent out and analysed as 1.
    for (float& sample : out) sample = Clamp(sample, -1.0f, 1.0f);
    for (int c = 0; c < kChannels; ++c) PushChannel(master[c], out, c, channel);
  }

  // Renders one playing source into `sourceOut`, after its pitch, volume and mute.
  void MixSource(Source& s) {
    const float gain = s.mute ? 0.0f : s.volume;
    bool mainPlaying = false;
    if (s.main.clip) {
      mainPlaying = RenderVoice(s.main, s.loop, VoiceStep(*s.main.clip, options.outputRate, s.pitch), gain, sourceOut);
      // Dropping the finished voice makes Time read 0 again.
      if (!mainPlaying) s.main = {};
    }
    // Rendering and removal share one pass. One-shots do not loop even when their source does.
    std::erase_if(s.oneShots, [&](Voice& v) {
      return !RenderVoice(v, false, VoiceStep(*v.clip, options.outputRate, s.pitch), gain * v.volume, sourceOut);
    });
    // A one-shot that outlasts the clip keeps the source playing.
    if (!mainPlaying && s.oneShots.empty()) s.run = Run::Stopped;
  }
};

Mixer::Mixer(MixerOptions options) : state(std::make_unique<State>()) {
  state->options = options;
  if (options.openDevice) OpenDevice();
}

void Mixer::OpenDevice() {
  {
    std::lock_guard lock(state->mutex);
    if (state->askedForDevice) return;
    // Set before the thread starts and never cleared, so a failed attempt is not repeated.
    state->askedForDevice = true;
    state->opening = true;
  }
  MixerOptions options = state->options;
  state->opener = std::thread([this, options] {
    std::string reason;
    // Runs without the lock: opening can be slow, and the callback takes the lock itself in Mix.
    auto device = SoundDevice::Open(
        options.outputRate, options.deviceFrames, [this](std::span<float> out) { Mix(out); }, reason);
    SoundDevice::EndThread();
    std::lock_guard lock(state->mutex);
    state->device = std::move(device);
    if (!state->device) state->noDeviceReason = reason.empty() ? "no reason given" : reason;
    // Cleared under the same lock that stored the device, so a reader never sees the attempt ended
    // with its result still unset.
    state->opening = false;
  });
}

// The opening thread uses `this`, so it is joined first. The device goes next, while the state its
// callback mixes from still exists, and without the lock which that callback takes.
Mixer::~Mixer() {
  FinishOpening();
  state->device.reset();
}

void Mixer::FinishOpening() {
  if (!state->opener.joinable()) return;
  // Joined without the lock, which the thread needs to store its result. A later call finds
  // nothing to join and returns, so the reason is logged once.
  state->opener.join();
  std::string reason;
  {
    std::lock_guard lock(state->mutex);
    reason = std::move(state->noDeviceReason);
  }
  if (!reason.empty()) Log::Info("No sound device, so the program runs silently: " + reason);
}

bool Mixer::HasDevice() const {
  std::lock_guard lock(state->mutex);
  return state->device != nullptr;
}

bool Mixer::OpeningDevice() const {
  std::lock_guard lock(state->mutex);
  return state->opening;
}
int Mixer::OutputRate() const { return state->options.outputRate; }

AudioSourceId Mixer::CreateSource() {
  std::lock_guard lock(state->mutex);
  std::uint32_t index;
  if (!state->freeSlots.empty()) {
    index = state->freeSlots.back();
    state->freeSlots.pop_back();
  } else {
    index = static_cast<std::uint32_t>(state->sources.size());
    state->sources.emplace_back();
  }
  // Taken after the vector may have grown. A reused slot returns to the defaults but keeps its
  // generation, already raised by DestroySource.
  Source& s = state->sources[index];
  std::uint32_t generation = s.generation;
  s = Source{};
  s.generation = generation;
  s.alive = true;
  return {index, generation};
}

void Mixer::DestroySource(AudioSourceId id) {
  std::lock_guard lock(state->mutex);
  Source* s = state->Find(id);
  if (!s) return;
  std::uint32_t next = s->generation + 1;
  *s = Source{};
  // 4294967295 + 1 wraps to 0, the generation of a default id, so 1 is used instead.
  s->generation = next == 0 ? 1 : next;
  state->freeSlots.push_back(id.index);
}

bool Mixer::Exists(AudioSourceId id) const {
  std::lock_guard lock(state->mutex);
  return state->Find(id) != nullptr;
}

void Mixer::SetClip(AudioSourceId id, ClipPtr clip) {
  state->With(id, [&](Source& s) {
    s.clip = std::move(clip);
    s.main = {};
    s.oneShots.clear();
    s.run = Run::Stopped;
  });
}
ClipPtr Mixer::GetClip(AudioSourceId id) const { return state->Read(id, ClipPtr{}, &Source::clip); }
void Mixer::SetVolume(AudioSourceId id, float volume) {
  state->With(id, [&](Source& s) { s.volume = Clamp01(volume); });
}
float Mixer::Volume(AudioSourceId id) const { return state->Read(id, 1.0f, &Source::volume); }
void Mixer::SetPitch(AudioSourceId id, float pitch) {
  // A pitch of 20 becomes 8, -1 becomes 0, and NaN or infinity becomes 1.
  state->With(id, [&](Source& s) { s.pitch = std::isfinite(pitch) ? Clamp(pitch, 0.0f, kMaxPitch) : 1.0f; });
}
float Mixer::Pitch(AudioSourceId id) const { return state->Read(id, 1.0f, &Source::pitch); }
void Mixer::SetLoop(AudioSourceId id, bool loop) {
  state->With(id, [&](Source& s) { s.loop = loop; });
}
bool Mixer::Loop(AudioSourceId id) const { return state->Read(id, false, &Source::loop); }
void Mixer::SetMute(AudioSourceId id, bool mute) {
  state->With(id, [&](Source& s) { s.mute = mute; });
}
bool Mixer::Mute(AudioSourceId id) const { return state->Read(id, false, &Source::mute); }

void Mixer::SetIgnoresPause(AudioSourceId id, bool ignores) {
  state->With(id, [&](Source& s) { s.ignoresPause = ignores; });
}
bool Mixer::IgnoresPause(AudioSourceId id) const { return state->Read(id, false, &Source::ignoresPause); }

void Mixer::Play(AudioSourceId id) {
  state->With(id, [&](Source& s) {
    // A playing or stopped source starts over. Resuming a held clip records no name, since it is
    // not a new start.
    if (s.run != Run::Paused) return state->Start(s);
    s.run = Run::Playing;
    // A pause that caught only one-shots resumes them, and the clip itself starts.
    if (!s.main.clip) state->Start(s);
  });
}

void Mixer::Pause(AudioSourceId id) {
  state->With(id, [&](Source& s) {
    if (s.run == Run::Playing) s.run = Run::Paused;
  });
}

void Mixer::Stop(AudioSourceId id) {
  state->With(id, [&](Source& s) {
    s.main = {};
    s.oneShots.clear();
    s.run = Run::Stopped;
  });
}

bool Mixer::IsPlaying(AudioSourceId id) const {
  // The mixer-wide pause is not consulted, so a source held by it still counts as playing.
  return state->Read(id, false, [](const Source& s) { return s.run == Run::Playing; });
}

double Mixer::Time(AudioSourceId id) const {
  // Position counts the clip's own frames: frame 12000 of a 24000 Hz clip reads 0.5 s at whatever
  // pitch it plays.
  return state->Read(id, 0.0,
                     [](const Source& s) { return s.main.clip ? s.main.position / s.main.clip->SampleRate() : 0.0; });
}

void Mixer::PlayOneShot(AudioSourceId id, ClipPtr clip, float volume) {
  if (!clip) return;
  state->With(id, [&](Source& s) {
    // The name is read before the next line moves the clip away.
    if (!state->silenced) state->played.push_back(clip->Name());
    s.oneShots.push_back({std::move(clip), 0, Clamp01(volume)});
    // A paused source stays paused and holds the new one-shot with the rest.
    if (s.run == Run::Stopped) s.run = Run::Playing;
  });
}

void Mixer::SetPaused(bool paused) {
  std::lock_guard lock(state->mutex);
  state->paused = paused;
}

void Mixer::SetSilenced(bool silenced) {
  std::lock_guard lock(state->mutex);
  state->silenced = silenced;
}

bool Mixer::Silenced() const {
  std::lock_guard lock(state->mutex);
  return state->silenced;
}

bool Mixer::Paused() const {
  std::lock_guard lock(state->mutex);
  return state->paused;
}

void Mixer::Advance(double seconds) {
  // Written as a negation so that NaN returns too.
  if (!(seconds > 0)) return;
  if (state->opener.joinable()) {
    // Time that passes during opening is dropped, not saved up, so sounds do not jump ahead
    // afterwards.
    if (OpeningDevice()) return;
    FinishOpening();  // quick now: the thread has ended, or is just returning
  }
  std::lock_guard lock(state->mutex);
  if (state->device) return;
  state->pendingFrames += seconds * state->options.outputRate;
  // If rounding leaves 799.9999999 frames, 800 are mixed; the slightly negative remainder is then
  // raised to 0.
  auto frames = static_cast<std::int64_t>(std::floor(state->pendingFrames + kFrameEpsilon));
  state->pendingFrames = std::max(0.0, state->pendingFrames - static_cast<double>(frames));
  // At 48000 Hz, 0.2 s is 9600 frames: nine chunks of 1024 and one of 384.
  while (frames > 0) {
    std::int64_t chunk = std::min<std::int64_t>(frames, kAdvanceChunkFrames);
    state->scratch.resize(static_cast<std::size_t>(chunk) * kChannels);
    state->MixLocked(state->scratch);
    frames -= chunk;
  }
}

void Mixer::Mix(std::span<float> out) {
  std::lock_guard lock(state->mutex);
  state->MixLocked(out);
}

namespace {
bool ValidChannel(int channel) { return channel >= 0 && channel < Mixer::kChannels; }

bool ValidBins(std::size_t bins) {
  // Zero is ruled out first because it would pass the power-of-two test. 1024 bins need 2048
  // frames and fit; 4096 bins would need 8192 and do not.
  return bins > 0 && (bins & (bins - 1)) == 0 && bins * 2 <= static_cast<std::size_t>(Mixer::kAnalysisFrames);
}
}  // namespace

void Mixer::OutputSamples(AudioSourceId id, std::span<float> out, int channel) const {
  std::lock_guard lock(state->mutex);
  const Source* s = state->Find(id);
  if (s && ValidChannel(channel)) {
    s->taps[channel].Latest(out);
  } else {
    std::fill(out.begin(), out.end(), 0.0f);
  }
}

void Mixer::OutputSamples(std::span<float> out, int channel) const {
  std::lock_guard lock(state->mutex);
  if (ValidChannel(channel)) {
    state->master[channel].Latest(out);
  } else {
    std::fill(out.begin(), out.end(), 0.0f);
  }
}

void Mixer::Spectrum(AudioSourceId id, std::span<float> out, int channel) const {
  std::fill(out.begin(), out.end(), 0.0f);
  if (!ValidBins(out.size())) return;
  std::vector<float> samples(out.size() * 2);
  // OutputSamples takes the lock itself, so it must not be held here. The transform then works on
  // a private copy without holding up mixing.
  OutputSamples(id, samples, channel);
  MagnitudeSpectrum(samples, out);
}

void Mixer::Spectrum(std::span<float> out, int channel) const {
  std::fill(out.begin(), out.end(), 0.0f);
  if (!ValidBins(out.size())) return;
  std::vector<float> samples(out.size() * 2);
  OutputSamples(samples, channel);
  MagnitudeSpectrum(samples, out);
}

std::vector<std::string> Mixer::PlayedSounds() const {
  std::lock_guard lock(state->mutex);
  return state->played;
}

void Mixer::ClearPlayedSounds() {
  std::lock_guard lock(state->mutex);
  state->played.clear();
}

}  // namespace explore
