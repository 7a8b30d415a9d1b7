/*
 * Turns keys, byte counts, addresses and server texts into the forms that start-up and launch use.
 * The functions keep no state between calls and need no order. Input is mostly narrowed by lists
 * of what is accepted: other characters, schemes and orientation names are dropped, escaped or
 * refused. Configuration text for the log passes through several masks in turn, so that one can
 * cover what another misses.
 */
#include "shell/launch_rules.h"

#include <cctype>

#include "engine/core/format.h"
#include "engine/core/json.h"
#include "engine/net/redact.h"

namespace explore {

namespace {
constexpr double kBytesPerMegabyte = 1024.0 * 1024.0;
constexpr std::string_view kSasKeyField = "\"sasKey\"";

// Takes an unsigned char because isalnum is undefined for negative values; the 0x80 test shuts out
// letters that a locale may add.
bool IsAsciiAlnum(unsigned char c) { return std::isalnum(c) != 0 && c < 0x80; }

std::string Lower(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

// Masks the value after every "sasKey": "..." by its position, for a text that may not parse.
std::string MaskSasKeyValues(std::string text) {
  // The search resumes at at + 1, past the field just handled, so a field without a string value
  // is skipped and the loop still ends.
  for (size_t at = text.find(kSasKeyField); at != std::string::npos; at = text.find(kSasKeyField, at + 1)) {
    size_t colon = text.find_first_not_of(" \t\r\n", at + kSasKeyField.size());
    if (colon == std::string::npos || text[colon] != ':') continue;
    size_t open = text.find_first_not_of(" \t\r\n", colon + 1);
    if (open == std::string::npos || text[open] != '"') continue;
    // A backslash skips two characters, so an escaped quote does not end the value. That step can
    // pass the end of the text, hence the min. An unclosed value is masked to the end: {"sasKey" :
    // "abc becomes {"sasKey" : "***.
    size_t close = open + 1;
    while (close < text.size() && text[close] != '"') close += text[close] == '\\' ? 2 : 1;
    close = std::min(close, text.size());
    text.replace(open + 1, close - open - 1, "***");
  }
  return text;
}
}  // namespace

std::string CleanSceneKey(std::string_view key) {
  std::string out;
  for (char c : key) {
    auto u = static_cast<unsigned char>(c);
    // Works byte by byte: in UTF-8 each byte of a character beyond ASCII is at least 0x80, so such
    // characters stay whole.
    if (IsAsciiAlnum(u) || u >= 0x80) out += c;
  }
  return out;
}

double DownloadMegabytes(std::uint64_t bytes) {
  return RoundHalfEven(static_cast<double>(bytes) / kBytesPerMegabyte, 2);
}

std::string SizeText(std::uint64_t received, std::uint64_t total) {
  return FormatGeneral(DownloadMegabytes(received)) + "mb / " + FormatGeneral(DownloadMegabytes(total)) + "mb";
}

std::string EscapePathSegment(std::string_view text) {
  static const char* kHex = "0123456789ABCDEF";
  std::string out;
  for (char c : text) {
    auto u = static_cast<unsigned char>(c);
    if (IsAsciiAlnum(u) || c == '-' || c == '.' || c == '_' || c == '~') {
      out += c;
    } else {
      // The high four bits come first: "/" is 0x2F and becomes "%2F".
      out += '%';
      out += kHex[u >> 4];
      out += kHex[u & 15];
    }
  }
  return out;
}

std::string CatalogAddress(const std::string& endpoint, AppMode contentMode, std::string_view catalogVersion) {
  return endpoint + "explore-by-zuf/" + std::string(EnumName(contentMode)) + "/Android/catalog_" +
         EscapePathSegment(catalogVersion) + ".json";
}

bool IsOpenableStoreAddress(std::string_view address) {
  std::string lower = Lower(address.substr(0, address.find(':') == std::string_view::npos ? 0 : address.find(':')));
  return (lower == "http" || lower == "https" || lower == "market") && address.size() > lower.size() + 1;
}

std::string LoggableConfigText(std::string_view text) {
  std::string out(text);
  if (auto json = Json::Parse(text); json && json->IsObject()) {
    // The parsed key has its JSON escapes resolved and may differ from the raw text; masking by
    // position below covers that case.
    std::string key = (*json)["sasKey"].AsString();
    out = MaskSecret(out, key);
  }
  return MaskSignatures(RedactAddressesIn(MaskSasKeyValues(out)));
}

std::string SimulationItemJson(const std::string& key) {
  Json meta = Json::MakeObject();
  meta.Set("url", Json(key));
  Json item = Json::MakeObject();
  item.Set("name", Json(key));
  item.Set("type", Json("Simulation"));
  item.Set("meta", meta);
  return item.Dump();
}

std::string LaunchFailureText(bool hasNetwork, const std::optional<Config>& config) {
  // A missing network goes first, even when the configuration brings its own message.
  if (!hasNetwork) return kNoInternet;
  if (!config || config->failMessage.empty()) return kSomethingWentWrong;
  return config->failMessage;
}

std::optional<std::map<std::string, Orientation>> ParseOrientationTable(std::string_view text) {
  auto json = Json::Parse(text);
  if (!json || !json->IsObject()) return std::nullopt;
  std::map<std::string, Orientation> table;
  for (auto& [key, value] : json->MembersRef()) {
    // Case does not matter in the value. Other names add no entry, so an object without a usable
    // value gives an empty table, not an absent one.
    std::string name = Lower(value.AsString());
    if (name == "portrait") {
      table[key] = Orientation::Portrait;
    } else if (name == "landscape") {
      table[key] = Orientation::Landscape;
    }
  }
  return table;
}

}  // namespace explore
