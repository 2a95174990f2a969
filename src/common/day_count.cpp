// Day walks counted instead of stepped. A walk from any date falls into runs
// whose dates follow from a number: whole calendar years, the rest of one
// year, a day number counting up with nothing to roll over, a day cycling
// through a month name the walk does not know, a number too large to change,
// or a decimal counting up. Each run is jumped in one go; the few steps
// between runs, and the last step of every walk, are taken with AddDayToDate
// itself, so the registers end exactly as the walk leaves them: the step
// before the target and the target, or twice the last step when not met.
#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "common/date_service.h"
#include "common/text.h"

namespace editor {
namespace {

constexpr long long kEndless = -1;
// Whole numbers below this are written digit for digit by formatPlain.
constexpr long long kPlainWholeEnd = 999999999999999;
// Years counted as whole calendars; beyond them a walk goes a year at a time.
constexpr double kCountedYears = 1e9;

int weekdayOf(std::string_view name) {
  for (int i = 0; i < 7; ++i)
    if (name == kWeekdayNames[i]) return i;
  return -1;
}

std::string weekdayAfter(int weekday, long long steps) {
  return weekday < 0 ? std::string() : kWeekdayNames[(weekday + steps % 7) % 7];
}

int monthDays(int month, bool leap) {
  static const int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && leap ? 29 : kDays[month - 1];
}

int daysBeforeMonth(int month, bool leap) {
  int days = 0;
  for (int m = 1; m < month; ++m) days += monthDays(m, leap);
  return days;
}

long long floorDiv(long long a, long long b) {
  const long long q = a / b;
  return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

// A whole number exactly as the walk writes one: an optional "-", digits
// without a leading zero, never "-0".
std::optional<long long> plainWhole(std::string_view text) {
  const bool negative = !text.empty() && text[0] == '-';
  const std::string_view digits = negative ? text.substr(1) : text;
  if (digits.empty() || digits.size() > 15) return std::nullopt;
  if (digits[0] == '0' && (digits.size() > 1 || negative)) return std::nullopt;
  long long n = 0;
  for (char c : digits) {
    if (c < '0' || c > '9') return std::nullopt;
    n = n * 10 + (c - '0');
  }
  return negative ? -n : n;
}

// Days since 1 January of year 0, every fourth year a leap year.
long long dayNumber(long long year, int month, int day) {
  return 365 * year + floorDiv(year + 3, 4) + daysBeforeMonth(month, isLeapYear(year)) + day - 1;
}

struct MonthDay {
  int month;
  int day;
};

MonthDay fromDayOfYear(long long dayOfYear, bool leap) {
  int month = 1;
  while (dayOfYear >= monthDays(month, leap)) dayOfYear -= monthDays(month++, leap);
  return {month, static_cast<int>(dayOfYear) + 1};
}

enum class Run { Calendar, RestOfYear, Counting, MonthCycle, Fixed, Decimal };

// The walk's dates after `start` for `length` steps (kEndless: no end; 0: the
// next step must be taken one by one).
struct Segment {
  const DateRegister* start = nullptr;
  Run run = Run::Fixed;
  long long length = 0;
  int weekday = -1;
  long long base = 0;  // day number, day of the year, or the number counted
  long long year = 0;  // Calendar: the start's year
  bool leap = false;   // RestOfYear
  bool negative = false;       // Decimal
  std::string fraction;        // Decimal: the digits after the point
};

Segment segmentFrom(const DateRegister& s) {
  Segment seg;
  seg.start = &s;
  seg.weekday = weekdayOf(s.day);
  const double v = readNumber(s.num);
  if (v == std::floor(v) && std::fabs(v) <= static_cast<double>(kPlainWholeEnd)) {
    const auto n = static_cast<long long>(v);
    seg.base = n;
    // No new day of 29 to 32 ahead: nothing rolls over.
    if (n <= 0 || n >= 32) {
      seg.run = Run::Counting;
      seg.length = n <= 0 ? 1 - n : kPlainWholeEnd - n;
      return seg;
    }
    const int month = monthNumber(s.month);
    if (month == 0) {
      seg.run = Run::MonthCycle;
      seg.length = kEndless;
      return seg;
    }
    seg.leap = isLeapYear(readWholeNumber(s.year));
    if (n > monthDays(month, seg.leap)) return seg;  // a day the month lacks: stepped
    const double year = readNumber(s.year);
    if (year == std::floor(year) && std::fabs(year) <= kCountedYears) {
      seg.run = Run::Calendar;
      seg.year = static_cast<long long>(year);
      seg.base = dayNumber(seg.year, month, static_cast<int>(n));
      seg.length = kEndless;
      return seg;
    }
    seg.run = Run::RestOfYear;
    seg.base = daysBeforeMonth(month, seg.leap) + n - 1;
    seg.length = (seg.leap ? 365 : 364) - seg.base;
    return seg;
  }
  if (formatPlain(v + 1) == s.num) {
    seg.run = Run::Fixed;
    seg.length = kEndless;
    return seg;
  }
  if (v == std::floor(v) || formatPlain(v) != s.num) return seg;
  // A decimal the walk wrote: while the sum keeps within 15 digits, adding
  // one changes the whole part alone and no rounding creeps in.
  const std::size_t point = s.num.find('.');
  seg.negative = s.num[0] == '-';
  const auto whole = plainWhole(s.num.substr(seg.negative ? 1 : 0, point - (seg.negative ? 1 : 0)));
  seg.fraction = s.num.substr(point + 1);
  if (!whole) return seg;
  seg.run = Run::Decimal;
  seg.base = *whole;
  if (seg.negative) {
    // Near zero the sum loses digits to rounding: those steps are taken one by one.
    seg.length = std::max(0LL, seg.base - 1);
  } else if (seg.fraction.size() < 15) {
    long long wholeEnd = 1;
    for (std::size_t i = seg.fraction.size(); i < 15; ++i) wholeEnd *= 10;
    seg.length = std::max(0LL, wholeEnd - 1 - seg.base);
  }
  return seg;
}

std::string decimalText(const Segment& seg, long long whole) {
  return (seg.negative ? "-" : "") + std::to_string(whole) + "." + seg.fraction;
}

// The walk's date `k` steps (k >= 1) after the segment's start.
DateRegister dateAt(const Segment& seg, long long k) {
  const DateRegister& s = *seg.start;
  DateRegister d{weekdayAfter(seg.weekday, k), "", s.month, s.year};
  switch (seg.run) {
    case Run::Calendar: {
      const long long n = seg.base + k;
      const long long cycle = floorDiv(n, 1461);
      long long year = cycle * 4, dayOfYear = n - cycle * 1461;
      if (dayOfYear >= 366) {
        dayOfYear -= 366;
        year += 1 + dayOfYear / 365;
        dayOfYear %= 365;
      }
      const MonthDay md = fromDayOfYear(dayOfYear, isLeapYear(year));
      d.num = std::to_string(md.day);
      d.month = kMonthNames[md.month - 1];
      if (year != seg.year) d.year = std::to_string(year);
      break;
    }
    case Run::RestOfYear: {
      const MonthDay md = fromDayOfYear(seg.base + k, seg.leap);
      d.num = std::to_string(md.day);
      d.month = kMonthNames[md.month - 1];
      break;
    }
    case Run::Counting: d.num = std::to_string(seg.base + k); break;
    case Run::MonthCycle: d.num = std::to_string((seg.base - 1 + k) % 31 + 1); break;
    case Run::Fixed: d.num = s.num; break;
    case Run::Decimal: d.num = decimalText(seg, seg.negative ? seg.base - k : seg.base + k); break;
  }
  return d;
}

// The first step k >= 1 of the segment, whatever its length, whose date is
// `to`; -1 when there is none.
long long firstMeeting(const Segment& seg, const DateRegister& to) {
  const DateRegister& s = *seg.start;
  const auto weekdayFits = [&](long long k) { return k >= 1 && weekdayAfter(seg.weekday, k) == to.day; };
  // The first of the steps `first`, `first + period`, ... whose weekday fits.
  const auto firstFitting = [&](long long first, long long period) -> long long {
    for (int i = 0; i < 7; ++i)
      if (weekdayFits(first + i * period)) return first + i * period;
    return -1;
  };
  const auto single = [&](long long k) { return weekdayFits(k) ? k : -1; };

  switch (seg.run) {
    case Run::Calendar: {
      const int month = monthNumber(to.month);
      if (month == 0) return -1;
      long long year = seg.year;
      if (to.year != s.year) {
        // Every later year is written plainly; the start's own year keeps its text.
        const auto written = plainWhole(to.year);
        if (!written || *written <= seg.year) return -1;
        year = *written;
      }
      const auto day = plainWhole(to.num);
      if (!day || *day < 1 || *day > monthDays(month, isLeapYear(year))) return -1;
      return single(dayNumber(year, month, static_cast<int>(*day)) - seg.base);
    }
    case Run::RestOfYear: {
      const int month = monthNumber(to.month);
      const auto day = plainWhole(to.num);
      if (month == 0 || to.year != s.year || !day || *day < 1 || *day > monthDays(month, seg.leap))
        return -1;
      return single(daysBeforeMonth(month, seg.leap) + *day - 1 - seg.base);
    }
    default: break;
  }
  if (to.month != s.month || to.year != s.year) return -1;
  switch (seg.run) {
    case Run::Counting: {
      const auto n = plainWhole(to.num);
      return n ? single(*n - seg.base) : -1;
    }
    case Run::MonthCycle: {
      const auto n = plainWhole(to.num);
      if (!n || *n < 1 || *n > 31) return -1;
      return firstFitting(((*n - seg.base - 1) % 31 + 31) % 31 + 1, 31);
    }
    case Run::Fixed: return to.num == s.num ? firstFitting(1, 1) : -1;
    case Run::Decimal: {
      const std::string_view num = to.num;
      const std::size_t point = num.find('.');
      const bool negative = !num.empty() && num[0] == '-';
      if (point == std::string_view::npos || negative != seg.negative || num.substr(point + 1) != seg.fraction)
        return -1;
      const auto whole = plainWhole(num.substr(negative ? 1 : 0, point - (negative ? 1 : 0)));
      if (!whole) return -1;
      return single(seg.negative ? seg.base - *whole : *whole - seg.base);
    }
    default: return -1;
  }
}

// The walk of up to `limit` steps from `from`, towards `to` when given.
int countedWalk(DateRegisters& regs, const DateRegister& from, const DateRegister* to, long long limit) {
  regs.in = from;
  if (to && from == *to) return 0;
  if (limit <= 0) return -1;
  DateRegister current = from;
  long long done = 0;
  for (;;) {
    const long long remaining = limit - done;
    const Segment seg = segmentFrom(current);
    if (seg.length == 0) {
      regs.in = current;
      AddDayToDate(regs);
      ++done;
      if (to && regs.out == *to) return static_cast<int>(done);
      regs.in = regs.out;
      if (done == limit) return -1;
      current = regs.out;
      continue;
    }
    const long long span = seg.length == kEndless ? remaining : std::min(seg.length, remaining);
    const long long meeting = to ? firstMeeting(seg, *to) : -1;
    const bool met = meeting >= 1 && meeting <= span;
    const long long last = met ? meeting : span;
    regs.in = last == 1 ? current : dateAt(seg, last - 1);
    AddDayToDate(regs);
    if (met) return static_cast<int>(done + meeting);
    regs.in = regs.out;
    if (last == remaining) return -1;
    done += span;
    current = regs.out;
  }
}

}  // namespace

int DayWalk(const DateRegister& from, const DateRegister& to, int limit) {
  return DayWalk(dateRegisters(), from, to, limit);
}

int DayWalk(DateRegisters& regs, const DateRegister& from, const DateRegister& to, int limit) {
  // Either date may be one of the registers the walk overwrites.
  const DateRegister start = from, target = to;
  return countedWalk(regs, start, &target, limit);
}

int referenceDayWalk(DateRegisters& regs, const DateRegister& from, const DateRegister& to, int limit) {
  regs.in = from;
  if (regs.in == to) return 0;
  for (int steps = 1; steps <= limit; ++steps) {
    AddDayToDate(regs);
    if (regs.out == to) return steps;
    regs.in = regs.out;
  }
  return -1;
}

DateRegister dateAfterDays(const DateRegister& from, long long days) {
  if (days <= 0) return from;
  DateRegisters regs;
  countedWalk(regs, from, nullptr, days);
  return regs.out;
}

}  // namespace editor
