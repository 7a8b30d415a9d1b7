#include "tools/play/script.h"

#include <istream>
#include <ostream>

#include "engine/core/format.h"
#include "tools/play/player.h"

namespace explore {

std::vector<std::string> SplitCommand(const std::string& line) {
  std::vector<std::string> words;
  std::string word;
  bool quoted = false, any = false;
  for (char c : line) {
    if (c == '"') {
      quoted = !quoted;
      any = true;
    } else if (c == ' ' && !quoted) {
      if (any) words.push_back(word);
      word.clear();
      any = false;
    } else {
      word += c;
      any = true;
    }
  }
  if (any) words.push_back(word);
  return words;
}

std::string RestOfLine(const std::string& line, int words) {
  size_t at = 0;
  for (int i = 0; i < words; ++i) {
    at = line.find_first_not_of(' ', at);
    if (at == std::string::npos) return {};
    at = line.find(' ', at);
    if (at == std::string::npos) return {};
  }
  return line.substr(at + 1);
}

bool ParseSize(const std::string& text, int& width, int& height) {
  size_t x = text.find('x');
  if (x == std::string::npos) return false;
  auto w = ParseInteger(text.substr(0, x));
  auto h = ParseInteger(text.substr(x + 1));
  if (!w || !h || *w < 64 || *h < 64 || *w > 8192 || *h > 8192) return false;
  width = static_cast<int>(*w);
  height = static_cast<int>(*h);
  return true;
}

int RunScript(Player& player, std::istream& in, std::ostream& out, std::ostream& err) {
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    ++number;
    auto words = SplitCommand(line);
    if (words.empty() || words[0][0] == '#') continue;
    const std::string& command = words[0];
    try {
      if (command == "open" && words.size() == 2) {
        player.Open(words[1]);
      } else if (command == "wait" && words.size() == 2) {
        auto seconds = ParseNumber(words[1]);
        if (!seconds || *seconds < 0) throw PlayerError("wait takes a number of seconds");
        player.Wait(static_cast<float>(*seconds));
      } else if (command == "host" && words.size() >= 2) {
        player.Host(words[1], RestOfLine(line, 2));
      } else if (command == "messages") {
        for (auto& m : player.Messages()) out << m << "\n";
      } else if (command == "objects") {
        for (auto& o : player.Objects()) out << o << "\n";
      } else if (command == "log") {
        for (auto& l : player.LogLines()) out << l << "\n";
      } else {
        throw PlayerError("unknown command or wrong arguments: " + line);
      }
    } catch (const std::exception& e) {
      err << "line " << number << ": " << e.what() << "\n";
      return 1;
    }
  }
  return 0;
}

}  // namespace explore
