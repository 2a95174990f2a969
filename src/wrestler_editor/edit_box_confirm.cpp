/*
 * Checks and stores what an edit box holds when Confirm is clicked. ConfirmEditBox picks the
 * kind's helper, and each helper runs its rules in order and returns the first refusal; the status
 * helper instead gathers every date refusal. Values reach the wrestler state only after the rules
 * pass, in shapes such as the birth code and the "Month Year" expiry that edit_box_dates reads
 * back when a box reopens.
 */
#include "wrestler_editor/edit_box_confirm.h"

#include <algorithm>

#include "common/date_service.h"
#include "common/text.h"
#include "common/wrestler_rules.h"
#include "roster/roster_list.h"
#include "roster/wrestler_handover.h"
#include "wrestler_editor/edit_box_lists.h"

namespace editor {

namespace {

using Messages = std::vector<std::string>;

// substr clamps its count, so a text shorter than the prefix compares unequal instead of throwing.
bool startsWith(std::string_view text, std::string_view prefix) {
  return text.substr(0, prefix.size()) == prefix;
}

// Takes the year from a birth code: "05Mar1980" gives "1980". A text shorter than four characters
// comes back whole.
std::string lastFour(const std::string& text) {
  return text.size() >= 4 ? text.substr(text.size() - 4) : text;
}

// Exactly four ASCII digits: "1998" passes, while "+998" and "198" fail.
bool fourDigits(const std::string& text) {
  return text.size() == 4 &&
         std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Shared by Tag Team and Stable. A typed name must not be blank, must be neither "no" nor "none"
// after toLower, and must not start with '#'. A list choice maps the none entry to "None".
// `caption` is written only on success.
Messages group(const EditBoxEntry& entry, std::string& caption, const std::string& word) {
  if (entry.textShown) {
    const std::string lower = toLower(entry.text);
    if (entry.text.empty()) return {word + " name cannot be blank."};
    if (lower == "no" || lower == "none") return {word + " name is invalid."};
    if (startsWith(entry.text, "#")) return {word + " name cannot start with #."};
    caption = entry.text;
  } else {
    caption = entry.selected == kNoneEntry ? "None" : entry.selected;
  }
  return {};
}

Messages finisher(const EditBoxEntry& entry, EditedWrestler& e) {
  if (entry.text.empty()) return {"Finisher Name cannot be blank."};
  if (startsWith(toLower(entry.text), "the ")) return {"Finisher Name cannot start with 'the'."};
  // Toggles 1, 2 and 3 choose "p", "s" and "t". The range check runs first so that toggle - 1
  // stays within these three entries.
  static const char* const types[] = {"p", "s", "t"};
  if (entry.toggle < 1 || entry.toggle > 3) return {"Finisher Type has not been selected."};
  e.FinisherName = entry.text;
  e.finishertype = types[entry.toggle - 1];
  e.Finisher = finisherCaption(e.FinisherName, e.finishertype);
  return {};
}

Messages birthDate(const EditBoxEntry& entry, EditedWrestler& e, const PackIdentity& start) {
  const PickedDate& d = entry.date;
  const long long day = readWholeNumber(d.day);
  const int month = monthNumber(d.month);
  // The month's last day is 29 or 28 for February by leap year, 30 for April, June, September and
  // November, and 31 otherwise. So 29 February 1999 is refused.
  const long long maxDay = month == 2 ? (isLeapYear(readWholeNumber(d.year)) ? 29 : 28)
                           : (month == 4 || month == 6 || month == 9 || month == 11) ? 30
                                                                                       : 31;
  if (day > maxDay) return {"Invalid date!"};
  const int age = CalcAndShowAge(d.day, d.month, d.year, start.DataPackStartNumber,
                                 start.DataPackStartMonth, start.DataPackStartYear);
  if (age < 15 || age > 100) return {"Age must be in the range 15 - 100."};
  // The day is padded to two characters, then come the month's first three letters and the year:
  // "5", "March", "1980" give "05Mar1980", the shape BirthOpeningOf parses back.
  e.DOBcode = (d.day.size() == 1 ? "0" + d.day : d.day) + d.month.substr(0, 3) + d.year;
  e.DOBLabel = ConvertDOB(e.DOBcode).text + "\r\n(" + std::to_string(age) + " years old)";
  return {};
}

// Shared by Height and Weight. Refuses blank, then non-numeric, then out-of-range text, with both
// bounds inclusive. The stat keeps the text as typed, so "180" stores HeightStat "180" and
// HeightLabel "180 cm".
Messages measure(const std::string& text, const char* what, double lo, double hi,
                 std::string& stat, std::string& label, const char* unit) {
  const std::string name = what;
  if (text.empty()) return {name + " cannot be blank."};
  if (!IsNumericCheck(text)) return {name + " must be a numeric value only."};
  const double value = readNumber(text);
  if (value < lo || value > hi)
    return {name + " must be a value between " + formatPlain(lo) + " and " + formatPlain(hi) +
            ", inclusive."};
  stat = text;
  label = text + unit;
  return {};
}

// A blank year is accepted and shows "Unknown".
Messages debut(const std::string& text, EditedWrestler& e, const std::string& startYear) {
  if (text.empty()) {
    e.DebutLabel = "Unknown";
    return {};
  }
  if (text.size() != 4 || !IsNumericCheck(text)) return {"Must be either blank or a 4-digit year."};
  const double year = readNumber(text);
  const double start = readNumber(startYear);
  if (year > start)
    return {"The year of in-ring debut cannot be later than the year the Data Pack begins (" +
            startYear + ")."};
  // With a birth code, the debut must come 12 or more years after birth: for someone born in 1980,
  // 1991 is refused. Without a birth code, a start year of 2020 allows 1900 but not 1899.
  if (!e.DOBcode.empty()) {
    const std::string born = lastFour(e.DOBcode);
    if (readNumber(born) + 12 > year)
      return {"Based on a birth year of " + born + ", this wrestler would be too young to debut in " +
              text + "."};
  } else if (start - 120 > year) {
    return {"The year you have entered is too far in the past, in relation to the Data Pack start "
            "year of " +
            startYear + "."};
  }
  e.DebutLabel = text;
  return {};
}

// Row 1 or later of the retire list keeps the wrestler active. Row 1 stores "D" and row p stores p
// - 1, so row 3 stores "2", and the year is cleared. Row 0 takes the typed year instead.
Messages retire(const EditBoxEntry& entry, EditedWrestler& e, const std::string& startYear) {
  const int p = entry.retirePosition;
  if (p >= 1) {
    e.RetireStat = p == 1 ? "D" : std::to_string(p - 1);
    e.RetireYear.clear();
    e.Retire = retireCaption(e.RetireStat);
    return {};
  }
  const std::string& year = entry.text;
  if (year.empty()) return {"Please enter the year that this wrestler retired."};
  if (!fourDigits(year)) return {"Retire Year must be a 4-digit number."};
  if (readNumber(year) > readNumber(startYear))
    return {"Retire Year cannot be later than the Data Pack Start Year (" + startYear + ")."};
  // Retirement must come at least 16 years after birth: for someone born in 1980, 1996 passes and
  // 1995 is refused.
  if (!e.DOBcode.empty()) {
    const std::string born = lastFour(e.DOBcode);
    if (readNumber(born) + 16 > readNumber(year))
      return {"Retire Year is too low in relation to this wrestler's year of birth, " + born + "."};
  }
  e.RetireStat = "R";
  e.RetireYear = year;
  e.Retire = "Retired " + year;
  return {};
}

// A month counts as named when a blank stands before it and, but for January
// and February, one after it; letters match in case.
bool namesOtherMonth(const std::string& details, const std::string& chosen) {
  for (int m = 0; m < 12; ++m) {
    const std::string name = kMonthNames[m];
    // The return date's own month is skipped, so the details may name it freely.
    if (name == chosen) continue;
    const std::string pattern = "* " + name + (m < 2 ? "*" : " *");
    if (wildcardMatch(details, pattern)) return true;
  }
  return false;
}

Messages status(const EditBoxEntry& entry, EditedWrestler& e, const PackIdentity& start) {
  Messages messages;
  if (entry.textShown) {
    const PickedDate& d = entry.date;
    if (entry.text.empty()) messages.push_back("Details text cannot be blank.");
    // Only a return date whose year text equals the start year is checked against the start date.
    // Within that year, an earlier month, or the same month on or before the start day, is
    // refused: a 15 March start refuses 15 March and accepts 16 March.
    if (d.year == start.DataPackStartYear) {
      const int month = monthNumber(d.month);
      const int startMonth = monthNumber(start.DataPackStartMonth);
      const bool early = month != startMonth
                             ? month < startMonth
                             : readNumber(d.day) <= readNumber(start.DataPackStartNumber);
      if (early) messages.push_back("Return date must be later than the Data Pack Start Date.");
    }
    if (d.day == "29" && d.month == "February" && !isLeapYear(readWholeNumber(d.year)))
      messages.push_back("Invalid date - no 29th February in " + d.year + ".");
    if (d.month == "February" && readNumber(d.day) > 29)
      messages.push_back("Invalid date - please check the number entered.");
    if (d.day == "31" && (d.month == "April" || d.month == "June" || d.month == "September" ||
                          d.month == "November"))
      messages.push_back("Invalid date - no 31st day in " + d.month + ".");
    if (namesOtherMonth(entry.text, d.month))
      messages.push_back("Month mentioned in the status does not match the selected month in the "
                         "Return Date.");
    if (!messages.empty()) return messages;
    e.injury = StatusDayCount(d, start);
    e.status = entry.text;
  } else {
    e.injury = "0";
    e.status.clear();
  }
  // A positive injury locks the condition box at "Inj". Otherwise the box is unlocked and only the
  // value "Inj" is replaced by "85", so a typed condition survives.
  e.InjuryStatus = e.injury != "0" ? e.status : "Available to work";
  if (readNumber(e.injury) > 0) {
    e.ConditionTxt = "Inj";
    e.ConditionTxtEnabled = false;
  } else {
    if (e.ConditionTxt == "Inj") e.ConditionTxt = "85";
    e.ConditionTxtEnabled = true;
  }
  return {};
}

// A contract of "N/A" becomes a contracted one: card role and indie are shown, indie is set to No,
// the other-promotions caption is reworded, and a random expiry is drawn from the start year. The
// combo is then rebuilt with the new initials and set to them.
Messages customInitials(const EditBoxEntry& entry, EditedWrestler& e, const PackModel& model,
                        Random& random) {
  const std::string initials = trim(entry.text);
  const std::string refusal = CustomInitialsRefusal(initials, e.PromotionComboItems);
  if (!refusal.empty()) return {refusal};
  e.brandVisible = false;
  if (e.ContractExpires == "N/A") {
    e.cardRoleVisible = true;
    e.indie = IndieChoice::IndieNo;
    e.indieVisible = true;
    if (e.OtherProms == "No regular promotions") e.OtherProms = "No other promotions";
    e.ContractExpiryDate = RandomContractExpiry(model.identity.DataPackStartYear, random);
    e.ContractExpires = "Expires " + e.ContractExpiryDate;
  }
  e.PromotionComboItems =
      editorPromotionItems(promotionSelectorItems(model.roster, model.fedTable, initials));
  e.PromotionComboChoice = initials;
  return {};
}

}  // namespace

// Trims again, so raw text may be passed in. The duplicate check uses exact whole-string equality,
// so "wwf" does not clash with "WWF". An empty result means the initials are accepted.
std::string CustomInitialsRefusal(const std::string& typed,
                                  const std::vector<std::string>& comboItems) {
  const std::string initials = trim(typed);
  const std::string lower = toLower(initials);
  if (initials.empty()) return "Promotion Initials cannot be blank.";
  // The roster's selector would take the last two for its own items.
  if (lower == "free agent" || lower == "all wrestlers" || lower == "free agents")
    return "Invalid Promotion Initials.";
  if (std::find(comboItems.begin(), comboItems.end(), initials) != comboItems.end())
    return "There is already a promotion with those initials in this Data Pack, please enter "
           "different initials.";
  return "";
}

std::vector<std::string> ConfirmEditBox(EditBoxKind kind, const EditBoxEntry& entry,
                                        EditedWrestler& e, const PackModel& model,
                                        Random& random) {
  const PackIdentity& start = model.identity;
  switch (kind) {
    case EditBoxKind::ProfilePicture:
      // The chosen filename is stored as it is. "None" leaves no picture; any other name is looked
      // up in the pack folder.
      e.ProfilePicFilename = entry.pendingPicture;
      e.profilePicture = entry.pendingPicture == "None"
                             ? std::nullopt
                             : findPeoplePicture(model.packFolder(), entry.pendingPicture);
      return {};
    case EditBoxKind::Description:
      if (entry.text.empty()) return {"Description cannot be blank."};
      e.WrestlerDesc = entry.text;
      e.DescText = entry.text;
      return {};
    case EditBoxKind::RingStyle:
      e.RingStyle = entry.selected;
      return {};
    case EditBoxKind::Manager:
      e.Valet = entry.selected == kNoneEntry ? "None" : entry.selected;
      return {};
    case EditBoxKind::TagTeam:
      return group(entry, e.TagTeam, "Tag Team");
    case EditBoxKind::Stable:
      return group(entry, e.Stable, "Stable");
    case EditBoxKind::Finisher:
      return finisher(entry, e);
    case EditBoxKind::ContractExpires:
      // Stored as "Month Year", for example "March 2025", which ContractOpeningOf reads back.
      e.ContractExpiryDate = entry.date.month + " " + entry.date.year;
      e.ContractExpires = "Expires " + e.ContractExpiryDate;
      return {};
    case EditBoxKind::Retire:
      return retire(entry, e, start.DataPackStartYear);
    case EditBoxKind::PromotionsTheyWorkIn:
      e.multiproms = MultipromsOf(entry.selectedList);
      e.OtherProms = otherPromsCaption(e.multiproms, e.PromotionComboChoice != kEditorFreeAgent);
      return {};
    case EditBoxKind::Status:
      return status(entry, e, start);
    case EditBoxKind::CustomPromotionInitials:
      return customInitials(entry, e, model, random);
    case EditBoxKind::DateOfBirth:
      return birthDate(entry, e, start);
    case EditBoxKind::Height:
      return measure(entry.text, "Height", 30, 270, e.HeightStat, e.HeightLabel, " cm");
    case EditBoxKind::Weight:
      return measure(entry.text, "Weight", 50, 850, e.WeightStat, e.WeightLabel, " lbs");
    case EditBoxKind::YearOfInRingDebut:
      return debut(entry.text, e, start.DataPackStartYear);
    case EditBoxKind::Division:
      // A division the promotion has no slot for is skipped without a message. The slot is padded
      // to two digits: 7 gives "07" and 12 gives "12".
      if (std::optional<int> slot =
              BoxDivisionSlot(model, e.PromotionComboChoice, entry.selected)) {
        e.DivName = entry.selected;
        e.DivStat = (*slot < 10 ? "0" : "") + std::to_string(*slot);
      }
      return {};
    case EditBoxKind::Attributes:
      // Only the celebrity entry counts; any other choices leave AttributesStat empty.
      e.AttributesStat = std::find(entry.selectedList.begin(), entry.selectedList.end(),
                                   kCelebrity) != entry.selectedList.end()
                             ? "<CELEB>"
                             : "";
      return {};
  }
  return {};
}

}  // namespace editor
