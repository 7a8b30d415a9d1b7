#pragma once
// A lab's stopwatch: start, stop and back to zero, counting the lab's own (scaled) time, so that it stands still
// while the lab is paused and runs slowly in slow motion, as the swings it times do.
//
// It reads "mm:ss.cc": whole minutes, whole seconds and hundredths of a second, each two digits, the hundredths after
// a point (so that the reading is not taken for hours, minutes and seconds) and cut down rather than rounded, so a
// reading never runs ahead of the time (2.5 s is "00:02.50", and the last reading before a minute is "00:59.99").
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/ui/label.h"

namespace explore {

std::string StopwatchText(double seconds);

class Stopwatch : public Component {
 public:
  Ref<Label> stopwatchText;
  // The start and stop buttons, shown one at a time.
  Ref<Object> StartStopWatch, PauseStopWatch;
  float elapsedTime = 0;
  bool isRunning = false;

  void OnStart() override;
  void OnFrame() override;

  void StartStopwatch();
  void StopStopwatch();
  // Back to zero, and stopped.
  void ResetStopwatch();
  void UpdateStopwatchText();
};

}  // namespace explore
