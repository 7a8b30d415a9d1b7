/*
 * Works out which coins decay at each press. DecayOrder gives the sequence, and AfterPress moves a
 * boundary along it: the coins before `threshold` have decayed. The count is passed in and
 * returned by value, so the caller has to keep the new one.
 */
#include "simulations/physics/radioactive_decay/decay.h"

#include <algorithm>

namespace RadioactiveDecay {

DecayCount AfterPress(DecayCount count) {
  count.presses += 1;
  // Halving comes before adding: 64 and 0 become 32 and 32, then 16 and 48, until the sixth press
  // leaves 1 and 63.
  count.decayThreshold /= 2;
  count.threshold += count.decayThreshold;
  return count;
}

int Undecayed(const DecayCount& count) { return kCoins - count.threshold; }

// Check this before every press: halving 1 gives 0, which decays nothing and would pass this test
// again.
bool CanPressAgain(const DecayCount& count) { return count.decayThreshold != 1; }

namespace {
// Takes the item at `from` out and puts it back so that it stands at `to`, as a child moved among its siblings.
template <class T>
void MoveTo(std::vector<T>& items, size_t from, size_t to) {
  T item = std::move(items[from]);
  items.erase(items.begin() + static_cast<std::ptrdiff_t>(from));
  items.insert(items.begin() + static_cast<std::ptrdiff_t>(std::min(to, items.size())), std::move(item));
}
}  // namespace

std::vector<int> DecayOrder(explore::Random& random) {
  std::vector<std::vector<int>> rows(kRows);
  for (int r = 0; r < kRows; ++r)
    for (int c = 0; c < kColumns; ++c) rows[r].push_back(r * kColumns + c);
  for (auto& row : rows)
    for (size_t i = 0; i < row.size(); ++i) MoveTo(row, i, static_cast<size_t>(random.Range(0, kColumns)));
  for (size_t i = 0; i < rows.size(); ++i) MoveTo(rows, i, static_cast<size_t>(random.Range(0, kRows)));
  std::vector<int> order;
  for (int c = kColumns - 1; c >= 0; --c)
    for (const auto& row : rows) order.push_back(row[c]);
  return order;
}

int HalfTurns(int a) { return 4 * a; }
// For a = 4 this is 16 half turns of 0.125 s; `a` must not be 0.
float HalfTurnSeconds(int a) { return kFlipSeconds / static_cast<float>(HalfTurns(a)); }

std::string HalfLivesText(int presses) { return "Half-lives passed: " + std::to_string(presses); }
std::string PassingText(int halfLife) { return "Half-life " + std::to_string(halfLife) + " passing…"; }
std::string UndecayedText(int undecayed) { return "Undecayed: " + std::to_string(undecayed) + " of 64"; }

}  // namespace RadioactiveDecay
