/*
 * Builds the picker lists and the dates an edit box opens on, and turns a picked return date into
 * a stored day count. The *OpeningOf functions read a stored birth code, contract expiry or injury
 * count back into pickable values. Each piece that is missing or outside the lists falls back to
 * its default, and BoxDateClamp keeps the day valid for the chosen month and year.
 */
#include "wrestler_editor/edit_box_dates.h"

#include <algorithm>
#include <cmath>

#include "common/date_service.h"
#include "common/start_year.h"
#include "common/text.h"

namespace editor {

namespace {

bool listed(const std::vector<std::string>& entries, const std::string& text) {
  return std::find(entries.begin(), entries.end(), text) != entries.end();
}

// Day entries are unpadded, from "1" to "31", so "05" is not a day entry.
bool isDayEntry(const std::string& day) {
  const std::vector<std::string> days = DayEntries();
  return listed(days, day);
}

DateRegister startRegister(const PackIdentity& start) {
  // The weekday plays no part: empty on both sides of every walk.
  return {"", start.DataPackStartNumber, start.DataPackStartMonth, start.DataPackStartYear};
}

}  // namespace

std::vector<std::string> DayEntries() {
  std::vector<std::string> days;
  for (int d = 1; d <= 31; ++d) days.push_back(std::to_string(d));
  return days;
}

std::vector<std::string> MonthEntries() { return {std::begin(kMonthNames), std::end(kMonthNames)}; }

std::vector<std::string> YearEntries(long long first, long long last) {
  std::vector<std::string> years;
  for (long long y = first; y <= last; ++y) years.push_back(std::to_string(y));
  return years;
}

// Only lowers the day to the month's last: 31 February 2023 gives "28", 30 February 2024 gives
// "29" and 31 April gives "30".
std::string BoxDateClamp(const std::string& day, const std::string& month,
                         const std::string& year) {
  const bool leap = isLeapYear(readWholeNumber(year));
  if (month == "February") {
    if (day == "29" && !leap) return "28";
    if (day == "30" || day == "31") return leap ? "29" : "28";
  }
  if (day == "31" &&
      (month == "April" || month == "June" || month == "September" || month == "November"))
    return "30";
  return day;
}

// Offers six years from the start year and by default opens on 1 January of the second one. A
// nonzero injury marks the wrestler unavailable and moves the default year to the start year. A
// negative, non-numeric or over-2001 injury stops there.
StatusOpening StatusOpeningOf(const std::string& injury, const PackIdentity& start) {
  const long long startYear = startYearForLists(start.DataPackStartYear);
  StatusOpening opening;
  opening.years = YearEntries(startYear, startYear + 5);
  opening.date = {"1", "January", opening.years.at(1)};
  const double value = readNumber(injury);
  if (value == 0) return opening;
  opening.unavailable = true;
  opening.date.year = opening.years[0];
  if (value < 0 || value > 2001 || !IsNumericCheck(injury)) return opening;
  // A start year the date service cannot hold leads to no day the pickers show.
  if (std::to_string(startYear) != start.DataPackStartYear) return opening;

  // The injury's whole days are walked forward from the start date, with any fraction dropped:
  // "30.7" walks 30 days.
  const DateRegister shown =
      dateAfterDays(startRegister(start), static_cast<long long>(std::floor(value)));
  // A start date the pickers cannot show falls back to 1 January.
  if (!isDayEntry(shown.num) || monthNumber(shown.month) == 0) return opening;
  // A year past the list's end is appended only when written as std::to_string writes it, so
  // "02030" falls back to the default.
  if (!listed(opening.years, shown.year)) {
    // Only a year after the list's last, written as the list writes years.
    const long long year = readWholeNumber(shown.year);
    if (year <= startYear + 5 || std::to_string(year) != shown.year) return opening;
    opening.years.push_back(shown.year);
  }
  opening.date = {BoxDateClamp(shown.num, shown.month, shown.year), shown.month, shown.year};
  return opening;
}

// Days 1 to 10 read "early ", 11 to 19 "mid-" and 20 onward "late ": day 15 of June gives "Out
// until mid-June".
std::string StatusExample(const std::string& day, const std::string& month,
                          const std::string& StartDateOfPack) {
  const double d = readNumber(day);
  const char* phase = d < 11 ? "early " : d <= 19 ? "mid-" : "late ";
  return "The details text should tell the player why the wrestler is unavailable and estimate "
         "when they will return. For example:\r\n\r\nOut until " +
         std::string(phase) + month + " with a broken arm.\r\n\r\n(Data Pack Start Date: " +
         StartDateOfPack + ")";
}

std::string StatusDayCount(const PickedDate& date, const PackIdentity& start) {
  DateRegisters regs;
  // The walk from the start date to the picked date is capped at 2000 days, and a count of zero or
  // less becomes "2001".
  const int days = DayWalk(regs, startRegister(start), {"", date.day, date.month, date.year}, 2000);
  return days > 0 ? std::to_string(days) : "2001";
}

// Years run from 100 to 15 before the start year. The code is read as birthDate writes it:
// "05Mar1980" gives day 5, month March by its first three letters, and year 1980 if it is listed.
BirthOpening BirthOpeningOf(const std::string& DOBcode, const std::string& startYear) {
  const long long year = startYearForLists(startYear);
  BirthOpening opening;
  opening.years = YearEntries(year - 100, year - 15);
  opening.date = {"1", "January", opening.years.at(1)};
  if (DOBcode.empty()) return opening;
  const double day = readNumber(DOBcode.substr(0, 2));
  if (day >= 1 && day <= 31) opening.date.day = std::to_string(static_cast<int>(day));
  const std::string code = DOBcode.size() > 2 ? DOBcode.substr(2, 3) : "";
  for (const char* name : kMonthNames)
    if (code.size() == 3 && std::string_view(name).substr(0, 3) == code) opening.date.month = name;
  const std::string last4 = DOBcode.size() >= 4 ? DOBcode.substr(DOBcode.size() - 4) : DOBcode;
  if (listed(opening.years, last4)) opening.date.year = last4;
  opening.date.day = BoxDateClamp(opening.date.day, opening.date.month, opening.date.year);
  return opening;
}

// Years run from one to five after the start year. The month is the one the text starts with,
// followed by a blank, as in "March 2025"; otherwise it is January.
ContractOpening ContractOpeningOf(const std::string& ContractExpiryDate,
                                  const std::string& startYear) {
  const long long year = startYearForLists(startYear);
  ContractOpening opening;
  opening.years = YearEntries(year + 1, year + 5);
  opening.year = opening.years[0];
  const std::string last4 = ContractExpiryDate.size() >= 4
                                ? ContractExpiryDate.substr(ContractExpiryDate.size() - 4)
                                : ContractExpiryDate;
  if (listed(opening.years, last4)) opening.year = last4;
  opening.month = "January";
  for (const char* name : kMonthNames)
    if (ContractExpiryDate.rfind(std::string(name) + " ", 0) == 0) opening.month = name;
  return opening;
}

}  // namespace editor
