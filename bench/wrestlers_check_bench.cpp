// The wrestlers check of the large synthetic pack's roster, beside its raw twin
// (the files it reads and writes, recorded, done with plain system calls): the
// ratio of the two holds on any machine.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "common/random.h"
#include "common/text_file.h"
#include "io_count.h"
#include "large_pack.h"
#include "ui/session.h"
#include "validation/wrestlers_check.h"

namespace {
namespace fs = std::filesystem;
using namespace editor;

// The opened pack the check works on; a valid roster is left as it was.
struct CheckedPack {
  static CheckedPack& get() {
    static CheckedPack pack;
    return pack;
  }
  Session session = LargePack::get().open();
  PackModel& model = session.model;
  fs::path wrestlersFile = model.packFolder() / "wrestlers.qz1";
};

void BM_CheckWrestlers(benchmark::State& state) {
  CheckedPack& pack = CheckedPack::get();
  EngineRandom random;
  bench::CountIo io(state, /*mustWork=*/false);
  for (auto _ : state) {
    // A valid roster is left as it was, so every pass does the same work.
    CheckState checks;
    if (!CheckWrestlersFile(pack.model, checks, random) || !checks.WarningsFound.empty())
      state.SkipWithError(("the synthetic roster does not pass:" + checks.ErrorsFound +
                           checks.WarningsFound).substr(0, 400).c_str());
    benchmark::DoNotOptimize(checks.ErrorsFound.data());
  }
  state.counters["wrestlers"] = static_cast<double>(pack.model.roster.size());
}
BENCHMARK(BM_CheckWrestlers)->Unit(benchmark::kMillisecond);

void BM_CheckWrestlersRaw(benchmark::State& state) {
  CheckedPack& pack = CheckedPack::get();
  EngineRandom random;
  CheckState checks;
  const bench::FileWork work = bench::recordFileWork(
      pack.model.packFolder(), [&] { CheckWrestlersFile(pack.model, checks, random); });
  if (work.read.empty() && work.written.empty()) {
    // The check works in memory: its yardstick is a plain read of the file.
    std::string buffer;
    bench::CountIo io(state);
    for (auto _ : state) benchmark::DoNotOptimize(bench::rawRead(pack.wrestlersFile, buffer));
    return;
  }
  bench::runRawTwin(state, work);
}
BENCHMARK(BM_CheckWrestlersRaw)->Unit(benchmark::kMillisecond);

}  // namespace
