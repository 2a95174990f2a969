// The wrestlers check of the large synthetic pack's roster, beside reading the
// same wrestlers file's bytes raw: the ratio of the two holds on any machine.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "common/random.h"
#include "common/text_file.h"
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

void BM_ReadWrestlersFileRaw(benchmark::State& state) {
  const CheckedPack& pack = CheckedPack::get();
  for (auto _ : state) {
    auto bytes = readBytes(pack.wrestlersFile);
    if (!bytes) state.SkipWithError("the wrestlers file cannot be read");
    benchmark::DoNotOptimize(bytes->data());
  }
}
BENCHMARK(BM_ReadWrestlersFileRaw)->Unit(benchmark::kMillisecond);

}  // namespace
