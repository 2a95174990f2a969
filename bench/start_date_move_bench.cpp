// The key details' Confirm with a new start date on the large synthetic pack:
// the whole move and every write, beside reading and writing the same files'
// bytes raw, so the ratio holds on any machine. Each run starts from the pack
// as written; putting it back is not timed.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "common/random.h"
#include "common/text_file.h"
#include "large_pack.h"
#include "ui/session.h"
#include "pack_settings/key_details.h"

namespace {
namespace fs = std::filesystem;
using namespace editor;

struct MovePack {
  static MovePack& get() {
    static MovePack pack;
    return pack;
  }
  MovePack() : session(LargePack::get().open()) {
    for (const auto& entry : fs::directory_iterator(session.model.packFolder()))
      if (entry.is_regular_file()) files.emplace_back(entry.path(), *readBytes(entry.path()));
  }
  void restore() const {
    for (const auto& [path, bytes] : files)
      (void)saveFile(path, [&](std::ostream& out) { out << bytes; });
  }
  Session session;
  std::vector<std::pair<fs::path, std::string>> files;
};

void runMove(benchmark::State& state, const DateRegister& newDate) {
  MovePack& pack = MovePack::get();
  EngineRandom random;
  KeyDetailsPrompts prompts;
  prompts.yes = [](const std::string&) { return true; };
  for (auto _ : state) {
    state.PauseTiming();
    pack.restore();
    Session session = pack.session;
    const PackIdentity& id = session.model.identity;
    const KeyDetailsEntry entry{id.DataPackAuthor, id.DataPackDesc, newDate, shownStartDate(id)};
    state.ResumeTiming();
    const KeyDetailsResult r =
        ConfirmKeyDetails(session.model, session.overview, entry, random, prompts);
    if (!r.done) state.SkipWithError("the move did not complete");
  }
  pack.restore();
}

// A month forwards from Sunday 1 May 2022.
void BM_StartDateMoveMonthForwards(benchmark::State& state) {
  runMove(state, {"Wednesday", "1", "June", "2022"});
}
BENCHMARK(BM_StartDateMoveMonthForwards)->Unit(benchmark::kMillisecond);

// Back before every won date: each title's walk runs all its 4,000 steps.
void BM_StartDateMoveEveryWalkToItsLimit(benchmark::State& state) {
  runMove(state, {"Monday", "1", "January", "1951"});
}
BENCHMARK(BM_StartDateMoveEveryWalkToItsLimit)->Unit(benchmark::kMillisecond);

// The floor: the same files read once and written back once.
void BM_StartDateMoveFilesRaw(benchmark::State& state) {
  MovePack& pack = MovePack::get();
  for (auto _ : state) {
    for (const auto& [path, original] : pack.files) {
      const auto bytes = readBytes(path);
      if (!bytes || !saveFile(path, [&](std::ostream& out) { out << *bytes << ' '; }))
        state.SkipWithError("a file could not be read or written");
    }
    state.PauseTiming();
    pack.restore();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_StartDateMoveFilesRaw)->Unit(benchmark::kMillisecond);

}  // namespace
