#pragma once
// The viewer's small rules as plain functions: addresses it may fetch, and the texts it shows.
#include <optional>
#include <string>
#include <string_view>

namespace explore::ModelViewer {

// The trimmed address with every blank as "%20"; throws std::invalid_argument "URL cannot be null or empty." for
// an empty or blank one.
std::string CleanUrl(std::string_view url);

// The address to fetch: an http or https address as it is, or a relative one read from the content store's base
// (which ends in "/"). Absent, with a reason, for every other scheme and for a blank address.
std::optional<std::string> FetchableAddress(std::string_view address, const std::string& storeBase, std::string* why);

// The extension of the address's last path segment, lower case, without the query: "glb", "fbx" or anything.
std::string ModelExtension(std::string_view address);

// A clip's name as the drop-down shows it: cut with "…" past kShownClipLetters letters, as names from files run
// long ("Armature|ArmatureAction.001").
inline constexpr size_t kShownClipLetters = 18;
std::string ShownClipName(const std::string& name);
// "Speed: " and at most the first three characters of the value in the general format: 0.25 shows as 0.2.
std::string SpeedText(float speed);
// A clip's button label: blanks, else underscores, become line breaks.
std::string ClipButtonLabel(const std::string& name);
// The playback time "{0:00}:{1:00}": seconds and hundredths of the time within the clip; "00:00" when the clip's
// length is 0 or not a number.
std::string PlaybackTimeText(float sliderValue, float clipLength);
// "Loaded in: {0:00}:{1:00}", minutes and seconds.
std::string LoadedInText(double seconds);
// "{0:0.00}% Downloaded".
std::string DownloadedText(float progress);

}  // namespace explore::ModelViewer
