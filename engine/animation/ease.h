#pragma once
// Easing curves: t from 0 to 1 in, eased progress out (which may overshoot for back and elastic curves).
namespace explore {

enum class Ease {
  Linear,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InSine,
  OutSine,
  InOutSine,
  InBack,
  OutBack,
  InOutBack,
  OutBounce,
  OutElastic,
  OutQuart,
  OutExpo,
};

float ApplyEase(Ease ease, float t);

}  // namespace explore
