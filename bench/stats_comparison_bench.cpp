// The Compare button's rows for one promotion holding all 10,000 wrestlers:
// built in model order and sorted by value.
#include <benchmark/benchmark.h>

#include "wrestler_editor/stats_comparison.h"

namespace {
using namespace editor;

std::vector<WrestlerRecord> onePromotion(std::size_t count) {
  std::vector<WrestlerRecord> roster(count);
  for (std::size_t i = 0; i < count; ++i) {
    roster[i].NormalName = "Wrestler " + std::to_string(i);
    roster[i].ContractPromotion = "ABC";
    // Scattered values with many ties and a few texts, as real packs have.
    roster[i].DrawValue = i % 97 == 0 ? "" : std::to_string((i * 7919) % 99 + 1);
  }
  return roster;
}

void BM_FillStatsComparison(benchmark::State& state) {
  const auto roster = onePromotion(10000);
  const CompareRequest request{CompareStat::Draw, "Wrestler 5000", "Wrestler 5000", false, "50",
                               "ABC"};
  std::size_t rows = 0;
  for (auto _ : state) {
    const ComparisonTable table = FillStatsComparison(request, roster);
    rows = table.rows.size();
    benchmark::DoNotOptimize(table.rows.data());
  }
  state.counters["rows"] = static_cast<double>(rows);
}
BENCHMARK(BM_FillStatsComparison)->Unit(benchmark::kMillisecond);

}  // namespace
