/*
 * Turns the measured figures of items into a tab-separated row each and a summary line per budget,
 * and judges whether memory has stopped growing. The budget table drives the summary: each entry's
 * column name selects the figure to read from every item, the median comes from the nearest-rank
 * percentile, and the worst is held against a limit that can depend on the item.
 */
#include "tools/bench/bench_figures.h"

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <functional>

#include "engine/core/format.h"

namespace explore::bench {
namespace {

constexpr double kVideoBundleKib = 3000;  // an item with a clip may carry this much
constexpr double kKib = 1024;

// A name not tested here falls through to the bundle size, so a new budget column needs its own
// branch.
double Column(const ItemFigures& item, const std::string& column) {
  if (column == "open_ms") return item.openMs;
  if (column == "logic_p99_ms") return item.logicP99Ms;
  if (column == "frame_p50_ms") return item.frameP50Ms;
  if (column == "draw_calls") return item.drawCalls;
  return item.bundleKib;
}

double WorstAllowed(const ItemFigures& item, const Budget& budget) {
  // The column is a C string; without the std::string, == would compare pointers.
  if (std::string(budget.column) == "bundle_kib" && item.hasVideo) return kVideoBundleKib;
  return budget.worst;
}

}  // namespace

// The names stand in the order in which Row writes its figures; change both together.
const char* const kHeader = "key\topen_ms\tlogic_p99_ms\tframe_p50_ms\tdraw_calls\tbundle_kib";

// Sorts its own copy, so the caller's order is kept. Five samples at 0.5 give ceil(2.5) = 3, the
// third smallest. The clamp keeps a fraction of 0 from reaching before the first sample.
double Percentile(std::vector<double> samples, double fraction) {
  if (samples.empty()) return 0;
  std::sort(samples.begin(), samples.end());
  auto rank = static_cast<size_t>(std::ceil(fraction * static_cast<double>(samples.size())));
  return samples[std::clamp<size_t>(rank, 1, samples.size()) - 1];
}

std::string Row(const ItemFigures& item) {
  return item.key + "\t" + FormatFixed(item.openMs, 1) + "\t" + FormatFixed(item.logicP99Ms, 2) + "\t" +
         FormatFixed(item.frameP50Ms, 2) + "\t" + std::to_string(item.drawCalls) + "\t" +
         FormatFixed(item.bundleKib, 0);
}

const std::vector<Budget>& Budgets() {
  static const std::vector<Budget> budgets = {
      {"open_ms", 60, 250},   {"logic_p99_ms", 1, 4},    {"frame_p50_ms", 8, 16},
      {"draw_calls", 25, 80}, {"bundle_kib", 100, 1000},
  };
  return budgets;
}

std::vector<std::string> Summary(const std::vector<ItemFigures>& items) {
  std::vector<std::string> lines;
  if (items.empty()) return lines;
  for (const Budget& budget : Budgets()) {
    std::vector<double> values;
    const ItemFigures* worst = &items.front();
    bool worstHolds = true;
    for (const ItemFigures& item : items) {
      double value = Column(item, budget.column);
      values.push_back(value);
      if (value > Column(*worst, budget.column)) worst = &item;
      // Checked item by item, not on the worst alone: a clip's 2500 KiB may be the largest and
      // still hold while another item's 1200 KiB misses.
      if (value > WorstAllowed(item, budget)) worstHolds = false;
    }
    double median = Percentile(values, 0.5);
    bool medianHolds = median <= budget.median;
    lines.push_back(std::string(budget.column) + ": median " + FormatFixed(median, 2) + " (budget " +
                    FormatFixed(budget.median, 0) + "), worst " + FormatFixed(Column(*worst, budget.column), 2) +
                    " in " + worst->key + " (budget " + FormatFixed(budget.worst, 0) + ")" +
                    (medianHolds && worstHolds ? "" : "  MISSED"));
  }
  return lines;
}

std::optional<double> ResidentMib() {
  // The second figure of statm is the resident size in pages.
  std::ifstream statm("/proc/self/statm");
  long pages = 0, resident = 0;
  if (!(statm >> pages >> resident)) return std::nullopt;
  // Pages to bytes to MiB: 25600 pages of 4096 bytes are 100 MiB.
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / kKib / kKib;
}

// Rounds between the second and the last are not looked at; fewer than two count as settled.
bool MemorySettled(const std::vector<double>& roundsMib, double tolerance) {
  if (roundsMib.size() < 2) return true;
  return roundsMib.back() <= roundsMib[1] * (1 + tolerance);
}

}  // namespace explore::bench
