// The venue list and the alter-egos screen's actions, beside reading the same
// files' bytes raw: the ratio of the two holds on any machine.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "common/text_file.h"
#include "io_count.h"
#include "large_pack.h"
#include "optional_sections/alter_egos_editing.h"
#include "optional_sections/venue_editing.h"
#include "synthetic_pack.h"

namespace {
using namespace editor;

const Venues& tenThousandVenues() {
  // Built on the first call and shared by the three venue benchmarks, so making ten thousand
  // venues stays outside every timed loop.
  static const Venues venues = makeSyntheticVenues(10000);
  return venues;
}

void BM_VenueListRebuildAll(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(listVenues(tenThousandVenues(), "All Areas", 0));
}
BENCHMARK(BM_VenueListRebuildAll)->Unit(benchmark::kMillisecond);

void BM_VenueListRebuildFiltered(benchmark::State& state) {
  // The same ten thousand venues are listed again with the arguments "UK" and 6 instead of "All
  // Areas" and 0, timing the list rebuild with those arguments.
  for (auto _ : state) benchmark::DoNotOptimize(listVenues(tenThousandVenues(), "UK", 6));
}
BENCHMARK(BM_VenueListRebuildFiltered)->Unit(benchmark::kMillisecond);

void BM_VenuesBytesRaw(benchmark::State& state) {
  // The same records are turned into bytes once, before the loop; each pass only splits them back
  // into lines, the raw yardstick for the rebuilds.
  const std::string bytes = joinLines(linesFromRecords(tenThousandVenues()));
  for (auto _ : state) benchmark::DoNotOptimize(splitLines(bytes));
}
BENCHMARK(BM_VenuesBytesRaw)->Unit(benchmark::kMillisecond);

const Session& largeSession() {
  // Opened once for all alter-ego benchmarks; a pack that does not open throws on the first call.
  static const Session session = LargePack::get().open();
  return session;
}

void BM_AlterEgosOpenList(benchmark::State& state) {
  const auto& roster = largeSession().model.roster;
  for (auto _ : state) benchmark::DoNotOptimize(activeNamesForList(roster));
}
BENCHMARK(BM_AlterEgosOpenList)->Unit(benchmark::kMillisecond);

void BM_AlterEgosConfirm(benchmark::State& state) {
  const Session& s = largeSession();
  // A copy of the shared session's lines; elements 0 to 3 must exist for the record and its three
  // boxes below.
  Lines alterEgos = s.model.AlterEgos;
  // The first wrestler's own record, confirmed unchanged: every test runs to the end.
  const AlterEgoBoxes boxes = {alterEgos[1], alterEgos[2], alterEgos[3]};
  for (auto _ : state) {
    // Confirms the first wrestler (index 0) against the whole roster on every pass.
    const AlterEgoConfirm r = confirmAlterEgos(alterEgos, s.model.roster, alterEgos[0], 0, boxes);
    if (!r.ok()) state.SkipWithError("the record was refused");
  }
}
BENCHMARK(BM_AlterEgosConfirm)->Unit(benchmark::kMillisecond);

void BM_AlterEgosDuplicateTest(benchmark::State& state) {
  const Session& s = largeSession();
  for (auto _ : state) {
    const AlterEgosSaveCheck check = checkAlterEgosSave(s.model.AlterEgos, s.model.roster);
    // A check that would not write is reported as duplicates found.
    if (!check.write) state.SkipWithError("duplicates found");
  }
}
BENCHMARK(BM_AlterEgosDuplicateTest)->Unit(benchmark::kMillisecond);

void BM_AlterEgosSearch(benchmark::State& state) {
  const Session& s = largeSession();
  for (auto _ : state)
    benchmark::DoNotOptimize(searchAlterEgos(s.model.AlterEgos, s.model.roster, "mask"));
}
BENCHMARK(BM_AlterEgosSearch)->Unit(benchmark::kMillisecond);

void BM_AlterEgosBytesRaw(benchmark::State& state) {
  const std::filesystem::path file = LargePack::get().packFolder() / "alteregos.qz1";
  std::string buffer;
  // CountIo is built with mustWork left true, so a run that reads nothing fails.
  bench::CountIo io(state);
  // The buffer is reused across passes, so only the first read grows it.
  for (auto _ : state) benchmark::DoNotOptimize(bench::rawRead(file, buffer));
}
BENCHMARK(BM_AlterEgosBytesRaw)->Unit(benchmark::kMillisecond);

}  // namespace
