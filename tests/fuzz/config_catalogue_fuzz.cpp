// What start-up downloads: the configuration, the catalogue, the orientation table and the catalogue browser's
// answer. The first byte picks which reader gets the rest.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/core/record.h"
#include "shell/browser/catalogue_rules.h"
#include "shell/config.h"
#include "shell/content/content_road.h"
#include "shell/launch_rules.h"

namespace {

// Names under .invalid are reserved never to resolve.
constexpr const char* kCatalogAddress = "https://content.invalid/explore-by-zuf/Dev/Android/catalog_1.json";
// kReaders must stay last: it is the count the first byte is divided by. A first byte of 6 gives 6
// % 4 = 2, kOrientations.
enum Reader { kConfig, kCatalogue, kOrientations, kBrowserAnswer, kReaders };

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // Without a first byte there is no reader to pick, and size - 1 would wrap around. A single byte
  // is fine: its reader gets an empty text.
  if (size == 0) return 0;
  std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
  switch (data[0] % kReaders) {
    case kConfig: {
      explore::LoggableConfigText(text);
      auto config = explore::ParseRecord<explore::Config>(text);
      // Called for a failed parse as well; only the address below needs a field of the parsed
      // configuration.
      explore::LaunchFailureText(true, config);
      if (config) explore::CatalogAddress("https://content.invalid/", explore::AppMode::Dev, config->catalogVersion);
      break;
    }
    case kCatalogue:
      explore::ParseCatalog(text, kCatalogAddress);
      explore::ParseCatalog(text, kCatalogAddress, "assets");
      break;
    case kOrientations:
      explore::ParseOrientationTable(text);
      break;
    case kBrowserAnswer:
      if (auto answer = explore::ExploreByZUF::ReadCatalogueAnswer(text)) explore::ExploreByZUF::ReadyGrades(*answer);
      break;
  }
  return 0;
}
