/*
 * Runs the promotion relationships editor on a working copy of the pack's relationship records.
 * The list and the new-partner offer are built from the copy. The details panel is filled from the
 * pair's record, checked by panelProblems and written back by applyPanelChange.
 * confirmRelationships then checks every record naming the edited promotion and, only when there
 * is no error, copies the working copy into the model. When the list is not whole, the copy ends
 * in a partial record that creation keeps last, that ending its pair removes, and whose reserved
 * lines are restored only as far as the file holds them.
 */
#include "relationships_feuds/relationships_editor.h"

#include <algorithm>
#include <unordered_set>

#include "common/check_state.h"
#include "common/message.h"
#include "common/text.h"

namespace editor {

namespace {

// Matches the pair in either stored order, so records A/B and B/A of the same two promotions both
// count as this pair.
bool pairs(const PromRelRecord& r, const std::string& edited, const std::string& partner) {
  return (r.PromRelInitialsA == edited && r.PromRelInitialsB == partner) ||
         (r.PromRelInitialsA == partner && r.PromRelInitialsB == edited);
}

// The built record always has the edited promotion on side A and the partner on side B, whatever
// order the record it replaces had. Positions become codes, so kNoSelection stores "-", and the
// reserved lines take their reset values.
PromRelRecord recordFromPanel(const std::string& edited, const std::string& partner,
                              const PromRelPanel& p) {
  PromRelRecord r;
  r.PromRelInitialsA = edited;
  r.PromRelInitialsB = partner;
  r.PromRelTypeA = promRelTypeCode(p.type1);
  r.PromRelTypeB = promRelTypeCode(p.type2);
  r.PromRelHappinessA = p.happiness1;
  r.PromRelHappinessB = p.happiness2;
  resetReservedLines(r);
  return r;
}

}  // namespace

const char* promRelStageName(PromRelStage stage) {
  switch (stage) {
    case PromRelStage::Start: return "START";
    case PromRelStage::New: return "NEW";
    case PromRelStage::Create: return "CREATE";
    case PromRelStage::Edit: return "EDIT";
  }
  // Reached only for a value outside the four enumerators.
  return "START";
}

std::string newPartnerInfo(const std::string& edited) {
  return "Create relationship between " + edited + " and which promotion?";
}

PromRelWorkingCopy openWorkingCopy(const PackModel& model) {
  return {model.PromRelList, model.PromRelWhole, model.PromRelPartialLines};
}

// The edited promotion is put first, so a record stored as P/E and edited from E gives "E x P".
std::string relationshipItem(const PromRelRecord& r, const std::string& edited) {
  if (r.PromRelInitialsA == edited) return r.PromRelInitialsA + " x " + r.PromRelInitialsB;
  return r.PromRelInitialsB + " x " + r.PromRelInitialsA;
}

// The partner is whichever side is not the edited promotion. The sort is stable, so entries with
// equal text keep their working-copy order.
std::vector<RelationshipEntry> relationshipEntries(const PromRelWorkingCopy& work,
                                                   const std::string& edited) {
  std::vector<RelationshipEntry> entries;
  for (const PromRelRecord& r : work.records) {
    if (!namesPromotion(r, edited)) continue;
    entries.push_back({relationshipItem(r, edited),
                       r.PromRelInitialsA == edited ? r.PromRelInitialsB : r.PromRelInitialsA});
  }
  std::stable_sort(entries.begin(), entries.end(),
                   [](const RelationshipEntry& a, const RelationshipEntry& b) {
                     return listOrderLess(a.text, b.text);
                   });
  return entries;
}

std::vector<std::string> newPartnerOffer(const PromRelWorkingCopy& work, const FedTable& fedTable,
                                         const std::string& edited) {
  // Every promotion already paired with the edited one, on either side of a record, is excluded
  // from the offer.
  std::unordered_set<std::string> paired;
  for (const PromRelRecord& r : work.records) {
    if (r.PromRelInitialsB == edited) paired.insert(r.PromRelInitialsA);
    if (r.PromRelInitialsA == edited) paired.insert(r.PromRelInitialsB);
  }
  std::vector<std::string> offer;
  for (const FedTableRow& row : fedTable)
    if (row.ListOfFedInitials != edited && !paired.count(row.ListOfFedInitials))
      offer.push_back(row.ListOfFedInitials);
  std::stable_sort(offer.begin(), offer.end(),
                   [](const std::string& a, const std::string& b) { return listOrderLess(a, b); });
  return offer;
}

PromRelPanel createPanelValues() {
  return {kPromRelNothing, kPromRelNothing, kNewHappiness, kNewHappiness};
}

// Every record is scanned and the last one of the pair wins. A record stored as partner/edited has
// its sides swapped, so row 1 stays the edited promotion. With no record of the pair, the panel
// keeps its defaults: no selection and empty happiness.
PromRelPanel editPanelValues(const PromRelWorkingCopy& work, const std::string& edited,
                             const std::string& partner) {
  PromRelPanel p;
  for (const PromRelRecord& r : work.records) {
    if (r.PromRelInitialsA == edited && r.PromRelInitialsB == partner)
      p = {promRelTypePosition(r.PromRelTypeA), promRelTypePosition(r.PromRelTypeB),
           r.PromRelHappinessA, r.PromRelHappinessB};
    if (r.PromRelInitialsB == edited && r.PromRelInitialsA == partner)
      p = {promRelTypePosition(r.PromRelTypeB), promRelTypePosition(r.PromRelTypeA),
           r.PromRelHappinessB, r.PromRelHappinessA};
  }
  return p;
}

bool endsRelationship(PromRelStage stage, const PromRelPanel& p) {
  return stage == PromRelStage::Edit && p.type1 == kPromRelNothing && p.type2 == kPromRelNothing;
}

std::string panelQuestion(PromRelStage stage, const PromRelPanel& panel) {
  if (stage == PromRelStage::Create) return "Add this Promotion Relationship to the Data Pack?";
  if (endsRelationship(stage, panel))
    return "End the Promotion Relationship that these two promotions have?";
  return "Confirm the details of this Promotion Relationship?";
}

// Every warning is collected rather than stopping at the first, in the order the user sees them.
std::vector<std::string> panelProblems(const PromRelWorkingCopy& work, PromRelStage stage,
                                       const std::string& edited, const std::string& partner,
                                       const PromRelPanel& p) {
  std::vector<std::string> problems;
  if (forbiddenPromRelPair(promRelTypeCode(p.type1), promRelTypeCode(p.type2)))
    problems.emplace_back("This is not a valid combination for a Promotion Relationship.");
  if (stage == PromRelStage::Create && p.type1 == kPromRelNothing && p.type2 == kPromRelNothing)
    problems.emplace_back("No relationship has been chosen.");
  // Validity is tested only when both fields are filled, so an empty field gives the single
  // "incomplete" message and never an "invalid" one.
  if (p.happiness1.empty() || p.happiness2.empty()) {
    problems.emplace_back("Promotion Happiness is incomplete.");
  } else {
    if (!validHappiness(p.happiness1))
      problems.emplace_back("Promotion 1 Happiness is an invalid value.");
    if (!validHappiness(p.happiness2))
      problems.emplace_back("Promotion 2 Happiness is an invalid value.");
  }
  // Lines of a cut-short record cannot be told apart from the next record's, so
  // it may only be ended.
  if (stage == PromRelStage::Edit && !endsRelationship(stage, p) && !work.whole &&
      !work.records.empty() && pairs(work.records.back(), edited, partner))
    problems.push_back(std::string("The Promotion Relationships file \"") + "promrel.qz1" +
                       "\" is damaged: this relationship is incomplete and cannot be changed. "
                       "Set both types to \"- Nothing -\" to remove it.");
  return problems;
}

// Create inserts one record. Edit either removes every record of the pair or overwrites each of
// them. Any other stage changes nothing. The caller is expected to have found panelProblems empty.
void applyPanelChange(PromRelWorkingCopy& work, PromRelStage stage, const std::string& edited,
                      const std::string& partner, const PromRelPanel& panel) {
  auto& records = work.records;
  if (stage == PromRelStage::Create) {
    // The partial record stays last, where the damage is.
    const auto at = work.whole ? records.end() : records.end() - 1;
    records.insert(at, recordFromPanel(edited, partner, panel));
    return;
  }
  if (stage != PromRelStage::Edit) return;
  if (endsRelationship(stage, panel)) {
    // Removing the partial last record leaves only whole records, so the list is marked whole and
    // its partial count is cleared before the erase.
    if (!work.whole && !records.empty() && pairs(records.back(), edited, partner)) {
      work.whole = true;
      work.partialLines = 0;
    }
    std::erase_if(records, [&](const PromRelRecord& r) { return pairs(r, edited, partner); });
    return;
  }
  // Every record of the pair, in either order, becomes this one record oriented edited/partner, so
  // duplicates become identical copies.
  const PromRelRecord changed = recordFromPanel(edited, partner, panel);
  for (PromRelRecord& r : records)
    if (pairs(r, edited, partner)) r = changed;
}

// FedErrors is refilled line by line through CheckMessageLine. The count of records naming the
// edited promotion feeds the committed label.
PromRelConfirmResult confirmRelationships(PromRelWorkingCopy& work, const std::string& edited,
                                          std::string& FedErrors, PackModel& model) {
  FedErrors.clear();
  std::size_t count = 0;
  for (std::size_t k = 0; k < work.records.size(); ++k) {
    PromRelRecord& r = work.records[k];
    if (!namesPromotion(r, edited)) continue;
    ++count;
    for (const std::string& problem : promRelRecordProblems(r)) CheckMessageLine(FedErrors, problem);
    // Only lines that exist are put back.
    if (!work.isPartial(k)) {
      resetReservedLines(r);
    } else {
      PromRelRecord reset = r;
      resetReservedLines(reset);
      const std::size_t first = PromRelRecord::kLines - reset.PromRelReservedLines.size();
      for (std::size_t i = 0; first + i < work.partialLines && i < reset.PromRelReservedLines.size(); ++i)
        r.PromRelReservedLines[i] = reset.PromRelReservedLines[i];
    }
  }
  PromRelConfirmResult result;
  // With an error the model is untouched, but the working copy's reserved lines have already been
  // reset.
  if (!FedErrors.empty()) {
    result.errorReport = std::string(kErrorsHeading) + kCrLf + FedErrors;
    return result;
  }
  model.PromRelList = work.records;
  model.PromRelWhole = work.whole;
  // The partial line count is kept only for a list that is still not whole.
  model.PromRelPartialLines = work.whole ? 0 : work.partialLines;
  result.committed = true;
  result.label = promRelSectionLabel(count, work.whole, false);
  return result;
}

}  // namespace editor
