#pragma once
// Ground-state configurations as a grade-11 chemistry textbook tables them, for the tests: the game's answers and
// the aufbau rule are both checked against these, never against each other.
#include <string>
#include <vector>

#include "simulations/chemistry/electronic_configuration/orbitals.h"

namespace ElectronicConfiguration::textbook {

struct Entry {
  int protons;
  int charge;
  const char* written;  // as the textbook writes it, noble-gas core first: "[Ar] 3d5 4s1"
};

inline const std::vector<Entry>& Table() {
  static const std::vector<Entry> table = {
      {1, 0, "1s1"},
      {2, 0, "1s2"},
      {3, 0, "1s2 2s1"},
      {4, 0, "1s2 2s2"},
      {5, 0, "1s2 2s2 2p1"},
      {6, 0, "1s2 2s2 2p2"},
      {7, 0, "1s2 2s2 2p3"},
      {8, 0, "1s2 2s2 2p4"},
      {9, 0, "1s2 2s2 2p5"},
      {10, 0, "1s2 2s2 2p6"},
      {11, 0, "[Ne] 3s1"},
      {12, 0, "[Ne] 3s2"},
      {13, 0, "[Ne] 3s2 3p1"},
      {14, 0, "[Ne] 3s2 3p2"},
      {15, 0, "[Ne] 3s2 3p3"},
      {16, 0, "[Ne] 3s2 3p4"},
      {17, 0, "[Ne] 3s2 3p5"},
      {18, 0, "[Ne] 3s2 3p6"},
      {19, 0, "[Ar] 4s1"},
      {20, 0, "[Ar] 4s2"},
      {21, 0, "[Ar] 3d1 4s2"},
      {22, 0, "[Ar] 3d2 4s2"},
      {23, 0, "[Ar] 3d3 4s2"},
      {24, 0, "[Ar] 3d5 4s1"},
      {25, 0, "[Ar] 3d5 4s2"},
      {26, 0, "[Ar] 3d6 4s2"},
      {27, 0, "[Ar] 3d7 4s2"},
      {28, 0, "[Ar] 3d8 4s2"},
      {29, 0, "[Ar] 3d10 4s1"},
      {30, 0, "[Ar] 3d10 4s2"},
      {31, 0, "[Ar] 3d10 4s2 4p1"},
      {32, 0, "[Ar] 3d10 4s2 4p2"},
      {33, 0, "[Ar] 3d10 4s2 4p3"},
      {34, 0, "[Ar] 3d10 4s2 4p4"},
      {35, 0, "[Ar] 3d10 4s2 4p5"},
      {36, 0, "[Ar] 3d10 4s2 4p6"},
      {37, 0, "[Kr] 5s1"},
      {38, 0, "[Kr] 5s2"},
      {11, 1, "1s2 2s2 2p6"},
      {12, 2, "1s2 2s2 2p6"},
      {13, 3, "1s2 2s2 2p6"},
      {7, -3, "1s2 2s2 2p6"},
      {8, -2, "1s2 2s2 2p6"},
      {9, -1, "1s2 2s2 2p6"},
      {16, -2, "[Ne] 3s2 3p6"},
      {17, -1, "[Ne] 3s2 3p6"},
      {19, 1, "[Ne] 3s2 3p6"},
      {20, 2, "[Ne] 3s2 3p6"},
      {24, 3, "[Ar] 3d3"},
      {26, 2, "[Ar] 3d6"},
      {26, 3, "[Ar] 3d5"},
      {29, 1, "[Ar] 3d10"},
      {29, 2, "[Ar] 3d9"},
      {30, 2, "[Ar] 3d10"},
  };
  return table;
}

// Electrons per subshell of a written configuration; "[Ne]" and the like stand for their noble gas's.
inline Configuration Parse(const std::string& written) {
  Configuration c{};
  std::string rest = written;
  auto core = [&](const char* symbol, const char* shells) {
    std::string tag = std::string("[") + symbol + "]";
    if (rest.rfind(tag, 0) == 0) rest = shells + rest.substr(tag.size());
  };
  core("Kr", "[Ar] 3d10 4s2 4p6");
  core("Ar", "[Ne] 3s2 3p6");
  core("Ne", "1s2 2s2 2p6");
  size_t at = 0;
  while (at < rest.size()) {
    size_t end = rest.find(' ', at);
    if (end == std::string::npos) end = rest.size();
    std::string term = rest.substr(at, end - at);
    at = end + 1;
    if (term.size() < 3) continue;
    for (int s = 0; s < kSubshellCount; ++s)
      if (SubshellName(static_cast<Subshell>(s)) == term.substr(0, 2)) c[s] = std::stoi(term.substr(2));
  }
  return c;
}

}  // namespace ElectronicConfiguration::textbook
