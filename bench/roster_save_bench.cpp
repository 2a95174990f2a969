// The roster's Save on the large synthetic pack, without renames, with 100
// renamed wrestlers and with every wrestler renamed, carried through every
// file; beside it the raw twin of the last (the files one such Save reads and
// writes, recorded, done with plain system calls); and the import of its
// wrestlers file into another pack. Each works on its own copy of the pack.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "common/random.h"
#include "common/text_file.h"
#include "io_count.h"
#include "large_pack.h"
#include "ui/session.h"
#include "roster/roster_import.h"
#include "roster/roster_save.h"
#include "validation/checked_wrestlers_write.h"

namespace {
namespace fs = std::filesystem;
using namespace editor;

// An opened copy of the large pack under another name.
Session openedCopy(const std::string& name) {
  const LargePack& large = LargePack::get();
  const fs::path copy = large.gameFolder() / "Data Packs" / name;
  const bench::NoCount quiet;
  std::error_code ec;
  fs::remove_all(copy, ec);
  fs::copy(large.packFolder(), copy, fs::copy_options::recursive);
  Session session = large.open();
  session.model.identity.DataPackName = name;
  return session;
}

// New names for `renames` wrestlers (97 steps round the roster reach every
// wrestler once), so that every Save carries renames through the files.
void rename(Session& pack, int renames, std::size_t step) {
  for (int i = 0; i < renames; ++i) {
    WrestlerRecord& w = pack.model.roster[static_cast<std::size_t>(i) * 97 % pack.model.roster.size()];
    w.NormalName = w.OriginalName + " R" + std::to_string(step);
  }
}

RosterSaveResult save(Session& pack) {
  EngineRandom random;
  CheckState checks;
  return saveRoster(pack.model, checks, pack.overview, random, [] { return true; });
}

void BM_RosterSave(benchmark::State& state) {
  const int renames = static_cast<int>(state.range(0));
  Session pack = openedCopy("Save Pack " + std::to_string(renames));
  std::size_t step = 0;
  bench::CountIo io(state, /*mustWork=*/renames > 0);
  for (auto _ : state) {
    state.PauseTiming();
    rename(pack, renames, ++step);
    state.ResumeTiming();
    const RosterSaveResult result = save(pack);
    if (result.outcome != RosterSaveResult::Outcome::Saved)
      state.SkipWithError((result.failure + result.report).substr(0, 300).c_str());
  }
  state.counters["renames"] = renames;
}
BENCHMARK(BM_RosterSave)->Arg(0)->Arg(100)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(5);

// The raw twin of BM_RosterSave/10000.
void BM_RosterSaveRaw(benchmark::State& state) {
  Session pack = openedCopy("Save Pack Raw");
  rename(pack, 10000, 1);
  const bench::FileWork work = bench::recordFileWork(pack.model.packFolder(), [&] { save(pack); });
  bench::runRawTwin(state, work);
}
BENCHMARK(BM_RosterSaveRaw)->Unit(benchmark::kMillisecond)->Iterations(5);

// The target pack's wrestlers file is emptied before each import, so that every
// import writes its wrestlers file.
void emptyTarget(const Session& target) {
  const bench::NoCount quiet;
  std::ofstream(target.model.packFolder().disk() / "wrestlers.qz1", std::ios::binary | std::ios::trunc)
      << "";
}

bool import(Session& target, const fs::path& source) {
  ImportLoad imported = loadImportedWrestlers(PackPath::fromDisk(source));
  target.model.roster = std::move(imported.load.roster);
  return imported.load.accepted && writeCheckedWrestlers(target.model);
}

void BM_ImportWrestlers(benchmark::State& state) {
  Session target = openedCopy("Import Pack");
  const fs::path source = LargePack::get().packFolder();
  bench::CountIo io(state);
  for (auto _ : state) {
    state.PauseTiming();
    emptyTarget(target);
    state.ResumeTiming();
    if (!import(target, source)) state.SkipWithError("the import failed");
  }
  state.counters["wrestlers"] = static_cast<double>(target.model.roster.size());
}
BENCHMARK(BM_ImportWrestlers)->Unit(benchmark::kMillisecond);

void BM_ImportWrestlersRaw(benchmark::State& state) {
  Session target = openedCopy("Import Pack Raw");
  const fs::path source = LargePack::get().packFolder();
  emptyTarget(target);
  const bench::FileWork work =
      bench::recordFileWork(target.model.packFolder(), [&] { import(target, source); });
  if (work.written.empty()) state.SkipWithError("the import wrote nothing");
  bench::runRawTwin(state, work);
}
BENCHMARK(BM_ImportWrestlersRaw)->Unit(benchmark::kMillisecond);

// The raw twin of BM_RosterSave/0, which reads and writes nothing new.
void BM_RosterSaveUnchangedRaw(benchmark::State& state) {
  Session pack = openedCopy("Save Pack Unchanged Raw");
  save(pack);
  const bench::FileWork work = bench::recordFileWork(pack.model.packFolder(), [&] { save(pack); });
  bench::runRawTwin(state, work);
}
BENCHMARK(BM_RosterSaveUnchangedRaw)->Unit(benchmark::kMillisecond);

}  // namespace
