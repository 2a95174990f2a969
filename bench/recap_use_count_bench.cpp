// The use count of a recap picture over 100 recap files of 50 screens each,
// beside reading the same files' bytes raw (the count's own reads, recorded).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "common/text_file.h"
#include "io_count.h"
#include "large_pack.h"
#include "optional_sections/recap_editing.h"

namespace {
namespace fs = std::filesystem;
using namespace editor;

// Writes the 100 recap files once, on the first call, and hands back the same pack after that;
// each file Pf.recap holds 50 screens of three CRLF lines: a picture, "bottom" and a caption.
const PackPath& recapPack() {
  static const PackPath pack = [] {
    const PackPath dir = LargePack::get().scratchPack("Recaps Bench");
    for (int f = 0; f < 100; ++f) {
      std::ofstream out(dir.disk() / ("P" + std::to_string(f) + ".recap"), std::ios::binary);
      // Screen s of file f shows picture (f * 50 + s) % 700: file 14, screen 7 is screen 707
      // overall and so shows recap_7.jpg.
      for (int s = 0; s < 50; ++s)
        out << "recap_" << (f * 50 + s) % 700 << ".jpg\r\nbottom\r\nThe story so far, screen "
            << s << ".\r\n";
    }
    return dir;
  }();
  return pack;
}

// recap_7.jpg stands on screens 7, 707, ... 4907 of the 5,000.
constexpr std::size_t kUses = 8;

void BM_RecapImageUseCount(benchmark::State& state) {
  // Builds the pack before the CountIo and the timed loop begin, so its one-time writing falls
  // outside them.
  recapPack();
  bench::CountIo io(state);
  for (auto _ : state)
    if (recapImageUseCount(recapPack(), "recap_7.jpg") != kUses) state.SkipWithError("wrong use count");
}
BENCHMARK(BM_RecapImageUseCount)->Unit(benchmark::kMillisecond);

void BM_ReadRecapFilesRaw(benchmark::State& state) {
  const bench::FileWork work =
      bench::recordFileWork(recapPack(), [] { recapImageUseCount(recapPack(), "recap_7.jpg"); });
  // The recorded count must have read every recap file, or the raw run would not be its twin.
  if (work.read.size() != 100) state.SkipWithError("the count did not read the 100 recap files");
  std::string buffer;
  bench::CountIo io(state);
  for (auto _ : state) {
    for (const auto& entry : fs::directory_iterator(recapPack().disk())) benchmark::DoNotOptimize(entry);
    for (const auto& file : work.read) benchmark::DoNotOptimize(bench::rawRead(file, buffer));
  }
}
BENCHMARK(BM_ReadRecapFilesRaw)->Unit(benchmark::kMillisecond);

}  // namespace
