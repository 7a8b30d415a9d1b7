#pragma once
// The mixer: every playing source summed into one stereo stream at the output rate.
//
// With a sound device the device pulls the stream on its own thread. Without one (none present, or not asked
// for) the program runs silently and the caller drives mixing through Advance, so time, analysis and the record
// of played sounds behave the same in the headless player as on a desktop. Every call is safe from the main
// thread while the device is running.
//
// The device opens on a thread of its own, because finding that there is none can take a tenth of a second at
// start-up. Until that attempt ends the mixer holds still: sounds played meanwhile wait at their start and are
// heard from their beginning once a device plays, or advance from then on without one.
//
// Sound keeps real time: nothing here reads the engine's time scale.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/audio/clip.h"

namespace explore {

// A source on one mixer. Generation-checked: once the source is destroyed the id reads as absent, setters do
// nothing and queries answer as for a stopped source.
struct AudioSourceId {
  std::uint32_t index = 0;
  std::uint32_t generation = 0;  // 0 is never issued, so a default id is absent
  constexpr bool operator==(const AudioSourceId&) const = default;
};

struct MixerOptions {
  bool openDevice = true;  // false for tests and tools: mix only when asked
  int outputRate = 48000;
  int deviceFrames = 1024;  // frames the device asks for at a time
};

class Mixer {
 public:
  static constexpr int kChannels = 2;
  // Analysis reads at most this many of the latest output frames.
  static constexpr int kAnalysisFrames = 4096;
  static constexpr float kMaxPitch = 8.0f;

  explicit Mixer(MixerOptions options = {});
  ~Mixer();
  Mixer(const Mixer&) = delete;
  Mixer& operator=(const Mixer&) = delete;

  // Starts opening the sound device on its own thread, for a mixer made without one (a program that opens its
  // window first, so that the two do not start the platform's layers at once). Does nothing once asked.
  void OpenDevice();
  // True once a device is open and pulling the stream.
  bool HasDevice() const;
  // True while the device is still being opened.
  bool OpeningDevice() const;
  // Waits until the attempt to open the device has ended, either way. Main thread only.
  void FinishOpening();
  int OutputRate() const;

  // Sources. A new source has no clip, volume 1, pitch 1, no loop, not muted, and is stopped.
  AudioSourceId CreateSource();
  void DestroySource(AudioSourceId id);
  bool Exists(AudioSourceId id) const;

  // Setting a clip stops the source.
  void SetClip(AudioSourceId id, ClipPtr clip);
  ClipPtr GetClip(AudioSourceId id) const;
  void SetVolume(AudioSourceId id, float volume);  // clamped to 0..1
  float Volume(AudioSourceId id) const;
  void SetPitch(AudioSourceId id, float pitch);  // playback rate: 2 plays twice as fast, an octave up
  float Pitch(AudioSourceId id) const;
  void SetLoop(AudioSourceId id, bool loop);
  bool Loop(AudioSourceId id) const;
  // A muted source keeps playing and keeps its place, silently.
  void SetMute(AudioSourceId id, bool mute);
  bool Mute(AudioSourceId id) const;
  // A source that plays on through the global pause (SetPaused): a sound of the pause screen itself.
  void SetIgnoresPause(AudioSourceId id, bool ignores);
  bool IgnoresPause(AudioSourceId id) const;

  // Resumes a paused source; otherwise starts the clip from its beginning. Records the clip's name.
  void Play(AudioSourceId id);
  // Holds the clip and the source's one-shots where they are, until the next Play.
  void Pause(AudioSourceId id);
  // Ends the clip and the source's one-shots and rewinds.
  void Stop(AudioSourceId id);
  // True while the clip or a one-shot is sounding (a paused source is not playing).
  bool IsPlaying(AudioSourceId id) const;
  // Seconds into the clip.
  double Time(AudioSourceId id) const;
  // Plays a clip once over whatever the source is playing, at volume * the source's volume, with the source's
  // pitch and mute. It cannot be controlled after this call, except by Pause and Stop of its source.
  void PlayOneShot(AudioSourceId id, ClipPtr clip, float volume = 1.0f);

  // Silences everything and holds every source where it is, except those that ignore the pause; sources keep their
  // own state.
  void SetPaused(bool paused);
  bool Paused() const;
  // Nothing is heard while silenced, yet every source plays on: the scene's listener is switched off. Clips started
  // meanwhile are not heard, so they are not recorded among the played sounds.
  void SetSilenced(bool silenced);
  bool Silenced() const;

  // Without a device: mixes the frames due after this much real time and discards them (analysis keeps the
  // latest). Fractions of a frame carry over to the next call. With a device, or while one is opening, it does
  // nothing.
  void Advance(double seconds);
  // Mixes the next frames into interleaved stereo `out`, replacing its contents. The device calls this; a
  // caller without a device may too.
  void Mix(std::span<float> out);

  // The latest output of one channel (0 left, 1 right), oldest first, filling `out` (up to kAnalysisFrames). Per
  // source the samples are its contribution after pitch, volume and mute, a mono clip giving the same to both
  // channels; an absent source or channel gives zeros.
  void OutputSamples(AudioSourceId id, std::span<float> out, int channel) const;
  void OutputSamples(std::span<float> out, int channel) const;
  // Magnitudes of the latest 2 * out.size() frames of one channel under a Blackman-Harris window; out.size() must
  // be a power of two, at most kAnalysisFrames / 2, or `out` reads all zero. Bin i is at
  // i * OutputRate() / (2 * out.size()) Hz, so 1024 bins span up to half the output rate. A full-scale sine
  // reads about 1 at its peak.
  void Spectrum(AudioSourceId id, std::span<float> out, int channel) const;
  void Spectrum(std::span<float> out, int channel) const;

  // The name of every clip started by Play or PlayOneShot, in order, except those started while silenced.
  std::vector<std::string> PlayedSounds() const;
  void ClearPlayedSounds();

 private:
  struct State;
  std::unique_ptr<State> state;
};

}  // namespace explore
