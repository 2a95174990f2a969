// The promotion details editors on the large synthetic pack: the general
// details owner list and a Confirm that renames, the authority figure offer
// and the start balance comparison over every promotion file.
#include <benchmark/benchmark.h>

#include <stdexcept>

#include "common/text_file.h"
#include "io_count.h"
#include "large_pack.h"
#include "rules/authority_figures.h"
#include "promotion_details/balance_comparison.h"
#include "promotion_details/general_details.h"
#include "promotions/promotion_open.h"
#include "rules/promotion_overview_state.h"

namespace {
using namespace editor;

// The pack opened on its first promotion, as the promotion list opens it.
struct OpenedPack {
  static OpenedPack& get() {
    static OpenedPack pack;
    return pack;
  }
  OpenedPack() : session(LargePack::get().open()) {
    const std::string initials = session.model.fedTable.at(0).ListOfFedInitials;
    const auto r = openPromotionFromList(session.model, session.checks, session.promotionOverview,
                                         initials);
    if (r.outcome != PromotionOpenResult::Outcome::Opened)
      throw std::runtime_error("the first promotion does not open");
  }
  Session session;
};

void BM_GeneralDetailsOwnerList(benchmark::State& state) {
  const auto& roster = OpenedPack::get().session.model.roster;
  for (auto _ : state) {
    auto items = ownerItems(roster);
    benchmark::DoNotOptimize(items.data());
  }
  state.counters["wrestlers"] = static_cast<double>(roster.size());
}
BENCHMARK(BM_GeneralDetailsOwnerList)->Unit(benchmark::kMillisecond);

// Each Confirm renames the promotion, back and forth between two initials.
void BM_GeneralDetailsConfirmRename(benchmark::State& state) {
  Session& session = OpenedPack::get().session;
  PackModel& model = session.model;
  GeneralDetailsFields fields;
  openGeneralDetails(model, fields);
  fields.PromDesc = "A promotion";
  fields.TrainingCampTxt = "Camp";
  const std::string names[] = {model.openPromotion.PromEditing, "BENCH"};
  int next = 1;
  PromotionOverviewState overview;
  for (auto _ : state) {
    fields.InitialsTxt = names[next];
    const auto result = confirmGeneralDetails(model, fields, false, session.checks.FedErrors, overview);
    if (!result.committed) {
      state.SkipWithError(session.checks.FedErrors.c_str());
      break;
    }
    next = 1 - next;
    state.PauseTiming();
    model.openPromotion.initialsChanges.clear();
    state.ResumeTiming();
  }
  state.counters["wrestlers"] = static_cast<double>(model.roster.size());
  state.counters["relationships"] = static_cast<double>(model.PromRelList.size());
  state.counters["titles"] = static_cast<double>(model.openPromotion.TitlesFile.size());
}
BENCHMARK(BM_GeneralDetailsConfirmRename)->Unit(benchmark::kMillisecond);

// The worst case: every wrestler of the pack under the one contract.
void BM_AuthorityFigureOffer(benchmark::State& state) {
  std::vector<WrestlerRecord> roster = OpenedPack::get().session.model.roster;
  const char* brands[] = {"All", "Brand 1", "Brand 2"};
  for (std::size_t i = 0; i < roster.size(); ++i) {
    roster[i].ContractPromotion = "ABC";
    roster[i].BrandAssignment = brands[i % 3];
  }
  for (auto _ : state) {
    auto offer = authorityFigureOffer(roster, "ABC", true);
    benchmark::DoNotOptimize(offer.brand1.data());
  }
  state.counters["wrestlers"] = static_cast<double>(roster.size());
}
BENCHMARK(BM_AuthorityFigureOffer)->Unit(benchmark::kMillisecond);

void BM_BalanceComparison(benchmark::State& state) {
  const PackModel& model = OpenedPack::get().session.model;
  std::size_t rows = 0;
  bench::CountIo io(state);
  for (auto _ : state) {
    const ComparisonTable table = balanceComparison(model);
    rows = table.rows.size();
    benchmark::DoNotOptimize(table.rows.data());
  }
  state.counters["rows"] = static_cast<double>(rows);
}
BENCHMARK(BM_BalanceComparison)->Unit(benchmark::kMillisecond);

// Its raw twin: the files the comparison reads, read whole with plain calls.
void BM_BalanceComparisonFilesRaw(benchmark::State& state) {
  const PackModel& model = OpenedPack::get().session.model;
  bench::runRawTwin(state, bench::recordFileWork(model.packFolder(), [&] {
                      benchmark::DoNotOptimize(balanceComparison(model).rows.size());
                    }));
}
BENCHMARK(BM_BalanceComparisonFilesRaw)->Unit(benchmark::kMillisecond);

}  // namespace
