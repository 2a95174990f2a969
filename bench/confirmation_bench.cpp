// "Confirm Data Pack" on the large synthetic pack: every step of the sequence
// (wrestlers check and write, each promotion's check and write-back, both team
// name passes) without the timer's waits, beside reading and writing the same
// files' bytes raw, so the ratio holds on any machine.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/random.h"
#include "common/text_file.h"
#include "large_pack.h"
#include "ui/session.h"
#include "validation/confirmation_sequence.h"

namespace {
namespace fs = std::filesystem;
using namespace editor;

// The opened pack, and every file of its folder for the raw floor.
struct OpenedPack {
  static OpenedPack& get() {
    static OpenedPack pack;
    return pack;
  }
  OpenedPack() : session(LargePack::get().open()) {
    for (const auto& entry : fs::directory_iterator(session.model.packFolder()))
      if (entry.is_regular_file()) files.emplace_back(entry.path(), *readBytes(entry.path()));
  }
  Session session;
  std::vector<std::pair<fs::path, std::string>> files;  // with the bytes as written
};

void BM_ConfirmDataPack(benchmark::State& state) {
  OpenedPack& pack = OpenedPack::get();
  EngineRandom random;
  for (auto _ : state) {
    ConfirmationSequence seq(pack.session, realConfirmationSteps(random, [] { return false; }));
    seq.start();
    while (seq.timerEnabled()) {
      if (seq.tick().errorLog) break;
    }
    if (!seq.verified()) state.SkipWithError("the pack was not verified");
  }
}
BENCHMARK(BM_ConfirmDataPack)->Unit(benchmark::kMillisecond);

// The floor: every file of the pack read once and written back once, its
// bytes changed each pass (a writer skips bytes a file holds already). The
// files are put back afterwards, untimed.
void BM_ReadAndWritePackFilesRaw(benchmark::State& state) {
  OpenedPack& pack = OpenedPack::get();
  for (auto _ : state) {
    for (const auto& [file, original] : pack.files) {
      const auto bytes = readBytes(file);
      const bool grown = bytes && bytes->size() > original.size();
      if (!bytes || !saveFile(file, [&](std::ostream& out) {
            out << std::string_view(*bytes).substr(0, original.size());
            if (!grown) out << ' ';
          }))
        state.SkipWithError("a file could not be read or written");
    }
  }
  for (const auto& [file, original] : pack.files)
    (void)saveFile(file, [&](std::ostream& out) { out << original; });
}
BENCHMARK(BM_ReadAndWritePackFilesRaw)->Unit(benchmark::kMillisecond);

}  // namespace
