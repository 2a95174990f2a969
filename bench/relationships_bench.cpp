// The relationships editor on the large synthetic pack (100 promotions, 500
// relationships): opening it, the offer of new partners and its Confirm.
#include <benchmark/benchmark.h>

#include "common/text_file.h"
#include "io_count.h"
#include "large_pack.h"
#include "pack/promrel_file.h"
#include "relationships_feuds/relationships_editor.h"

namespace {
using namespace editor;

// One opened large pack, shared by every benchmark here and opened on first use; edited holds the
// initials of the model's first promotion, which all the benchmarks work on, so fedTable must not
// be empty.
struct OpenedPack {
  static OpenedPack& get() {
    static OpenedPack pack;
    return pack;
  }
  OpenedPack() : session(LargePack::get().open()) {
    edited = session.model.fedTable.front().ListOfFedInitials;
  }
  Session session;
  std::string edited;
};

void BM_RelationshipsOpen(benchmark::State& state) {
  OpenedPack& pack = OpenedPack::get();
  for (auto _ : state) {
    // The working copy is made inside the loop, so each iteration times the open together with the
    // listing of the edited promotion's relationships.
    PromRelWorkingCopy work = openWorkingCopy(pack.session.model);
    auto entries = relationshipEntries(work, pack.edited);
    benchmark::DoNotOptimize(entries.data());
  }
  state.counters["relationships"] = static_cast<double>(pack.session.model.PromRelList.size());
}
BENCHMARK(BM_RelationshipsOpen)->Unit(benchmark::kMillisecond);

void BM_RelationshipsNewOffer(benchmark::State& state) {
  OpenedPack& pack = OpenedPack::get();
  // Made once outside the loop and kept const, so only the offer is timed.
  const PromRelWorkingCopy work = openWorkingCopy(pack.session.model);
  for (auto _ : state) {
    auto offer = newPartnerOffer(work, pack.session.model.fedTable, pack.edited);
    benchmark::DoNotOptimize(offer.data());
  }
  state.counters["promotions"] = static_cast<double>(pack.session.model.fedTable.size());
}
BENCHMARK(BM_RelationshipsNewOffer)->Unit(benchmark::kMillisecond);

void BM_RelationshipsConfirm(benchmark::State& state) {
  OpenedPack& pack = OpenedPack::get();
  // One working copy serves every iteration: each Confirm runs on the copy and the shared session
  // model as the previous one left them, and any uncommitted result marks the run as failed.
  PromRelWorkingCopy work = openWorkingCopy(pack.session.model);
  for (auto _ : state) {
    const auto result =
        confirmRelationships(work, pack.edited, pack.session.checks.FedErrors, pack.session.model);
    if (!result.committed) state.SkipWithError("the relationships do not pass");
  }
}
BENCHMARK(BM_RelationshipsConfirm)->Unit(benchmark::kMillisecond);

// The yardstick: reading "promrel.qz1"'s bytes raw, which the open does once.
void BM_RelationshipsFileRaw(benchmark::State& state) {
  // The pack's own relationships file, read raw into one reused buffer on each iteration.
  const auto path = LargePack::get().packFolder() / kPromRelFileName;
  std::string buffer;
  bench::CountIo io(state);
  for (auto _ : state) benchmark::DoNotOptimize(bench::rawRead(path, buffer));
}
BENCHMARK(BM_RelationshipsFileRaw)->Unit(benchmark::kMillisecond);

}  // namespace
