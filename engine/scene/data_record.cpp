#include "engine/scene/data_record.h"

#include <functional>
#include <string_view>

namespace explore::data_record_detail {

std::string KeyOf(const DataFile& data) {
  return data.name + '\0' + std::to_string(data.text.size()) + ':' +
         std::to_string(std::hash<std::string_view>{}(data.text));
}

}  // namespace explore::data_record_detail
