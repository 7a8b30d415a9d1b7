#pragma once
// A short vibration of the device. This program runs on machines with no vibrator, so each request is recorded:
// a test reads how many were asked for.
namespace explore::device {

void Vibrate();
int VibrationCount();  // requests since the program started

}  // namespace explore::device
