// The wrestler editor's Confirm on the large synthetic pack: the whole-record
// check of one wrestler and his store back into the roster, for a stored
// wrestler and for a new one (appended, then taken off again untimed).
#include <benchmark/benchmark.h>

#include "common/random.h"
#include "large_pack.h"
#include "roster/roster_list.h"
#include "roster/wrestler_handover.h"
#include "wrestler_editor/wrestler_record.h"

namespace {
using namespace editor;

void BM_CheckAndStoreWrestler(benchmark::State& state) {
  const bool asNew = state.range(0) != 0;
  Session pack = LargePack::get().open();
  PackModel& model = pack.model;
  const auto selector = promotionSelectorItems(model.roster, model.fedTable);
  // A wrestler from the middle of the roster, so the name scans go halfway and on.
  std::optional<EditedWrestler> loaded = LoadWrestlerIntoEditor(model, model.roster.size() / 2, selector);
  if (!loaded) {
    state.SkipWithError("no wrestler to load");
    return;
  }
  if (asNew) {
    loaded->modelIndex.reset();
    loaded->WrestlerEditing = kNewWrestlerEditing;
    loaded->NormalNameTxt = "Brand New Wrestler";
  }
  EngineRandom random;
  for (auto _ : state) {
    EditedWrestler e = *loaded;
    const std::string errors = CheckWrestlerRecord(e, model, random);
    if (!errors.empty()) {
      state.SkipWithError(errors.substr(0, 300).c_str());
      break;
    }
    const StoreResult stored = StoreWrestlerRecord(e, model);
    benchmark::DoNotOptimize(stored);
    if (asNew) {
      state.PauseTiming();
      model.roster.pop_back();
      state.ResumeTiming();
    }
  }
  state.counters["wrestlers"] = static_cast<double>(model.roster.size());
}
BENCHMARK(BM_CheckAndStoreWrestler)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
