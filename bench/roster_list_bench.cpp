// The roster's list rebuild on the large synthetic pack: every filter, and a
// search, over the whole roster (sorted result included).
#include <benchmark/benchmark.h>

#include "large_pack.h"
#include "ui/session.h"
#include "roster/roster_list.h"

namespace {
using namespace editor;

// Opened once on first use and shared read-only by both benchmarks.
const Session& openedPack() {
  static const Session session = LargePack::get().open();
  return session;
}

void BM_ListWrestlersFilter(benchmark::State& state) {
  const Session& s = openedPack();
  ListSettings settings;
  // DenseRange runs one benchmark per filter index, 0 to kFilterCount - 1; the index also picks
  // the caption used as the label.
  settings.filter = static_cast<std::size_t>(state.range(0));
  const FilterContext context = FilterContext::of(s.model.identity);
  std::size_t listed = 0;
  for (auto _ : state) {
    // Kept from the last iteration, so the counter reports how many wrestlers the filter listed.
    listed = ListWrestlers(s.model.roster, settings, context).indices.size();
    benchmark::DoNotOptimize(listed);
  }
  state.SetLabel(kRosterFilters[settings.filter].caption);
  state.counters["listed"] = static_cast<double>(listed);
}
BENCHMARK(BM_ListWrestlersFilter)->DenseRange(0, kFilterCount - 1)->Unit(benchmark::kMillisecond);

void BM_ListWrestlersSearch(benchmark::State& state) {
  const Session& s = openedPack();
  ListSettings settings;
  // Arg 0 searches for the plain text "jo" and arg 1 for the other string; the search text becomes
  // the label.
  settings.search = state.range(0) == 0 ? "jo" : "[a-c]#";
  const FilterContext context = FilterContext::of(s.model.identity);
  for (auto _ : state)
    benchmark::DoNotOptimize(ListWrestlers(s.model.roster, settings, context).indices.data());
  state.SetLabel(settings.search);
}
BENCHMARK(BM_ListWrestlersSearch)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
