// The roster's Save on the large synthetic pack, without renames, with 100
// renamed wrestlers and with every wrestler renamed, carried through every
// file; beside it the disk's own share of the last (every file read and
// written anew); and the import of its wrestlers file into another pack. Each
// works on its own copy of the pack.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>

#include "common/random.h"
#include "common/text_file.h"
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
  std::error_code ec;
  fs::remove_all(copy, ec);
  fs::copy(large.packFolder(), copy, fs::copy_options::recursive);
  Session session = large.open();
  session.model.identity.DataPackName = name;
  return session;
}

void BM_RosterSave(benchmark::State& state) {
  const int renames = static_cast<int>(state.range(0));
  Session pack = openedCopy("Save Pack " + std::to_string(renames));
  EngineRandom random;
  std::size_t step = 0;
  const fs::path folder = pack.model.packFolder();
  std::map<fs::path, fs::file_time_type> before;
  for (const auto& entry : fs::directory_iterator(folder))
    if (entry.is_regular_file()) before[entry.path()] = entry.last_write_time();
  for (auto _ : state) {
    state.PauseTiming();
    // New names each pass, so every pass carries the renames through the files.
    // 97 steps round the roster reach every wrestler once.
    ++step;
    for (int i = 0; i < renames; ++i) {
      WrestlerRecord& w = pack.model.roster[static_cast<std::size_t>(i) * 97 % pack.model.roster.size()];
      w.NormalName = w.OriginalName + " R" + std::to_string(step);
    }
    state.ResumeTiming();
    CheckState checks;
    const RosterSaveResult result =
        saveRoster(pack.model, checks, pack.overview, random, [] { return true; });
    if (result.outcome != RosterSaveResult::Outcome::Saved)
      state.SkipWithError((result.failure + result.report).substr(0, 300).c_str());
  }
  state.counters["renames"] = renames;
  int changed = 0;
  for (const auto& [path, time] : before) changed += fs::last_write_time(path) != time ? 1 : 0;
  state.counters["files_written"] = changed;
}
BENCHMARK(BM_RosterSave)->Arg(0)->Arg(100)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(5);

// The raw twin of renaming every wrestler: each file of the pack read whole
// and written back changed through a synced temporary renamed over it, as the
// Save's one change writes it.
void BM_RosterSaveRaw(benchmark::State& state) {
  Session pack = openedCopy("Save Pack Raw");
  std::vector<fs::path> files;
  for (const auto& entry : fs::directory_iterator(pack.model.packFolder()))
    if (entry.is_regular_file()) files.push_back(entry.path());
  for (auto _ : state) {
    for (const fs::path& file : files) {
      std::ifstream in(file, std::ios::binary);
      std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
      bytes += "\r\n";
      const std::string temporary = file.string() + ".raw";
      const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
      const bool written = fd >= 0 && ::write(fd, bytes.data(), bytes.size()) ==
                                          static_cast<ssize_t>(bytes.size()) &&
                           ::fsync(fd) == 0;
      if (fd >= 0) ::close(fd);
      if (!written || std::rename(temporary.c_str(), file.c_str()) != 0)
        state.SkipWithError("a file could not be written");
    }
  }
  state.counters["files_written"] = static_cast<double>(files.size());
}
BENCHMARK(BM_RosterSaveRaw)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_ImportWrestlers(benchmark::State& state) {
  Session target = openedCopy("Import Pack");
  const fs::path source = LargePack::get().packFolder();
  for (auto _ : state) {
    ImportLoad imported = loadImportedWrestlers(PackPath::fromDisk(source));
    target.model.roster = std::move(imported.load.roster);
    if (!imported.load.accepted || !writeCheckedWrestlers(target.model))
      state.SkipWithError("the import failed");
  }
  state.counters["wrestlers"] = static_cast<double>(target.model.roster.size());
}
BENCHMARK(BM_ImportWrestlers)->Unit(benchmark::kMillisecond);

// The floor of a Save that changes nothing and of this import (the target
// holds the same roster, so neither writes): reading the wrestlers file, and
// for the import the target's one too, to compare.
void BM_ReadWrestlersFilesRaw(benchmark::State& state) {
  const fs::path source = LargePack::get().packFolder();
  const fs::path copy = LargePack::get().gameFolder() / "Data Packs" / "Import Pack";
  const int files = static_cast<int>(state.range(0));
  for (auto _ : state) {
    std::size_t total = 0;
    for (int i = 0; i < files; ++i)
      total += readBytes((i == 0 ? source : copy) / "wrestlers.qz1").value_or("").size();
    benchmark::DoNotOptimize(total);
  }
}
BENCHMARK(BM_ReadWrestlersFilesRaw)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

}  // namespace
