#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/check_state.h"
#include "common/date_service.h"
#include "pack/pack_model.h"
#include "pack/roster_index.h"
#include "rules/promotion_check_result.h"

namespace editor {

// The longest a pre-game feud may have run at the pack's start.
inline constexpr int kMaxFeudLengthDays = 360;

// The pack's start date as a date register.
DateRegister packStartDate(const PackIdentity& identity);

// Whole days from a feud's start to the pack's start, walked one day at a time:
// 0 to 360, or nullopt for a start after the pack's, more than 360 days before
// it, or no date at all. Every measure of a feud's length uses this one count.
std::optional<int> feudLengthDays(const DateRegister& feudStart, const DateRegister& packStart);
std::optional<int> feudLengthDays(std::string_view FeudStartDate, const DateRegister& packStart);

// The feuds section of the promotion check, also the wizard's Confirm: checks
// every record of the open promotion, appends one report line per failure to
// `FedErrors`, brings each record's FeudLengthDays (when 0 to 360 days back)
// and tag side names up to date, and gives the section button's caption and
// colour. A list that is not whole records gives only the line-count line and
// the "(Error)" caption; no record is examined.
FedSectionLabel checkPreGameFeudRecords(OpenPromotion& open, const std::vector<WrestlerRecord>& roster,
                                        const RosterIndex& index, const DateRegister& packStart,
                                        std::string& FedErrors);

// The wizard's Confirm: empties FedErrors and WarningsFound and runs the
// checks. With errors, `report` is the error log's text; without, `label` is
// what the section button shows.
struct FeudsConfirmation {
  bool ok = false;
  std::string report;
  FedSectionLabel label;
};
FeudsConfirmation confirmPreGameFeuds(PackModel& model, CheckState& checks);

// What Cancel puts back: the list as the wizard found it on opening, so feuds
// confirmed in an earlier visit and not yet saved survive.
struct FeudsSnapshot {
  std::vector<PreGameFeudRecord> list;
  bool whole = true;
};
FeudsSnapshot snapshotFeuds(const OpenPromotion& open);
void restoreFeuds(OpenPromotion& open, const FeudsSnapshot& snapshot);

}  // namespace editor
