// Opening the large synthetic pack, beside its raw twin: a plain read of each
// file the open reads (recorded from an open), so the ratio holds on any machine.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "io_count.h"
#include "large_pack.h"
#include "lifecycle/pack_open.h"
#include "ui/session.h"

namespace {
namespace fs = std::filesystem;
using namespace editor;

bool openLargePack() {
  const LargePack& pack = LargePack::get();
  Session session;
  session.model.gameFolder = pack.gameFolder();
  OpenResult result = OpenPack(session, pack.name());
  benchmark::DoNotOptimize(session.model.roster.data());
  return result.opened && result.messages.empty();
}

void BM_OpenLargePack(benchmark::State& state) {
  // The pack is made, and its first open repairs it, before the clock runs: as
  // for its twin, every pass is what every later open does.
  openLargePack();
  bench::CountIo io(state);
  for (auto _ : state)
    if (!openLargePack()) state.SkipWithError("the pack did not open cleanly");
}
BENCHMARK(BM_OpenLargePack)->Unit(benchmark::kMillisecond);

void BM_ReadLargePackBytes(benchmark::State& state) {
  openLargePack();  // its first open repairs; the second is what every later one does
  const bench::FileWork work =
      bench::recordFileWork(LargePack::get().packFolder(), [] { openLargePack(); });
  if (!work.written.empty()) state.SkipWithError("the open wrote files");
  bench::runRawTwin(state, work);
}
BENCHMARK(BM_ReadLargePackBytes)->Unit(benchmark::kMillisecond);

}  // namespace
