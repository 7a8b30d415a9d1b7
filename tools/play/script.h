#pragma once
// The explore-play script: one command a line (`open KEY`, `wait SECONDS`, `objects`, `log`, `pause`, `resume`,
// `quit`, ...).
#include <iosfwd>
#include <string>
#include <vector>

namespace explore {

class Player;

// Splits a line into words; a word in double quotes may hold blanks.
std::vector<std::string> SplitCommand(const std::string& line);
// The line after its first `words` words and the blank that ends them, as written: the TEXT of `host METHOD TEXT`.
std::string RestOfLine(const std::string& line, int words);
bool ParseSize(const std::string& text, int& width, int& height);
// Runs every line; returns 0, or 1 after printing "line N: why" for the first command that fails.
int RunScript(Player& player, std::istream& in, std::ostream& out, std::ostream& err);

}  // namespace explore
