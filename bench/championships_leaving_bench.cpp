// The championships screen's check on leaving: 20 titles won close to the
// 10,000-day limit against 99 other saved championships files, beside the raw
// read of those files (the check's own file work, recorded); and creating an
// interim title.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>

#include "championships/championships_rules.h"
#include "common/paths.h"
#include "common/text_file.h"
#include "io_count.h"
#include "large_pack.h"

namespace {
using namespace editor;
namespace fs = std::filesystem;

const DateRegister kStart{"Sunday", "1", "May", "2022"};

struct SavedTitles {
  static SavedTitles& get() {
    static SavedTitles s;
    return s;
  }
  SavedTitles() {
    pack = LargePack::get().scratchPack("Leaving Bench");
    dir = pack.disk();
    for (int f = 0; f < 99; ++f) {
      std::ofstream out(dir / ("p" + std::to_string(f) + ".titles"), std::ios::binary);
      for (int k = 0; k < 20; ++k) {
        out << "P" << f << "\r\nTitle " << f << "-" << k << "\r\nHolder " << f << "-" << k << "\r\n";
        for (int n = 3; n < 20; ++n) out << "x\r\n";
      }
    }
    for (int k = 0; k < 20; ++k) {
      TitleRecord t = titles::newTitleRecord("QRS");
      t.TitleName = "Own " + std::to_string(k);
      t.TitleHolderName = "Own Holder " + std::to_string(k);
      t.TitleWonDate = "Friday 23rd December 1994";  // 9,991 days before the start
      t.TitleHistoryText = "Vacant";
      records.push_back(t);
    }
  }
  PackPath pack;
  fs::path dir;
  std::vector<TitleRecord> records;
};

// The check with the saved files read, as leaving the screen runs it; false
// when it found anything or read fewer files than were saved.
bool leavingCheck(SavedTitles& s) {
  const std::vector<WrestlerRecord> roster;
  std::vector<TitleRecord> titles = s.records;
  const PackTitles saved = readPackTitles(s.pack, "qrs.titles");
  titles::LeavingInput in{"QRS", "No", &roster, kStart, s.pack / "Championships", &saved};
  auto r = titles::ChampionshipsLeavingCheck(titles, in);
  benchmark::DoNotOptimize(r);
  return r.messages.empty();
}

void BM_LeavingCheck(benchmark::State& state) {
  SavedTitles& s = SavedTitles::get();
  bench::CountIo io(state);
  for (auto _ : state)
    if (!leavingCheck(s)) state.SkipWithError("unexpected messages");
}
BENCHMARK(BM_LeavingCheck)->Unit(benchmark::kMillisecond);

void BM_ReadSavedTitlesRaw(benchmark::State& state) {
  SavedTitles& s = SavedTitles::get();
  const bench::FileWork work = bench::recordFileWork(s.dir, [&] { leavingCheck(s); });
  if (work.read.size() != 99) state.SkipWithError("the check did not read the 99 saved files");
  std::string buffer;
  bench::CountIo io(state);
  for (auto _ : state) {
    benchmark::DoNotOptimize(listFilesWithExtension(s.pack, ".titles").size());
    for (const auto& file : work.read) benchmark::DoNotOptimize(bench::rawRead(file, buffer));
  }
}
BENCHMARK(BM_ReadSavedTitlesRaw)->Unit(benchmark::kMillisecond);

void BM_CreateInterim(benchmark::State& state) {
  SavedTitles& s = SavedTitles::get();
  bench::CountIo io(state);
  for (auto _ : state) {
    std::vector<TitleRecord> titles = s.records;
    std::size_t pos = 3;
    const PackTitles saved = readPackTitles(s.pack, "qrs.titles");
    auto r = titles::applyInterimChange(titles, pos, true, "QRS", kStart, saved);
    if (r.outcome != titles::InterimOutcome::Created) state.SkipWithError("not created");
  }
}
BENCHMARK(BM_CreateInterim)->Unit(benchmark::kMillisecond);

}  // namespace
