#pragma once
// Whether text is a web address: http or https, a host, and no white space or control characters. Addresses that a
// browser is asked to open, or a download is made from, pass this first, so stored text cannot name a file or a
// program instead.
#include <string_view>

namespace explore {

bool IsWebAddress(std::string_view address);

}  // namespace explore
