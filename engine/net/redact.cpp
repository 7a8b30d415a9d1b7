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

namespace {
constexpr std::string_view kSignature = "sig=";
constexpr std::string_view kValueEnds = "& \t\r\n\"'<>\\";
// The JSON parser quotes the input it stopped in after this, up to a closing apostrophe and an optional expectation.
constexpr std::string_view kLastRead = "last read: '";
constexpr std::string_view kExpected = "'; expected ";

bool StartsSignature(std::string_view text, std::size_t at) {
  if (at + kSignature.size() > text.size()) return false;
  for (std::size_t i = 0; i < kSignature.size(); ++i) {
    char c = text[at + i];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c != kSignature[i]) return false;
  }
  // "sig=" alone, not the end of a longer name such as "xsig=".
  if (at == 0) return true;
  char before = text[at - 1];
  bool word = (before >= 'a' && before <= 'z') || (before >= 'A' && before <= 'Z') || (before >= '0' && before <= '9');
  return !word && before != '_';
}

std::string WithoutQuotedInput(std::string_view text) {
  std::size_t at = text.find(kLastRead);
  if (at == std::string_view::npos) return std::string(text);
  std::string result(text.substr(0, at));
  result += "(not logged)";
  std::size_t expected = text.find(kExpected, at + kLastRead.size());
  if (expected != std::string_view::npos) result += text.substr(expected + 1);
  return result;
}
}  // namespace

std::string MaskSignatures(std::string_view text) {
  std::string result;
  std::size_t copied = 0;
  for (std::size_t at = 0; at < text.size(); ++at) {
    if (!StartsSignature(text, at)) continue;
    std::size_t value = at + kSignature.size();
    std::size_t end = text.find_first_of(kValueEnds, value);
    if (end == std::string_view::npos) end = text.size();
    result += text.substr(copied, value - copied);
    result += "***";
    copied = end;
    at = end == 0 ? 0 : end - 1;
  }
  result += text.substr(copied);
  return result;
}

std::string RedactNetworkText(std::string_view text) {
  return MaskSignatures(RedactAddressesIn(WithoutQuotedInput(text)));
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
