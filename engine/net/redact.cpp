#include "engine/net/redact.h"

#include <algorithm>

namespace explore {

std::string RedactAddress(std::string_view address) {
  std::string_view rest = address.substr(0, address.find_first_of("?#"));
  std::string result;
  if (auto scheme = rest.find("://"); scheme != std::string_view::npos) {
    result = std::string(rest.substr(0, scheme + 3));
    rest.remove_prefix(scheme + 3);
    // User information ends at the last '@' before the path begins.
    std::string_view authority = rest.substr(0, rest.find('/'));
    if (auto at = authority.rfind('@'); at != std::string_view::npos) rest.remove_prefix(at + 1);
  }
  result += rest;
  return result;
}

std::string MaskSecret(std::string_view text, std::string_view secret) {
  if (secret.empty()) return std::string(text);
  std::string result;
  std::size_t from = 0;
  for (auto at = text.find(secret); at != std::string_view::npos; at = text.find(secret, from)) {
    result += text.substr(from, at - from);
    result += "***";
    from = at + secret.size();
  }
  result += text.substr(from);
  return result;
}

namespace {
bool EndsAddress(char c) {
  return c == ' ' || c == '\n' || c == '\r' || c == '\t' || c == '"' || c == '\'' || c == '<' || c == '>';
}
}  // namespace

std::string RedactAddressesIn(std::string_view text) {
  std::string result;
  std::size_t from = 0;
  while (from < text.size()) {
    std::size_t http = text.find("http://", from), https = text.find("https://", from);
    std::size_t at = std::min(http, https);
    if (at == std::string_view::npos) break;
    std::size_t end = at;
    while (end < text.size() && !EndsAddress(text[end])) ++end;
    result += text.substr(from, at - from);
    result += RedactAddress(text.substr(at, end - at));
    from = end;
  }
  if (from < text.size()) result += text.substr(from);
  return result;
}

}  // namespace explore
