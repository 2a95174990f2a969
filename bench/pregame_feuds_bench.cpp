// The pre-game feuds wizard on the large synthetic pack (10,000 wrestlers, 10
// feuds a promotion): the participant offer, an Accept and Confirm, beside
// reading the promotion's feuds file raw.
#include <benchmark/benchmark.h>

#include <stdexcept>

#include "common/paths.h"
#include "common/text_file.h"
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
  for (auto _ : state) {
    const FeudAcceptance r = acceptFeud(m, draft, 0u, name);
    if (!r.stored) state.SkipWithError("the feud is refused");
  }
}
BENCHMARK(BM_AcceptFeud)->Unit(benchmark::kMillisecond);

void BM_ConfirmFeuds(benchmark::State& state) {
  FeudsPack& pack = FeudsPack::get();
  PackModel& m = pack.session.model;
  for (auto _ : state) {
    state.PauseTiming();
    m.openPromotion = pack.pristine;
    state.ResumeTiming();
    const FeudsConfirmation r = confirmPreGameFeuds(m, pack.session.checks);
    if (!r.ok) state.SkipWithError("the feuds do not pass");
  }
}
BENCHMARK(BM_ConfirmFeuds)->Unit(benchmark::kMillisecond);

void BM_ReadFeudsFileRaw(benchmark::State& state) {
  const FeudsPack& pack = FeudsPack::get();
  for (auto _ : state) {
    auto bytes = readBytes(pack.feudsFile);
    if (!bytes) state.SkipWithError("the feuds file cannot be read");
    benchmark::DoNotOptimize(bytes->size());
  }
}
BENCHMARK(BM_ReadFeudsFileRaw)->Unit(benchmark::kMicrosecond);

}  // namespace
