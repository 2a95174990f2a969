/*
 * Date arithmetic and formatting over DateRegister texts. FullDateToParts splits a long date into
 * the input register, AddDayToDate writes the following day into the output register, and the
 * formatters join the parts back into text. Each overload without a register argument works on the
 * single function-local static that dateRegisters returns. Ages compare a birth code or a picked
 * birth date with a start date, and kBadAge marks any failure. AddDayToDate and isLeapYear count
 * every fourth year as leap, while calendarWeekday and DateComboClamp use the Gregorian calendar
 * through std::chrono.
 */
#include "common/date_service.h"

#include <algorithm>
#include <chrono>
#include <optional>

#include "common/text.h"

namespace editor {

// Index plus one is the month number: monthNumber and the month advance in AddDayToDate both
// depend on this order.
const char* const kMonthNames[12] = {"January", "February", "March",     "April",
                                     "May",     "June",     "July",      "August",
                                     "September", "October", "November", "December"};
// Monday first, so the ISO weekday encoding minus one indexes it, and the modulo 7 in AddDayToDate
// wraps Sunday round to Monday.
const char* const kWeekdayNames[7] = {"Monday", "Tuesday",  "Wednesday", "Thursday",
                                      "Friday", "Saturday", "Sunday"};

namespace {

const char* const kMonthAbbreviations[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                             "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

int weekdayIndex(std::string_view name) {
  for (int i = 0; i < 7; ++i)
    if (name == kWeekdayNames[i]) return i;
  return -1;
}

bool isThirtyDayMonth(std::string_view month) {
  return month == "April" || month == "June" || month == "September" || month == "November";
}

// Ages are 16-bit; anything that does not fit is as bad as no age at all.
int toAge(double age) {
  const double r = roundHalfEven(age);
  // Written as a negated range test so that a NaN result also gives kBadAge.
  if (!(r >= -32768.0 && r <= 32767.0)) return kBadAge;
  return static_cast<int>(r);
}

std::string_view lastChars(std::string_view s, std::size_t n) {
  return s.size() <= n ? s : s.substr(s.size() - n);
}

}  // namespace

DateRegisters& dateRegisters() {
  static DateRegisters registers;
  return registers;
}

bool isLeapYear(long long year) { return year % 4 == 0; }

long long readYear(std::string_view yearText) {
  // The bound keeps later year steps from overflowing; e.g. "99999" reads as 32767.
  return std::clamp(readWholeNumber(yearText), kEarliestYear, kLatestYear);
}

int monthNumber(std::string_view fullMonthName) {
  for (int i = 0; i < 12; ++i)
    if (fullMonthName == kMonthNames[i]) return i + 1;
  return 0;
}

void AddDayToDate() { AddDayToDate(dateRegisters()); }

void AddDayToDate(DateRegisters& regs) {
  const DateRegister in = regs.in;
  DateRegister& out = regs.out;

  const int weekday = weekdayIndex(in.day);
  out.day = weekday < 0 ? std::string() : kWeekdayNames[(weekday + 1) % 7];
  // The day is stepped as a number and formatted back, and the month-end cases below compare that
  // text; e.g. 28 February of a non-leap year gives "29", so the output becomes 1 March.
  out.num = formatPlain(readNumber(in.num) + 1);
  out.month = in.month;
  out.year = in.year;

  const bool leap = isLeapYear(readWholeNumber(in.year));
  const std::string& m = in.month;
  if (m == "February" && out.num == "29" && !leap) {
    out.num = "1";
    out.month = "March";
  } else if (m == "February" && out.num == "30" && leap) {
    out.num = "1";
    out.month = "March";
  } else if (isThirtyDayMonth(m) && out.num == "31") {
    out.num = "1";
    // monthNumber is one above the array index, so using it as the index gives the next month;
    // e.g. April (4) gives kMonthNames[4], May.
    out.month = kMonthNames[monthNumber(m) % 12];
  } else if (out.num == "32") {
    // Only December rolls the year over; e.g. 31 December 2021 steps to "32" and becomes 1 January
    // 2022.
    out.num = "1";
    if (m == "December") {
      out.month = "January";
      out.year = formatPlain(readNumber(in.year) + 1);
    } else if (m == "January" || m == "March" || m == "May" || m == "July" || m == "August" ||
               m == "October") {
      out.month = kMonthNames[monthNumber(m) % 12];
    }
  }
}

void FullDateToParts(std::string_view FullDate) { FullDateToParts(dateRegisters(), FullDate); }

void FullDateToParts(DateRegisters& regs, std::string_view FullDate) {
  DateRegister& in = regs.in;
  in = DateRegister{};
  const std::size_t first = FullDate.find(' ');
  if (first == std::string_view::npos) return;
  const std::size_t second = FullDate.find(' ', first + 1);
  if (second == std::string_view::npos) return;
  const std::size_t third = FullDate.find(' ', second + 1);
  if (third == std::string_view::npos) return;
  // The day word loses its last two characters as the suffix and the year is the text's last four
  // characters; e.g. "Monday 12th October 1998" gives Monday, 12, October, 1998.
  const std::string_view dayWord = FullDate.substr(first + 1, second - first - 1);
  if (dayWord.size() < 2) return;
  in.day = std::string(FullDate.substr(0, first));
  in.num = std::string(dayWord.substr(0, dayWord.size() - 2));
  in.month = std::string(FullDate.substr(second + 1, third - second - 1));
  in.year = std::string(lastChars(FullDate, 4));
}

std::string OrdinalSuffix(std::string_view dayText) {
  // Works on the text, so "11", "12" and "13" fall through to "th".
  if (dayText == "1" || dayText == "21" || dayText == "31") return "st";
  if (dayText == "2" || dayText == "22") return "nd";
  if (dayText == "3" || dayText == "23") return "rd";
  return "th";
}

std::string OrdinalDate(const DateRegister& d) {
  return d.num + OrdinalSuffix(d.num) + " " + d.month + " " + d.year;
}

std::string LongDate(const DateRegister& d) { return d.day + " " + OrdinalDate(d); }

std::string HeadingDate(const DateRegister& d) { return d.day + ", " + OrdinalDate(d); }

ConvertDOBResult ConvertDOB(std::string_view DOBCode1) {
  const ConvertDOBResult bad{false, "Unknown"};
  // The code is read as two day characters, a three-letter month abbreviation and, from the end,
  // four year characters, which are copied as they stand.
  if (DOBCode1.size() < 9) return bad;
  const long long day = readWholeNumber(DOBCode1.substr(0, 2));
  if (day < 1 || day > 31) return bad;
  const std::string_view abbreviation = DOBCode1.substr(2, 3);
  for (int i = 0; i < 12; ++i) {
    if (abbreviation != kMonthAbbreviations[i]) continue;
    // Formatting the number drops a leading zero: "05Mar1980" gives "5th March 1980".
    const std::string dayText = std::to_string(day);
    return {true, dayText + OrdinalSuffix(dayText) + " " + kMonthNames[i] + " " +
                      std::string(lastChars(DOBCode1, 4))};
  }
  return bad;
}

int CalcAndShowAge2(std::string_view code, std::string_view startNumber,
                    std::string_view startMonth, std::string_view startYear) {
  const std::optional<double> birthYear = tryReadNumber(lastChars(code, 4));
  const std::optional<double> start = tryReadNumber(startYear);
  if (!birthYear || !start) return kBadAge;

  const int startMonthNumber = monthNumber(startMonth);
  int birthMonthNumber = 0;  // the latest month found wins
  for (int i = 0; i < 12; ++i)
    if (code.find(kMonthAbbreviations[i]) != std::string_view::npos) birthMonthNumber = i + 1;
  const double birthDay = readNumber(code.substr(0, 2));

  // One year less when the birth month is later in the year than the start month or, in the same
  // month, the birth day is later; e.g. born 10Oct1980 with a start of 5 October 2000: same month
  // and 10 > 5, so 20 - 1 = 19.
  double age = *start - *birthYear;
  if (birthMonthNumber != startMonthNumber) {
    if (birthMonthNumber > startMonthNumber) age -= 1;
  } else if (birthDay > readNumber(startNumber)) {
    age -= 1;
  }
  return toAge(age);
}

std::string ageInfoText(int age) {
  return std::to_string(age) + " years old (Allowed ages 15 - 100).";
}

int CalcAndShowAge(std::string_view birthDay, std::string_view birthMonth,
                   std::string_view birthYear, std::string_view startNumber,
                   std::string_view startMonth, std::string_view startYear) {
  const std::optional<double> birth = tryReadNumber(birthYear);
  const std::optional<double> start = tryReadNumber(startYear);
  if (!birth || !start) return kBadAge;

  double age = *start - *birth;
  // An exact birthday gives the plain year difference before any month lookup.
  if (birthMonth == startMonth && birthDay == startNumber) return toAge(age);
  const int birthMonthNumber = monthNumber(birthMonth);
  const int startMonthNumber = monthNumber(startMonth);
  if (birthMonthNumber != startMonthNumber) {
    if (birthMonthNumber > startMonthNumber) age -= 1;
  } else if (readNumber(birthDay) > readNumber(startNumber)) {
    age -= 1;
  }
  return toAge(age);
}

std::string calendarWeekday(int day, int month, int year) {
  using namespace std::chrono;
  // Out-of-range parts return "" before the chrono types are built; date.ok() then rejects a day
  // the month lacks, such as 31 April.
  if (day < 1 || day > 31 || month < 1 || month > 12 || year < kEarliestYear || year > kLatestYear)
    return "";
  const year_month_day date{std::chrono::year{year}, std::chrono::month{static_cast<unsigned>(month)},
                            std::chrono::day{static_cast<unsigned>(day)}};
  if (!date.ok()) return "";
  const weekday w{sys_days{date}};
  // iso_encoding runs from 1 for Monday to 7 for Sunday.
  return kWeekdayNames[w.iso_encoding() - 1];
}

DateRegister DateComboClamp(const DateRegister& picker) {
  DateRegister r = picker;
  if (r.num.empty() || r.month.empty() || r.year.empty()) return r;

  const long long year = readWholeNumber(r.year);
  const bool leap = isLeapYear(year);
  if (r.month == "February") {
    // The editor's leap rule comes first: 30 or 31 February becomes 29 in a leap year and 28
    // otherwise; then a 29 that the Gregorian calendar lacks drops to 28, e.g. 29 February 1900.
    if (r.num == "29" && !leap) r.num = "28";
    if (r.num == "30" || r.num == "31") r.num = leap ? "29" : "28";
    // The editor's rule counts 2100 as a leap year but the calendar does not,
    // and the weekday must come from the calendar.
    const bool calendarLeap = year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
    if (r.num == "29" && !calendarLeap) r.num = "28";
  }
  // A 31 in a thirty-day month becomes 30.
  if (isThirtyDayMonth(r.month) && r.num == "31") r.num = "30";

  const long long day = readWholeNumber(r.num);
  // readWholeNumber gives a long long, so the range is checked before the casts to int; a day or
  // year out of range gives an empty weekday.
  const bool inRange = day >= 1 && day <= 31 && year >= kEarliestYear && year <= kLatestYear;
  r.day = inRange ? calendarWeekday(static_cast<int>(day), monthNumber(r.month),
                                    static_cast<int>(year))
                  : std::string();
  return r;
}

}  // namespace editor
