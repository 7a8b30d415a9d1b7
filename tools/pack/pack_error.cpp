/*
 * Joins the known parts with ": ", so file "a", no object path, field "grade" and message
 * "required" give "a: grade: required".
 */
#include "tools/pack/pack_error.h"

namespace explore::pack {

std::string Where(const std::string& file, const std::string& objectPath, const std::string& field,
                  const std::string& message) {
  std::string text = file;
  for (const std::string* part : {&objectPath, &field}) {
    if (!part->empty()) text += ": " + *part;
  }
  return text + ": " + message;
}

}  // namespace explore::pack
