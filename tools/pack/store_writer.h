#pragma once
// Lays out the content store as the shell reads it, from the packed bundles:
//
//   explore-by-zuf/config.json                              the configuration record
//   explore-by-zuf/<mode>/Android/catalog_<version>.json    the catalogue: every bundle with its SHA-256 and size
//   explore-by-zuf/<mode>/Android/catalog_<version>.hash    SHA-256 of the catalogue, for the update check
//   explore-by-zuf/<mode>/Android/<Key>.bundle              one per lesson
//   explore-by-zuf/<mode>/Android/orientations.json         scene key → "portrait" | "landscape"
//   explore-by-zuf/api/catalog.json                         the catalogue browser's answer: grades, subjects, items
//   explore-by-zuf/api/models.json                          the models API's answer: the teaching models
//
// Models are listed from a Jsonnet file of entries { name, model, sky, subject, grade, isRotation, isZoom,
// isSpeedControl, isPortrait, totalAnimations }; their GLB and panorama files lie in explore-by-zuf/public/.
#include <filesystem>
#include <string>
#include <vector>

namespace explore::pack {

struct StoreOptions {
  std::filesystem::path output;                // the store folder
  std::vector<std::filesystem::path> bundles;  // lessons served from the store
  std::vector<std::filesystem::path> builtIn;  // scenes the program carries: in the orientation table only
  std::string mode = "Dev";                    // the content folder mode's name
  std::string catalogVersion = "1";
  std::string androidVersion = "1.0.0";
  std::string iOSVersion = "1.0.0";
  std::string androidStoreURL;
  std::string iOSStoreURL;
  std::string failMessage = "This lesson could not be loaded. Please try again.";
  std::filesystem::path models;  // the list of teaching models; empty: none
};

inline constexpr const char* kStoreFolder = "explore-by-zuf";
inline constexpr const char* kPlatformFolder = "Android";
inline constexpr const char* kOrientationsKey = "OrientationsContainer";
inline constexpr const char* kOrientationsFile = "orientations.json";
inline constexpr const char* kPublicModels = "explore-by-zuf/public/models/";
inline constexpr const char* kPublicPanoramas = "explore-by-zuf/public/panoramas/";

// Throws PackError on an unreadable bundle, a bundle without an item record or two items with one key.
void WriteStore(const StoreOptions& options);

std::filesystem::path CatalogFolder(const StoreOptions& options);
std::filesystem::path CatalogPath(const StoreOptions& options);

}  // namespace explore::pack
