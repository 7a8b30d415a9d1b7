#pragma once
// Items whose screens still fall short of lint's floors at some screen shape: text under 20 px, touch areas under a
// finger, texts that run into each other or off their card, apparatus cut by the stage's edge, panels that take
// longer than 0.3 s to ease in. Their play-throughs skip those floors on every screen they reach. The every-item check
// expects each item of the first list still to fail on opening, so an item mended and not taken off the list fails
// that check too; an item of the second list is taken off once its play-throughs pass without it.
#include <algorithm>
#include <array>
#include <string_view>

namespace explore {

// Empty now: every item passes the floors on opening. An item that falls short again is listed here.
inline constexpr std::array<std::string_view, 0> kScreensFallingShort{};

// Items whose first screen passes but a later one, reached in their play-throughs, does not.
inline constexpr std::array kLaterScreensFallingShort{
    std::string_view("ProjectileMotion"),
};

inline bool ScreensFallShort(std::string_view key) {
  auto listed = [&](const auto& list) { return std::ranges::find(list, key) != list.end(); };
  return listed(kScreensFallingShort) || listed(kLaterScreensFallingShort);
}

}  // namespace explore
