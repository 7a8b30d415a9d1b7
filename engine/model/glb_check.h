#pragma once
// Checks a GLB file's container before any reader sees it: header, declared length and chunks inside the bytes,
// and a JSON chunk that parses. Damaged files end here with a reason.
#include <cstdint>
#include <span>
#include <string>

namespace explore {

bool CheckGlbContainer(std::span<const uint8_t> bytes, std::string* why);
// Every triangle of a glTF 2 file names only vertices its mesh has: a damaged file is refused, where a reader would
// quietly drop those triangles and show what is left. Indices the file does not hold itself are the reader's to judge.
bool CheckGlbIndices(std::span<const uint8_t> bytes, std::string* why);

}  // namespace explore
