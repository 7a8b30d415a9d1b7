#pragma once
// A captioned video clip made from a storyboard: a list of shots, each an SVG drawing shown for some seconds with a
// caption in a band along the bottom. rsvg-convert draws every shot; FFmpeg strings them into an Ogg Theora clip.
//
//   {
//     size: [480, 270], framesPerSecond: 8,
//     shots: [ { seconds: 3, caption: 'A worm copies itself…', art: '<circle cx="40" cy="40" r="20"/>' }, … ],
//   }
//
// `art` is SVG content (elements, no <svg> root) drawn in a view of size[0] × (size[1] − the caption band). The
// caption is wrapped to at most two lines; its text is escaped, so it is always shown as written.
#include <filesystem>
#include <string>
#include <vector>

namespace explore::pack {

struct Shot {
  double seconds = 0;
  std::string caption;
  std::string art;
};

struct Storyboard {
  int width = 480, height = 270;
  int framesPerSecond = 8;
  int captionSize = 17;  // pixels
  int band = 56;         // the caption band's height, in pixels
  std::string background = "#F3F6FB";
  std::vector<Shot> shots;
  double Seconds() const;
};

// Throws PackError("<name>: <what is wrong>") for a storyboard of the wrong shape or a caption too long for the band.
Storyboard ParseStoryboard(const std::string& json, const std::string& name);

// The caption's lines, broken between words to fit `width` pixels at `size`; at most `maxLines` (else PackError).
std::vector<std::string> WrapCaption(const std::string& caption, int size, int width, int maxLines,
                                     const std::string& name);

// One shot as a whole SVG document, caption band included.
std::string ShotSvg(const Storyboard& board, const Shot& shot, const std::string& name);

// The clip's bytes. Reproducible: the same storyboard gives the same bytes.
std::string RenderStoryboard(const Storyboard& board, const std::string& name, const std::string& rsvgConvert,
                             const std::string& ffmpeg, const std::filesystem::path& workDir);

}  // namespace explore::pack
