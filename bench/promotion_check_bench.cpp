// One promotion's check on the large synthetic pack, beside reading raw the
// files that check reads (every promotion file and championships file of the
// pack): the ratio of the two holds on any machine.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <stdexcept>
#include <vector>

#include "common/paths.h"
#include "common/text_file.h"
#include "large_pack.h"
#include "ui/session.h"
#include "validation/fed_file_check.h"
#include "validation/promotion_walk.h"

namespace {
namespace fs = std::filesystem;
using namespace editor;

// The opened pack with its first promotion checked once, so each pass starts
// from the promotion as loaded.
struct OpenedPack {
  static OpenedPack& get() {
    static OpenedPack pack;
    return pack;
  }
  OpenedPack() : session(LargePack::get().open()) {
    bool any = false;
    IndividualFedCheck(session.model, session.checks, session.overview, 0, any);
    if (any) throw std::runtime_error("the first promotion does not pass:" + session.checks.FedErrors.substr(0, 400));
    pristine = session.model.openPromotion;
    const PackPath pack = session.model.packFolder();
    for (const auto& ext : {".fed", ".titles"})
      for (const auto& name : listFilesWithExtension(pack, ext)) readByCheck.push_back(pack / PackText(name));
  }
  Session session;
  OpenPromotion pristine;  // the first promotion as loaded
  std::vector<fs::path> readByCheck;
};

void BM_FedFileCheck(benchmark::State& state) {
  OpenedPack& pack = OpenedPack::get();
  for (auto _ : state) {
    state.PauseTiming();
    pack.session.model.openPromotion = pack.pristine;
    state.ResumeTiming();
    const FedCheckResult r = FedFileCheck(pack.session.model, pack.session.checks);
    if (!pack.session.checks.FedErrors.empty()) state.SkipWithError("the promotion does not pass");
    benchmark::DoNotOptimize(r.wroteFedFile);
  }
  state.counters["wrestlers"] = static_cast<double>(pack.session.model.roster.size());
  state.counters["titles"] = static_cast<double>(pack.pristine.TitlesFile.size());
}
BENCHMARK(BM_FedFileCheck)->Unit(benchmark::kMillisecond);

// The same check once its files already hold what it writes back: the writer
// compares and leaves them alone, so this is what the rules cost without the
// flushed writes of a clean promotion.
void BM_FedFileCheckWithoutWrites(benchmark::State& state) {
  OpenedPack& pack = OpenedPack::get();
  pack.session.model.openPromotion = pack.pristine;
  FedFileCheck(pack.session.model, pack.session.checks);
  for (auto _ : state) {
    state.PauseTiming();
    pack.session.model.openPromotion = pack.pristine;
    state.ResumeTiming();
    const FedCheckResult r = FedFileCheck(pack.session.model, pack.session.checks);
    if (!pack.session.checks.FedErrors.empty()) state.SkipWithError("unexpected result");
    benchmark::DoNotOptimize(r.wroteFedFile);
  }
}
BENCHMARK(BM_FedFileCheckWithoutWrites)->Unit(benchmark::kMillisecond);

// The overview's "Check Now" turn: loading the promotion's files, then the check.
void BM_IndividualFedCheck(benchmark::State& state) {
  OpenedPack& pack = OpenedPack::get();
  for (auto _ : state) {
    bool any = false;
    const FedWalkStep step =
        IndividualFedCheck(pack.session.model, pack.session.checks, pack.session.overview, 0, any);
    if (any) state.SkipWithError("the promotion does not pass");
    benchmark::DoNotOptimize(step.failed);
  }
}
BENCHMARK(BM_IndividualFedCheck)->Unit(benchmark::kMillisecond);

void BM_ReadCheckedFilesRaw(benchmark::State& state) {
  const OpenedPack& pack = OpenedPack::get();
  for (auto _ : state) {
    std::size_t total = 0;
    for (const fs::path& file : pack.readByCheck) {
      auto bytes = readBytes(file);
      if (!bytes) state.SkipWithError("a file cannot be read");
      total += bytes->size();
    }
    benchmark::DoNotOptimize(total);
  }
  state.counters["files"] = static_cast<double>(pack.readByCheck.size());
}
BENCHMARK(BM_ReadCheckedFilesRaw)->Unit(benchmark::kMillisecond);

}  // namespace
