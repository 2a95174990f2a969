// The use count of a recap picture over 100 recap files of 50 screens each,
// beside reading the same files' bytes raw.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "common/text_file.h"
#include "optional_sections/recap_editing.h"

namespace {
namespace fs = std::filesystem;
using namespace editor;

const fs::path& recapPack() {
  static const fs::path pack = [] {
    const fs::path dir = fs::temp_directory_path() / "editor_bench_recaps";
    fs::remove_all(dir);
    fs::create_directories(dir);
    for (int f = 0; f < 100; ++f) {
      std::ofstream out(dir / ("P" + std::to_string(f) + ".recap"), std::ios::binary);
      for (int s = 0; s < 50; ++s)
        out << "recap_" << (f * 50 + s) % 700 << ".jpg\r\nbottom\r\nThe story so far, screen "
            << s << ".\r\n";
    }
    return dir;
  }();
  return pack;
}

void BM_RecapImageUseCount(benchmark::State& state) {
  recapPack();
  for (auto _ : state) benchmark::DoNotOptimize(recapImageUseCount(PackPath::fromDisk(recapPack()), "recap_7.jpg"));
}
BENCHMARK(BM_RecapImageUseCount)->Unit(benchmark::kMillisecond);

void BM_ReadRecapFilesRaw(benchmark::State& state) {
  recapPack();
  for (auto _ : state) {
    std::size_t n = 0;
    for (const auto& entry : fs::directory_iterator(recapPack()))
      n += readBytes(entry.path()).value_or("").size();
    benchmark::DoNotOptimize(n);
  }
}
BENCHMARK(BM_ReadRecapFilesRaw)->Unit(benchmark::kMillisecond);

}  // namespace
