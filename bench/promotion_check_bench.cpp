// One promotion's check on the large synthetic pack, each beside its raw twin
// (the files that check reads and writes, recorded, done with plain system
// calls): the ratio of the two holds on any machine.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <vector>

#include "common/paths.h"
#include "common/text_file.h"
#include "io_count.h"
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
    const FedTableRow& row = session.model.fedTable.at(0);
    fedFile = pack / PackText(row.ListOfFedFiles);
    fedBytes = *readBytes(fedFile);
  }
  // The promotion file ends in one more empty line than the check writes, so
  // that the check writes it back.
  void unsettle() const {
    const bench::NoCount quiet;
    std::ofstream(fedFile, std::ios::binary | std::ios::trunc) << fedBytes << "\r\n";
  }
  bool check() {
    session.model.openPromotion = pristine;
    FedFileCheck(session.model, session.checks);
    return session.checks.FedErrors.empty();
  }
  Session session;
  OpenPromotion pristine;  // the first promotion as loaded
  fs::path fedFile;
  std::string fedBytes;
};

// Each pass finds the promotion file changed on disk, so it writes it back.
void BM_FedFileCheck(benchmark::State& state) {
  OpenedPack& pack = OpenedPack::get();
  bench::CountIo io(state);
  for (auto _ : state) {
    state.PauseTiming();
    pack.unsettle();
    pack.session.model.openPromotion = pack.pristine;
    state.ResumeTiming();
    const FedCheckResult r = FedFileCheck(pack.session.model, pack.session.checks);
    if (!pack.session.checks.FedErrors.empty() || !r.wroteFedFile)
      state.SkipWithError("the promotion does not pass, or was not written back");
  }
  state.counters["wrestlers"] = static_cast<double>(pack.session.model.roster.size());
  state.counters["titles"] = static_cast<double>(pack.pristine.TitlesFile.size());
}
BENCHMARK(BM_FedFileCheck)->Unit(benchmark::kMillisecond);

void BM_FedFileCheckRaw(benchmark::State& state) {
  OpenedPack& pack = OpenedPack::get();
  pack.unsettle();
  const bench::FileWork work = bench::recordFileWork(pack.fedFile.parent_path(), [&] { pack.check(); });
  if (work.written.empty()) state.SkipWithError("the check wrote nothing back");
  bench::runRawTwin(state, work);
}
BENCHMARK(BM_FedFileCheckRaw)->Unit(benchmark::kMillisecond);

// The same check once its files already hold what it writes back: the writer
// compares and leaves them alone, so this is what the rules cost without the
// flushed writes of a clean promotion.
void BM_FedFileCheckWithoutWrites(benchmark::State& state) {
  OpenedPack& pack = OpenedPack::get();
  pack.check();
  bench::CountIo io(state);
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

void BM_FedFileCheckWithoutWritesRaw(benchmark::State& state) {
  OpenedPack& pack = OpenedPack::get();
  pack.check();
  bench::runRawTwin(state, bench::recordFileWork(pack.fedFile.parent_path(), [&] { pack.check(); }));
}
BENCHMARK(BM_FedFileCheckWithoutWritesRaw)->Unit(benchmark::kMillisecond);

bool individualCheck(OpenedPack& pack) {
  bool any = false;
  IndividualFedCheck(pack.session.model, pack.session.checks, pack.session.overview, 0, any);
  return !any;
}

// The overview's "Check Now" turn: loading the promotion's files, then the check.
void BM_IndividualFedCheck(benchmark::State& state) {
  OpenedPack& pack = OpenedPack::get();
  bench::CountIo io(state);
  for (auto _ : state)
    if (!individualCheck(pack)) state.SkipWithError("the promotion does not pass");
}
BENCHMARK(BM_IndividualFedCheck)->Unit(benchmark::kMillisecond);

void BM_IndividualFedCheckRaw(benchmark::State& state) {
  OpenedPack& pack = OpenedPack::get();
  individualCheck(pack);
  bench::runRawTwin(state,
                    bench::recordFileWork(pack.fedFile.parent_path(), [&] { individualCheck(pack); }));
}
BENCHMARK(BM_IndividualFedCheckRaw)->Unit(benchmark::kMillisecond);

}  // namespace
