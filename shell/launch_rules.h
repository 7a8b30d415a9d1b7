#pragma once
// The shell's small rules for start-up and launch, as plain functions: keys, addresses, sizes and texts.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "shell/build_settings.h"
#include "shell/config.h"

namespace explore {

inline constexpr const char* kSomethingWentWrong = "Something went wrong! Please Try Again Later.";
inline constexpr const char* kNoInternet = "No Internet Connection!";

// Letters and digits only: "Bio-Cell_Lab 01" gives "BioCellLab01". Characters beyond ASCII are kept, so a key
// written in another script keeps its letters.
std::string CleanSceneKey(std::string_view key);

// Mebibytes rounded to two places, halves to even.
double DownloadMegabytes(std::uint64_t bytes);
// "{0}mb / {1}mb" of the progress bar.
std::string SizeText(std::uint64_t received, std::uint64_t total);

// One path segment with everything but letters, digits and "-._~" percent-encoded.
std::string EscapePathSegment(std::string_view text);
// "<endpoint>explore-by-zuf/<mode>/Android/catalog_<version>.json", the version escaped as one segment. The
// endpoint ends with "/".
std::string CatalogAddress(const std::string& endpoint, AppMode contentMode, std::string_view catalogVersion);

// Only web pages and the app store may be opened from a downloaded address.
bool IsOpenableStoreAddress(std::string_view address);

// The configuration text as it may be logged: the access query masked, even in a text that does not parse, and the
// query cut from every address in it.
std::string LoggableConfigText(std::string_view text);

// The item a host sends to open a lesson by its key alone.
std::string SimulationItemJson(const std::string& key);

// The failure panel's text for a lesson that did not load.
std::string LaunchFailureText(bool hasNetwork, const std::optional<Config>& config);

// The orientation table: scene key to orientation, from {"Key": "portrait" | "landscape", ...}. Absent when the
// text is not such an object.
std::optional<std::map<std::string, Orientation>> ParseOrientationTable(std::string_view text);

}  // namespace explore
