// The picture picker's listing of a folder of 2,000 pictures, beside a raw walk
// of the same folder: the ratio of the two holds on any machine.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "common/paths.h"
#include "io_count.h"
#include "large_pack.h"

namespace {
namespace fs = std::filesystem;
using namespace editor;

const fs::path& pictureFolder() {
  static const fs::path folder = [] {
    const fs::path dir = LargePack::get().scratchPack("Pictures Bench").disk();
    const char* extensions[] = {".jpg", ".GIF", ".bmp", ".png"};  // one in four is left out
    for (int i = 0; i < 2000; ++i)
      std::ofstream(dir / ("bg_Picture " + std::to_string(2000 - i) + extensions[i % 4])) << "x";
    return dir;
  }();
  return folder;
}

void BM_File1PictureListing(benchmark::State& state) {
  pictureFolder();  // made once, outside the timing
  bench::CountIo io(state, /*mustWork=*/false);
  for (auto _ : state) {
    auto names = File1(PackPath::fromDisk(pictureFolder()), "bg_*.jpg;bg_*.gif;bg_*.bmp");
    // A listing reads no file: its proof of work is the count of names.
    if (names.size() != 1500) state.SkipWithError("unexpected listing");
    benchmark::DoNotOptimize(names.data());
    state.counters["names_listed"] = static_cast<double>(names.size());
  }
}
BENCHMARK(BM_File1PictureListing)->Unit(benchmark::kMillisecond);

void BM_RawFolderWalk(benchmark::State& state) {
  pictureFolder();
  for (auto _ : state) {
    std::size_t n = 0;
    for (const auto& entry : fs::directory_iterator(pictureFolder())) n += entry.is_regular_file();
    benchmark::DoNotOptimize(n);
  }
}
BENCHMARK(BM_RawFolderWalk)->Unit(benchmark::kMillisecond);

}  // namespace
