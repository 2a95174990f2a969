#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include "pack/pack_model.h"
#include "relationships_feuds/relationships_rules.h"

namespace editor {

// What the relationships editor shows: its list, the list of new partners, or
// the details panel of a new or an existing relationship.
enum class PromRelStage { Start, New, Create, Edit };
const char* promRelStageName(PromRelStage stage);  // "START", "NEW", "CREATE", "EDIT"

inline constexpr const char* kCreateNewEntry = "- Create New -";
inline constexpr const char* kBackEntry = "- Back -";
inline constexpr const char* kStartInfo =
    "Click on an existing relationship to edit, or create a new relationship";
inline constexpr const char* kPanelInfo = "Enter the details of the promotion relationship";
inline constexpr const char* kHappinessQuestion =
    "How happy are each side of the relationship currently? (1-100)";
inline constexpr const char* kNewHappiness = "80";
std::string newPartnerInfo(const std::string& edited);

// The editor's working copy of every relationship of the pack (`TempPromRelList`).
// When `whole` is false the last record is the partial one the open kept.
struct PromRelWorkingCopy {
  std::vector<PromRelRecord> records;
  bool whole = true;
  std::size_t partialLines = 0;  // lines of the partial record that the file holds
  bool isPartial(std::size_t k) const { return !whole && k + 1 == records.size(); }
};

PromRelWorkingCopy openWorkingCopy(const PackModel& model);

// "E x P": the edited promotion first, whichever side of the record holds it.
std::string relationshipItem(const PromRelRecord& record, const std::string& edited);

struct RelationshipEntry {
  std::string text;     // the relationship item
  std::string partner;  // PromRelPartner when it is clicked
};
// One entry per record naming the edited promotion, in list order (the marker
// entry is not included).
std::vector<RelationshipEntry> relationshipEntries(const PromRelWorkingCopy& work,
                                                   const std::string& edited);
// Every promotion of the pack but the edited one and those the working copy
// already pairs with it in either order, in list order.
std::vector<std::string> newPartnerOffer(const PromRelWorkingCopy& work, const FedTable& fedTable,
                                         const std::string& edited);

// The details panel: row 1 always belongs to the edited promotion, row 2 to
// the partner. Types are item positions, kNoSelection for none.
struct PromRelPanel {
  int type1 = kNoSelection, type2 = kNoSelection;
  std::string happiness1, happiness2;
  bool operator==(const PromRelPanel&) const = default;
};
PromRelPanel createPanelValues();
// The values of the last record of the pair, seen from the edited promotion.
PromRelPanel editPanelValues(const PromRelWorkingCopy& work, const std::string& edited,
                             const std::string& partner);

// The panel Confirm: its question, its warnings in order (empty: the change may
// be applied), and the change itself.
std::string panelQuestion(PromRelStage stage, const PromRelPanel& panel);
// True when the Confirm ends the pair's relationship (both types set to nothing).
bool endsRelationship(PromRelStage stage, const PromRelPanel& panel);
std::vector<std::string> panelProblems(const PromRelWorkingCopy& work, PromRelStage stage,
                                       const std::string& edited, const std::string& partner,
                                       const PromRelPanel& panel);
void applyPanelChange(PromRelWorkingCopy& work, PromRelStage stage, const std::string& edited,
                      const std::string& partner, const PromRelPanel& panel);

// The editor's Confirm: checks every record naming the edited promotion into
// FedErrors (emptied first) and puts back their reserved lines in the working
// copy; without an error commits the working copy to the model.
struct PromRelConfirmResult {
  bool committed = false;
  FedSectionLabel label;     // set when committed
  std::string errorReport;   // heading and FedErrors, when not committed
};
PromRelConfirmResult confirmRelationships(PromRelWorkingCopy& work, const std::string& edited,
                                          std::string& FedErrors, PackModel& model);

}  // namespace editor
