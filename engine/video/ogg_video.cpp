/*
 * Splits an Ogg clip held in memory into Theora packets and a copied sound track, then decodes the
 * pictures on demand. The constructor walks all pages once, stores the picture packets and ends
 * with Rewind, which makes the first decoder. Next feeds that decoder one packet at a time and
 * ToRgba converts the result. A failure is kept in error_, and from then on Next returns false and
 * Rewind makes no new decoder.
 */
#include "engine/video/ogg_video.h"

#include <ogg/ogg.h>
#include <theora/theoradec.h>

#include <algorithm>
#include <cstring>
#include <map>

namespace explore::video {

namespace {

// Video in these clips is BT.601 with studio range, as the encoder writes it.
uint8_t Clamp(int v) { return static_cast<uint8_t>(std::clamp(v, 0, 255)); }

void ToRgba(const th_ycbcr_buffer planes, const th_info& info, std::vector<uint8_t>& out) {
  const int width = static_cast<int>(info.pic_width), height = static_cast<int>(info.pic_height);
  // Chroma planes may be half size in either direction: 4:2:0 gives shifts of 1 and 1, 4:4:4 gives
  // 0 and 0.
  const int xShift = planes[0].width > planes[1].width ? 1 : 0;
  const int yShift = planes[0].height > planes[1].height ? 1 : 0;
  out.resize(static_cast<size_t>(width) * height * 4);
  for (int y = 0; y < height; ++y) {
    // The picture is a window inside the larger coded frame. Its offset is added before the chroma
    // shift, so an odd offset still picks the matching chroma sample.
    const int fy = y + static_cast<int>(info.pic_y);
    const unsigned char* luma = planes[0].data + static_cast<ptrdiff_t>(fy) * planes[0].stride;
    const unsigned char* cb = planes[1].data + static_cast<ptrdiff_t>(fy >> yShift) * planes[1].stride;
    const unsigned char* cr = planes[2].data + static_cast<ptrdiff_t>(fy >> yShift) * planes[2].stride;
    uint8_t* row = out.data() + static_cast<size_t>(y) * width * 4;
    for (int x = 0; x < width; ++x) {
      const int fx = x + static_cast<int>(info.pic_x);
      // Fixed point with 8 fraction bits; the 128 added below rounds. Luma 235 with neutral chroma
      // gives 298 * 219 + 128 = 65390, and shifted by 8 that is 255; luma 16 gives 0.
      const int c = 298 * (luma[fx] - 16), d = cb[fx >> xShift] - 128, e = cr[fx >> xShift] - 128;
      row[x * 4 + 0] = Clamp((c + 409 * e + 128) >> 8);
      row[x * 4 + 1] = Clamp((c - 100 * d - 208 * e + 128) >> 8);
      row[x * 4 + 2] = Clamp((c + 516 * d + 128) >> 8);
      row[x * 4 + 3] = 255;
    }
  }
}

bool IsVorbisHeader(const ogg_packet& p) {
  return p.bytes >= 7 && p.packet[0] == 1 && std::memcmp(p.packet + 1, "vorbis", 6) == 0;
}

}  // namespace

// Owns the libtheora state. The setup is kept after the headers are read because each Rewind
// allocates a new decoder from it.
struct OggVideo::Codec {
  th_info info;
  th_comment comment;
  th_setup_info* setup = nullptr;
  th_dec_ctx* decoder = nullptr;
  Codec() {
    th_info_init(&info);
    th_comment_init(&comment);
  }
  ~Codec() {
    if (decoder) th_decode_free(decoder);
    if (setup) th_setup_free(setup);
    th_comment_clear(&comment);
    th_info_clear(&info);
  }
};

OggVideo::OggVideo(std::span<const uint8_t> bytes) : codec_(std::make_unique<Codec>()) {
  ogg_sync_state sync;
  ogg_sync_init(&sync);
  char* buffer = ogg_sync_buffer(&sync, static_cast<long>(bytes.size()));
  if (!bytes.empty()) std::memcpy(buffer, bytes.data(), bytes.size());
  ogg_sync_wrote(&sync, static_cast<long>(bytes.size()));

  std::map<int, ogg_stream_state> streams;
  int pictureSerial = -1, soundSerial = -1;
  bool headersDone = false;
  ogg_page page;
  while (error_.empty()) {
    int got = ogg_sync_pageout(&sync, &page);
    // All bytes were handed over at once, so a request for more means the end of the data.
    if (got == 0) break;
    if (got < 0) {
      error_ = "a page is damaged";
      break;
    }
    int serial = ogg_page_serialno(&page);
    if (ogg_page_bos(&page) && !streams.count(serial)) ogg_stream_init(&streams[serial], serial);
    auto it = streams.find(serial);
    if (it == streams.end()) continue;  // a page of a stream that began before the file did
    ogg_stream_state& stream = it->second;
    ogg_stream_pagein(&stream, &page);
    // Sound pages are copied whole, header and body, which keeps them valid Ogg. The first one is
    // not yet known as sound here and is copied below, once its packet is recognised, so no page
    // is lost or doubled.
    if (serial == soundSerial) {
      sound_.insert(sound_.end(), page.header, page.header + page.header_len);
      sound_.insert(sound_.end(), page.body, page.body + page.body_len);
    }
    ogg_packet packet;
    int out;
    while (error_.empty() && (out = ogg_stream_packetout(&stream, &packet)) != 0) {
      if (out < 0) {
        error_ = "packets are missing";
        break;
      }
      if (packet.b_o_s && pictureSerial < 0 && (packet.bytes > 0 && (packet.packet[0] & 0x80))) {
        // The first stream whose opening packet libtheora accepts becomes the picture track; a
        // refused one goes on to the Vorbis check.
        if (th_decode_headerin(&codec_->info, &codec_->comment, &codec_->setup, &packet) > 0) {
          pictureSerial = serial;
          continue;
        }
      }
      if (packet.b_o_s && soundSerial < 0 && IsVorbisHeader(packet)) {
        soundSerial = serial;
        sound_.insert(sound_.end(), page.header, page.header + page.header_len);
        sound_.insert(sound_.end(), page.body, page.body + page.body_len);
        continue;
      }
      if (serial != pictureSerial) continue;
      if (!headersDone) {
        int r = th_decode_headerin(&codec_->info, &codec_->comment, &codec_->setup, &packet);
        // Positive means another header was read. Zero means this packet is already picture data,
        // so it falls through and is stored as the first frame.
        if (r > 0) continue;
        if (r < 0) {
          error_ = "the picture track's headers are damaged";
          break;
        }
        headersDone = true;  // r == 0: the first data packet
      }
      // Copied, because the packet points into stream memory that libogg reuses.
      packets_.emplace_back(packet.packet, packet.packet + packet.bytes);
    }
  }
  // Bytes that never made a whole page: the file was cut short.
  if (error_.empty() && sync.fill > sync.returned) error_ = "the clip is cut short";
  // Errors above leave the loops with break rather than return, so this cleanup runs for them too.
  for (auto& [serial, stream] : streams) ogg_stream_clear(&stream);
  ogg_sync_clear(&sync);

  if (!error_.empty()) return;
  if (pictureSerial < 0) {
    error_ = "no picture track";
    return;
  }
  // Also guards the frame rate division below against a zero denominator.
  if (!headersDone || packets_.empty() || codec_->info.pic_width == 0 || codec_->info.pic_height == 0 ||
      codec_->info.fps_denominator == 0) {
    error_ = "the picture track holds no frames";
    return;
  }
  info_.width = static_cast<int>(codec_->info.pic_width);
  info_.height = static_cast<int>(codec_->info.pic_height);
  info_.framesPerSecond = static_cast<double>(codec_->info.fps_numerator) / codec_->info.fps_denominator;
  // One packet is one frame, counting packets that only repeat the last picture.
  info_.frameCount = static_cast<int>(packets_.size());
  rgba_.assign(static_cast<size_t>(info_.width) * info_.height * 4, 0);
  Rewind();
}

OggVideo::~OggVideo() = default;

void OggVideo::Rewind() {
  next_ = 0;
  if (!Ok()) return;
  // Theora frames build on earlier ones, so going back to the start takes a fresh decoder.
  if (codec_->decoder) th_decode_free(codec_->decoder);
  codec_->decoder = codec_->setup ? th_decode_alloc(&codec_->info, codec_->setup) : nullptr;
  if (!codec_->decoder) error_ = "the picture track cannot be decoded";
}

// A skipped frame is still decoded, as later frames may depend on it; only the colour conversion
// is saved. On failure next_ stays at the bad packet.
bool OggVideo::Next(bool picture) {
  if (!Ok() || next_ >= static_cast<int>(packets_.size())) return false;
  std::vector<uint8_t>& data = packets_[next_];
  ogg_packet packet{};
  packet.packet = data.data();
  packet.bytes = static_cast<long>(data.size());
  packet.packetno = next_ + 3;  // after the three headers
  ogg_int64_t granule = 0;
  int r = th_decode_packetin(codec_->decoder, &packet, &granule);
  if (r < 0) {
    error_ = "frame " + std::to_string(next_) + " does not decode";
    return false;
  }
  ++next_;
  // A repeated frame still shows the last picture, which may not have been converted yet.
  if (picture) {
    th_ycbcr_buffer planes;
    if (th_decode_ycbcr_out(codec_->decoder, planes) == 0) ToRgba(planes, codec_->info, rgba_);
  }
  return true;
}

}  // namespace explore::video
