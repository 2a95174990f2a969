// The roster screen on the large synthetic pack: its opening, and the whole
// rebuild of the list (computed and List1 filled) as every keystroke in the
// search does, beside filling a bare list with the same names; each until the
// list is laid out and painted.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QListWidget>
#include <QStringList>

#include "ui/TextConvert.h"
#include "PaintWait.h"
#include "large_pack.h"
#include "ui/session.h"
#include "roster/RosterScreen.h"
#include "ui/MainWindow.h"
#include "ui/Services.h"

namespace {
using namespace editor;

struct RosterPack {
  static RosterPack& get() {
    static RosterPack* pack = nullptr;
    if (pack == nullptr) {
      pack = new RosterPack;
      destroyBeforeAppEnds([] {
        delete pack;
        pack = nullptr;
      });
    }
    return *pack;
  }
  QtServices real;
  Session session = LargePack::get().open();
  MainWindow window{real.services.programEnd};
  RosterScreen* roster = new RosterScreen(session, real.services, window);
};

void BM_RosterScreenOpen(benchmark::State& state) {
  RosterPack& pack = RosterPack::get();
  pack.window.show();
  bench::PaintWait paint(pack.roster->List1->viewport());
  for (auto _ : state) {
    pack.roster->open(nullptr);
    if (!paint.painted()) state.SkipWithError("the list was not painted");
  }
  state.counters["rows"] = pack.roster->List1->count();
}
BENCHMARK(BM_RosterScreenOpen)->Unit(benchmark::kMillisecond);

void BM_RosterScreenRebuild(benchmark::State& state) {
  RosterPack& pack = RosterPack::get();
  pack.roster->open(nullptr);
  pack.window.show();
  bench::PaintWait paint(pack.roster->List1->viewport());
  for (auto _ : state) {
    pack.roster->ListWrestlers();
    if (!paint.painted()) state.SkipWithError("the list was not painted");
  }
  state.counters["rows"] = pack.roster->List1->count();
}
BENCHMARK(BM_RosterScreenRebuild)->Unit(benchmark::kMillisecond);

// The floor of both: a bare shown list emptied and filled with every name in
// one step.
void BM_FillNameListRaw(benchmark::State& state) {
  const auto& roster = RosterPack::get().session.model.roster;
  QListWidget list;
  list.setUniformItemSizes(true);  // as the roster's list is
  list.show();
  bench::PaintWait paint(list.viewport());
  for (auto _ : state) {
    list.setUpdatesEnabled(false);
    list.clear();
    QStringList names;
    names.reserve(static_cast<qsizetype>(roster.size()));
    for (const WrestlerRecord& w : roster) names.append(fromCp1252(w.NormalName));
    list.addItems(names);
    list.setUpdatesEnabled(true);
    if (!paint.painted()) state.SkipWithError("the list was not painted");
  }
  state.counters["rows"] = list.count();
}
BENCHMARK(BM_FillNameListRaw)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  editor::destroyKeptScreens();
  return 0;
}
