// The big shows Confirm: twelve named months with logos in an images folder
// and a next big show on the last day of its window.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>

#include "pack/promotion_file.h"
#include "shows/big_shows.h"

namespace {
using namespace editor;
namespace fs = std::filesystem;

void BM_BigShowsConfirm(benchmark::State& state) {
  const fs::path images = fs::temp_directory_path() / "big_shows_bench_images";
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
  for (auto _ : state) {
    BigShowMonths months = pristine;
    DateRegisters regs;
    const auto result = confirmBigShows(months, fields, fed, start, PackPath::fromDisk(images), regs, errors);
    if (!result.ok) state.SkipWithError(errors.c_str());
    benchmark::DoNotOptimize(result.count);
  }
  fs::remove_all(images);
}
BENCHMARK(BM_BigShowsConfirm)->Unit(benchmark::kMicrosecond);

}  // namespace
