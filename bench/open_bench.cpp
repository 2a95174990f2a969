// Opening the large synthetic pack, beside reading the same files' bytes raw:
// the ratio of the two holds on any machine.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <vector>

#include "common/text_file.h"
#include "large_pack.h"
#include "lifecycle/pack_open.h"
#include "ui/session.h"

namespace {
namespace fs = std::filesystem;
using namespace editor;

// Every file of the pack, as the raw read takes them.
const std::vector<fs::path>& packFiles() {
  static const std::vector<fs::path> files = [] {
    std::vector<fs::path> found;
    for (const auto& entry : fs::recursive_directory_iterator(LargePack::get().packFolder()))
      if (entry.is_regular_file()) found.push_back(entry.path());
    return found;
  }();
  return files;
}

void BM_OpenLargePack(benchmark::State& state) {
  const LargePack& pack = LargePack::get();
  for (auto _ : state) {
    Session session;
    session.model.gameFolder = pack.gameFolder();
    OpenResult result = OpenPack(session, pack.name());
    if (!result.opened || !result.messages.empty()) state.SkipWithError("the pack did not open cleanly");
    benchmark::DoNotOptimize(session.model.roster.data());
  }
}
BENCHMARK(BM_OpenLargePack)->Unit(benchmark::kMillisecond);

void BM_ReadLargePackBytes(benchmark::State& state) {
  const std::vector<fs::path>& files = packFiles();
  for (auto _ : state) {
    std::size_t total = 0;
    for (const auto& file : files) total += readBytes(file).value_or(std::string()).size();
    benchmark::DoNotOptimize(total);
  }
}
BENCHMARK(BM_ReadLargePackBytes)->Unit(benchmark::kMillisecond);

}  // namespace
