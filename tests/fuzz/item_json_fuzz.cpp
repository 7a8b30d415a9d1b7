// The item record a host sends with LoadData, read as the shell reads it.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/core/record.h"
#include "engine/net/redact.h"
#include "shell/catalog.h"
#include "shell/launch_rules.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string text(reinterpret_cast<const char*>(data), size);
  std::string why;
  auto item = explore::ParseRecord<explore::Simulation>(text, &why);
  if (!item) {
    // The reason is logged, so it must survive the redaction of any address in it.
    explore::RedactAddressesIn(why);
    return 0;
  }
  explore::ItemKindOf(item->type);
  explore::CleanSceneKey(item->name);
  if (item->meta) explore::RedactAddressesIn(item->meta->url);
  return 0;
}
