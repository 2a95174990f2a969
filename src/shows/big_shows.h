#pragma once
#include "common/paths.h"
#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/date_service.h"
#include "common/text_file.h"
#include "rules/promotion_check_result.h"

namespace editor {

// The usual big show of one calendar month, as the editor's working copy holds it.
struct BigShowMonthSlot {
  std::string name;   // empty: no big show that month
  std::string brand;  // "All", "Brand 1", "Brand 2"
  std::string logo;   // a bare picture name, or "NA"
  bool operator==(const BigShowMonthSlot&) const = default;
};
// January first.
using BigShowMonths = std::array<BigShowMonthSlot, 12>;

// The twelve months of the open promotion's lines, unchanged.
BigShowMonths readBigShowMonths(const Lines& fedfile);
// The opener's view of a month without a show: its brand reads "All".
void defaultUnnamedBrands(BigShowMonths& months);
// A month button's caption: "Jan", or "Jan *" when the month has a show.
std::string bigShowMonthCaption(int month, const BigShowMonths& months);

// Stored buys as the box shows them: value x 3450 / 1.1 as a whole number.
// A value too large to show reads as 0.
std::string shownBigShowBuys(std::string_view stored);
// Typed buys in their stored form: value x 1.1 / 3450, "0.0000" with a full stop.
std::string ScaledBigShowBuys(std::string_view typed);

// A figure of a text box: IsNumericCheck and its value within both bounds.
bool figureInRange(std::string_view text, double low, double high);

// The start date as the "i" shows it: a damaged start year is read as the
// pickers' lists read it, with the weekday the calendar gives that date.
std::string bigShowStartText(const DateRegister& start);

// The date pickers' lists.
std::vector<std::string> bigShowYearList(const DateRegister& start);  // start year, the next
bool pickerListsHold(const DateRegister& date, const std::vector<std::string>& years);

// A date picker's clamp: the day lowered to the month's end under the leap rule
// (every fourth year), and the weekday counted from the pack's start date the
// way the day step counts; the calendar's weekday only when the start is no date.
DateRegister bigShowDateClamp(const DateRegister& picker, const DateRegister& start);

// The date the pickers open on: a named next big show's stored date when the
// lists hold it, the start date for none, otherwise the lists' first entries;
// then clamped once.
DateRegister bigShowPickerDate(const std::string& storedName, const std::string& storedDate,
                               const DateRegister& start, const std::vector<std::string>& years);
// The pickers after the next big show's name is cleared.
DateRegister bigShowClearedDate(const DateRegister& start, const std::vector<std::string>& years);

// The lower half of the editor as Confirm reads it.
struct BigShowsFields {
  std::optional<bool> onPayPerView;  // nullopt: neither button chosen
  std::string buys;
  std::string attendance;
  std::string nextName;
  int level = 0;  // 0 none chosen, 1 Basic, 2 Regular, 3 Extensive
  DateRegister date;
  std::string days;
};

struct BigShowsConfirmation {
  bool ok = false;
  std::string errorReport;  // heading and FedErrors, when not ok
  FedSectionLabel label;    // caption and green, when ok
  int count = 0;
};

// Confirm: normalises the months (kept also on errors), checks everything in
// its fixed order into FedErrors, and only without errors writes the section's
// lines into fedfile. The day walk uses `regs`.
BigShowsConfirmation confirmBigShows(BigShowMonths& months, const BigShowsFields& fields,
                                     Lines& fedfile, const DateRegister& start,
                                     const PackPath& imagesDir,
                                     DateRegisters& regs, std::string& FedErrors);

}  // namespace editor
