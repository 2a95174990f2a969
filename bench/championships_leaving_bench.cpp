// The championships screen's check on leaving: 20 titles won close to the
// 10,000-day limit against 99 other saved championships files, beside the raw
// read of those files; and creating an interim title.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>

#include "championships/championships_rules.h"
#include "common/paths.h"
#include "common/text_file.h"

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
    dir = fs::temp_directory_path() / "championships_leaving_bench";
    fs::remove_all(dir);
    fs::create_directories(dir);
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
  ~SavedTitles() { fs::remove_all(dir); }
  fs::path dir;
  std::vector<TitleRecord> records;
};

void BM_LeavingCheck(benchmark::State& state) {
  SavedTitles& s = SavedTitles::get();
  const std::vector<WrestlerRecord> roster;
  for (auto _ : state) {
    std::vector<TitleRecord> titles = s.records;
    const PackTitles saved = readPackTitles(PackPath::fromDisk(s.dir), "qrs.titles");
    titles::LeavingInput in{"QRS", "No", &roster, kStart, PackPath::fromDisk(s.dir) / "Championships", &saved};
    auto r = titles::ChampionshipsLeavingCheck(titles, in);
    if (!r.messages.empty()) state.SkipWithError("unexpected messages");
    benchmark::DoNotOptimize(r);
  }
}
BENCHMARK(BM_LeavingCheck)->Unit(benchmark::kMillisecond);

void BM_ReadSavedTitlesRaw(benchmark::State& state) {
  SavedTitles& s = SavedTitles::get();
  for (auto _ : state)
    for (const std::string& name : listFilesWithExtension(PackPath::fromDisk(s.dir), ".titles"))
      benchmark::DoNotOptimize(readBytes(PackPath::fromDisk(s.dir) / PackText(name)));
}
BENCHMARK(BM_ReadSavedTitlesRaw)->Unit(benchmark::kMillisecond);

void BM_CreateInterim(benchmark::State& state) {
  SavedTitles& s = SavedTitles::get();
  for (auto _ : state) {
    std::vector<TitleRecord> titles = s.records;
    std::size_t pos = 3;
    const PackTitles saved = readPackTitles(PackPath::fromDisk(s.dir), "qrs.titles");
    auto r = titles::applyInterimChange(titles, pos, true, "QRS", kStart, saved);
    if (r.outcome != titles::InterimOutcome::Created) state.SkipWithError("not created");
  }
}
BENCHMARK(BM_CreateInterim)->Unit(benchmark::kMillisecond);

}  // namespace
