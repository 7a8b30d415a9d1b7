#pragma once
#include <string>
#include <string_view>

namespace explore::pack {

// Lower-case hexadecimal SHA-256 of the bytes.
std::string Sha256Hex(std::string_view bytes);

}  // namespace explore::pack
