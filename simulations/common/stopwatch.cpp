/*
 * Sums frame times while running and shows the total as text. Starting and stopping set isRunning
 * and swap the two buttons, while OnStart and ResetStopwatch both zero the time, refresh the text
 * and end in StopStopwatch, so the flag and the buttons agree from the first frame.
 */
#include "simulations/common/stopwatch.h"

#include <cmath>

#include "engine/core/format.h"
#include "engine/scene/schema.h"
#include "kit/shown.h"

namespace explore {

COMPONENT(Stopwatch, FIELDS(stopwatchText, StartStopWatch, PauseStopWatch, elapsedTime, isRunning),
          HANDLERS(StartStopwatch, StopStopwatch, ResetStopwatch));

namespace {
constexpr int kHundredths = 100;
constexpr long long kSecondsPerMinute = 60;
}  // namespace

std::string StopwatchText(double seconds) {
  // Written as a negated test so that NaN, which fails every comparison, becomes 0 along with
  // negative times.
  if (!(seconds > 0)) seconds = 0;
  // Counted in whole hundredths, so that a float's noise below them cannot carry into the next field.
  auto hundredths = static_cast<long long>(std::floor(seconds * kHundredths + 1e-3));
  long long wholeSeconds = hundredths / kHundredths;
  // For 65.25 s there are 6525 hundredths and 65 whole seconds, which split into minute 1, second
  // 5 and 25 hundredths: "01:05.25".
  return FormatPadded(wholeSeconds / kSecondsPerMinute, 2) + ":" + FormatPadded(wholeSeconds % kSecondsPerMinute, 2) +
         "." + FormatPadded(hundredths % kHundredths, 2);
}

void Stopwatch::OnStart() {
  elapsedTime = 0;
  UpdateStopwatchText();
  StopStopwatch();
}

void Stopwatch::OnFrame() {
  if (!isRunning) return;
  elapsedTime += Time::Delta();
  UpdateStopwatchText();
}

void Stopwatch::StartStopwatch() {
  isRunning = true;
  explore::kit::SetShown(StartStopWatch, false);
  explore::kit::SetShown(PauseStopWatch, true);
}

void Stopwatch::StopStopwatch() {
  isRunning = false;
  explore::kit::SetShown(StartStopWatch, true);
  explore::kit::SetShown(PauseStopWatch, false);
}

void Stopwatch::ResetStopwatch() {
  elapsedTime = 0;
  UpdateStopwatchText();
  StopStopwatch();
}

void Stopwatch::UpdateStopwatchText() {
  std::string text = StopwatchText(elapsedTime);
  // Frames that fall within the same hundredth give the same text, so the label is set only when
  // its reading changes.
  if (stopwatchText && stopwatchText->Text() != text) stopwatchText->SetText(text);
}

}  // namespace explore
