#pragma once
// Checks a GLB file's container before any reader sees it: header, declared length and chunks inside the bytes,
// and a JSON chunk that parses. Damaged files end here with a reason.
#include <cstdint>
#include <span>
#include <string>

namespace explore {

bool CheckGlbContainer(std::span<const uint8_t> bytes, std::string* why);

}  // namespace explore
