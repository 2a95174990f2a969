// The whole rebuild of the roster screen on the large synthetic pack: the list
// computed and List1 filled, as every keystroke in the search does.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QListWidget>

#include "large_pack.h"
#include "ui/session.h"
#include "roster/RosterScreen.h"
#include "ui/MainWindow.h"
#include "ui/Services.h"

namespace {
using namespace editor;

void BM_RosterScreenRebuild(benchmark::State& state) {
  QtServices real;
  Session session = LargePack::get().open();
  MainWindow window(real.services.programEnd);
  auto* roster = new RosterScreen(session, real.services, window);
  roster->open(nullptr);
  window.show();
  for (auto _ : state) {
    roster->ListWrestlers();
    benchmark::DoNotOptimize(roster->List1->count());
  }
  state.counters["rows"] = roster->List1->count();
}
BENCHMARK(BM_RosterScreenRebuild)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
