#pragma once
// Plays a video clip onto a canvas picture: Ogg Theora, decoded frame by frame on the game clock, with the clip's
// Vorbis sound track, if it has one, played through an audio source.
//
//   player->onPrepared.Add([this] { startButton->Owner().SetActive(true); });
//   player->Prepare();   // reads the clip; raises onPrepared, or onFailed for a damaged one
//   player->Play();      // from the start, or on from where it was
//   player->Stop();      // back to the start; the picture keeps the frame it showed
//
// A clip that does not read (not Ogg, no picture track, cut short, a damaged page or frame) raises onFailed once and
// never plays; FailureReason() says why. Like other clips, a video stands still at time scale 0.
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

  // Another clip: stops the one playing; the next Prepare or Play reads the new one.
  void SetClip(VideoRef newClip);
  // Reads the clip and shows its first frame on `target`. Does nothing when already prepared.
  void Prepare();
  void Play();
  void Stop();

  bool IsPrepared() const;
  bool IsPlaying() const { return playing_; }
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
  void Fail(const std::string& reason);
  void ShowFrame();
  std::unique_ptr<video::OggVideo> video_;
  std::shared_ptr<Sprite> picture_;
  SoundRef sound_;
  VideoRef prepared_;  // the clip that video_ reads
  double time_ = 0;
  bool playing_ = false;
  std::string failure_;
};

}  // namespace explore
