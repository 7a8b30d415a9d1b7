/*
 * Builds a small Ogg file in a byte vector by running the Theora and Vorbis encoders over solid
 * colours and a sine tone. Picture and Sound each own one encoder and one Ogg stream: packets go
 * from the encoder into the stream, and finished pages are appended to the shared output. MakeClip
 * keeps the order the format needs: the first header of each track, then the remaining headers,
 * then the data.
 */
#include "engine/video/test_clips.h"

#include <ogg/ogg.h>
#include <theora/theoraenc.h>
#include <vorbis/vorbisenc.h>

#include <cmath>
#include <memory>
#include <stdexcept>

namespace explore::video::testing {

namespace {

void Append(std::vector<uint8_t>& out, const ogg_page& page) {
  out.insert(out.end(), page.header, page.header + page.header_len);
  out.insert(out.end(), page.body, page.body + page.body_len);
}
// Forces out whatever the stream still holds, even as a short page, so the next packet starts a
// new page.
void Flush(ogg_stream_state& stream, std::vector<uint8_t>& out) {
  ogg_page page;
  while (ogg_stream_flush(&stream, &page)) Append(out, page);
}
// Takes only the pages libogg counts as full enough. The rest waits in the stream, so a Flush must
// follow the last packet.
void PageOut(ogg_stream_state& stream, std::vector<uint8_t>& out) {
  ogg_page page;
  while (ogg_stream_pageout(&stream, &page)) Append(out, page);
}

struct Picture {
  th_enc_ctx* encoder = nullptr;
  ogg_stream_state stream;
  th_info info;
  th_comment comment;
  Picture(const ClipSpec& spec) {
    th_info_init(&info);
    // Theora codes whole blocks of 16 pixels, so the frame is rounded up while the picture keeps
    // the size asked for: a width of 50 gives (50 + 15) & ~15 = 64, and 64 stays 64.
    info.frame_width = (spec.width + 15) & ~15;
    info.frame_height = (spec.height + 15) & ~15;
    info.pic_width = spec.width;
    info.pic_height = spec.height;
    info.fps_numerator = spec.framesPerSecond;
    info.fps_denominator = 1;
    info.aspect_numerator = info.aspect_denominator = 1;
    info.pixel_fmt = TH_PF_420;
    info.quality = 48;
    encoder = th_encode_alloc(&info);
    if (!encoder) throw std::runtime_error("the encoder does not start");
    th_comment_init(&comment);
    // The serial number, 1 here and 2 in Sound, is how a reader tells the pages of the two tracks
    // apart.
    ogg_stream_init(&stream, 1);
  }
  ~Picture() {
    th_encode_free(encoder);
    th_comment_clear(&comment);
    th_info_clear(&info);
    ogg_stream_clear(&stream);
  }
  // The first header alone on the first page, as the format asks; the others after every stream's first page.
  void FirstHeader(std::vector<uint8_t>& out) {
    ogg_packet p;
    th_encode_flushheader(encoder, &comment, &p);
    ogg_stream_packetin(&stream, &p);
    Flush(stream, out);
  }
  // Goes on where FirstHeader left off, until the encoder has no header left. It must run before a
  // frame goes in.
  void OtherHeaders(std::vector<uint8_t>& out) {
    ogg_packet p;
    while (th_encode_flushheader(encoder, &comment, &p) > 0) ogg_stream_packetin(&stream, &p);
    Flush(stream, out);
  }
  void Frames(const ClipSpec& spec, std::vector<uint8_t>& out) {
    const int w = static_cast<int>(info.frame_width), h = static_cast<int>(info.frame_height);
    // The planes cover the rounded-up frame, not just the visible picture. In 4:2:0 a chroma plane
    // has half the width and half the height, hence a quarter of the bytes.
    std::vector<unsigned char> y(static_cast<size_t>(w) * h), cb(y.size() / 4), cr(y.size() / 4);
    for (size_t i = 0; i < spec.frames.size(); ++i) {
      auto [r, g, b] = spec.frames[i];
      // Integer conversion to video-range YCbCr; the 128 inside the brackets rounds before the
      // shift. {20, 60, 60} gives luma 57, Cb 134 and Cr 111.
      std::fill(y.begin(), y.end(), static_cast<unsigned char>(16 + ((66 * r + 129 * g + 25 * b + 128) >> 8)));
      std::fill(cb.begin(), cb.end(), static_cast<unsigned char>(128 + ((-38 * r - 74 * g + 112 * b + 128) >> 8)));
      std::fill(cr.begin(), cr.end(), static_cast<unsigned char>(128 + ((112 * r - 94 * g - 18 * b + 128) >> 8)));
      th_ycbcr_buffer planes;
      planes[0] = {w, h, w, y.data()};
      planes[1] = {w / 2, h / 2, w / 2, cb.data()};
      planes[2] = {w / 2, h / 2, w / 2, cr.data()};
      th_encode_ycbcr_in(encoder, planes);
      ogg_packet p;
      // Tells the encoder to mark the final frame's packet as the end of the stream.
      const bool last = i + 1 == spec.frames.size();
      while (th_encode_packetout(encoder, last, &p) > 0) ogg_stream_packetin(&stream, &p);
      PageOut(stream, out);
    }
    Flush(stream, out);
  }
};

struct Sound {
  vorbis_info info;
  vorbis_comment comment;
  vorbis_dsp_state dsp;
  vorbis_block block;
  ogg_stream_state stream;
  // These packets point into memory that dsp owns, so they hold only until vorbis_dsp_clear.
  ogg_packet header, commentHeader, codeHeader;
  static constexpr int kRate = 22050;
  Sound() {
    // The order matters: the DSP state is built from the encoder settings, and the block and
    // headers from the DSP state.
    vorbis_info_init(&info);
    vorbis_encode_init_vbr(&info, 1, kRate, 0.1f);
    vorbis_comment_init(&comment);
    vorbis_analysis_init(&dsp, &info);
    vorbis_block_init(&dsp, &block);
    ogg_stream_init(&stream, 2);
    vorbis_analysis_headerout(&dsp, &comment, &header, &commentHeader, &codeHeader);
  }
  ~Sound() {
    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
  }
  void FirstHeader(std::vector<uint8_t>& out) {
    ogg_stream_packetin(&stream, &header);
    Flush(stream, out);
  }
  void OtherHeaders(std::vector<uint8_t>& out) {
    ogg_stream_packetin(&stream, &commentHeader);
    ogg_stream_packetin(&stream, &codeHeader);
    Flush(stream, out);
  }
  void Tone(double seconds, std::vector<uint8_t>& out) {
    const int count = static_cast<int>(seconds * kRate);
    float** buffer = vorbis_analysis_buffer(&dsp, count);
    for (int i = 0; i < count; ++i) buffer[0][i] = 0.2f * static_cast<float>(std::sin(i * 2 * M_PI * 440 / kRate));
    vorbis_analysis_wrote(&dsp, count);
    // Zero samples mark the end of the input; without this the last blocks would never come out of
    // the loop below.
    vorbis_analysis_wrote(&dsp, 0);
    ogg_packet p;
    while (vorbis_analysis_blockout(&dsp, &block) == 1) {
      vorbis_analysis(&block, nullptr);
      vorbis_bitrate_addblock(&block);
      while (vorbis_bitrate_flushpacket(&dsp, &p)) ogg_stream_packetin(&stream, &p);
    }
    Flush(stream, out);
  }
};

}  // namespace

std::vector<uint8_t> MakeClip(const ClipSpec& spec) {
  std::vector<uint8_t> out;
  // A track not asked for stays null and its steps are skipped; with neither, the result is empty.
  std::unique_ptr<Picture> picture = spec.picture ? std::make_unique<Picture>(spec) : nullptr;
  std::unique_ptr<Sound> sound = spec.sound ? std::make_unique<Sound>() : nullptr;
  if (picture) picture->FirstHeader(out);
  if (sound) sound->FirstHeader(out);
  if (picture) picture->OtherHeaders(out);
  if (sound) sound->OtherHeaders(out);
  if (picture) picture->Frames(spec, out);
  // The tone lasts as long as the frames, even in a clip without a picture. The cast keeps the
  // fraction: 12 frames at 10 a second make 1.2 s, not 1.
  if (sound) sound->Tone(static_cast<double>(spec.frames.size()) / spec.framesPerSecond, out);
  return out;
}

}  // namespace explore::video::testing
