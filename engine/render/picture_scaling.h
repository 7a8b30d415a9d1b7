#pragma once
// Pictures at the resolution a screen shows them. Lessons pack their pictures at twice their design size, for the
// densest screens; a screen near the design size draws them at about half that, and a texture four times larger
// than what is seen costs memory and upload time for nothing (and, sampled at half its size, shimmers). Pictures are
// therefore made smaller as they are decoded, averaging the pixels each new one covers.
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/image.h"

namespace explore {

// The share of a picture's packed pixels, on each side, that a screen of this size needs: screen pixels per design
// pixel (the screen's long and short sides against the design's), with room for pictures drawn larger than their
// design size, over the picture's pixels per design pixel (Sprite::designScale). At most 1; 1 when it would be close.
float PictureScaleFor(Vec2 screenPixels, float designScale);

// A picture's side at that scale: at least one pixel.
int ScaledSide(int side, float scale);

// Makes a premultiplied picture smaller, a band of rows at a time, so that neither it nor the result is ever held
// whole. Each output pixel is the area-weighted mean of the input pixels it covers. Feed the input's bands in order
// from the top; `emit` gets each finished band of output rows (its first row, and its pixels).
class AreaScaler {
 public:
  using Emit = std::function<void(int row, Bitmap& band)>;
  AreaScaler(int fromWidth, int fromHeight, int toWidth, int toHeight, Emit emit);
  void Push(const Bitmap& band);

 private:
  struct Tap {
    int from = 0;   // the first input pixel
    int first = 0;  // its weight in weights_
    int count = 0;
  };
  void AddRow(const uint8_t* row, uint32_t weight);  // an input row, weighted, into sums_
  void FinishRow();                                  // sums_ averaged across into the output row

  int fromWidth_, fromHeight_, toWidth_, toHeight_;
  Emit emit_;
  std::vector<Tap> taps_;          // each output column's input pixels
  std::vector<uint32_t> weights_;  // theirs, in fixed point
  std::vector<uint32_t> sums_;     // the output row being made, at the input's width, four channels a pixel
  int inputRow_ = 0, outputRow_ = 0;
  Bitmap band_;
  int bandStart_ = 0, bandRows_ = 0;
};

// The whole picture at another size, through AreaScaler.
Bitmap ScalePicture(const Bitmap& premultiplied, int width, int height);

}  // namespace explore
