/*
 * Rates a score by fixed thresholds and compares words by name, with LookAlike testing its one
 * pair in both orders through SameName.
 */
#include "simulations/english/family_words/family_rules.h"

#include <cctype>
#include <cmath>
#include <cstdlib>

namespace Vacob_Hero_Simulation {

Rating RateScore(int score) { return {score > 29, score > 39, score > 54}; }

bool LookAlike(const std::string& a, const std::string& b) {
  auto pair = [&](const char* x, const char* y) {
    return (SameName(a, x) && SameName(b, y)) || (SameName(a, y) && SameName(b, x));
  };
  return pair("father", "uncle");
}

bool SameName(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  // The casts matter because tolower is undefined for negative char values.
  for (size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  return true;
}

}  // namespace Vacob_Hero_Simulation
