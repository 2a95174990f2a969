// The relationships and pre-game feuds sections of the promotion check.
#include <algorithm>
#include <string>

#include "common/text.h"
#include "relationships_feuds/pregame_feuds_check.h"
#include "validation/promotion_check_context.h"

namespace editor::fedcheck {
namespace {

bool isRelType(const std::string& t) {
  for (const char* v : {"-", "OWN", "UMB", "DEV", "1", "2", "3"})
    if (t == v) return true;
  return false;
}

bool forbiddenPair(const std::string& a, const std::string& b) {
  return (a == "DEV" && b == "OWN") || (a == "OWN" && b == "DEV") || (a == "DEV" && b == "DEV") ||
         (a == "UMB" && b == "UMB") || (a == "OWN" && b == "OWN");
}

}  // namespace

void checkRelationships(Context& c) {
  auto& list = c.model.PromRelList;
  FedSectionLabel& label = c.result.labels.LblPromRels;
  if (!c.model.PromRelWhole) {
    bool unused = false;
    c.error(unused, "The Promotion Relationships file contains an incorrect number of lines.");
    label = checkedSection("Promotion Relationships (Error)", true);
    return;
  }
  bool failed = false;
  int count = 0;
  for (PromRelRecord& r : list) {
    const std::string& a = r.PromRelInitialsA;
    const std::string& b = r.PromRelInitialsB;
    if (a != c.prom && b != c.prom) continue;
    ++count;
    const std::string between = "The Promotion Relationship between " + a + " and " + b;
    if (forbiddenPair(r.PromRelTypeA, r.PromRelTypeB)) c.error(failed, between + " is not a valid combination.");
    if (r.PromRelTypeA == "-" && r.PromRelTypeB == "-")
      c.error(failed, between + " contains no Relationship Type for either promotion.");
    if (!isRelType(r.PromRelTypeA)) c.error(failed, between + " contains an invalid Type of Relationship (" + a + ").");
    if (!isRelType(r.PromRelTypeB)) c.error(failed, between + " contains an invalid Type of Relationship (" + b + ").");
    if (!numericInRange(r.PromRelHappinessA, 1, 100))
      c.error(failed, between + " contains an invalid value for Happiness of " + a + ".");
    if (!numericInRange(r.PromRelHappinessB, 1, 100))
      c.error(failed, between + " contains an invalid value for Happiness of " + b + ".");
    r.PromRelReservedLines = {"0", "0", "0", "-", "0", "-"};
  }
  label = checkedSection("Promotion Relationships (" + std::to_string(count) + ")", failed);
}

void checkPreGameFeuds(Context& c) {
  c.result.labels.LblPreGameFeuds =
      checkPreGameFeudRecords(c.model.openPromotion, c.model.roster, c.roster, c.startDate(), c.checks.FedErrors);
}

}  // namespace editor::fedcheck
