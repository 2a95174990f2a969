// "Confirm Data Pack" on the large synthetic pack: every step of the sequence
// (wrestlers check and write, each promotion's check and write-back, both team
// name passes) without the timer's waits, beside its raw twin: a plain read of
// every file it reads and the writes it makes (recorded from a confirmation),
// so the ratio holds on any machine.
#include <benchmark/benchmark.h>

#include <string>

#include "common/random.h"
#include "io_count.h"
#include "large_pack.h"
#include "ui/session.h"
#include "validation/confirmation_sequence.h"

namespace {
namespace fs = std::filesystem;
using namespace editor;

Session& openedPack() {
  static Session session = LargePack::get().open();
  return session;
}

bool confirm(Session& session) {
  EngineRandom random;
  ConfirmationSequence seq(session, realConfirmationSteps(random, [] { return false; }));
  seq.start();
  while (seq.timerEnabled()) {
    if (seq.tick().errorLog) break;
  }
  return seq.verified();
}

void BM_ConfirmDataPack(benchmark::State& state) {
  Session& session = openedPack();
  bench::CountIo io(state);
  for (auto _ : state)
    if (!confirm(session)) state.SkipWithError("the pack was not verified");
}
BENCHMARK(BM_ConfirmDataPack)->Unit(benchmark::kMillisecond);

void BM_ConfirmDataPackRaw(benchmark::State& state) {
  Session& session = openedPack();
  confirm(session);  // the first writes back what the open left to it; the rest write what this one does
  const bench::FileWork work =
      bench::recordFileWork(session.model.packFolder(), [&] { confirm(session); });
  bench::runRawTwin(state, work);
}
BENCHMARK(BM_ConfirmDataPackRaw)->Unit(benchmark::kMillisecond);

}  // namespace
