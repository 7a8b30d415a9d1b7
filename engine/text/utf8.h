#pragma once
// UTF-8 to code points and back. Malformed bytes decode to U+FFFD, one per bad byte, so nothing is silently lost.
#include <string>
#include <string_view>

namespace explore {

std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);

}  // namespace explore
