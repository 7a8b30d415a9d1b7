/*
 * Turns addresses, clip names, speeds and times into the strings the model viewer fetches or
 * shows. The functions share no state and none relies on an earlier call, so each can be changed
 * alone. Bad input is answered in the result, by an empty optional or a zero time, except that
 * CleanUrl throws on a blank address.
 */
#include "shell/model_viewer/viewer_rules.h"

#include <cctype>
#include <cmath>
#include <stdexcept>

#include "engine/core/format.h"

namespace explore::ModelViewer {

namespace {
// The cast matters: isspace is undefined for a negative char, which a UTF-8 byte can be.
bool Blank(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

std::string Lower(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

// "{0:00}": rounded half away from zero, at least two digits.
std::string TwoDigits(double value) {
  if (!std::isfinite(value)) value = 0;
  return FormatPadded(std::llround(value), 2);
}
}  // namespace

std::string CleanUrl(std::string_view url) {
  size_t first = 0, last = url.size();
  while (first < last && Blank(url[first])) ++first;
  while (last > first && Blank(url[last - 1])) --last;
  if (first == last) throw std::invalid_argument("URL cannot be null or empty. (Parameter 'url')");
  std::string out;
  // Only spaces are escaped, so an address that already holds %20 passes unchanged and cleaning
  // twice does no harm.
  for (char c : url.substr(first, last - first)) {
    if (c == ' ')
      out += "%20";
    else
      out += c;
  }
  return out;
}

std::optional<std::string> FetchableAddress(std::string_view address, const std::string& storeBase, std::string* why) {
  auto fail = [why](const char* text) -> std::optional<std::string> {
    if (why) *why = text;
    return std::nullopt;
  };
  std::string trimmed(address);
  while (!trimmed.empty() && Blank(trimmed.back())) trimmed.pop_back();
  size_t start = 0;
  while (start < trimmed.size() && Blank(trimmed[start])) ++start;
  trimmed.erase(0, start);
  if (trimmed.empty()) return fail("the address is empty");
  std::string lower = Lower(trimmed);
  // The lowered copy serves the scheme test alone; the address is returned in its own case, since
  // paths and queries can depend on it.
  if (lower.starts_with("https://") || lower.starts_with("http://")) return trimmed;
  // Anything else with a scheme (file:, ftp:, data:, a drive letter) is refused; a plain path is the store's.
  size_t colon = trimmed.find(':'), slash = trimmed.find('/');
  // A colon counts as a scheme mark only before the first slash: "data:x/y" is refused,
  // "clips/a:b.glb" is a store path.
  if (colon != std::string::npos && (slash == std::string::npos || colon < slash))
    return fail("only http and https addresses are fetched");
  // Must come before the leading slashes are stripped, or "//host/a.glb" would turn into the store
  // path "host/a.glb".
  if (trimmed.starts_with("//")) return fail("only http and https addresses are fetched");
  if (storeBase.empty()) return fail("a relative address without a content store");
  while (!trimmed.empty() && trimmed.front() == '/') trimmed.erase(0, 1);
  // Joined without a separator, so storeBase has to bring its own closing slash.
  return storeBase + trimmed;
}

std::string ModelExtension(std::string_view address) {
  // The query goes first because it may hold slashes and dots itself: "a/m.GLB?f=b/c.png" gives
  // "glb".
  std::string_view path = address.substr(0, address.find_first_of("?#"));
  size_t slash = path.rfind('/');
  std::string_view segment = slash == std::string_view::npos ? path : path.substr(slash + 1);
  size_t dot = segment.rfind('.');
  return dot == std::string_view::npos ? std::string() : Lower(segment.substr(dot + 1));
}

std::string ShownClipName(const std::string& name) {
  // Counted in code points, so a name in another script is not cut inside a letter.
  size_t letters = 0, cut = 0;
  for (size_t i = 0; i < name.size(); ++i) {
    // UTF-8 continuation bytes look like 10xxxxxx and start no letter.
    if ((static_cast<unsigned char>(name[i]) & 0xC0) == 0x80) continue;
    // Marks where the last allowed letter starts; the ellipsis takes its place, so a shortened
    // name still fits the limit.
    if (letters == kShownClipLetters - 1) cut = i;
    ++letters;
  }
  if (letters <= kShownClipLetters) return name;
  return name.substr(0, cut) + "\u2026";
}

std::string SpeedText(float speed) {
  std::string text = FormatGeneral(speed);
  // Cut, not rounded: "1.25" becomes "1.2".
  if (text.size() > 3) text = text.substr(0, 3);
  return "Speed: " + text;
}

std::string ClipButtonLabel(const std::string& name) {
  std::string out = name;
  // A space wins over an underscore: "Run_fast left" breaks only before "left".
  char from = name.find(' ') != std::string::npos ? ' ' : name.find('_') != std::string::npos ? '_' : '\0';
  if (from)
    for (char& c : out)
      if (c == from) c = '\n';
  return out;
}

std::string PlaybackTimeText(float sliderValue, float clipLength) {
  // A file may give a clip no length: there is no time within it to show.
  if (!(clipLength > 0) || !std::isfinite(clipLength)) return "00:00";
  // Wraps past the end: 1.25 of a 5 second clip is 6.25, then 1.25, shown as "01:25" in seconds
  // and hundredths.
  float t = std::fmod(sliderValue * clipLength, clipLength);
  if (!std::isfinite(t)) return "00:00";
  return TwoDigits(std::fmod(t, 60.0f)) + ":" + TwoDigits(std::fmod(t * 100, 100.0f));
}

std::string LoadedInText(double seconds) {
  if (!std::isfinite(seconds) || seconds < 0) seconds = 0;
  long long whole = static_cast<long long>(seconds);
  return "Loaded in: " + FormatPadded(whole / 60, 2) + ":" + FormatPadded(whole % 60, 2);
}

std::string DownloadedText(float progress) { return FormatFixed(progress * 100.0, 2) + "% Downloaded"; }

}  // namespace explore::ModelViewer
