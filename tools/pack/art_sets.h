#pragma once
// The emoji and icon sets, read from their icon-set JSON files and turned into standalone SVG by name.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace explore::pack {

class IconSet {
 public:
  // Reads `<setsDir>/<setName>/icons.json`. Throws PackError when the file is missing or malformed.
  IconSet(const std::filesystem::path& setsDir, const std::string& setName);
  ~IconSet();

  // A standalone SVG of `size` × `size` design pixels, or nothing for a name the set lacks.
  // `color` fills the parts drawn in the current colour (the icon set draws its symbols so).
  std::optional<std::string> Svg(const std::string& name, int size, const std::string& color) const;

  const std::filesystem::path& File() const { return file_; }

 private:
  struct Data;
  std::filesystem::path file_;
  std::unique_ptr<Data> data_;
};

}  // namespace explore::pack
