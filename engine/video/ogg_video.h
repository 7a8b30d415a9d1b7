#pragma once
// Reads an Ogg file held in memory: its Theora picture track, decoded frame by frame into RGBA, and its Vorbis sound
// track, if any, lifted out whole as an Ogg file of its own for the mixer. Private to engine/video.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace explore::video {

struct VideoInfo {
  int width = 0, height = 0;  // the picture, in pixels
  double framesPerSecond = 0;
  int frameCount = 0;
  double Duration() const { return framesPerSecond > 0 ? frameCount / framesPerSecond : 0; }
};

class OggVideo {
 public:
  // Reads every page and the picture track's headers. A clip that is not Ogg, has no Theora track, is cut short or
  // fails a page's checksum does not open: `Error()` says why.
  explicit OggVideo(std::span<const uint8_t> bytes);
  ~OggVideo();
  OggVideo(const OggVideo&) = delete;
  OggVideo& operator=(const OggVideo&) = delete;

  bool Ok() const { return error_.empty(); }
  const std::string& Error() const { return error_; }
  const VideoInfo& Info() const { return info_; }
  // The sound track as a standalone Ogg Vorbis file; empty when the clip has none.
  const std::vector<uint8_t>& SoundTrack() const { return sound_; }

  // Decodes the next frame; with `picture` false only advances (for frames that are due but never shown). False at
  // the end, or when a packet does not decode (then `Error()` says so).
  bool Next(bool picture);
  // Frames decoded since the start, so the frame now shown is FrameIndex() - 1.
  int FrameIndex() const { return next_; }
  // The last decoded picture: straight RGBA, width × height, rows top first.
  const std::vector<uint8_t>& Rgba() const { return rgba_; }
  // Back to the first frame.
  void Rewind();

 private:
  struct Codec;
  std::unique_ptr<Codec> codec_;
  std::vector<std::vector<uint8_t>> packets_;  // the picture track's data packets, in order
  std::vector<uint8_t> sound_;
  std::vector<uint8_t> rgba_;
  VideoInfo info_;
  std::string error_;
  int next_ = 0;
};

}  // namespace explore::video
