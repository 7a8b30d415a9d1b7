#pragma once
// Items whose screens still fall short of lint's floors at some screen shape: text under 20 px, touch areas under a
// finger, texts that run into each other or off their card, apparatus cut by the stage's edge, panels that take
// longer than 0.3 s to ease in. Their play-throughs skip those floors on every screen they reach. The every-item check
// expects each item of the first list still to fail on opening, so an item mended and not taken off the list fails
// that check too; an item of the second list is taken off once its play-throughs pass without it.
#include <algorithm>
#include <iterator>
#include <string_view>

namespace explore {

inline constexpr std::string_view kScreensFallingShort[] = {
    "HamdMatching",
    "PoemClawSorter",
    "ProjectileMotion",
};

// Items whose first screen passes but a later one, reached in their play-throughs, does not.
inline constexpr std::string_view kLaterScreensFallingShort[] = {
    "FamilyWords",
};

inline bool ScreensFallShort(std::string_view key) {
  auto listed = [&](const auto& list) { return std::find(std::begin(list), std::end(list), key) != std::end(list); };
  return listed(kScreensFallingShort) || listed(kLaterScreensFallingShort);
}

}  // namespace explore
