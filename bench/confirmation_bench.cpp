// "Confirm Data Pack" on the large synthetic pack: every step of the sequence
// (wrestlers check and write, each promotion's check and write-back, both team
// name passes) without the timer's waits, beside reading and writing the same
// files' bytes raw, so the ratio holds on any machine.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "common/paths.h"
#include "common/text_file.h"
#include "lifecycle/pack_open.h"
#include "lifecycle/session.h"
#include "synthetic_pack.h"
#include "validation/confirmation_sequence.h"

namespace {
namespace fs = std::filesystem;
using namespace editor;

class OpenedPack {
 public:
  static OpenedPack& get() {
    static OpenedPack pack;
    return pack;
  }
  ~OpenedPack() {
    std::error_code ec;
    fs::remove_all(root_, ec);
  }
  Session session;
  std::vector<fs::path> files;

 private:
  OpenedPack() {
    std::string tmpl = (fs::temp_directory_path() / "editor-bench-XXXXXX").string();
    if (::mkdtemp(tmpl.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    root_ = tmpl;
    SyntheticPackOptions options;
    options.name = "Confirm Pack";
    options.size = largeSyntheticPack();
    const fs::path game = root_ / "game";
    if (Status s = writeSyntheticPack(game, options); !s) throw std::runtime_error(s.error());
    session.model.gameFolder = game;
    if (!OpenPack(session, options.name).opened) throw std::runtime_error("the pack did not open");
    for (const auto& entry : fs::directory_iterator(session.model.packFolder()))
      if (entry.is_regular_file()) files.push_back(entry.path());
  }
  fs::path root_;
};

void BM_ConfirmDataPack(benchmark::State& state) {
  OpenedPack& pack = OpenedPack::get();
  for (auto _ : state) {
    ConfirmationSequence seq(pack.session, realConfirmationSteps([] { return false; }));
    seq.start();
    while (seq.timerEnabled()) {
      if (seq.tick().errorLog) break;
    }
    if (!seq.verified()) state.SkipWithError("the pack was not verified");
  }
}
BENCHMARK(BM_ConfirmDataPack)->Unit(benchmark::kMillisecond);

// The floor: every file of the pack read once and written back once.
void BM_ReadAndWritePackFilesRaw(benchmark::State& state) {
  OpenedPack& pack = OpenedPack::get();
  for (auto _ : state) {
    for (const fs::path& file : pack.files) {
      const auto bytes = readBytes(file);
      if (!bytes || !saveFile(file, [&](std::ostream& out) { out << *bytes; }))
        state.SkipWithError("a file could not be read or written");
    }
  }
}
BENCHMARK(BM_ReadAndWritePackFilesRaw)->Unit(benchmark::kMillisecond);

}  // namespace
