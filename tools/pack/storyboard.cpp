/*
 * Turns a JSON storyboard into the bytes of an Ogg Theora clip. ParseStoryboard checks shape and
 * ranges first, and the later steps rely on those checks. RenderStoryboard then has ShotSvg lay
 * out each shot, rasterises it to a PNG with rsvg-convert, and passes FFmpeg a list of the
 * pictures with their durations. Caption length is checked only when a shot is drawn, so a
 * storyboard can parse and still be refused during rendering.
 */
#include "tools/pack/storyboard.h"

#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <nlohmann/json.hpp>

#include "tools/pack/bundle_zip.h"
#include "tools/pack/pack_error.h"
#include "tools/pack/process.h"

namespace explore::pack {
namespace {

constexpr int kMaxCaptionLines = 2;
constexpr int kCaptionMargin = 16;   // pixels at each end of a caption line
constexpr double kCharWidth = 0.56;  // the mean width of a caption character, in ems: generous for Inter
constexpr double kMinShotSeconds = 0.25;
constexpr int kQuality = 6;  // the encoder's picture quality, 0 to 10

// Makes text fit for SVG content and for attributes in double quotes. Apostrophes stay as they
// are, so the result must not go into a single-quoted attribute. Bytes of multi-byte UTF-8
// characters pass through unchanged.
std::string Escape(const std::string& text) {
  std::string out;
  for (char c : text) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      default:
        out += c;
    }
  }
  return out;
}

// Characters, not bytes: a UTF-8 sequence counts once.
size_t Length(const std::string& text) {
  size_t n = 0;
  // Continuation bytes have the form 10xxxxxx and are skipped, so "…", which takes three bytes,
  // adds one.
  for (unsigned char c : text) n += (c & 0xC0) != 0x80;
  return n;
}

// Fixed at three decimals, so 0.5 becomes "0.500". ShotSvg also uses it to write a vertical
// position.
std::string Seconds(double s) {
  char text[32];
  std::snprintf(text, sizeof text, "%.3f", s);
  return text;
}

}  // namespace

double Storyboard::Seconds() const {
  double total = 0;
  for (const Shot& s : shots) total += s.seconds;
  return total;
}

Storyboard ParseStoryboard(const std::string& json, const std::string& name) {
  // With exceptions turned off, a syntax error gives a discarded value, which is not an object.
  // Broken JSON and a top-level array therefore end in the same message.
  nlohmann::json doc = nlohmann::json::parse(json, nullptr, false);
  auto fail = [&](const std::string& what) { throw PackError(name + ": " + what); };
  if (!doc.is_object()) fail("the storyboard is not a JSON object");
  Storyboard board;
  try {
    if (doc.contains("size")) {
      // at() throws if the array is too short or the value is no array; the handler below turns
      // that into a PackError carrying the storyboard's name.
      board.width = doc["size"].at(0).get<int>();
      board.height = doc["size"].at(1).get<int>();
    }
    // value() keeps the struct's default when the field is missing, but still throws when the
    // field has the wrong type.
    board.framesPerSecond = doc.value("framesPerSecond", board.framesPerSecond);
    board.captionSize = doc.value("captionSize", board.captionSize);
    board.band = doc.value("band", board.band);
    board.background = doc.value("background", board.background);
    if (!doc.contains("shots") || !doc["shots"].is_array() || doc["shots"].empty()) fail("it has no shots");
    for (const auto& s : doc["shots"]) {
      Shot shot;
      // The length is the one required field of a shot; caption and art default to empty.
      shot.seconds = s.at("seconds").get<double>();
      shot.caption = s.value("caption", std::string());
      shot.art = s.value("art", std::string());
      board.shots.push_back(std::move(shot));
    }
  } catch (const nlohmann::json::exception& e) {
    fail(std::string("a field has the wrong shape: ") + e.what());
  }
  // Even sizes, as 4:2:0 pictures need; rates and sizes a phone plays without effort.
  if (board.width < 64 || board.width > 1280 || board.height < 64 || board.height > 720 || board.width % 2 ||
      board.height % 2)
    fail("the size must be even, from 64 × 64 to 1280 × 720");
  if (board.framesPerSecond < 1 || board.framesPerSecond > 30) fail("framesPerSecond must lie between 1 and 30");
  // The band must be smaller than the picture, so the art keeps at least one row. Zero is allowed
  // and means no band.
  if (board.band < 0 || board.band >= board.height) fail("the caption band must fit in the picture");
  // The lower bound is written as a negation so that NaN, for which every ordering comparison is
  // false, would be refused too. Shots are numbered from 1 in the message.
  for (size_t i = 0; i < board.shots.size(); ++i)
    if (!(board.shots[i].seconds >= kMinShotSeconds) || board.shots[i].seconds > 60)
      fail("shot " + std::to_string(i + 1) + " must last from " + Seconds(kMinShotSeconds) + " to 60 seconds");
  return board;
}

std::vector<std::string> WrapCaption(const std::string& caption, int size, int width, int maxLines,
                                     const std::string& name) {
  // The limit is an estimate from the mean character width, not a measurement of the font. With
  // the defaults, (480 − 32) / (0.56 × 17) is about 47.06, so a line holds 47 characters.
  const size_t perLine = static_cast<size_t>(std::floor((width - 2 * kCaptionMargin) / (kCharWidth * size)));
  std::vector<std::string> lines;
  std::string line;
  size_t start = 0;
  while (start < caption.size()) {
    size_t end = caption.find(' ', start);
    if (end == std::string::npos) end = caption.size();
    std::string word = caption.substr(start, end - start);
    start = end + 1;
    // Two spaces in a row, or one at the start, give an empty word; skipping it reduces any run of
    // spaces to one.
    if (word.empty()) continue;
    // The 1 stands for the joining space. An empty line takes any word, so a word over the limit
    // stays whole on a line of its own.
    if (!line.empty() && Length(line) + 1 + Length(word) > perLine) {
      lines.push_back(line);
      line.clear();
    }
    line += (line.empty() ? "" : " ") + word;
  }
  if (!line.empty()) lines.push_back(line);
  if (static_cast<int>(lines.size()) > maxLines)
    throw PackError(name + ": the caption \"" + caption + "\" needs more than " + std::to_string(maxLines) +
                    " lines; shorten it");
  return lines;
}

std::string ShotSvg(const Storyboard& board, const Shot& shot, const std::string& name) {
  const int w = board.width, h = board.height, art = h - board.band;
  std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(w) + "\" height=\"" +
                    std::to_string(h) + "\" viewBox=\"0 0 " + std::to_string(w) + " " + std::to_string(h) + "\">\n";
  svg += "<rect width=\"" + std::to_string(w) + "\" height=\"" + std::to_string(h) + "\" fill=\"" +
         Escape(board.background) + "\"/>\n";
  // The art goes in unescaped because it is markup. The nested svg element gives it its own
  // coordinates and clips it at the top edge of the band.
  svg += "<svg x=\"0\" y=\"0\" width=\"" + std::to_string(w) + "\" height=\"" + std::to_string(art) +
         "\" viewBox=\"0 0 " + std::to_string(w) + " " + std::to_string(art) + "\">\n" + shot.art + "\n</svg>\n";
  // With no band, the caption is neither drawn nor checked for length.
  if (board.band > 0) {
    svg += "<rect y=\"" + std::to_string(art) + "\" width=\"" + std::to_string(w) + "\" height=\"" +
           std::to_string(board.band) + "\" fill=\"#1B2540\"/>\n";
    std::vector<std::string> lines = WrapCaption(shot.caption, board.captionSize, w, kMaxCaptionLines, name);
    const double lineHeight = board.captionSize * 1.25;
    // SVG places text by its baseline, so the last term moves it below the centre of the band.
    // With the defaults, one line sits at 214 + 28 + 6.12 = 248.12; two lines start half a line
    // height (10.625) higher, at 237.495. The cast to double keeps the subtraction from wrapping
    // when an empty caption gives no lines.
    double y =
        art + board.band / 2.0 - lineHeight * (static_cast<double>(lines.size()) - 1) / 2 + board.captionSize * 0.36;
    for (const std::string& line : lines) {
      svg += "<text x=\"" + std::to_string(w / 2) + "\" y=\"" + Seconds(y) +
             "\" text-anchor=\"middle\" font-family=\"Inter\" font-weight=\"600\" font-size=\"" +
             std::to_string(board.captionSize) + "\" fill=\"#FFFFFF\">" + Escape(line) + "</text>\n";
      y += lineHeight;
    }
  }
  return svg + "</svg>\n";
}

std::string RenderStoryboard(const Storyboard& board, const std::string& name, const std::string& rsvgConvert,
                             const std::string& ffmpeg, const std::filesystem::path& workDir) {
  namespace fs = std::filesystem;
  // The process id keeps processes that share a work folder apart. Calls within one process get
  // the same path, so they must not overlap.
  fs::path dir = workDir / ("clip-" + std::to_string(getpid()));
  // A throw further down skips the removal at the end, so a folder left by an earlier call may
  // still be here.
  fs::remove_all(dir);
  fs::create_directories(dir);
  // The concat list shows each picture for its shot's length; the last is named again, as the list format asks.
  std::string list = "ffconcat version 1.0\n";
  std::string last;
  for (size_t i = 0; i < board.shots.size(); ++i) {
    const Shot& shot = board.shots[i];
    std::string svg = ShotSvg(board, shot, name + ", shot " + std::to_string(i + 1));
    if (svg.find("feDropShadow") != std::string::npos)
      throw PackError(name + ", shot " + std::to_string(i + 1) + " uses feDropShadow, which the rasteriser drops");
    char stem[32];
    std::snprintf(stem, sizeof stem, "shot-%03zu", i);
    fs::path svgFile = dir / (std::string(stem) + ".svg"), pngFile = dir / (std::string(stem) + ".png");
    WriteFileBytes(svgFile, svg);
    RunOrThrow({rsvgConvert, "--format", "png", "--width", std::to_string(board.width), "--height",
                std::to_string(board.height), "--output", pngFile.string(), svgFile.string()},
               name + ", shot " + std::to_string(i + 1));
    // FFmpeg resolves relative names against the list's own folder, so the bare file name is
    // enough.
    list += "file " + pngFile.filename().string() + "\nduration " + Seconds(shot.seconds) + "\n";
    last = pngFile.filename().string();
  }
  list += "file " + last + "\n";
  WriteFileBytes(dir / "shots.ffconcat", list);
  fs::path out = dir / "clip.ogv";
  const std::string fps = std::to_string(board.framesPerSecond);
  // The fps filter repeats each still to fill its duration, and -t cuts the clip at the sum of the
  // shots, so the picture named twice adds no time. Using the frame rate as -g allows at most one
  // second between keyframes. Dropping the metadata and setting the bitexact flags keep varying
  // data, such as encoder version strings, out of the output, which the promise of identical bytes
  // depends on.
  RunOrThrow({ffmpeg,
              "-nostdin",
              "-hide_banner",
              "-loglevel",
              "error",
              "-y",
              "-f",
              "concat",
              "-safe",
              "0",
              "-i",
              (dir / "shots.ffconcat").string(),
              "-vf",
              "fps=" + fps + ",format=yuv420p",
              "-t",
              Seconds(board.Seconds()),
              "-an",
              "-c:v",
              "libtheora",
              "-q:v",
              std::to_string(kQuality),
              "-g",
              fps,
              "-map_metadata",
              "-1",
              "-fflags",
              "+bitexact",
              "-flags:v",
              "+bitexact",
              out.string()},
             name);
  // The clip lies inside the folder removed next, so it has to be read first.
  std::string bytes = ReadFileBytes(out);
  fs::remove_all(dir);
  return bytes;
}

}  // namespace explore::pack
