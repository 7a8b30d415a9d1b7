#pragma once
// The remote configuration record, fetched at start-up.
#include <string>

#include "engine/core/record.h"

namespace explore {

struct Config {
  std::string sasKey;  // the content store's read-only access query, without the leading "?"; never logged
  std::string catalogVersion;
  std::string androidVersion;
  std::string iOSVersion;
  std::string androidStoreURL;
  std::string iOSStoreURL;
  std::string failMessage;  // shown when an item fails to load while the device has a network
};
RECORD(Config, sasKey, catalogVersion, androidVersion, iOSVersion, androidStoreURL, iOSStoreURL, failMessage);

}  // namespace explore
