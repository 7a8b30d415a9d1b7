#pragma once
// The figures the benchmark prints: percentiles of frame times, the row of one item, the summary against budgets,
// and the resident memory of this process.
#include <optional>
#include <string>
#include <vector>

namespace explore::bench {

// The value below which `fraction` of the samples lie (nearest rank); 0 for no samples.
double Percentile(std::vector<double> samples, double fraction);

struct ItemFigures {
  std::string key;
  double openMs = 0;
  double logicP99Ms = 0;
  double frameP50Ms = 0;
  int drawCalls = 0;
  double bundleKib = 0;
  bool hasVideo = false;  // its bundle holds a clip, so it may be larger
};

extern const char* const kHeader;
std::string Row(const ItemFigures& item);

// A budget for the median item and one for the worst.
struct Budget {
  const char* column;
  double median;
  double worst;
};
const std::vector<Budget>& Budgets();

// One line a column: its median and worst figure, the worst item, and whether both budgets hold.
std::vector<std::string> Summary(const std::vector<ItemFigures>& items);

// Resident memory now, in MiB; none where the system does not say.
std::optional<double> ResidentMib();

// Whether the last of the rounds' memory figures stays within `tolerance` of the second's (the first warms caches).
bool MemorySettled(const std::vector<double>& roundsMib, double tolerance);

}  // namespace explore::bench
