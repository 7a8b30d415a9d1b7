#pragma once
// Where the standard fonts live: searched at run time under the usual system font folders, by file name.
#include <optional>
#include <string>
#include <vector>

namespace explore {

enum class FontFace { Regular, Bold, Italic, BoldItalic };

// The first font of the chain for a face of Inter, then the fallbacks in the order they are tried.
struct FontChainFiles {
  std::string regular, bold, italic, boldItalic;  // empty when not found
  std::vector<std::string> fallbacks;             // Nastaliq, mathematics, symbols: those found
  std::vector<std::string> missing;               // file names that no folder had
};

// The system font folders searched, in order.
const std::vector<std::string>& SystemFontFolders();
// The first file with one of the names under the folders (searched recursively).
std::optional<std::string> FindFontFile(const std::vector<std::string>& names,
                                        const std::vector<std::string>& folders = SystemFontFolders());
FontChainFiles FindStandardFonts(const std::vector<std::string>& folders = SystemFontFolders());

}  // namespace explore
