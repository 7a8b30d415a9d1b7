#pragma once
// The head-to-tail rule on a grid of whole units: snapping, the read-outs, finding a chain, and the quiz's random
// vectors. Plain functions, so the rules are tested apart from the scene.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/random.h"

namespace vectors {

using explore::Vec2;
using explore::Vec3;

// The playing field: x from -21 to 22, y from -14 to 14 (one more unit on the right).
constexpr float kGridLeft = -21;
constexpr float kGridRight = 22;
constexpr float kGridBottom = -14;
constexpr float kGridTop = 14;
// Points closer than this (squared) are the same point.
constexpr float kSameSquared = 9.9999994e-11f;

bool Same(Vec3 a, Vec3 b);
float RoundEven(float v);
bool OnGrid(Vec2 p);
Vec2 ClampToGrid(Vec2 p);
// The tail nearest `tail` from which a vector v lies wholly on the grid: the resultant, however long, never runs off
// it. A vector longer than the grid keeps its tail.
Vec2 KeepOnGrid(Vec2 tail, Vec2 v);

// A head dragged to offset d from its tail: within one cell it becomes the diagonal cell of the pointer's quadrant
// (the sign of 0 is +), otherwise the nearest whole point.
Vec2 SnapHead(Vec2 d);

// The statistics panel's read-outs: magnitude and angle (−180° to 180° from +x, "26.6°") rounded to one decimal,
// half to even, as every read-out is; the components are whole units. A negative reading has a minus sign ("−3").
double Angle(Vec2 v);
std::string MagnitudeReading(Vec2 v);
std::string AngleReading(Vec2 v);
std::string ComponentReading(float c);

struct Link {
  bool head = false;  // this vector's head lies on another's tail
  bool tail = false;  // this vector's tail lies on another's head
};

struct Chain {
  std::array<Link, 3> links;
  int flags = 0;
  bool valid = false;
  int first = -1;  // the vector whose tail starts the chain
  int last = -1;   // the vector whose head ends it
};

// Joins the vectors that take part (heads and tails in world units); `expected` is the number of flags a chain of
// them sets (two vectors: 2, three: 4). A chain is valid only when it also has a first and a last vector: two
// opposite vectors joined both ways set their flags with neither.
Chain FindChain(const std::array<Vec3, 3>& heads, const std::array<Vec3, 3>& tails,
                const std::array<bool, 3>& takesPart, int expected);

// The top bar's hint in the free mode, for what the pupil has done so far: vectors on the grid, joined head to tail
// into one chain, and R laid across it.
inline constexpr std::string_view kJoinHint = "Drag vectors onto the grid and join them head to tail";
inline constexpr std::string_view kLayResultantHint = "Now drag R so it runs from the first tail to the last head";
inline constexpr std::string_view kDoneHint = "R lights up: it is the sum of the vectors";
inline constexpr std::string_view kQuizHint = "Join the vectors head to tail, then drag R from the first tail";
std::string_view FreeHint(bool chained, bool resultantAcross);

// The quiz's random vectors.
int QuizComponent(int drawn);  // -3..-1 become -4, 0..3 become 4
struct Range {
  float low, high;
};
Range TailRange(int component, float limit);  // limit 21 for x, 14 for y
Vec2 RandomComponents(explore::Random& random);
Vec2 RandomTail(Vec2 components, explore::Random& random);
// Whether some order of the vectors, laid head to tail, fits inside the grid.
bool ChainFits(const std::array<Vec2, 3>& v, int count);

// Where a vector's letter stands: `along` (0 tail, 1 head) and `side` (+1 left of the vector, -1 right), at `gap`
// units off the vector. The default place unless another vector (a segment from its tail `b`, components `w`) runs
// within `clear` of it; then the first of the other places along and either side that is clear, or the clearest.
struct LabelPlace {
  float along;
  float side;
};
struct Segment {
  Vec2 tail, v;
};
LabelPlace ClearLabelPlace(Vec2 tail, Vec2 v, float side, float gap, float clear, const std::vector<Segment>& others);

}  // namespace vectors
