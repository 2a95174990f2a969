// The key details' Confirm with a new start date on the large synthetic pack:
// the whole move and every write, beside its raw twin (the files one move reads
// and writes, recorded, done with plain system calls), so the ratio holds on
// any machine. Each run starts from the pack as written; putting it back is
// neither timed nor counted.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "common/random.h"
#include "common/text_file.h"
#include "io_count.h"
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
    const bench::NoCount quiet;
    for (const auto& [path, bytes] : files)
      (void)saveFile(path, [&](std::ostream& out) { out << bytes; });
  }
  Session session;
  std::vector<std::pair<fs::path, std::string>> files;
};

bool move(Session& session, const DateRegister& newDate) {
  EngineRandom random;
  KeyDetailsPrompts prompts;
  prompts.yes = [](const std::string&) { return true; };
  const PackIdentity& id = session.model.identity;
  const KeyDetailsEntry entry{id.DataPackAuthor, id.DataPackDesc, newDate, shownStartDate(id)};
  return ConfirmKeyDetails(session.model, session.overview, entry, random, prompts).done;
}

const DateRegister kMonthForwards{"Wednesday", "1", "June", "2022"};

void runMove(benchmark::State& state, const DateRegister& newDate) {
  MovePack& pack = MovePack::get();
  bench::CountIo io(state);
  for (auto _ : state) {
    state.PauseTiming();
    pack.restore();
    Session session = pack.session;
    state.ResumeTiming();
    if (!move(session, newDate)) state.SkipWithError("the move did not complete");
  }
  pack.restore();
}

// A month forwards from Sunday 1 May 2022.
void BM_StartDateMoveMonthForwards(benchmark::State& state) {
  runMove(state, kMonthForwards);
}
BENCHMARK(BM_StartDateMoveMonthForwards)->Unit(benchmark::kMillisecond);

// Back before every won date: each title's walk runs all its 4,000 steps.
void BM_StartDateMoveEveryWalkToItsLimit(benchmark::State& state) {
  runMove(state, {"Monday", "1", "January", "1951"});
}
BENCHMARK(BM_StartDateMoveEveryWalkToItsLimit)->Unit(benchmark::kMillisecond);

// The raw twin of the month forwards.
void BM_StartDateMoveFilesRaw(benchmark::State& state) {
  MovePack& pack = MovePack::get();
  pack.restore();
  Session session = pack.session;
  const bench::FileWork work =
      bench::recordFileWork(session.model.packFolder(), [&] { move(session, kMonthForwards); });
  bench::runRawTwin(state, work);
  pack.restore();
}
BENCHMARK(BM_StartDateMoveFilesRaw)->Unit(benchmark::kMillisecond);

}  // namespace
