/*
 * Reads, checks and writes the promotion's big-show section: the twelve monthly big shows, the
 * pay-per-view answer, buys and attendance, and the next announced big show. readBigShowMonths
 * fills the working copy from fedfile. The buys helpers convert between the stored and shown
 * forms, and the date helpers choose and clamp what the date pickers show. confirmBigShows runs
 * every check into FedErrors before any write and writes the section's lines only when no message
 * was added. A refused Confirm therefore leaves fedfile untouched, though the months' brands and
 * logos in the working copy are already normalised.
 */
#include "shows/big_shows.h"

#include <cmath>
#include <cstdio>
#include <system_error>

#include "common/check_state.h"
#include "common/paths.h"
#include "common/start_year.h"
#include "common/text.h"
#include "pack/promotion_file.h"

namespace editor {

namespace fs = std::filesystem;

namespace {

// Both overloads index by the promotion file's line number through fedIdx, so callers name lines
// by their fed_line constants.
std::string& at(Lines& fed, int line) { return fed[fedIdx(line)]; }
const std::string& at(const Lines& fed, int line) { return fed[fedIdx(line)]; }

// True only for a non-empty run of ASCII digits: a sign, space or decimal point fails.
bool digitsOnly(std::string_view s) {
  if (s.empty()) return false;
  for (char ch : s)
    if (ch < '0' || ch > '9') return false;
  return true;
}

// Position in kWeekdayNames, or -1 when the text matches no name exactly.
int weekdayIndex(std::string_view day) {
  for (int i = 0; i < 7; ++i)
    if (day == kWeekdayNames[i]) return i;
  return -1;
}

// Accepts exactly the day list's texts "1" to "31": "07", "0" and "100" fail, so a stored day with
// a leading zero is not held by the lists.
bool isDayListEntry(std::string_view num) {
  if (!digitsOnly(num) || num.size() > 2 || num[0] == '0') return false;
  const long long n = readWholeNumber(num);
  return n >= 1 && n <= 31;
}

// Days in a month numbered 1 to 12; February follows isLeapYear.
int monthLength(int month, long long year) {
  switch (month) {
    case 2: return isLeapYear(year) ? 29 : 28;
    case 4: case 6: case 9: case 11: return 30;
    default: return 31;
  }
}

// Days from 1 January of year 0 under the leap rule alone, for years from 0.
long long leapRuleDayNumber(long long year, int month, int day) {
  // (year + 3) / 4 counts the leap years 0, 4, 8 and so on before this one: for year 5 it gives 2,
  // so 1 January of year 5 is day 1825 + 2 = 1827.
  long long n = 365 * year + (year + 3) / 4;
  for (int m = 1; m < month; ++m) n += monthLength(m, year);
  return n + day - 1;
}

// The parts as a day the step can reach: a named weekday, a listed day number
// within its month, a month name and a year of at most four digits.
struct LeapDate {
  int weekday, day, month;
  long long year;
};
// Returns nullopt instead of a date the step cannot walk to; with needWeekday false a missing
// weekday is allowed and held as -1. The day is checked against its month's own length, so 30
// February fails here.
std::optional<LeapDate> leapDate(const DateRegister& d, bool needWeekday) {
  const int weekday = weekdayIndex(d.day);
  const int month = monthNumber(d.month);
  if ((needWeekday && weekday < 0) || month == 0 || !isDayListEntry(d.num) ||
      !digitsOnly(d.year) || d.year.size() > 4)
    return std::nullopt;
  const long long year = readWholeNumber(d.year);
  const int day = static_cast<int>(readWholeNumber(d.num));
  if (day > monthLength(month, year)) return std::nullopt;
  return LeapDate{weekday, day, month, year};
}

// Adds this month's messages and normalises the slot on the way: an unnamed month loses its brand
// and gets logo "NA", and a named month without a logo gets "NA", so the lines written later never
// hold an empty logo.
void monthMessages(std::string& FedErrors, int month, BigShowMonthSlot& slot, bool split,
                   const PackPath& imagesDir) {
  if (slot.name.empty()) {
    slot.brand.clear();
    slot.logo = "NA";
    return;
  }
  const std::string owner = std::string(kMonthNames[month]) + "'s Big Show";
  // An unknown brand and a single-brand show without a split are separate messages; oneBrand makes
  // them exclusive.
  const bool oneBrand = slot.brand == "Brand 1" || slot.brand == "Brand 2";
  if (!oneBrand && slot.brand != "All") CheckMessageLine(FedErrors, owner + " Brand is not valid.");
  if (oneBrand && !split)
    CheckMessageLine(FedErrors,
                     owner + " is Brand-specific and this promotion does not have a Brand Split.");
  if (slot.logo.empty()) slot.logo = "NA";
  if (slot.logo != "NA") {
    // Only a bare name in the pack's own images folder, found as the game finds it.
    if (!pictureExists(imagesDir, PackText(slot.logo)))
      CheckMessageLine(FedErrors, owner + " image file cannot be found in the Images folder.");
  }
}

}  // namespace

BigShowMonths readBigShowMonths(const Lines& fedfile) {
  BigShowMonths months;
  for (int m = 0; m < 12; ++m) {
    months[m].name = at(fedfile, fed_line::bigShowLine(m, fed_line::BigShowName));
    months[m].brand = at(fedfile, fed_line::bigShowLine(m, fed_line::BigShowBrand));
    months[m].logo = at(fedfile, fed_line::bigShowLine(m, fed_line::BigShowLogo));
  }
  return months;
}

void defaultUnnamedBrands(BigShowMonths& months) {
  for (BigShowMonthSlot& slot : months)
    if (slot.name.empty()) slot.brand = "All";
}

std::string bigShowMonthCaption(int month, const BigShowMonths& months) {
  // The caption is the month name's first three characters, with " *" added when that month has a
  // named show.
  std::string caption(kMonthNames[month], 3);
  if (!months[static_cast<std::size_t>(month)].name.empty()) caption += " *";
  return caption;
}

std::string shownBigShowBuys(std::string_view stored) {
  // Example: a stored 0.3188 shows as round(0.3188 x 3450 / 1.1) = 1000.
  const double shown = std::round(valueOfText(stored) * 3450 / 1.1);
  if (!std::isfinite(shown) || std::fabs(shown) >= 1e15) return "0";
  char text[32];
  // A result that rounds to negative zero is printed as "0", not "-0".
  std::snprintf(text, sizeof text, "%.0f", shown == 0 ? 0.0 : shown);
  return text;
}

std::string ScaledBigShowBuys(std::string_view typed) {
  // The inverse of the shown form: 1000 typed is stored as 1000 x 1.1 / 3450, which is 0.3188 to
  // four places.
  return formatDecimals(valueOfText(typed) * 1.1 / 3450, 4);
}

bool figureInRange(std::string_view text, double low, double high) {
  if (!IsNumericCheck(text)) return false;
  const double value = valueOfText(text);
  return value >= low && value <= high;
}

std::string bigShowStartText(const DateRegister& start) {
  // When the year the lists read differs from the stored text, the date is rebuilt with that year
  // and clamped, so its day and weekday fit the year shown.
  const std::string year = std::to_string(startYearForLists(start.year));
  if (year == start.year) return HeadingDate(start);
  DateRegister shown = start;
  shown.year = year;
  return HeadingDate(DateComboClamp(shown));
}

std::vector<std::string> bigShowYearList(const DateRegister& start) {
  const long long year = startYearForLists(start.year);
  return {std::to_string(year), std::to_string(year + 1)};
}

// True only when each part is an entry of its list: the year among `years`, a weekday name, a day
// number 1 to 31 and a month name. The day is not checked against the month's length.
bool pickerListsHold(const DateRegister& date, const std::vector<std::string>& years) {
  bool yearListed = false;
  for (const std::string& y : years) yearListed = yearListed || y == date.year;
  return yearListed && weekdayIndex(date.day) >= 0 && isDayListEntry(date.num) &&
         monthNumber(date.month) != 0;
}

DateRegister bigShowDateClamp(const DateRegister& picker, const DateRegister& start) {
  const auto from = leapDate(start, true);
  // Without a full start date there is nothing to count from, so the calendar clamp is used
  // instead.
  if (!from) return DateComboClamp(picker);
  DateRegister r = picker;
  // A picker with any part unset is returned as it is, weekday included.
  if (r.day.empty() || r.num.empty() || r.month.empty() || r.year.empty()) return r;
  const bool leap = isLeapYear(readWholeNumber(r.year));
  if (r.month == "February" && r.num == "29" && !leap) r.num = "28";
  if (r.month == "February" && (r.num == "30" || r.num == "31")) r.num = leap ? "29" : "28";
  if ((r.month == "April" || r.month == "June" || r.month == "September" ||
       r.month == "November") &&
      r.num == "31")
    r.num = "30";
  const auto to = leapDate(r, false);
  if (!to) return DateComboClamp(picker);
  // Example: a start on weekday index 0 and a picker one day earlier give diff -1; (0 - 1) % 7 is
  // -1, and adding 7 before the second modulo turns it into index 6.
  const long long diff = leapRuleDayNumber(to->year, to->month, to->day) -
                         leapRuleDayNumber(from->year, from->month, from->day);
  const long long index = ((from->weekday + diff) % 7 + 7) % 7;
  r.day = kWeekdayNames[index];
  return r;
}

DateRegister bigShowClearedDate(const DateRegister& start, const std::vector<std::string>& years) {
  // A start date the lists cannot show is replaced by 1 January of the first listed year; the
  // weekday written there is recounted by the clamp.
  const DateRegister chosen = pickerListsHold(start, years)
                                  ? start
                                  : DateRegister{"Monday", "1", "January", years.front()};
  return bigShowDateClamp(chosen, start);
}

DateRegister bigShowPickerDate(const std::string& storedName, const std::string& storedDate,
                               const DateRegister& start, const std::vector<std::string>& years) {
  // A stored name "None" means no next show, so the pickers open as they do after clearing.
  if (storedName == "None") return bigShowClearedDate(start, years);
  DateRegisters own;
  FullDateToParts(own, storedDate);
  // An empty stored date splits to nothing: never a register's stale date.
  const DateRegister chosen = !storedDate.empty() && pickerListsHold(own.in, years)
                                  ? own.in
                                  : DateRegister{"Monday", "1", "January", years.front()};
  return bigShowDateClamp(chosen, start);
}

BigShowsConfirmation confirmBigShows(BigShowMonths& months, const BigShowsFields& fields,
                                     Lines& fedfile, const DateRegister& start,
                                     const PackPath& imagesDir, DateRegisters& regs,
                                     std::string& FedErrors) {
  FedErrors.clear();
  for (BigShowMonthSlot& slot : months)
    if (slot.brand.empty() && !slot.name.empty()) slot.brand = "All";
  // Any value other than "No" counts as a split here.
  const bool split = at(fedfile, fed_line::FedRosterSplit) != "No";
  for (int m = 0; m < 12; ++m) monthMessages(FedErrors, m, months[m], split, imagesDir);

  // Only an answered Yes counts as yes; an empty optional is the unanswered case and adds its own
  // message.
  const bool yes = fields.onPayPerView == true;
  if (!fields.onPayPerView)
    CheckMessageLine(FedErrors, "'Big Shows air on Pay-Per-View?' has not been answered.");
  if (fields.attendance.empty())
    CheckMessageLine(FedErrors, "'Big Show Average Attendance cannot be blank.");
  else if (!figureInRange(fields.attendance, 10, 500000))
    CheckMessageLine(FedErrors, "'Big Show Average Attendance is an invalid value.");
  // Buys are checked only for an answer of Yes.
  if (yes && !figureInRange(fields.buys, 1000, 100000000))
    CheckMessageLine(FedErrors, "'Big Show Average Pay-Per-View Buys is an invalid value.");
  const bool named = !fields.nextName.empty();
  // The promotion's check refuses a next big show named "-": so does Confirm.
  if (fields.nextName == "-") CheckMessageLine(FedErrors, "The name of the next Big Show is not valid.");
  // Level, days and date are checked only when a next show is named; an empty name skips them all.
  if (named) {
    if (fields.level < 1 || fields.level > 3)
      CheckMessageLine(FedErrors, "'Next Big Show - Level of Promotion has not been set.");
    if (fields.days.empty())
      CheckMessageLine(FedErrors,
                       "'Number of days that the next Big Show has been announced' cannot be blank.");
    else if (!figureInRange(fields.days, 0, 365))
      CheckMessageLine(
          FedErrors, "'Number of days that the next Big Show has been announced' has an invalid value.");
    // A negative DayWalk result from the start date, walked with 366 as its limit, refuses the
    // date.
    if (DayWalk(regs, start, fields.date, 366) < 0)
      CheckMessageLine(FedErrors, "The date of the next Big Show is not valid.");
  }

  BigShowsConfirmation result;
  // Any message returns before the first write, so fedfile keeps all its old lines.
  if (!FedErrors.empty()) {
    result.errorReport = std::string(kErrorsHeading) + "\r\n" + FedErrors;
    return result;
  }
  at(fedfile, fed_line::FedBigShowsOnPPV) = yes ? "Yes" : "No";
  // Without pay-per-view the buys line is stored as "1" whatever was typed.
  at(fedfile, fed_line::FedBigShowPPVBuys) = yes ? ScaledBigShowBuys(fields.buys) : "1";
  at(fedfile, fed_line::FedBigShowAttendance) = fields.attendance;
  for (int m = 0; m < 12; ++m) {
    at(fedfile, fed_line::bigShowLine(m, fed_line::BigShowName)) = months[m].name;
    at(fedfile, fed_line::bigShowLine(m, fed_line::BigShowBrand)) = months[m].brand;
    at(fedfile, fed_line::bigShowLine(m, fed_line::BigShowLogo)) = months[m].logo;
    // count is the number of named months and ends up in the caption, for example "Big Shows (3)".
    result.count += !months[m].name.empty();
  }
  if (named) {
    at(fedfile, fed_line::NextBigShowName) = fields.nextName;
    at(fedfile, fed_line::NextBigShowLevel) = std::to_string(fields.level);
    at(fedfile, fed_line::NextBigShowDate) = LongDate(fields.date);
    at(fedfile, fed_line::NextBigShowDaysAnnounced) = fields.days;
  } else {
    // An unnamed next show is stored as "None" with empty level and date and 0 days, which
    // bigShowPickerDate reads back as the cleared state.
    at(fedfile, fed_line::NextBigShowName) = "None";
    at(fedfile, fed_line::NextBigShowLevel).clear();
    at(fedfile, fed_line::NextBigShowDate).clear();
    at(fedfile, fed_line::NextBigShowDaysAnnounced) = "0";
  }
  result.ok = true;
  result.label = checkedSection("Big Shows (" + std::to_string(result.count) + ")", false);
  return result;
}

}  // namespace editor
