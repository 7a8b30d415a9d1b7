/*
 * Builds the key by which ReadDataRecord knows a text it has read before.
 */
#include "engine/scene/data_record.h"

#include <cstdint>
#include <span>

namespace explore::data_record_detail {

std::string KeyOf(const DataFile& data) {
  auto bytes = std::span(reinterpret_cast<const std::uint8_t*>(data.text.data()), data.text.size());
  // The zero character keeps the name apart from the digits of the length.
  return data.name + '\0' + std::to_string(data.text.size()) + ':' + std::to_string(BytesHash(bytes));
}

}  // namespace explore::data_record_detail
