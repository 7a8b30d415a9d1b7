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

AreaScaler::AreaScaler(int fromWidth, int fromHeight, int toWidth, int toHeight, Emit emit)
    : fromWidth_(fromWidth),
      fromHeight_(fromHeight),
      toWidth_(std::clamp(toWidth, 1, std::max(fromWidth, 1))),
      toHeight_(std::clamp(toHeight, 1, std::max(fromHeight, 1))),
      emit_(std::move(emit)),
      rowHeight_(static_cast<float>(fromHeight) / static_cast<float>(toHeight_)) {
  // Output column x covers input columns [x * step, (x + 1) * step).
  const double step = static_cast<double>(fromWidth_) / toWidth_;
  taps_.resize(toWidth_);
  for (int x = 0; x < toWidth_; ++x) {
    const double start = x * step, end = std::min((x + 1) * step, static_cast<double>(fromWidth_));
    Tap& tap = taps_[x];
    tap.from = static_cast<int>(std::floor(start));
    const int last = std::max(tap.from, static_cast<int>(std::ceil(end)) - 1);
    tap.count = last - tap.from + 1;
    if (tap.count == 1) {
      tap.firstWeight = tap.lastWeight = static_cast<float>(end - start);
    } else {
      tap.firstWeight = static_cast<float>(tap.from + 1 - start);
      tap.lastWeight = static_cast<float>(end - last);
    }
  }
  sums_.assign(static_cast<size_t>(toWidth_) * 4, 0.0f);
  rowMeans_.assign(sums_.size(), 0.0f);
}

void AreaScaler::AverageAcross(const uint8_t* row) {
  const float across = static_cast<float>(fromWidth_) / static_cast<float>(toWidth_);
  for (int x = 0; x < toWidth_; ++x) {
    const Tap& tap = taps_[x];
    float mean[4] = {0, 0, 0, 0};
    for (int i = 0; i < tap.count; ++i) {
      const float w = i == 0 ? tap.firstWeight : i == tap.count - 1 ? tap.lastWeight : 1.0f;
      const uint8_t* p = row + static_cast<size_t>(tap.from + i) * 4;
      for (int c = 0; c < 4; ++c) mean[c] += w * p[c];
    }
    for (int c = 0; c < 4; ++c) rowMeans_[static_cast<size_t>(x) * 4 + c] = mean[c] / across;
  }
}

void AreaScaler::AddRow(float weight) {
  for (size_t i = 0; i < sums_.size(); ++i) sums_[i] += weight * rowMeans_[i];
}

void AreaScaler::FinishRow() {
  if (bandRows_ == 0) {
    bandStart_ = outputRow_;
    band_ = Bitmap(toWidth_, std::min(kBandRows, toHeight_ - outputRow_));
  }
  uint8_t* out = band_.Pixel(0, bandRows_);
  for (size_t i = 0; i < sums_.size(); ++i) {
    out[i] = static_cast<uint8_t>(std::clamp(sums_[i] / rowHeight_ + 0.5f, 0.0f, 255.0f));
    sums_[i] = 0;
  }
  ++outputRow_;
  if (++bandRows_ == band_.height) {
    emit_(bandStart_, band_);
    bandRows_ = 0;
  }
}

void AreaScaler::Push(const Bitmap& band) {
  const double step = static_cast<double>(fromHeight_) / toHeight_;
  for (int y = 0; y < band.height && inputRow_ < fromHeight_; ++y, ++inputRow_) {
    AverageAcross(band.Pixel(0, y));
    double at = inputRow_;
    const double rowEnd = inputRow_ + 1.0;
    // The input row's height is shared among the output rows it lies in, at most two when making smaller.
    while (outputRow_ < toHeight_) {
      const double outEnd = (outputRow_ + 1) * step;
      if (outEnd < rowEnd - 1e-9) {
        AddRow(static_cast<float>(outEnd - at));
        at = outEnd;
        FinishRow();
        continue;
      }
      AddRow(static_cast<float>(rowEnd - at));
      if (outEnd <= rowEnd + 1e-9) FinishRow();
      break;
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
