/*
 * Turns Ogg Vorbis bytes or ready samples into immutable shared clips. FromOgg lets vorbisfile
 * pull from memory through the read, seek and tell callbacks, collects interleaved floats chunk by
 * chunk, then hands them to FromSamples, which checks the format and builds the clip.
 */
#include "engine/audio/clip.h"

#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstring>

#include "engine/core/log.h"

namespace explore {
namespace {

// Reads an Ogg stream straight from memory through vorbisfile's callbacks.
struct MemoryStream {
  std::span<const std::uint8_t> bytes;
  std::size_t position = 0;
};

std::size_t Read(void* out, std::size_t size, std::size_t count, void* source) {
  auto& stream = *static_cast<MemoryStream*>(source);
  if (size == 0) return 0;
  // Counts whole items, as fread does: with 10 bytes left and a size of 4, two items are copied
  // and 2 bytes stay unread.
  std::size_t items = std::min(count, (stream.bytes.size() - stream.position) / size);
  if (items == 0) return 0;  // also keeps an empty span's null data away from memcpy
  std::memcpy(out, stream.bytes.data() + stream.position, items * size);
  stream.position += items * size;
  return items;
}

int Seek(void* source, ogg_int64_t offset, int whence) {
  auto& stream = *static_cast<MemoryStream*>(source);
  ogg_int64_t base = whence == SEEK_SET   ? 0
                     : whence == SEEK_CUR ? static_cast<ogg_int64_t>(stream.position)
                                          : static_cast<ogg_int64_t>(stream.bytes.size());
  ogg_int64_t target = base + offset;
  // A target equal to the size is allowed, because vorbisfile seeks to the end to learn the
  // stream's length.
  if (target < 0 || target > static_cast<ogg_int64_t>(stream.bytes.size())) return -1;
  stream.position = static_cast<std::size_t>(target);
  return 0;
}

long Tell(void* source) { return static_cast<long>(static_cast<MemoryStream*>(source)->position); }

constexpr int kDecodeChunkFrames = 4096;

}  // namespace

Clip::Clip(std::string name, int sampleRate, int channels, std::vector<float> samples)
    : name(std::move(name)), sampleRate(sampleRate), channels(channels), samples(std::move(samples)) {}

ClipPtr Clip::FromSamples(std::string name, int sampleRate, int channels, std::vector<float> samples) {
  if (sampleRate <= 0 || (channels != 1 && channels != 2)) return nullptr;
  // Stereo data of 7 samples is cut to 6, so Frames() * Channels() matches the stored size.
  samples.resize(samples.size() - samples.size() % channels);
  return std::make_shared<const Clip>(std::move(name), sampleRate, channels, std::move(samples));
}

ClipPtr Clip::FromOgg(std::string name, std::span<const std::uint8_t> bytes) {
  MemoryStream stream{bytes};
  OggVorbis_File file;
  // No close callback: the stream only borrows the caller's bytes.
  ov_callbacks callbacks{Read, Seek, nullptr, Tell};
  if (ov_open_callbacks(&stream, &file, nullptr, 0, callbacks) != 0) {
    Log::Error("Sound " + name + " is not Ogg Vorbis");
    return nullptr;
  }
  vorbis_info* info = ov_info(&file, -1);
  int sourceChannels = info->channels;
  int rate = static_cast<int>(info->rate);
  // More than two channels fold into stereo: even channels left, odd channels right.
  int channels = std::min(sourceChannels, 2);
  std::vector<float> samples;
  bool failed = false;
  for (;;) {
    float** pcm = nullptr;
    int section = 0;
    long frames = ov_read_float(&file, &pcm, kDecodeChunkFrames, &section);
    if (frames == OV_HOLE) continue;  // a gap in the stream; decoding goes on after it
    if (frames < 0) {
      failed = true;
      break;
    }
    if (frames == 0) break;
    for (long f = 0; f < frames; ++f) {
      for (int c = 0; c < channels; ++c) {
        float sum = 0;
        int folded = 0;
        // Each output channel is the mean of its sources, so folding cannot raise the level: with
        // six channels, left averages 0, 2 and 4, right 1, 3 and 5.
        for (int s = c; s < sourceChannels; s += channels, ++folded) sum += pcm[s][f];
        samples.push_back(sum / static_cast<float>(folded));
      }
    }
  }
  // Runs for failed and finished decoding alike; the pcm buffers belong to the file, and the
  // samples were copied out above.
  ov_clear(&file);
  // What was decoded before the error is dropped rather than returned as a shortened sound.
  if (failed) {
    Log::Error("Sound " + name + " is damaged");
    return nullptr;
  }
  return FromSamples(std::move(name), rate, channels, std::move(samples));
}

}  // namespace explore
