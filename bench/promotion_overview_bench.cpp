// The promotion list and overview on the large synthetic pack: the list's
// rebuild, opening a promotion (read and check), Save, and Save after a change
// of initials (which writes the wrestlers file), beside reading raw the files
// an open reads.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "common/paths.h"
#include "common/text_file.h"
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
    const fs::path pack = session.model.packFolder();
    const FedTableRow& row = session.model.fedTable.at(0);
    for (const std::string& name : {row.ListOfFedFiles, championshipsFileName(row.FedBaseName()),
                                    preGameFeudsFileName(row.FedBaseName())})
      readByOpen.push_back(pack / name);
    // The open checks the promotion against every saved promotion and
    // championships file of the pack.
    for (const auto& ext : {".fed", ".titles"})
      for (const auto& name : listFilesWithExtension(session.model.packFolder(), ext))
        readByOpen.push_back(pack / name);
  }
  void open() {
    const auto r = openPromotionFromList(session.model, session.checks, session.promotionOverview, initials);
    if (r.outcome != PromotionOpenResult::Outcome::Opened || !session.checks.FedErrors.empty())
      throw std::runtime_error("the first promotion does not open clean");
  }
  Session session;
  std::string initials;
  std::vector<fs::path> readByOpen;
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
  for (auto _ : state) pack.open();
}
BENCHMARK(BM_OpenPromotion)->Unit(benchmark::kMillisecond);

// The floor of an open, a check and a Save that changes nothing: reading the
// files they read.
void BM_ReadOpenedFilesRaw(benchmark::State& state) {
  const OpenedPack& pack = OpenedPack::get();
  for (auto _ : state) {
    std::size_t total = 0;
    for (const fs::path& file : pack.readByOpen) total += readBytes(file).value_or("").size();
    benchmark::DoNotOptimize(total);
  }
  state.counters["files"] = static_cast<double>(pack.readByOpen.size());
}
BENCHMARK(BM_ReadOpenedFilesRaw)->Unit(benchmark::kMillisecond);

void BM_SavePromotion(benchmark::State& state) {
  OpenedPack& pack = OpenedPack::get();
  Session& s = pack.session;
  for (auto _ : state) {
    const auto r = savePromotion(s.model, s.checks, s.promotionOverview, {});
    if (r.outcome != PromotionSaveResult::Outcome::Saved) state.SkipWithError("not saved");
  }
}
BENCHMARK(BM_SavePromotion)->Unit(benchmark::kMillisecond);

// Each pass renames the promotion back and forth, so "wrestlers.qz1" is written
// with other contracts every time.
void BM_SaveAfterChangeOfInitials(benchmark::State& state) {
  OpenedPack& pack = OpenedPack::get();
  Session& s = pack.session;
  const std::string other = pack.initials + "X";
  bool renamed = false;
  for (auto _ : state) {
    state.PauseTiming();
    const std::string& next = renamed ? pack.initials : other;
    changeOpenPromotionInitials(s.model, next);
    s.model.openPromotion.fedfile[fedIdx(fed_line::FedInitials)] = next;
    renamed = !renamed;
    state.ResumeTiming();
    const auto r = savePromotion(s.model, s.checks, s.promotionOverview, {});
    if (r.outcome != PromotionSaveResult::Outcome::Saved) state.SkipWithError("not saved");
  }
  state.counters["wrestlers"] = static_cast<double>(s.model.roster.size());
}
BENCHMARK(BM_SaveAfterChangeOfInitials)->Unit(benchmark::kMillisecond);

// Its floor: the same reads, and the wrestlers file and the promotion file
// written with changed bytes (beside the pack, so the pack stays as it is).
void BM_SaveAfterChangeOfInitialsRaw(benchmark::State& state) {
  const OpenedPack& pack = OpenedPack::get();
  const fs::path packFolder = pack.session.model.packFolder();
  const fs::path scratch = LargePack::get().gameFolder();
  std::string wrestlers = *readBytes(packFolder / "wrestlers.qz1");
  std::string fed = *readBytes(pack.readByOpen.at(0));
  for (auto _ : state) {
    std::size_t total = 0;
    for (const fs::path& file : pack.readByOpen) total += readBytes(file).value_or("").size();
    benchmark::DoNotOptimize(total);
    for (auto [bytes, name] : {std::pair{&wrestlers, "raw.qz1"}, std::pair{&fed, "raw.fed"}}) {
      bytes->front() = bytes->front() == 'x' ? 'y' : 'x';
      if (!saveFile(scratch / name, [&](std::ostream& out) { out << *bytes; }))
        state.SkipWithError("a file could not be written");
    }
  }
  fs::remove(scratch / "raw.qz1");
  fs::remove(scratch / "raw.fed");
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
  for (auto _ : state) {
    const PromotionImport r = importPromotion(s.model, PackPath::fromDisk(source), from);
    if (!r.rowAdded || !r.problems.empty()) state.SkipWithError("not imported");
    state.PauseTiming();
    s.model.fedTable.pop_back();
    fs::remove(target / "imp.fed");
    fs::remove(target / "imp.titles");
    state.ResumeTiming();
  }
}
BENCHMARK(BM_ImportPromotion271)->Unit(benchmark::kMillisecond);

}  // namespace
