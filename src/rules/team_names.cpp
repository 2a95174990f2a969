/*
 * Recomputes the shown names of tag team and trio champions and of tag team feud sides in every
 * promotion's companion files, from the members' tag team and stable names in the roster. The Plan
 * functions read each file whole and rename its records in memory. WriteTeamNames then writes all
 * planned files through one PackChange. planAndWrite runs both stages and writes nothing once any
 * plan step has reported a problem.
 */
#include "rules/team_names.h"

#include "common/pack_change.h"
#include "common/paths.h"
#include "pack/promotion_file.h"
#include "pack/record_file.h"
#include "common/text.h"

namespace editor {
namespace fs = std::filesystem;

namespace {

// What team() and stable() return for a member no wrestler bears; a wrestler whose team or stable
// name is "no" therefore also counts as having none. It is returned by reference, so it must
// outlive every call.
const std::string kNo = "no";
constexpr const char* kNoTeamNameUpdated = "So no team name has been updated and no file has been changed.";

// The records of a companion file, or false with the problem noted. A file cut
// short is left as it is rather than written back with a record made up.
template <class R>
bool readWhole(const PromotionFiles& files, const std::string& name, std::vector<R>& records,
               RefreshProblems& problems) {
  // A folder in a file's place is neither read nor replaced.
  if (auto found = files.findEntry(name); found && !isPackFile(*found)) {
    problems.push_back("The file '" + name + "' could not be read.");
    return false;
  }
  // Read with the owning promotion's letter-case rule.
  auto file = readRecordFile<R>(files.pack(), PackText(name), files.anyCase());
  if (!file.status) {
    problems.push_back(file.status.error());
    return false;
  }
  // A file cut short or misread anywhere is refused, so its records are never written back.
  if (!file.complete || file.misread != Misread::None) {
    problems.push_back(file.problem + " Its team names were not updated.");
    return false;
  }
  records = std::move(file.records);
  return true;
}

}  // namespace

// own_ is declared before index_, so it is built first and index_ can bind to it; with a borrowed
// index own_ stays empty.
TeamNameRule::TeamNameRule(const std::vector<WrestlerRecord>& roster)
    : roster_(roster), own_(std::in_place, roster), index_(*own_) {}

TeamNameRule::TeamNameRule(const std::vector<WrestlerRecord>& roster, const RosterIndex& index)
    : roster_(roster), index_(index) {}

const WrestlerRecord* TeamNameRule::bearer(const std::string& member) const {
  // The last roster entry bearing the exact name, or npos when none bears it.
  const std::size_t i = index_.last(member);
  return i == RosterIndex::npos ? nullptr : &roster_[i];
}

const std::string& TeamNameRule::team(const std::string& member) const {
  const WrestlerRecord* w = bearer(member);
  return w ? w->TagTeamName : kNo;
}

const std::string& TeamNameRule::stable(const std::string& member) const {
  const WrestlerRecord* w = bearer(member);
  return w ? w->StableName : kNo;
}

// Example: "A" and "B" both in team "Duo" give "Duo"; otherwise, or when A has no team, "A & B".
std::string TeamNameRule::pair(const std::string& a, const std::string& b) const {
  const std::string& teamA = team(a);
  if (teamA != kNo && team(b) == teamA) return teamA;
  return a + " & " + b;
}

// Tried in order: a shared stable, a shared team, then two members sharing a team beside the
// third. Example: a and c in "Duo" with b outside give "B & Duo"; else "A, B & C".
std::string TeamNameRule::trio(const std::string& a, const std::string& b,
                               const std::string& c) const {
  const std::string& stableA = stable(a);
  if (stableA != kNo && stable(b) == stableA && stable(c) == stableA) return stableA;
  const std::string& ta = team(a);
  const std::string& tb = team(b);
  const std::string& tc = team(c);
  if (ta != kNo && tb == ta && tc == ta) return ta;
  if (ta != kNo && ta == tb && tc != ta) return c + " & " + ta;
  if (ta != kNo && ta == tc && tb != ta) return b + " & " + ta;
  if (tb != kNo && tb == tc && ta != tb) return a + " & " + tb;
  return a + ", " + b + " & " + c;
}

// plan.titles is cleared first, so a second call replaces the earlier plan. A promotion whose
// promotion file is absent from the pack is skipped.
RefreshProblems PlanChampionshipTeamNames(const PackModel& model, TeamNamePlan& plan) {
  RefreshProblems problems;
  const PackPath pack = model.packFolder();
  const TeamNameRule rule(model.roster);
  plan.titles.clear();
  for (const auto& row : model.fedTable) {
    if (!findNoCase(pack, PackText(row.ListOfFedFiles))) continue;
    const PromotionFiles files(pack, model.fedTable, row.ListOfFedFiles);
    const std::string name = row.FedBaseName() + ".titles";
    std::vector<TitleRecord> titles;
    if (!readWhole(files, name, titles, problems)) continue;
    for (auto& t : titles) {
      // Vacant titles and titles with neither tag keep their text. A renamed title copies its new
      // text into the history text too.
      if (t.TitleChampionText == "Vacant") continue;
      if (hasTag(t.TitleTags, "<TYP=TAG>"))
        t.TitleChampionText = rule.pair(t.TitleChampion1, t.TitleChampion2);
      else if (hasTag(t.TitleTags, "<TYP=TRIO>"))
        t.TitleChampionText = rule.trio(t.TitleChampion1, t.TitleChampion2, t.TitleChampion3);
      else
        continue;
      t.TitleHistoryText = t.TitleChampionText;
    }
    // A missing file is written too: the promotion then has an empty one.
    plan.titles.emplace_back(name, std::move(titles));
  }
  return problems;
}

// Only "Tag Team" feuds are renamed, side A from participants 1 and 2 and side B from 3 and 4; a
// promotion without a feuds file is skipped.
RefreshProblems PlanFeudTeamNames(const PackModel& model, TeamNamePlan& plan) {
  RefreshProblems problems;
  const PackPath pack = model.packFolder();
  const TeamNameRule rule(model.roster);
  plan.feuds.clear();
  for (const auto& row : model.fedTable) {
    if (!findNoCase(pack, PackText(row.ListOfFedFiles))) continue;
    const PromotionFiles files(pack, model.fedTable, row.ListOfFedFiles);
    const std::string name = row.FedBaseName() + "-feuds.qz1";
    if (!files.findEntry(name)) continue;
    std::vector<PreGameFeudRecord> feuds;
    if (!readWhole(files, name, feuds, problems)) continue;
    for (auto& f : feuds) {
      if (f.FeudType != "Tag Team") continue;
      f.FeudSideAName = rule.pair(f.FeudParticipant1, f.FeudParticipant2);
      f.FeudSideBName = rule.pair(f.FeudParticipant3, f.FeudParticipant4);
    }
    plan.feuds.emplace_back(name, std::move(feuds));
  }
  return problems;
}

RefreshProblems WriteTeamNames(const PackModel& model, const TeamNamePlan& plan) {
  RefreshProblems problems;
  const PackPath pack = model.packFolder();
  // One change for every file of both passes: a failure or a kill leaves the
  // team names of the whole pack old or the whole pack new.
  // Each file back to its own promotion's name (see PromotionFiles).
  const auto anyCase = [&](const std::string& name) {
    for (const FedTableRow& row : model.fedTable)
      if (name == row.FedBaseName() + ".titles" || name == row.FedBaseName() + "-feuds.qz1")
        return PromotionFiles(pack, model.fedTable, row.ListOfFedFiles).anyCase();
    return true;
  };
  PackChange change(pack);
  for (const auto& [name, titles] : plan.titles)
    if (!change.take(writeRecordFile(pack, PackText(name), titles, anyCase(name)))) break;
  for (const auto& [name, feuds] : plan.feuds)
    if (!change.failure() || !change.take(writeRecordFile(pack, PackText(name), feuds, anyCase(name)))) break;
  // A failed commit adds one problem, taken from failureReport.
  if (!change.commit()) problems.push_back(change.failureReport());
  return problems;
}

namespace {

// Problems from both plans are gathered before anything is decided, and kNoTeamNameUpdated is
// added after them.
RefreshProblems planAndWrite(const PackModel& model, bool titles, bool feuds) {
  TeamNamePlan plan;
  RefreshProblems problems;
  const auto add = [&](const RefreshProblems& more) {
    problems.insert(problems.end(), more.begin(), more.end());
  };
  if (titles) add(PlanChampionshipTeamNames(model, plan));
  if (feuds) add(PlanFeudTeamNames(model, plan));
  // A file the refresh could not read whole may need new names as much as
  // the others: it stops the refresh before any file changes.
  if (!problems.empty()) {
    problems.push_back(kNoTeamNameUpdated);
    return problems;
  }
  add(WriteTeamNames(model, plan));
  return problems;
}

}  // namespace

RefreshProblems RefreshTeamNames(const PackModel& model) { return planAndWrite(model, true, true); }

RefreshProblems RefreshChampionshipTeamNames(const PackModel& model) {
  return planAndWrite(model, true, false);
}

RefreshProblems RefreshFeudTeamNames(const PackModel& model) {
  return planAndWrite(model, false, true);
}

// The first problem stays bare and each later one follows on a new line with "- ". Example:
// {"X","Y"} gives "X\r\n- Y".
Status refreshStatus(const RefreshProblems& problems) {
  if (problems.empty()) return {};
  std::string text = problems.front();
  for (std::size_t i = 1; i < problems.size(); ++i) text += "\r\n- " + problems[i];
  return Status::failure(text);
}

}  // namespace editor
