#include "engine/video/video_player.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <iterator>

#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/net/worker_pool.h"
#include "engine/render/scene_renderer.h"
#include "engine/scene/world.h"
#include "engine/video/ogg_video.h"

namespace explore {

COMPONENT(VideoPlayer, FIELDS(clip, target, audioOutput, loop, onPrepared, onFailed));

VideoPlayer::VideoPlayer() : picture_(std::make_shared<Sprite>()) { picture_->designScale = 1; }
VideoPlayer::~VideoPlayer() = default;

// A clip read on a worker. The worker owns nothing of the player: it reads the clip it was given and leaves what it
// made here, and the main thread takes it only if the player still waits for this very preparation.
struct VideoPlayer::Preparation {
  VideoRef clip;  // keeps the bytes alive while the worker reads them
  std::atomic<bool> dropped{false};
  std::unique_ptr<video::OggVideo> video;  // read, with its first frame decoded when `ready`
  bool ready = false;

  void Read() {
    if (dropped) return;  // let go before a worker took it up
    video = std::make_unique<video::OggVideo>(clip->ogg);
    ready = video->Ok() && video->Next(true);
  }
};

namespace {
constexpr uint8_t kOggPageStart[] = {'O', 'g', 'g', 'S'};  // the first bytes of every Ogg page

bool StartsLikeOgg(const std::vector<uint8_t>& bytes) {
  return bytes.size() >= sizeof kOggPageStart &&
         std::equal(std::begin(kOggPageStart), std::end(kOggPageStart), bytes.begin());
}
}  // namespace

void VideoPlayer::SetClip(VideoRef newClip) {
  if (newClip == clip) return;
  // The old clip is let go rather than wound back: nothing will show it again.
  if (audioOutput && sound_ && audioOutput->clip == sound_) audioOutput->Stop();
  playing_ = false;
  playWhenReady_ = false;
  time_ = 0;
  DropPreparation();
  video_.reset();
  clip = std::move(newClip);
}

bool VideoPlayer::IsPrepared() const { return video_ && prepared_ == clip && !Failed(); }

double VideoPlayer::Length() const { return IsPrepared() ? video_->Info().Duration() : 0; }

int VideoPlayer::Frame() const { return video_ ? video_->FrameIndex() - 1 : -1; }

void VideoPlayer::Prepare() {
  if (prepared_ == clip && (video_ || Failed() || preparing_)) return;
  playing_ = false;
  time_ = 0;
  failure_.clear();
  video_.reset();
  sound_ = nullptr;
  DropPreparation();
  prepared_ = clip;
  if (!clip) {
    Fail("no clip is set");
    return;
  }
  if (!StartsLikeOgg(clip->ogg)) {
    Fail("not an Ogg file");
    return;
  }
  auto preparation = std::make_shared<Preparation>();
  preparation->clip = clip;
  preparing_ = preparation;
  WorkerPool* pool = WorkerPool::Shared();
  if (!pool) {
    preparation->Read();
    Finish(preparation);
    return;
  }
  pool->Run([preparation] { preparation->Read(); },
            [self = Ref<VideoPlayer>(this), preparation] {
              // The player may have been destroyed with its scene meanwhile; then the clip read is let go here.
              if (VideoPlayer* player = self.Get())
                World::Guard(player, "preparation", [&] { player->Finish(preparation); });
            });
}

void VideoPlayer::Finish(const std::shared_ptr<Preparation>& preparation) {
  if (preparation != preparing_) return;  // another clip, or none, is wanted now
  preparing_.reset();
  std::unique_ptr<video::OggVideo> video = std::move(preparation->video);
  if (!video) return Fail("the clip was not read");
  if (!preparation->ready) return Fail(video->Error());
  video_ = std::move(video);
  if (!video_->SoundTrack().empty()) {
    auto sound = std::make_shared<SoundClip>();
    sound->name = preparation->clip->name + " (sound)";
    sound->ogg = video_->SoundTrack();
    sound_ = std::move(sound);
  }
  picture_->name = "video:" + preparation->clip->name;
  picture_->pixelWidth = video_->Info().width;
  picture_->pixelHeight = video_->Info().height;
  ShowFrame();
  onPrepared.Invoke();
  if (playWhenReady_ && IsPrepared()) {
    playWhenReady_ = false;
    StartPlaying();
  }
}

void VideoPlayer::DropPreparation() {
  if (preparing_) preparing_->dropped = true;
  preparing_.reset();
}

void VideoPlayer::Play() {
  Prepare();
  if (preparing_) {
    playWhenReady_ = true;
    return;
  }
  if (!IsPrepared() || playing_) return;
  StartPlaying();
}

void VideoPlayer::StartPlaying() {
  if (time_ == 0 && audioOutput && sound_) {
    audioOutput->clip = sound_;
    audioOutput->Play();
  }
  playing_ = true;
}

void VideoPlayer::Stop() {
  bool wasStarted = playing_ || time_ > 0;
  playing_ = false;
  playWhenReady_ = false;
  time_ = 0;
  if (audioOutput && sound_ && audioOutput->clip == sound_) audioOutput->Stop();
  if (wasStarted && IsPrepared()) {
    video_->Rewind();
    if (!video_->Next(false)) Fail(video_->Error());
  }
}

void VideoPlayer::OnFrame() {
  if (!playing_ || !IsPrepared()) return;
  time_ += FrameTime();
  const video::VideoInfo& info = video_->Info();
  if (time_ >= info.Duration()) {
    if (!loop) {
      // The last frame stays on show.
      while (video_->FrameIndex() < info.frameCount)
        if (!video_->Next(video_->FrameIndex() == info.frameCount - 1)) return Fail(video_->Error());
      ShowFrame();
      playing_ = false;
      time_ = info.Duration();
      return;
    }
    time_ = std::fmod(time_, info.Duration());
    video_->Rewind();
    if (audioOutput && sound_) audioOutput->Play();
  }
  // Frames that are due but will never be seen are decoded without their pictures.
  const int due = std::min(static_cast<int>(time_ * info.framesPerSecond), info.frameCount - 1);
  if (video_->FrameIndex() > due) return;
  while (video_->FrameIndex() <= due)
    if (!video_->Next(video_->FrameIndex() == due)) return Fail(video_->Error());
  ShowFrame();
}

void VideoPlayer::ShowFrame() {
  picture_->frame = video_->Rgba();
  ++picture_->frameVersion;
  if (target && target->sprite != picture_) target->SetSprite(picture_);
}

void VideoPlayer::Fail(const std::string& reason) {
  playing_ = false;
  playWhenReady_ = false;
  failure_ = reason;
  DropPreparation();
  video_.reset();
  Log::Warning("Video " + (clip ? clip->name : std::string("(none)")) + " cannot play: " + reason);
  onFailed.Invoke();
}

void VideoPlayer::OnDestroy() {
  DropPreparation();
  if (SceneRenderer* renderer = SceneRenderer::Current()) renderer->ForgetPicture(*picture_);
}

}  // namespace explore
