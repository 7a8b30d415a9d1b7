#include "engine/net/redact.h"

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

namespace {
bool IsSchemeCharacter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.';
}
}  // namespace

std::string RedactAddressesIn(std::string_view text) {
  constexpr std::string_view kEnds = " \t\r\n\"'<>\\";
  std::string result;
  std::size_t copied = 0;
  for (auto mark = text.find("://"); mark != std::string_view::npos; mark = text.find("://", mark + 3)) {
    std::size_t start = mark;
    while (start > copied && IsSchemeCharacter(text[start - 1])) --start;
    if (start == mark) continue;  // "://" with no scheme before it
    std::size_t end = text.find_first_of(kEnds, mark + 3);
    if (end == std::string_view::npos) end = text.size();
    result += text.substr(copied, start - copied);
    result += RedactAddress(text.substr(start, end - start));
    copied = end;
    mark = end - 3;  // the next search starts after this address
  }
  result += text.substr(copied);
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

}  // namespace explore
