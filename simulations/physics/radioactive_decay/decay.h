#pragma once
// The coin model of decay as plain rules: how many coins each press turns, the order in which the coins decay, and
// the flips that hide which ones go.
#include <string>
#include <vector>

#include "engine/core/random.h"

namespace RadioactiveDecay {

constexpr int kRows = 8;
constexpr int kColumns = 8;
constexpr int kCoins = kRows * kColumns;
constexpr int kPresses = 6;
constexpr float kFlipSeconds = 2;  // every coin flips for this long, whatever its number of half turns

// The count after some presses. `decayThreshold` is twice what the next press decays; `threshold` is how many have
// decayed, the first coins in decay order.
struct DecayCount {
  int decayThreshold = kCoins;
  int threshold = 0;
  int presses = 0;
};

// One press: half of the undecayed coins decay, rounded down (64, 32, 16, 8, 4, 2 and then 1 left).
DecayCount AfterPress(DecayCount count);
int Undecayed(const DecayCount& count);
// The button comes back after a press unless the last coin that can halve has gone.
bool CanPressAgain(const DecayCount& count);

// The order in which the coins decay, as indexes row × 8 + column of the grid. Within each row the coins move, one
// after another, to a random place; then the rows do; then the coins are taken column by column from the last,
// every row's coin of that column in row order. So the first press takes four coins of every row, the second two.
std::vector<int> DecayOrder(explore::Random& random);

// A coin's flipping: 4 × a half turns (a from 4 to 7), each 2 / (4 × a) s, so that every coin stops after 2 s on
// the face it started with.
int HalfTurns(int a);
float HalfTurnSeconds(int a);

// The card's read-outs.
std::string HalfLivesText(int presses);
// While the coins of half-life `halfLife` spin.
std::string PassingText(int halfLife);
std::string UndecayedText(int undecayed);

}  // namespace RadioactiveDecay
