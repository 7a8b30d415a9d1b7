#include "engine/video/video_player.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/render/scene_renderer.h"
#include "engine/video/ogg_video.h"

namespace explore {

COMPONENT(VideoPlayer, FIELDS(clip, target, audioOutput, loop, onPrepared, onFailed));

VideoPlayer::VideoPlayer() : picture_(std::make_shared<Sprite>()) { picture_->designScale = 1; }
VideoPlayer::~VideoPlayer() = default;

void VideoPlayer::SetClip(VideoRef newClip) {
  if (newClip == clip) return;
  Stop();
  clip = std::move(newClip);
}

bool VideoPlayer::IsPrepared() const { return video_ && prepared_ == clip && !Failed(); }

double VideoPlayer::Length() const { return IsPrepared() ? video_->Info().Duration() : 0; }

int VideoPlayer::Frame() const { return video_ ? video_->FrameIndex() - 1 : -1; }

void VideoPlayer::Prepare() {
  if (prepared_ == clip && (video_ || Failed())) return;
  playing_ = false;
  time_ = 0;
  failure_.clear();
  video_.reset();
  sound_ = nullptr;
  prepared_ = clip;
  if (!clip) {
    Fail("no clip is set");
    return;
  }
  auto video = std::make_unique<video::OggVideo>(clip->ogg);
  if (!video->Ok()) {
    Fail(video->Error());
    return;
  }
  video_ = std::move(video);
  if (!video_->SoundTrack().empty()) {
    auto sound = std::make_shared<SoundClip>();
    sound->name = clip->name + " (sound)";
    sound->ogg = video_->SoundTrack();
    sound_ = std::move(sound);
  }
  picture_->name = "video:" + clip->name;
  picture_->pixelWidth = video_->Info().width;
  picture_->pixelHeight = video_->Info().height;
  if (!video_->Next(true)) {
    Fail(video_->Error());
    return;
  }
  ShowFrame();
  onPrepared.Invoke();
}

void VideoPlayer::Play() {
  Prepare();
  if (!IsPrepared() || playing_) return;
  if (time_ == 0 && audioOutput && sound_) {
    audioOutput->clip = sound_;
    audioOutput->Play();
  }
  playing_ = true;
}

void VideoPlayer::Stop() {
  bool wasStarted = playing_ || time_ > 0;
  playing_ = false;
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
  failure_ = reason;
  video_.reset();
  Log::Warning("Video " + (clip ? clip->name : std::string("(none)")) + " cannot play: " + reason);
  onFailed.Invoke();
}

void VideoPlayer::OnDestroy() {
  if (SceneRenderer* renderer = SceneRenderer::Current()) renderer->ForgetPicture(*picture_);
}

}  // namespace explore
