/*
 * Reads a script line by line and turns each command into calls on one Player. A line is split
 * into words, the first word and the number of words choose the branch, and number arguments are
 * parsed before the player is called. Queries print to `out`, while a failure of any kind arrives
 * as an exception, is reported on `err` and ends the run. State lives in the player, so each
 * command acts on what the earlier ones left behind.
 */
#include "tools/play/script.h"

#include <istream>
#include <ostream>

#include "engine/core/format.h"
#include "tools/play/player.h"

namespace explore {

// Quotes are dropped and may open in the middle of a word: a"b c"d gives the one word `ab cd`.
// There is no escape for a quote, and a quote left open takes in the rest of the line. Only the
// blank separates words; a tab stays inside its word.
std::vector<std::string> SplitCommand(const std::string& line) {
  std::vector<std::string> words;
  std::string word;
  // `any` tells a word that has begun from no word at all. It makes "" count as an empty word,
  // while a run of blanks adds nothing.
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
  // The last word has no blank after it to push it.
  if (any) words.push_back(word);
  return words;
}

// Each round skips blanks to the start of a word and then finds the blank that ends it. For "host
// DisplayNotification   two  blanks" and 2 words, `at` goes 0, 4, 7, 26, and the result starts at
// 27, so just one of the three blanks is dropped. A line that ends before or right at the last
// counted word gives an empty text.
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

// Both sides must lie within 64 to 8192, ends included. `width` and `height` are written only on
// success, so a refused text leaves the caller's values as they were.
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

// Commands that ran before the failing one keep their effect, and the lines after it are not read.
int RunScript(Player& player, std::istream& in, std::ostream& out, std::ostream& err) {
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    // Counted before blank and comment lines are skipped, so the reported number is the line's
    // place in the script.
    ++number;
    auto words = SplitCommand(line);
    // The first word may itself be empty, written as ""; its [0] is then the terminating zero, and
    // the line ends up as an unknown command.
    if (words.empty() || words[0][0] == '#') continue;
    const std::string& command = words[0];
    try {
      // The word count is part of the condition, so a known command with the wrong number of
      // arguments falls through to the last branch and fails there.
      if (command == "open" && words.size() == 2) {
        player.Open(words[1]);
      } else if (command == "wait" && words.size() == 2) {
        auto seconds = ParseNumber(words[1]);
        if (!seconds || *seconds < 0) throw PlayerError("wait takes a number of seconds");
        player.Wait(static_cast<float>(*seconds));
      } else if (command == "host" && words.size() >= 2) {
        // The text is cut from the raw line because the split words have lost their quotes and
        // runs of blanks: {"a":"b"} would arrive as {a:b}.
        player.Host(words[1], RestOfLine(line, 2));
      } else if (command == "messages") {
        for (auto& m : player.Messages()) out << m << "\n";
      } else if ((command == "tap" || command == "press" || command == "move") && words.size() == 2) {
        if (command == "tap") player.Tap(words[1]);
        if (command == "press") player.Press(words[1]);
        if (command == "move") player.Move(words[1]);
      } else if (command == "leave" && words.size() == 1) {
        player.Leave();
      } else if (command == "release" && words.size() == 1) {
        player.Release();
      } else if (command == "drag" && words.size() == 3) {
        player.Drag(words[1], words[2]);
      } else if (command == "slide" && words.size() == 3) {
        auto value = ParseNumber(words[2]);
        if (!value) throw PlayerError("slide takes a value");
        player.Slide(words[1], static_cast<float>(*value));
      } else if (command == "pinch" && (words.size() == 2 || words.size() == 3)) {
        auto factor = ParseDecimal(words[1]);
        if (!factor) throw PlayerError("pinch takes a factor");
        player.Pinch(static_cast<float>(*factor), words.size() == 3 ? words[2] : std::string());
      } else if (command == "touch" && words.size() == 4) {
        auto fingers = ParseInteger(words[1]);
        if (!fingers) throw PlayerError("touch takes a number of fingers");
        player.Touch(static_cast<int>(*fingers), words[2], words[3]);
      } else if (command == "tilt" && words.size() == 4) {
        auto x = ParseDecimal(words[1]), y = ParseDecimal(words[2]), z = ParseDecimal(words[3]);
        if (!x || !y || !z) throw PlayerError("tilt takes three angles in degrees");
        player.Tilt({static_cast<float>(*x), static_cast<float>(*y), static_cast<float>(*z)});
      } else if (command == "hold" && words.size() == 3) {
        auto seconds = ParseDecimal(words[2]);
        if (!seconds || *seconds < 0) throw PlayerError("hold takes a key and a number of seconds");
        player.HoldKey(words[1], static_cast<float>(*seconds));
      } else if ((command == "pause" || command == "resume" || command == "quit") && words.size() == 1) {
        if (command == "pause") player.Pause();
        if (command == "resume") player.Resume();
        // Quitting does not end the script; the following lines are still read and run against the
        // closed program.
        if (command == "quit") player.Quit();
      } else if (command == "key" && words.size() == 2) {
        player.Key(words[1]);
      } else if (command == "type" && words.size() >= 2) {
        player.Type(line.substr(line.find("type") + 5));
      } else if (command == "texts") {
        for (auto& t : player.Texts()) out << t << "\n";
      } else if (command == "prefs") {
        for (auto& t : player.Prefs()) out << t << "\n";
      } else if (command == "sounds") {
        // Asking empties the list, so a second `sounds` prints only what has played since the
        // first.
        for (auto& t : player.Sounds()) out << t << "\n";
      } else if (command == "shot" && words.size() == 2) {
        player.Shot(words[1]);
      } else if (command == "lint" && words.size() == 1) {
        player.Lint();
      } else if (command == "monkey" && words.size() == 2) {
        auto steps = ParseInteger(words[1]);
        if (!steps || *steps < 0) throw PlayerError("monkey takes a number of steps");
        player.Monkey(static_cast<int>(*steps));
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
