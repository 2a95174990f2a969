// Opening the wrestler edit box's "Manager" and "Tag Team" kinds on the large
// synthetic pack: lists built, filled sorted, preselected, members line shown.
#include <benchmark/benchmark.h>

#include <QListWidget>
#include <QWidget>

#include "PaintWait.h"
#include "large_pack.h"
#include "roster/roster_list.h"
#include "roster/wrestler_handover.h"
#include "ui/Services.h"
#include "wrestler_editor/WrestlerEditBox.h"

namespace {
using namespace editor;

// Both benchmarks share this; each run opens a fresh session and box, and times opening the given
// kind until its list is painted.
void openKind(benchmark::State& state, EditBoxKind kind) {
  QtServices real;
  Session session = LargePack::get().open();
  PackModel& model = session.model;
  std::size_t index = 0;
  // Stops at the first wrestler in a tag team with a contract, or at the last index if none is:
  // with 3 wrestlers and no match, index ends at 2.
  while (index + 1 < model.roster.size() &&
         (model.roster[index].TagTeamName == "no" ||
          model.roster[index].ContractPromotion == "Free Agent"))
    ++index;
  const EditedWrestler e =
      *LoadWrestlerIntoEditor(model, index, promotionSelectorItems(model.roster, model.fedTable));
  QWidget screen;
  WrestlerEditBox box(&screen, model, real.services, "Ringside Archive");
  screen.show();
  bench::PaintWait paint(box.BoxList1->viewport());
  for (auto _ : state) {
    box.open(kind, e);
    if (!paint.painted()) {
      state.SkipWithError("the list was not painted");
      break;
    }
    // Cancelling closes the box untimed so the next opening starts from a closed box.
    state.PauseTiming();
    box.BoxCancelClick();
    state.ResumeTiming();
  }
  // The rows of the last opening.
  state.counters["rows"] = box.BoxList1->count();
}

void BM_WrestlerEditBoxOpenManager(benchmark::State& state) {
  openKind(state, EditBoxKind::Manager);
}
BENCHMARK(BM_WrestlerEditBoxOpenManager)->Unit(benchmark::kMillisecond);

void BM_WrestlerEditBoxOpenTagTeam(benchmark::State& state) {
  openKind(state, EditBoxKind::TagTeam);
}
BENCHMARK(BM_WrestlerEditBoxOpenTagTeam)->Unit(benchmark::kMillisecond);

}  // namespace
