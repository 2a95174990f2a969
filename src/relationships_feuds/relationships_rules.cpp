/*
 * Converts promotion relationship type codes to and from type box positions and holds the record
 * rules shared by the editor's Confirm and the promotion check. A position is an index into
 * kPromRelTypeCodes, so position 0 is "-", and kNoSelection marks a code that is not in the table.
 * promRelRecordProblems combines the pair rule, the code check and the happiness range into report
 * messages.
 */
#include "relationships_feuds/relationships_rules.h"

#include "common/text.h"

namespace editor {

// Linear search with an exact, case-sensitive match, so "own" gives kNoSelection.
int promRelTypePosition(std::string_view code) {
  for (std::size_t k = 0; k < kPromRelTypeCodes.size(); ++k)
    if (code == kPromRelTypeCodes[k]) return static_cast<int>(k);
  return kNoSelection;
}

std::string promRelTypeCode(int position) {
  // Any position outside 0..6, kNoSelection included, gives "-", the same code as "- Nothing -".
  if (position < 0 || position >= static_cast<int>(kPromRelTypeCodes.size())) return "-";
  return kPromRelTypeCodes[static_cast<std::size_t>(position)];
}

bool isPromRelType(std::string_view code) { return promRelTypePosition(code) != kNoSelection; }

// Item k must line up with kPromRelTypeCodes[k], because the box's position is stored through that
// table.
std::array<std::string, 7> promRelTypeItems(const std::string& partner) {
  return {"- Nothing -",
          "1) They own " + partner,
          "2) They are owned by " + partner,
          "3) " + partner + " is their developmental promotion",
          "4) They can use " + partner + "'s Lower Carders",
          "5) They can use " + partner + "'s Lower and Mid Carders",
          "6) They can use " + partner + "'s Lower, Mid and Upper Carders"};
}

// Only these five combinations are refused. "-" with anything, and any pair involving UMB with a
// different code, pass this rule.
bool forbiddenPromRelPair(std::string_view a, std::string_view b) {
  return (a == "OWN" && b == "OWN") || (a == "UMB" && b == "UMB") || (a == "DEV" && b == "DEV") ||
         (a == "OWN" && b == "DEV") || (a == "DEV" && b == "OWN");
}

bool validHappiness(std::string_view text) {
  if (!IsNumericCheck(text)) return false;
  const double value = readNumber(text);
  // The bounds are inclusive: "1" and "100" pass, while "0" and "101" fail.
  return value >= 1 && value <= 100;
}

bool namesPromotion(const PromRelRecord& r, std::string_view initials) {
  return r.PromRelInitialsA == initials || r.PromRelInitialsB == initials;
}

// Each rule is tested on its own, so one record can give several messages. Both types "-" passes
// the code checks but fails the "no type" rule.
std::vector<std::string> promRelRecordProblems(const PromRelRecord& r) {
  const std::string& a = r.PromRelInitialsA;
  const std::string& b = r.PromRelInitialsB;
  const std::string between = "The Promotion Relationship between " + a + " and " + b;
  std::vector<std::string> problems;
  if (forbiddenPromRelPair(r.PromRelTypeA, r.PromRelTypeB))
    problems.push_back(between + " is not a valid combination.");
  if (r.PromRelTypeA == "-" && r.PromRelTypeB == "-")
    problems.push_back(between + " contains no Relationship Type for either promotion.");
  if (!isPromRelType(r.PromRelTypeA))
    problems.push_back(between + " contains an invalid Type of Relationship (" + a + ").");
  if (!isPromRelType(r.PromRelTypeB))
    problems.push_back(between + " contains an invalid Type of Relationship (" + b + ").");
  if (!validHappiness(r.PromRelHappinessA))
    problems.push_back(between + " contains an invalid value for Happiness of " + a + ".");
  if (!validHappiness(r.PromRelHappinessB))
    problems.push_back(between + " contains an invalid value for Happiness of " + b + ".");
  return problems;
}

void resetReservedLines(PromRelRecord& r) { r.PromRelReservedLines = {"0", "0", "0", "-", "0", "-"}; }

// A list that is not whole is red "(Error)" whatever the count or failed flag. Otherwise the count
// is shown, in red only when failed.
FedSectionLabel promRelSectionLabel(std::size_t count, bool whole, bool failed) {
  FedSectionLabel label;
  label.coloured = true;
  if (!whole) {
    label.caption = "Promotion Relationships (Error)";
    label.status = FedSectionStatus::Red;
    return label;
  }
  label.caption = "Promotion Relationships (" + std::to_string(count) + ")";
  label.status = failed ? FedSectionStatus::Red : FedSectionStatus::Green;
  return label;
}

}  // namespace editor
