// The pre-game feuds wizard on the large synthetic pack (10,000 wrestlers, 10
// feuds a promotion): the participant offer, an Accept and Confirm (all in
// memory), beside a plain read of the promotion's feuds file.
#include <benchmark/benchmark.h>

#include <stdexcept>

#include "common/paths.h"
#include "common/text_file.h"
#include "io_count.h"
#include "large_pack.h"
#include "ui/session.h"
#include "pack/promotion_file.h"
#include "relationships_feuds/pregame_feuds_check.h"
#include "relationships_feuds/pregame_feuds_wizard.h"
#include "validation/promotion_walk.h"

namespace {
using namespace editor;

// The first promotion loaded as the promotion list loads it.
struct FeudsPack {
  static FeudsPack& get() {
    static FeudsPack pack;
    return pack;
  }
  FeudsPack() : session(LargePack::get().open()) {
    bool any = false;
    IndividualFedCheck(session.model, session.checks, session.overview, 0, any);
    if (any || session.model.openPromotion.PGFeudsList.empty()) throw std::runtime_error("no clean feuds to time");
    pristine = session.model.openPromotion;
    feudsFile = session.model.packFolder() / PackText(openFeudsFileName(session.model));
  }
  Session session;
  OpenPromotion pristine;
  std::filesystem::path feudsFile;
};

void BM_ParticipantOffer(benchmark::State& state) {
  FeudsPack& pack = FeudsPack::get();
  const PackModel& m = pack.session.model;
  const OpenPromotion& open = m.openPromotion;
  bench::CountIo io(state, /*mustWork=*/false);  // in memory only
  for (auto _ : state) {
    auto offer = participantOffer(m.roster, open.PromEditing, "Male", open.PGFeudsList, std::nullopt);
    benchmark::DoNotOptimize(offer.data());
  }
  state.counters["wrestlers"] = static_cast<double>(m.roster.size());
  state.counters["feuds"] = static_cast<double>(open.PGFeudsList.size());
}
BENCHMARK(BM_ParticipantOffer)->Unit(benchmark::kMillisecond);

// The last stage's Accept of the first feud, stored again in place.
void BM_AcceptFeud(benchmark::State& state) {
  FeudsPack& pack = FeudsPack::get();
  PackModel& m = pack.session.model;
  m.openPromotion = pack.pristine;
  const FeudDraft draft = loadFeud(m.openPromotion.PGFeudsList[0], m.roster, m.identity);
  const std::string name = openFeudsFileName(m);
  bench::CountIo io(state, /*mustWork=*/false);
  for (auto _ : state) {
    const FeudAcceptance r = acceptFeud(m, draft, 0u, name);
    if (!r.stored) state.SkipWithError("the feud is refused");
  }
}
BENCHMARK(BM_AcceptFeud)->Unit(benchmark::kMillisecond);

void BM_ConfirmFeuds(benchmark::State& state) {
  FeudsPack& pack = FeudsPack::get();
  PackModel& m = pack.session.model;
  bench::CountIo io(state, /*mustWork=*/false);
  for (auto _ : state) {
    state.PauseTiming();
    m.openPromotion = pack.pristine;
    state.ResumeTiming();
    const FeudsConfirmation r = confirmPreGameFeuds(m, pack.session.checks);
    if (!r.ok) state.SkipWithError("the feuds do not pass");
  }
}
BENCHMARK(BM_ConfirmFeuds)->Unit(benchmark::kMillisecond);

// The Confirm works in memory: its yardstick is a plain read of the feuds file.
void BM_ReadFeudsFileRaw(benchmark::State& state) {
  const FeudsPack& pack = FeudsPack::get();
  std::string buffer;
  bench::CountIo io(state);
  for (auto _ : state) benchmark::DoNotOptimize(bench::rawRead(pack.feudsFile, buffer));
}
BENCHMARK(BM_ReadFeudsFileRaw)->Unit(benchmark::kMicrosecond);

}  // namespace
