#include "engine/text/font_files.h"

#include <filesystem>
#include <system_error>

namespace explore {

const std::vector<std::string>& SystemFontFolders() {
  static const std::vector<std::string> folders = {"/usr/share/fonts", "/usr/local/share/fonts"};
  return folders;
}

std::optional<std::string> FindFontFile(const std::vector<std::string>& names,
                                        const std::vector<std::string>& folders) {
  namespace fs = std::filesystem;
  for (const std::string& name : names) {
    for (const std::string& folder : folders) {
      std::error_code ec;
      fs::recursive_directory_iterator it(folder, fs::directory_options::skip_permission_denied, ec), end;
      for (; !ec && it != end; it.increment(ec)) {
        if (it->path().filename() == name && it->is_regular_file(ec)) return it->path().string();
      }
    }
  }
  return std::nullopt;
}

FontChainFiles FindStandardFonts(const std::vector<std::string>& folders) {
  FontChainFiles files;
  auto find = [&](std::initializer_list<const char*> names) -> std::string {
    std::vector<std::string> list(names.begin(), names.end());
    if (std::optional<std::string> path = FindFontFile(list, folders)) return *path;
    files.missing.push_back(list.front());
    return {};
  };
  files.regular = find({"Inter-Regular.otf", "Inter-Regular.ttf"});
  files.bold = find({"Inter-Bold.otf", "Inter-Bold.ttf"});
  files.italic = find({"Inter-Italic.otf", "Inter-Italic.ttf"});
  files.boldItalic = find({"Inter-BoldItalic.otf", "Inter-BoldItalic.ttf"});
  for (auto names : {std::initializer_list<const char*>{"NotoNastaliqUrdu-Regular.ttf"},
                     std::initializer_list<const char*>{"NotoSansMath-Regular.ttf"},
                     std::initializer_list<const char*>{"NotoSansSymbols2-Regular.ttf"}}) {
    std::string path = find(names);
    if (!path.empty()) files.fallbacks.push_back(path);
  }
  return files;
}

}  // namespace explore
