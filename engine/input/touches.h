#pragma once
// Touches: every finger on the screen, and the mouse while its button is down, as one frame's list.
//
// A source (the window, the headless player) reports each finger by a number of its own: the mouse is finger 0,
// screen fingers are 1 and up. A finger that goes down takes the lowest touch id free, so the first finger down is
// touch 0 (the primary pointer) and a second is touch 1, however the source numbers them. A touch is in the list of
// every frame from the one it began in to the one it ended in: that last frame still counts it, with the phase
// ended. A finger put down and lifted within one frame begins in that frame and ends in the next.
#include <vector>

#include "engine/core/math.h"

namespace explore {

enum class TouchPhase { kBegan, kMoved, kStationary, kEnded };

struct Touch {
  int id = 0;
  Vec2 position;  // pixels from the bottom left of the screen
  Vec2 delta;     // movement since the last frame; zero in the frame it began
  TouchPhase phase = TouchPhase::kBegan;
};

class TouchReport {
 public:
  // Each returns the touch id the finger has, or -1 for a finger that is not down (a mouse moved with its button up,
  // a lift that was never put down).
  int Down(int finger, Vec2 at);
  int Move(int finger, Vec2 at);
  int Up(int finger, Vec2 at);
  // The touch id of a finger that is down, or -1.
  int IdOf(int finger) const;
  bool AnyDown() const;

  // This frame's touches in id order; afterwards the ended ones are forgotten. Called once a frame.
  std::vector<Touch> TakeFrame();

 private:
  struct Finger {
    int finger = 0;
    int id = 0;
    Vec2 at, last;
    bool began = true;     // not yet reported
    bool ended = false;    // lifted, to be reported as ended
    bool endNext = false;  // lifted in the frame it began in: ends in the next one
  };
  Finger* Find(int finger);
  std::vector<Finger> fingers_;
};

// Two touches as a pinch: the distance between them and their midpoint, in pixels.
struct TwoFingers {
  float distance = 0;
  Vec2 centre;
};
TwoFingers Between(const Touch& a, const Touch& b);

}  // namespace explore
