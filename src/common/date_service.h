#pragma once
#include <string>
#include <string_view>

namespace editor {

// A date held as four texts: weekday, day number, full month name, year.
struct DateRegister {
  std::string day;    // "Monday" .. "Sunday"
  std::string num;    // "1" .. "31"
  std::string month;  // "January" .. "December"
  std::string year;   // four digits
  bool operator==(const DateRegister&) const = default;
};

// The program's one pair of registers; every subsystem reads and writes them.
struct DateRegisters {
  DateRegister in;   // DateDay1, DateNum1, DateMon1, DateYear1
  DateRegister out;  // DateDay2, DateNum2, DateMon2, DateYear2
};
DateRegisters& dateRegisters();

// The output register becomes the day after the input register. An input
// weekday that is none of the seven names gives an empty output weekday, so a
// walk from a bad date can never meet its target by chance.
void AddDayToDate();
void AddDayToDate(DateRegisters& regs);
// The input register becomes the four parts of a LongDate, or four empty texts.
void FullDateToParts(std::string_view FullDate);
void FullDateToParts(DateRegisters& regs, std::string_view FullDate);

// A BirthDateCode ("10Oct1980") as an OrdinalDate ("10th October 1980"); nullopt-like
// result "Unknown" with ok=false for a bad code (the caller shows the warning).
struct ConvertDOBResult {
  bool ok;
  std::string text;  // the OrdinalDate, or "Unknown"
};
ConvertDOBResult ConvertDOB(std::string_view DOBCode1);
inline constexpr const char* kBadDateOfBirthMessage = "There is a problem with the Date of Birth format.";

// Age in whole years at the pack's start date, a 16-bit value. Never overflows:
// a birth or start year that does not begin with a number, or an age outside
// the 16-bit range, gives kBadAge, which every age check rejects.
inline constexpr int kBadAge = -32768;
int CalcAndShowAge2(std::string_view code, std::string_view startNumber,
                    std::string_view startMonth, std::string_view startYear);
// The wrestler editor's text beside the age: "22 years old (Allowed ages 15 - 100).".
std::string ageInfoText(int age);
// The same rule for a date of birth picked as day, full month name and year.
int CalcAndShowAge(std::string_view birthDay, std::string_view birthMonth,
                   std::string_view birthYear, std::string_view startNumber,
                   std::string_view startMonth, std::string_view startYear);

// Distance in days from `from` to `to` as stepping with AddDayToDate counts it,
// at most `limit` steps; -1 when `to` is not met within the limit. Counted, not
// stepped, for any texts; the registers are left as the walk leaves them: the
// input register `from` when nothing is stepped, otherwise the last step.
int DayWalk(const DateRegister& from, const DateRegister& to, int limit);
int DayWalk(DateRegisters& regs, const DateRegister& from, const DateRegister& to, int limit);
// The same walk stepped day by day: the measure the counted one is held to.
int referenceDayWalk(DateRegisters& regs, const DateRegister& from, const DateRegister& to, int limit);
// The date that `days` steps of AddDayToDate give from `from`, counted.
DateRegister dateAfterDays(const DateRegister& from, long long days);

// The years the calendar of the date service holds. A year read from a pack
// is bounded to them, so that no list or step built on it can overflow.
inline constexpr long long kEarliestYear = -32767;
inline constexpr long long kLatestYear = 32767;
// The whole number a year text begins with (0 when none), bounded to the years above.
long long readYear(std::string_view yearText);

bool isLeapYear(long long year);                 // divides by 4, no century rule
int monthNumber(std::string_view fullMonthName);  // 1..12, 0 when none
extern const char* const kMonthNames[12];
extern const char* const kWeekdayNames[7];       // Monday first

std::string OrdinalSuffix(std::string_view dayText);  // "st", "nd", "rd", "th"
std::string LongDate(const DateRegister& d);     // "Wednesday 29th September 2021"
std::string HeadingDate(const DateRegister& d);  // "Wednesday, 29th September 2021"
std::string OrdinalDate(const DateRegister& d);  // "29th September 2021"

// The calendar's weekday of a real date (proleptic Gregorian), "" when invalid.
std::string calendarWeekday(int day, int month, int year);

// A date picker's clamp: empty parts change nothing; otherwise the day is clamped
// to the month under the leap rule (and never to a 29 February the calendar
// lacks, such as 2100) and the weekday becomes the calendar's ("" when the
// parts make no calendar date). Returns the picker's new values.
DateRegister DateComboClamp(const DateRegister& picker);

}  // namespace editor
