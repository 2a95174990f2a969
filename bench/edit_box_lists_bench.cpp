// The wrestler edit box's lists on the large synthetic pack: the manager list
// with its choice, and the tag-team list with the members line of the chosen
// team, for a contracted wrestler of a team.
#include <benchmark/benchmark.h>

#include "large_pack.h"
#include "wrestler_editor/edit_box_lists.h"

namespace {
using namespace editor;

const WrestlerRecord& teamMember(const std::vector<WrestlerRecord>& roster) {
  for (const WrestlerRecord& w : roster)
    if (w.TagTeamName != "no" && w.ContractPromotion != "Free Agent") return w;
  return roster.front();
}

void BM_EditBoxManagerList(benchmark::State& state) {
  const Session session = LargePack::get().open();
  const std::vector<WrestlerRecord>& roster = session.model.roster;
  const WrestlerRecord& edited = teamMember(roster);
  const std::string valet = roster.back().NormalName;
  std::size_t rows = 0;
  for (auto _ : state) {
    const std::vector<std::string> list = ManagerList(roster, edited.NormalName, nullptr);
    benchmark::DoNotOptimize(ManagerChoice(list, valet));
    rows = list.size();
  }
  state.counters["rows"] = static_cast<double>(rows);
}
BENCHMARK(BM_EditBoxManagerList)->Unit(benchmark::kMillisecond);

void BM_EditBoxTagTeamListAndMembers(benchmark::State& state) {
  const Session session = LargePack::get().open();
  const std::vector<WrestlerRecord>& roster = session.model.roster;
  const WrestlerRecord& edited = teamMember(roster);
  std::size_t rows = 0;
  for (auto _ : state) {
    const std::vector<std::string> list =
        GroupList(roster, GroupKind::TagTeam, nullptr, edited.TagTeamName);
    const std::string line = MembersLine(roster, GroupKind::TagTeam, edited.TagTeamName,
                                         edited.NormalName, edited.TagTeamName, nullptr);
    benchmark::DoNotOptimize(line.data());
    rows = list.size();
  }
  state.counters["rows"] = static_cast<double>(rows);
}
BENCHMARK(BM_EditBoxTagTeamListAndMembers)->Unit(benchmark::kMillisecond);

}  // namespace
