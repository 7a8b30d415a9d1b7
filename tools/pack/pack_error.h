#pragma once
// The one error the packer reports: a line that names the file, and where known the object and field.
#include <stdexcept>
#include <string>

namespace explore::pack {

class PackError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// "file: object path: field: message", leaving out the parts that are not known.
std::string Where(const std::string& file, const std::string& objectPath, const std::string& field,
                  const std::string& message);

}  // namespace explore::pack
