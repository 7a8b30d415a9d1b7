#pragma once
// The handlers every object has, whatever its components, for the scene to wire: "SetActive" with a bool shows
// (true) or hides the object. A component's own handler of that name goes first.
#include <string_view>

namespace explore {

inline constexpr std::string_view kShowHandler = "SetActive";

}  // namespace explore
