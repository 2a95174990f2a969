// The promotion list and overview on the large synthetic pack: the list's
// rebuild, opening a promotion (read and check), Save, and Save after a change
// of initials (which writes the wrestlers file), each beside its raw twin (the
// files that action reads and writes, recorded, done with plain system calls).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "common/paths.h"
#include "common/text_file.h"
#include "io_count.h"
#include "large_pack.h"
#include "ui/session.h"
#include "promotions/initials_change.h"
#include "pack/promotion_file.h"
#include "promotions/promotion_import.h"
#include "promotions/promotion_list.h"
#include "promotions/promotion_open.h"
#include "promotions/promotion_save.h"

namespace {
namespace fs = std::filesystem;
using namespace editor;

struct OpenedPack {
  static OpenedPack& get() {
    static OpenedPack pack;
    return pack;
  }
  OpenedPack() : session(LargePack::get().open()) {
    initials = session.model.fedTable.at(0).ListOfFedInitials;
    open();
  }
  void open() {
    const auto r = openPromotionFromList(session.model, session.checks, session.promotionOverview, initials);
    if (r.outcome != PromotionOpenResult::Outcome::Opened || !session.checks.FedErrors.empty())
      throw std::runtime_error("the first promotion does not open clean");
  }
  bool save() {
    return savePromotion(session.model, session.checks, session.promotionOverview, {}).outcome ==
           PromotionSaveResult::Outcome::Saved;
  }
  // Renames the open promotion back and forth.
  void changeInitials() {
    const std::string next = renamed ? initials : initials + "X";
    changeOpenPromotionInitials(session.model, next);
    session.model.openPromotion.fedfile[fedIdx(fed_line::FedInitials)] = next;
    renamed = !renamed;
  }
  fs::path folder() const { return session.model.packFolder(); }
  Session session;
  std::string initials;
  bool renamed = false;
};

void BM_PromotionListRebuild(benchmark::State& state) {
  const FedTable& table = OpenedPack::get().session.model.fedTable;
  for (auto _ : state) {
    PromotionListView view = rebuildPromotionList(table, 0);
    benchmark::DoNotOptimize(view.initials.data());
  }
  state.counters["promotions"] = static_cast<double>(table.size());
}
BENCHMARK(BM_PromotionListRebuild)->Unit(benchmark::kMillisecond);

void BM_OpenPromotion(benchmark::State& state) {
  OpenedPack& pack = OpenedPack::get();
  bench::CountIo io(state);
  for (auto _ : state) pack.open();
}
BENCHMARK(BM_OpenPromotion)->Unit(benchmark::kMillisecond);

void BM_OpenPromotionRaw(benchmark::State& state) {
  OpenedPack& pack = OpenedPack::get();
  bench::runRawTwin(state, bench::recordFileWork(pack.folder(), [&] { pack.open(); }));
}
BENCHMARK(BM_OpenPromotionRaw)->Unit(benchmark::kMillisecond);

void BM_SavePromotion(benchmark::State& state) {
  OpenedPack& pack = OpenedPack::get();
  bench::CountIo io(state);
  for (auto _ : state)
    if (!pack.save()) state.SkipWithError("not saved");
}
BENCHMARK(BM_SavePromotion)->Unit(benchmark::kMillisecond);

void BM_SavePromotionRaw(benchmark::State& state) {
  OpenedPack& pack = OpenedPack::get();
  pack.save();
  bench::runRawTwin(state, bench::recordFileWork(pack.folder(), [&] { pack.save(); }));
}
BENCHMARK(BM_SavePromotionRaw)->Unit(benchmark::kMillisecond);

// Each pass renames the promotion back and forth, so "wrestlers.qz1" is written
// with other contracts every time.
void BM_SaveAfterChangeOfInitials(benchmark::State& state) {
  OpenedPack& pack = OpenedPack::get();
  bench::CountIo io(state);
  for (auto _ : state) {
    state.PauseTiming();
    pack.changeInitials();
    state.ResumeTiming();
    if (!pack.save()) state.SkipWithError("not saved");
  }
  if (pack.renamed) {
    const bench::NoCount quiet;
    pack.changeInitials();
    pack.save();
  }
  state.counters["wrestlers"] = static_cast<double>(pack.session.model.roster.size());
}
BENCHMARK(BM_SaveAfterChangeOfInitials)->Unit(benchmark::kMillisecond);

// Its twin writes what the Save that renamed wrote, then the pack is renamed
// back and anything the twin left under the new name removed, untimed.
void BM_SaveAfterChangeOfInitialsRaw(benchmark::State& state) {
  OpenedPack& pack = OpenedPack::get();
  std::vector<fs::path> before;
  for (const auto& entry : fs::directory_iterator(pack.folder())) before.push_back(entry.path());
  pack.changeInitials();
  const bench::FileWork work = bench::recordFileWork(pack.folder(), [&] { pack.save(); });
  bench::runRawTwin(state, work);
  const bench::NoCount quiet;
  pack.changeInitials();
  pack.save();
  for (const auto& entry : fs::directory_iterator(pack.folder()))
    if (std::find(before.begin(), before.end(), entry.path()) == before.end()) fs::remove(entry.path());
}
BENCHMARK(BM_SaveAfterChangeOfInitialsRaw)->Unit(benchmark::kMillisecond);

// Importing a 271-line promotion (upgrade, championships written) from another
// pack; each pass removes what the one before imported.
void BM_ImportPromotion271(benchmark::State& state) {
  OpenedPack& pack = OpenedPack::get();
  Session& s = pack.session;
  const fs::path source = LargePack::get().gameFolder() / "Data Packs" / "Import Source";
  fs::create_directories(source);
  Lines old(kPromotionFile271Lines, "-");
  old[0] = "IMP";
  old[3] = "4";
  for (std::size_t block : {85u, 100u, 145u}) old[block] = "Imported Title " + std::to_string(block);
  if (!saveLines(source / "imp.fed", old)) throw std::runtime_error("cannot write the source pack");
  const ImportSource from{"imp.fed", "IMP"};
  const fs::path target = s.model.packFolder();
  bench::CountIo io(state);
  for (auto _ : state) {
    const PromotionImport r = importPromotion(s.model, PackPath::fromDisk(source), from);
    if (!r.rowAdded || !r.problems.empty()) state.SkipWithError("not imported");
    state.PauseTiming();
    const bench::NoCount quiet;
    s.model.fedTable.pop_back();
    fs::remove(target / "imp.fed");
    fs::remove(target / "imp.titles");
    state.ResumeTiming();
  }
}
BENCHMARK(BM_ImportPromotion271)->Unit(benchmark::kMillisecond);

}  // namespace
