/*
 * Finds font files by exact file name under a list of folders. FindInFolders walks each folder
 * once and records the first match for each wanted name; FirstFound then answers from those tables
 * without another walk. FindFontFile does this for one list of names, while FindStandardFonts
 * pools the names of all its lists into one search and resolves each list from the shared result.
 */
#include "engine/text/font_files.h"

#include <filesystem>
#include <system_error>
#include <unordered_map>
#include <unordered_set>

namespace explore {
namespace {

// For each folder, the first regular file of each wanted name that a recursive walk meets. One walk a folder, however
// many names are wanted: the system folders hold thousands of files.
using FolderFinds = std::vector<std::unordered_map<std::string, std::string>>;

FolderFinds FindInFolders(const std::unordered_set<std::string>& names, const std::vector<std::string>& folders) {
  namespace fs = std::filesystem;
  // Each folder's table sits at the folder's own index, which is how FirstFound keeps to the
  // folder order.
  FolderFinds finds(folders.size());
  for (size_t i = 0; i < folders.size(); ++i) {
    std::error_code ec;
    // With an error code passed in, an absent folder does not throw: the loop is skipped and the
    // table stays empty.
    fs::recursive_directory_iterator it(folders[i], fs::directory_options::skip_permission_denied, ec), end;
    for (; !ec && it != end; it.increment(ec)) {
      std::string name = it->path().filename().string();
      // The file type is asked for last, only for a wanted name not yet found. A folder that bears
      // such a name fails this test.
      if (names.count(name) && !finds[i].count(name) && it->is_regular_file(ec)) finds[i][name] = it->path().string();
    }
  }
  return finds;
}

// The first name found, trying each name in every folder before the next name.
std::optional<std::string> FirstFound(const FolderFinds& finds, const std::vector<std::string>& names) {
  for (const std::string& name : names)
    for (const auto& folder : finds)
      if (auto found = folder.find(name); found != folder.end()) return found->second;
  return std::nullopt;
}

}  // namespace

const std::vector<std::string>& SystemFontFolders() {
  static const std::vector<std::string> folders = {"/usr/share/fonts", "/usr/local/share/fonts"};
  return folders;
}

std::optional<std::string> FindFontFile(const std::vector<std::string>& names,
                                        const std::vector<std::string>& folders) {
  return FirstFound(FindInFolders({names.begin(), names.end()}, folders), names);
}

FontChainFiles FindStandardFonts(const std::vector<std::string>& folders) {
  // Positions matter: 0 to 3 are read by index below as the Inter faces, and those from 4 on
  // become the fallbacks in this order. Within a list the earlier name is preferred.
  const std::vector<std::vector<std::string>> wanted = {{"Inter-Regular.otf", "Inter-Regular.ttf"},
                                                        {"Inter-Bold.otf", "Inter-Bold.ttf"},
                                                        {"Inter-Italic.otf", "Inter-Italic.ttf"},
                                                        {"Inter-BoldItalic.otf", "Inter-BoldItalic.ttf"},
                                                        {"NotoNastaliqUrdu-Regular.ttf"},
                                                        {"NotoSansMath-Regular.ttf"},
                                                        {"NotoSansSymbols2-Regular.ttf"}};
  std::unordered_set<std::string> names;
  for (const auto& list : wanted) names.insert(list.begin(), list.end());
  const FolderFinds finds = FindInFolders(names, folders);

  FontChainFiles files;
  // A list without a hit is reported under its first name alone, so lacking both regular files
  // adds just "Inter-Regular.otf" to `missing`.
  auto find = [&](const std::vector<std::string>& list) -> std::string {
    if (std::optional<std::string> path = FirstFound(finds, list)) return *path;
    files.missing.push_back(list.front());
    return {};
  };
  files.regular = find(wanted[0]);
  files.bold = find(wanted[1]);
  files.italic = find(wanted[2]);
  files.boldItalic = find(wanted[3]);
  for (size_t i = 4; i < wanted.size(); ++i) {
    std::string path = find(wanted[i]);
    // Fallbacks not found are left out, so an index in `fallbacks` does not match one in `wanted`.
    if (!path.empty()) files.fallbacks.push_back(path);
  }
  return files;
}

}  // namespace explore
