// The relationships and pre-game feuds sections of the promotion check.
#include <algorithm>
#include <string>

#include "common/text.h"
#include "relationships_feuds/relationships_rules.h"
#include "relationships_feuds/pregame_feuds_check.h"
#include "validation/promotion_check_context.h"

namespace editor::fedcheck {

// A relationships file with the wrong number of lines stops the section at once, with a single
// error, a zero count and a failed label; the error's section flag is a throwaway because the
// label is set directly.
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
    // Each record's problems are gathered before its reserved lines are reset, so the checks see
    // the record as it was loaded.
    resetReservedLines(r);
  }
  label = promRelSectionLabel(count, true, failed);
}

// All checking and error reporting is left to checkPreGameFeudRecords, which writes straight into
// the run's error list; this only stores the label it returns.
void checkPreGameFeuds(Context& c) {
  c.result.labels.LblPreGameFeuds =
      checkPreGameFeudRecords(c.model.openPromotion, c.model.roster, c.roster, c.startDate(), c.checks.FedErrors);
}

}  // namespace editor::fedcheck
