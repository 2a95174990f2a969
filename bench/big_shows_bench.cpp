// The big shows Confirm: twelve named months with logos in an images folder
// and a next big show on the last day of its window.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>

#include "pack/promotion_file.h"
#include "shows/big_shows.h"
#include "io_count.h"
#include "large_pack.h"

namespace {
using namespace editor;
namespace fs = std::filesystem;

void BM_BigShowsConfirm(benchmark::State& state) {
  const PackPath pack = LargePack::get().scratchPack("Big Shows Bench");
  const fs::path images = pack.disk() / "Images";
  fs::create_directories(images);
  for (int i = 0; i < 200; ++i) std::ofstream(images / ("logo" + std::to_string(i) + ".jpg")) << "x";
  Lines fed(164);
  fed[fedIdx(fed_line::FedRosterSplit)] = "Yes";
  BigShowMonths pristine;
  for (int m = 0; m < 12; ++m)
    pristine[static_cast<std::size_t>(m)] = {"Show " + std::to_string(m), m % 2 ? "Brand 1" : "All",
                                             "logo" + std::to_string(m * 10) + ".jpg"};
  const BigShowsFields fields{true, "100000", "5000", "Finale", 3,
                              {"Wednesday", "1", "January", "2025"}, "30"};
  const DateRegister start{"Monday", "1", "January", "2024"};
  std::string errors;
  bench::CountIo io(state, /*mustWork=*/false);  // it only asks whether the logos exist
  for (auto _ : state) {
    BigShowMonths months = pristine;
    DateRegisters regs;
    const auto result = confirmBigShows(months, fields, fed, start, pack / "Images", regs, errors);
    if (!result.ok) state.SkipWithError(errors.c_str());
    benchmark::DoNotOptimize(result.count);
    state.counters["shows_confirmed"] = static_cast<double>(result.count);
  }
}
BENCHMARK(BM_BigShowsConfirm)->Unit(benchmark::kMicrosecond);

}  // namespace
