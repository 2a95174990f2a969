/*
 * Checks the open promotion's pre-game feud records, both for the promotion check and for the
 * feuds wizard's Confirm, and writes derived fields back into them. feudLengthDays counts the days
 * from a feud's start to the pack's start through DayWalk, capped at kMaxFeudLengthDays.
 * checkPreGameFeudRecords adds one FedErrors line per failure and returns the section caption.
 * confirmPreGameFeuds clears the check state first and wraps that result. snapshotFeuds and
 * restoreFeuds copy the list and its whole flag out and back.
 */
#include "relationships_feuds/pregame_feuds_check.h"

#include <algorithm>
#include <iterator>

#include "common/message.h"
#include "common/text.h"
#include "rules/team_names.h"

namespace editor {

namespace {

// Both bounds are inclusive; text that is not numeric fails.
bool numericWithin(std::string_view text, double low, double high) {
  if (!IsNumericCheck(text)) return false;
  const double v = readNumber(text);
  return v >= low && v <= high;
}

}  // namespace

DateRegister packStartDate(const PackIdentity& id) {
  return {id.DataPackStartDay, id.DataPackStartNumber, id.DataPackStartMonth, id.DataPackStartYear};
}

std::optional<int> feudLengthDays(const DateRegister& feudStart, const DateRegister& packStart) {
  DateRegisters regs;
  // A negative result from DayWalk becomes nullopt.
  const int days = DayWalk(regs, feudStart, packStart, kMaxFeudLengthDays);
  if (days < 0) return std::nullopt;
  return days;
}

std::optional<int> feudLengthDays(std::string_view FeudStartDate, const DateRegister& packStart) {
  DateRegisters regs;
  // The text date is split into the registers' `in` part and then counted the same way as a
  // register date.
  FullDateToParts(regs, FeudStartDate);
  return feudLengthDays(regs.in, packStart);
}

FedSectionLabel checkPreGameFeudRecords(OpenPromotion& open, const std::vector<WrestlerRecord>& roster,
                                        const RosterIndex& index, const DateRegister& packStart,
                                        std::string& FedErrors) {
  if (!open.PGFeudsWhole) {
    CheckMessageLine(FedErrors, "The Pre-Game Feuds file for this promotion contains an incorrect number of lines.");
    return checkedSection("Pre-Game Feuds (Error)", true);
  }
  bool failed = false;
  // Each failure adds its line and marks the section failed. The checks go on, so one record can
  // add several lines.
  auto error = [&](const std::string& message) {
    CheckMessageLine(FedErrors, message);
    failed = true;
  };
  const std::string& prom = open.PromEditing;
  const TeamNameRule teams(roster, index);
  for (PreGameFeudRecord& f : open.PGFeudsList) {
    if (f.FeudType != "Tag Team" && f.FeudType != "Singles")
      error("A Pre-Game Feud for this promotion has an incorrect Feud Type value.");
    // This tests the stored value before the line below overwrites it from the start date. For
    // example, a start 30 days before the pack's stores "30" even when the old text failed here.
    if (!numericWithin(f.FeudLengthDays, 0, kMaxFeudLengthDays))
      error("A Pre-Game Feud for this promotion has an invalid value for length of feud (in days).");
    if (const auto days = feudLengthDays(f.FeudStartDate, packStart))
      f.FeudLengthDays = std::to_string(*days);
    else
      error("There is a problem with the start date of a Pre-Game feud for this promotion.");
    if (!numericWithin(f.FeudIntensity, 0, 100))
      error("A Pre-Game Feud for this promotion contains an invalid value.");
    if (!numericWithin(f.FeudHeat, 0, 100))
      error("A Pre-Game Feud for this promotion contains an invalid value for Percentage of Feud Heat.");
    if (f.FeudHotCold != "Cold" && f.FeudHotCold != "Hot")
      error("A Pre-Game Feud for this promotion contains an invalid value for Hot/Cold.");

    // Participants: every wrestler of a named participant, in roster order.
    const std::string* who[4] = {&f.FeudParticipant1, &f.FeudParticipant2, &f.FeudParticipant3,
                                 &f.FeudParticipant4};
    const bool singles = f.FeudType == "Singles";
    // For singles, slots 3 and 4 are preset as found, so their "-" are never reported as missing.
    bool found[4] = {false, false, singles, singles};
    std::vector<std::size_t> matches;
    // Roster indices for every named participant are gathered through the index chain, then sorted
    // and deduplicated. Each wrestler is therefore examined once, in roster order.
    for (const std::string* p : who)
      if (!p->empty() && *p != "-")
        for (std::size_t i = index.first(*p); i != RosterIndex::npos; i = index.next(i)) matches.push_back(i);
    std::sort(matches.begin(), matches.end());
    matches.erase(std::unique(matches.begin(), matches.end()), matches.end());
    for (std::size_t i : matches) {
      const WrestlerRecord& w = roster[i];
      // One wrestler can fill several slots, so the contract line is added once per slot.
      for (int s = 0; s < 4; ++s) {
        if (who[s]->empty() || *who[s] == "-" || *who[s] != w.NormalName) continue;
        found[s] = true;
        if (w.ContractPromotion != prom)
          error(*who[s] + " is in a Pre-Game Feud for this promotion but is not under contract with them.");
      }
    }
    for (int s = 0; s < 4; ++s)
      if (!found[s]) error(*who[s] + " is in a Pre-Game Feud for this promotion but does not exist in the database.");
    // Empty and "-" are tested apart, so a record may get this line twice.
    for (const char* none : {"", "-"}) {
      const bool short4 = f.FeudType == "Tag Team" &&
                          std::any_of(std::begin(who), std::end(who), [&](const std::string* p) { return *p == none; });
      const bool short2 = singles && (*who[0] == none || *who[1] == none);
      if (short4 || short2) error("A Pre-Game Feud for this promotion does not have enough wrestlers chosen for it.");
    }
    // Side names are refreshed only for tag feuds; singles records keep what they store.
    if (f.FeudType == "Tag Team") {
      f.FeudSideAName = teams.pair(f.FeudParticipant1, f.FeudParticipant2);
      f.FeudSideBName = teams.pair(f.FeudParticipant3, f.FeudParticipant4);
    }
  }
  // The caption counts every record, for example "Pre-Game Feuds (3)", and `failed` is passed with
  // it.
  return checkedSection("Pre-Game Feuds (" + std::to_string(open.PGFeudsList.size()) + ")", failed);
}

// Clearing first means the report holds only this run's lines, and `ok` is true exactly when none
// were added.
FeudsConfirmation confirmPreGameFeuds(PackModel& model, CheckState& checks) {
  checks.FedErrors.clear();
  checks.WarningsFound.clear();
  FeudsConfirmation result;
  const RosterIndex index(model.roster);
  result.label = checkPreGameFeudRecords(model.openPromotion, model.roster, index,
                                         packStartDate(model.identity), checks.FedErrors);
  result.ok = checks.FedErrors.empty();
  if (!result.ok) result.report = std::string(kErrorsHeading) + kCrLf + checks.FedErrors;
  return result;
}

FeudsSnapshot snapshotFeuds(const OpenPromotion& open) { return {open.PGFeudsList, open.PGFeudsWhole}; }

void restoreFeuds(OpenPromotion& open, const FeudsSnapshot& snapshot) {
  open.PGFeudsList = snapshot.list;
  open.PGFeudsWhole = snapshot.whole;
}

}  // namespace editor
