// The relationships and pre-game feuds sections of the promotion check.
#include <algorithm>
#include <string>

#include "common/text.h"
#include "relationships_feuds/relationships_rules.h"
#include "validation/promotion_check_context.h"

namespace editor::fedcheck {
namespace {

FedSectionLabel sectionLabel(std::string caption, bool failed) {
  FedSectionLabel label;
  label.caption = std::move(caption);
  label.coloured = true;
  label.status = failed ? FedSectionStatus::Red : FedSectionStatus::Green;
  return label;
}

}  // namespace

void checkRelationships(Context& c) {
  FedSectionLabel& label = c.result.labels.LblPromRels;
  if (!c.model.PromRelWhole) {
    bool unused = false;
    c.error(unused, "The Promotion Relationships file contains an incorrect number of lines.");
    label = promRelSectionLabel(0, false, true);
    return;
  }
  bool failed = false;
  std::size_t count = 0;
  for (PromRelRecord& r : c.model.PromRelList) {
    if (!namesPromotion(r, c.prom)) continue;
    ++count;
    for (const std::string& problem : promRelRecordProblems(r)) c.error(failed, problem);
    resetReservedLines(r);
  }
  label = promRelSectionLabel(count, true, failed);
}

void checkPreGameFeuds(Context& c) {
  auto& feuds = c.model.openPromotion.PGFeudsList;
  FedSectionLabel& label = c.result.labels.LblPreGameFeuds;
  if (!c.model.openPromotion.PGFeudsWhole) {
    bool unused = false;
    c.error(unused, "The Pre-Game Feuds file for this promotion contains an incorrect number of lines.");
    label = sectionLabel("Pre-Game Feuds (Error)", true);
    return;
  }
  bool failed = false;
  const DateRegister start = c.startDate();
  for (PreGameFeudRecord& f : feuds) {
    if (f.FeudType != "Tag Team" && f.FeudType != "Singles")
      c.error(failed, "A Pre-Game Feud for this promotion has an incorrect Feud Type value.");
    if (!numericInRange(f.FeudLengthDays, 0, 360))
      c.error(failed, "A Pre-Game Feud for this promotion has an invalid value for length of feud (in days).");
    DateRegisters regs;
    FullDateToParts(regs, f.FeudStartDate);
    if (const int days = walkDays(regs.in, start, 360); days >= 0)
      f.FeudLengthDays = std::to_string(days);
    else
      c.error(failed, "There is a problem with the start date of a Pre-Game feud for this promotion.");
    if (!numericInRange(f.FeudIntensity, 0, 100))
      c.error(failed, "A Pre-Game Feud for this promotion contains an invalid value.");
    if (!numericInRange(f.FeudHeat, 0, 100))
      c.error(failed, "A Pre-Game Feud for this promotion contains an invalid value for Percentage of Feud Heat.");
    if (f.FeudHotCold != "Cold" && f.FeudHotCold != "Hot")
      c.error(failed, "A Pre-Game Feud for this promotion contains an invalid value for Hot/Cold.");

    // Participants: every wrestler of a named participant, in roster order.
    const std::string* who[4] = {&f.FeudParticipant1, &f.FeudParticipant2, &f.FeudParticipant3,
                                 &f.FeudParticipant4};
    const bool singles = f.FeudType == "Singles";
    bool found[4] = {false, false, singles, singles};
    std::vector<std::size_t> matches;
    for (const std::string* p : who)
      if (!p->empty() && *p != "-")
        for (std::size_t i = c.roster.first(*p); i != kNone; i = c.roster.next(i)) matches.push_back(i);
    std::sort(matches.begin(), matches.end());
    matches.erase(std::unique(matches.begin(), matches.end()), matches.end());
    for (std::size_t i : matches) {
      const WrestlerRecord& w = c.model.roster[i];
      for (int s = 0; s < 4; ++s) {
        if (who[s]->empty() || *who[s] == "-" || *who[s] != w.NormalName) continue;
        found[s] = true;
        if (w.ContractPromotion != c.prom)
          c.error(failed, *who[s] + " is in a Pre-Game Feud for this promotion but is not under contract with them.");
      }
    }
    for (int s = 0; s < 4; ++s)
      if (!found[s])
        c.error(failed, *who[s] + " is in a Pre-Game Feud for this promotion but does not exist in the database.");
    for (const char* none : {"", "-"}) {
      const bool short4 = f.FeudType == "Tag Team" &&
                          std::any_of(std::begin(who), std::end(who), [&](const std::string* p) { return *p == none; });
      const bool short2 = singles && (*who[0] == none || *who[1] == none);
      if (short4 || short2)
        c.error(failed, "A Pre-Game Feud for this promotion does not have enough wrestlers chosen for it.");
    }
    if (f.FeudType == "Tag Team") {
      auto team = [&](const std::string& person) -> std::string {
        const std::size_t i = c.roster.last(person);
        return i == kNone ? "no" : c.model.roster[i].TagTeamName;
      };
      auto side = [&](const std::string& p1, const std::string& p2) {
        const std::string t1 = team(p1);
        return (t1 != "no" && t1 == team(p2)) ? t1 : p1 + " & " + p2;
      };
      f.FeudSideAName = side(f.FeudParticipant1, f.FeudParticipant2);
      f.FeudSideBName = side(f.FeudParticipant3, f.FeudParticipant4);
    }
  }
  label = sectionLabel("Pre-Game Feuds (" + std::to_string(feuds.size()) + ")", failed);
}

}  // namespace editor::fedcheck
