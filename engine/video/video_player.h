#pragma once
// Plays a video clip onto a canvas picture: Ogg Theora, decoded frame by frame on the game clock, with the clip's
// Vorbis sound track, if it has one, played through an audio source.
//
//   Listen(player->onPrepared, [this] { startButton->Owner().SetActive(true); });  // in a component
//   player->Prepare();   // reads the clip; raises onPrepared, or onFailed for a damaged one
//   player->Play();      // from the start, or on from where it was
//   player->Stop();      // back to the start; the picture keeps the frame it showed
//
// Preparing reads the whole clip and decodes its first frame on the shared worker pool, beside the frame loop; the
// target keeps the picture it has until the first frame arrives, and onPrepared comes from the main thread's poll.
// A Play before then starts the clip when it is ready. A player destroyed, or given another clip, before its clip is
// ready lets that preparation go. Without a shared pool, preparing runs at once.
//
// A clip that does not read (not Ogg, no picture track, cut short, a damaged page or frame) raises onFailed once and
// never plays; FailureReason() says why. A clip that is not Ogg at all fails at once. Like other clips, a video
// stands still at time scale 0.
#include <memory>
#include <string>

#include "engine/scene/assets.h"
#include "engine/scene/component.h"
#include "engine/scene/schema.h"
#include "engine/ui/image.h"

namespace explore {

class AudioSource;
namespace video {
class OggVideo;
}

class VideoPlayer : public Component {
 public:
  VideoRef clip;
  Ref<Image> target;             // where the frames show; the picture is also Picture() for other uses
  Ref<AudioSource> audioOutput;  // plays the sound track; without it a clip plays silently
  bool loop = false;
  Listeners<> onPrepared;
  Listeners<> onFailed;

  VideoPlayer();
  ~VideoPlayer() override;

  // Another clip: stops the one playing and lets it go; the next Prepare or Play reads the new one.
  void SetClip(VideoRef newClip);
  // Reads the clip and shows its first frame on `target`. Does nothing when prepared or preparing.
  void Prepare();
  void Play();
  void Stop();

  bool IsPrepared() const;
  // Whether the clip is being read.
  bool IsPreparing() const { return preparing_ != nullptr; }
  // Playing, or asked to play once its clip is ready.
  bool IsPlaying() const { return playing_ || playWhenReady_; }
  bool Failed() const { return !failure_.empty(); }
  const std::string& FailureReason() const { return failure_; }
  // Seconds since the start of the clip, and its length (0 until prepared).
  double Time() const { return time_; }
  double Length() const;
  // The frame on show, counted from 0; -1 before the first.
  int Frame() const;
  SpriteRef Picture() const { return picture_; }

  void OnFrame() override;
  void OnDestroy() override;

 private:
  struct Preparation;
  void Finish(const std::shared_ptr<Preparation>& preparation);
  void DropPreparation();
  void StartPlaying();
  void Fail(const std::string& reason);
  void ShowFrame();
  std::shared_ptr<Preparation> preparing_;  // the clip being read on a worker
  bool playWhenReady_ = false;
  std::unique_ptr<video::OggVideo> video_;
  std::shared_ptr<Sprite> picture_;
  SoundRef sound_;
  VideoRef prepared_;  // the clip that video_ reads
  double time_ = 0;
  bool playing_ = false;
  std::string failure_;
};

}  // namespace explore
