#include "engine/render/picture_scaling.h"

#include <algorithm>
#include <cmath>

namespace explore {
namespace {

constexpr float kDesignLong = 1280, kDesignShort = 720;
// Pictures are drawn up to this much larger than their design size (a backdrop stretched to the screen's edges, a
// card that grows as it is picked) without being magnified.
constexpr float kHeadroom = 1.5f;
// A scale this close to 1 saves too little to be worth the averaging.
constexpr float kWholeAbove = 0.9f;
constexpr int kBandRows = 64;

}  // namespace

float PictureScaleFor(Vec2 screenPixels, float designScale) {
  if (!(designScale > 0) || screenPixels.x <= 0 || screenPixels.y <= 0) return 1;
  const float longSide = std::max(screenPixels.x, screenPixels.y), shortSide = std::min(screenPixels.x, screenPixels.y);
  const float density = std::max(longSide / kDesignLong, shortSide / kDesignShort);
  const float scale = density * kHeadroom / designScale;
  return scale >= kWholeAbove ? 1.0f : scale;
}

int ScaledSide(int side, float scale) {
  if (scale >= 1) return side;
  return std::max(1, static_cast<int>(std::lround(side * scale)));
}

namespace {

// Weights are fixed point. Down a column an output row's input rows weigh kRowOne between them, and across a row an
// output pixel's input pixels weigh kColumnOne: a channel's sums stay within 32 bits.
constexpr int kRowBits = 8, kColumnBits = 14;
constexpr uint32_t kRowOne = 1u << kRowBits, kColumnOne = 1u << kColumnBits;

// The share of a span `step` long that its first `d` make up, in `one` parts, rounded so that the shares of pieces
// that tile the span always add up to `one`.
uint32_t Share(double d, double step, uint32_t one) { return static_cast<uint32_t>(std::lround(d / step * one)); }

}  // namespace

AreaScaler::AreaScaler(int fromWidth, int fromHeight, int toWidth, int toHeight, Emit emit)
    : fromWidth_(fromWidth),
      fromHeight_(fromHeight),
      toWidth_(std::clamp(toWidth, 1, std::max(fromWidth, 1))),
      toHeight_(std::clamp(toHeight, 1, std::max(fromHeight, 1))),
      emit_(std::move(emit)) {
  // Output column x covers input columns [x * step, (x + 1) * step).
  const double step = static_cast<double>(fromWidth_) / toWidth_;
  taps_.resize(toWidth_);
  for (int x = 0; x < toWidth_; ++x) {
    const double start = x * step, end = std::min((x + 1) * step, static_cast<double>(fromWidth_));
    Tap& tap = taps_[x];
    tap.from = static_cast<int>(std::floor(start));
    tap.first = static_cast<int>(weights_.size());
    for (int i = tap.from; i < fromWidth_ && i < end; ++i) {
      const double lo = std::max<double>(i, start), hi = std::min<double>(i + 1, end);
      weights_.push_back(Share(hi - start, step, kColumnOne) - Share(lo - start, step, kColumnOne));
    }
    tap.count = static_cast<int>(weights_.size()) - tap.first;
  }
  sums_.assign(static_cast<size_t>(std::max(fromWidth_, 0)) * 4, 0);
}

void AreaScaler::AddRow(const uint8_t* row, uint32_t weight) {
  // Whole rows at a time, which the compiler does many channels at once.
  for (size_t i = 0; i < sums_.size(); ++i) sums_[i] += weight * row[i];
}

void AreaScaler::FinishRow() {
  if (bandRows_ == 0) {
    bandStart_ = outputRow_;
    band_ = Bitmap(toWidth_, std::min(kBandRows, toHeight_ - outputRow_));
  }
  constexpr int kDrop = kRowBits + kColumnBits;
  constexpr uint32_t kHalf = 1u << (kDrop - 1);
  uint8_t* out = band_.Pixel(0, bandRows_);
  for (int x = 0; x < toWidth_; ++x, out += 4) {
    const Tap& tap = taps_[x];
    const uint32_t* p = &sums_[static_cast<size_t>(tap.from) * 4];
    const uint32_t* w = &weights_[tap.first];
    uint32_t sum[4] = {kHalf, kHalf, kHalf, kHalf};
    for (int i = 0; i < tap.count; ++i, p += 4)
      for (int c = 0; c < 4; ++c) sum[c] += p[c] * w[i];
    for (int c = 0; c < 4; ++c) out[c] = static_cast<uint8_t>(std::min<uint32_t>(sum[c] >> kDrop, 255));
  }
  std::fill(sums_.begin(), sums_.end(), 0);
  ++outputRow_;
  if (++bandRows_ == band_.height) {
    emit_(bandStart_, band_);
    bandRows_ = 0;
  }
}

void AreaScaler::Push(const Bitmap& band) {
  const double step = static_cast<double>(fromHeight_) / toHeight_;
  for (int y = 0; y < band.height && inputRow_ < fromHeight_; ++y, ++inputRow_) {
    const uint8_t* row = band.Pixel(0, y);
    double at = inputRow_;
    const double rowEnd = inputRow_ + 1.0;
    // The input row's height is shared among the output rows it lies in, at most two when making smaller.
    while (outputRow_ < toHeight_) {
      const double outStart = outputRow_ * step, outEnd = (outputRow_ + 1) * step;
      const bool ends = outEnd <= rowEnd + 1e-9;
      const double upTo = ends ? outEnd : rowEnd;
      AddRow(row, Share(upTo - outStart, step, kRowOne) - Share(at - outStart, step, kRowOne));
      if (!ends) break;
      FinishRow();
      at = outEnd;
      if (outEnd >= rowEnd - 1e-9) break;
    }
  }
}

Bitmap ScalePicture(const Bitmap& premultiplied, int width, int height) {
  Bitmap out(std::clamp(width, 1, std::max(premultiplied.width, 1)),
             std::clamp(height, 1, std::max(premultiplied.height, 1)));
  AreaScaler scaler(premultiplied.width, premultiplied.height, out.width, out.height, [&](int row, Bitmap& band) {
    std::copy(band.rgba.begin(), band.rgba.end(), out.rgba.begin() + static_cast<std::ptrdiff_t>(row) * out.width * 4);
  });
  scaler.Push(premultiplied);
  return out;
}

}  // namespace explore
