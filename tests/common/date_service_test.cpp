#include "common/date_service.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace editor {

// Found by argument-dependent lookup, so it must sit in the type's namespace.
static std::ostream& operator<<(std::ostream& os, const DateRegister& d) {
  return os << '[' << d.day << '|' << d.num << '|' << d.month << '|' << d.year << ']';
}

namespace {

DateRegister date(const char* day, const char* num, const char* month, const char* year) {
  return {day, num, month, year};
}

TEST(DateService, AddDayToDate_table) {
  struct Case {
    DateRegister in;
    DateRegister expected;
  };
  const Case cases[] = {
      {date("Tuesday", "28", "February", "2023"), date("Wednesday", "1", "March", "2023")},
      {date("Wednesday", "28", "February", "2024"), date("Thursday", "29", "February", "2024")},
      {date("Thursday", "29", "February", "2024"), date("Friday", "1", "March", "2024")},
      {date("Friday", "31", "December", "2021"), date("Saturday", "1", "January", "2022")},
      {date("Thursday", "30", "April", "2020"), date("Friday", "1", "May", "2020")},
      {date("Sunday", "28", "February", "2100"), date("Monday", "29", "February", "2100")},
      {date("Monday", "29", "February", "2100"), date("Tuesday", "1", "March", "2100")},
      {date("Sunday", "31", "January", "2021"), date("Monday", "1", "February", "2021")},
      {date("Monday", "30", "September", "2021"), date("Tuesday", "1", "October", "2021")},
      {date("Friday", "30", "December", "2022"), date("Saturday", "31", "December", "2022")},
      // Dates that do not exist step by the same rules, without a message.
      {date("Monday", "29", "February", "2023"), date("Tuesday", "30", "February", "2023")},
      {date("Monday", "31", "April", "2023"), date("Tuesday", "1", "April", "2023")},
      {date("Monday", "31", "Feb", "2023"), date("Tuesday", "1", "Feb", "2023")},
      // Loose number texts.
      {date("Monday", "", "May", "2022"), date("Tuesday", "1", "May", "2022")},
      {date("Monday", "09", "May", "2022"), date("Tuesday", "10", "May", "2022")},
      {date("Monday", "31", "December", "x"), date("Tuesday", "1", "January", "1")},
      // A weekday that is none of the seven names gives an empty weekday.
      {date("monday", "1", "May", "2022"), date("", "2", "May", "2022")},
      {date("", "31", "December", "2021"), date("", "1", "January", "2022")},
  };
  for (const auto& c : cases) {
    DateRegisters regs;
    regs.out = date("Sunday", "9", "June", "1999");  // stale output must not leak through
    regs.in = c.in;
    AddDayToDate(regs);
    EXPECT_EQ(regs.out, c.expected) << "from " << c.in;
    EXPECT_EQ(regs.in, c.in);
  }
}

TEST(DateService, sharedRegisters_usedByPlainCalls) {
  dateRegisters().in = date("Saturday", "1", "January", "2022");
  AddDayToDate();
  EXPECT_EQ(dateRegisters().out, date("Sunday", "2", "January", "2022"));
  FullDateToParts("Monday 3rd January 2022");
  EXPECT_EQ(dateRegisters().in, date("Monday", "3", "January", "2022"));
}

TEST(DateService, textConversions_table) {
  // FullDateToParts: a LongDate into four parts, or four empty texts.
  const std::pair<const char*, DateRegister> parts[] = {
      {"Wednesday 29th September 2021", date("Wednesday", "29", "September", "2021")},
      {"Wednesday 29th September 2021 ", date("Wednesday", "29", "September", "021 ")},
      {"Monday 1st May 2000 and more", date("Monday", "1", "May", "more")},
      {"Wednesday 29th September", date("", "", "", "")},
      {"Wednesday 9 September 2021", date("", "", "", "")},
      {"Monday st May 2022", date("Monday", "", "May", "2022")},
      {"", date("", "", "", "")},
  };
  for (const auto& [text, expected] : parts) {
    DateRegisters regs;
    regs.in = date("Friday", "5", "March", "1999");
    FullDateToParts(regs, text);
    EXPECT_EQ(regs.in, expected) << '"' << text << '"';
  }

  // ConvertDOB: a BirthDateCode into an OrdinalDate, or "Unknown".
  const std::pair<const char*, const char*> codes[] = {
      {"10Oct1980", "10th October 1980"}, {"01Jan1990", "1st January 1990"},
      {"22Feb1985", "22nd February 1985"}, {"23Mar1970", "23rd March 1970"},
      {"11Nov2001", "11th November 2001"}, {"31Feb1999", "31st February 1999"},
      {"13Dec1988x", "13th December 988x"},
      {"00Oct1980", nullptr}, {"32Oct1980", nullptr}, {"10oct1980", nullptr},
      {"10Oct198", nullptr},  {"", nullptr},          {"xxOct1980", nullptr},
  };
  for (const auto& [code, text] : codes) {
    const ConvertDOBResult r = ConvertDOB(code);
    EXPECT_EQ(r.ok, text != nullptr) << code;
    EXPECT_EQ(r.text, text ? text : "Unknown") << code;
  }

  const DateRegister d = date("Wednesday", "29", "September", "2021");
  EXPECT_EQ(LongDate(d), "Wednesday 29th September 2021");
  EXPECT_EQ(HeadingDate(d), "Wednesday, 29th September 2021");
  EXPECT_EQ(OrdinalDate(d), "29th September 2021");
  const std::pair<const char*, const char*> suffixes[] = {
      {"1", "st"}, {"21", "st"}, {"31", "st"}, {"2", "nd"}, {"22", "nd"}, {"3", "rd"},
      {"23", "rd"}, {"11", "th"}, {"12", "th"}, {"13", "th"}, {"01", "th"}, {"", "th"}};
  for (const auto& [day, suffix] : suffixes) EXPECT_EQ(OrdinalSuffix(day), suffix) << day;
}

TEST(DateService, agesAndPickerClamp_table) {
  // Ages at the start date 1 May 2022.
  const std::pair<const char*, int> codes[] = {
      {"01May2000", 22}, {"02May2000", 21}, {"30Apr2000", 22}, {"01Jun2000", 21},
      {"31Dec2001", 20}, {"01Jan2022", 0},  {"xxMay2000", 22},
      // Unknown month counts as 0, before every start month.
      {"01Xyz2000", 22},
      // A year that is no number, or an age beyond 16 bits, is a bad age.
      {"07Oct19><", 2002}, {"07Oct><WE", kBadAge}, {"", kBadAge},
  };
  for (const auto& [code, age] : codes)
    EXPECT_EQ(CalcAndShowAge2(code, "1", "May", "2022"), age) << code;
  EXPECT_EQ(CalcAndShowAge2("01May2000", "1", "May", "abc"), kBadAge);
  EXPECT_EQ(CalcAndShowAge2("01May2000", "1", "May", "40000"), kBadAge);
  EXPECT_EQ(CalcAndShowAge2("01May2000", "1", "May", "-40000"), kBadAge);
  EXPECT_EQ(CalcAndShowAge2("01May2000", "1", "May", "1e99"), -1999);  // no exponents

  struct PickedAge {
    const char *day, *month, *year;
    int age;
  };
  const PickedAge picked[] = {
      {"1", "May", "2000", 22}, {"2", "May", "2000", 21}, {"30", "April", "2000", 22},
      {"1", "June", "2000", 21}, {"1", "Smarch", "2000", 22}, {"1", "May", "", kBadAge},
  };
  for (const auto& p : picked)
    EXPECT_EQ(CalcAndShowAge(p.day, p.month, p.year, "1", "May", "2022"), p.age)
        << p.day << ' ' << p.month << ' ' << p.year;
  EXPECT_EQ(ageInfoText(22), "22 years old (Allowed ages 15 - 100).");

  // The picker clamp: the day kept on the month, the weekday from the calendar.
  const std::pair<DateRegister, DateRegister> clamps[] = {
      {date("Sunday", "31", "April", "2022"), date("Saturday", "30", "April", "2022")},
      {date("Monday", "29", "February", "2023"), date("Tuesday", "28", "February", "2023")},
      {date("Monday", "29", "February", "2024"), date("Thursday", "29", "February", "2024")},
      {date("Monday", "31", "February", "2024"), date("Thursday", "29", "February", "2024")},
      {date("Monday", "30", "February", "2023"), date("Tuesday", "28", "February", "2023")},
      {date("Monday", "29", "February", "2100"), date("Sunday", "28", "February", "2100")},
      {date("Monday", "31", "February", "2100"), date("Sunday", "28", "February", "2100")},
      {date("Monday", "29", "February", "1900"), date("Wednesday", "28", "February", "1900")},
      {date("Friday", "1", "May", "2022"), date("Sunday", "1", "May", "2022")},
      {date("Friday", "3", "January", "2022"), date("Monday", "3", "January", "2022")},
      // Any empty part changes nothing.
      {date("Friday", "", "May", "2022"), date("Friday", "", "May", "2022")},
      {date("Friday", "1", "", "2022"), date("Friday", "1", "", "2022")},
      {date("Friday", "1", "May", ""), date("Friday", "1", "May", "")},
      // Parts that make no calendar date leave no weekday.
      {date("Friday", "1", "Smarch", "2022"), date("", "1", "Smarch", "2022")},
      {date("Friday", "1", "May", "99999"), date("", "1", "May", "99999")},
  };
  for (const auto& [picker, expected] : clamps)
    EXPECT_EQ(DateComboClamp(picker), expected) << picker;

  EXPECT_EQ(calendarWeekday(29, 9, 2021), "Wednesday");
  EXPECT_EQ(calendarWeekday(29, 2, 2100), "");
  EXPECT_EQ(calendarWeekday(0, 1, 2000), "");
}

TEST(DateService, DayWalk_countsStepsUpToItsLimit) {
  DateRegisters regs;
  const DateRegister start = date("Monday", "3", "January", "2022");
  EXPECT_EQ(DayWalk(regs, start, start, 366), 0);
  EXPECT_EQ(DayWalk(regs, start, date("Tuesday", "4", "January", "2022"), 366), 1);
  EXPECT_EQ(DayWalk(regs, date("Sunday", "3", "January", "2021"), start, 366), 365);
  EXPECT_EQ(regs.out, start);  // the registers hold the last step
  EXPECT_EQ(DayWalk(regs, start, date("Saturday", "3", "January", "2032"), 4000), 3652);
  // Not met within the limit, a wrong weekday, or a date before the start.
  EXPECT_EQ(DayWalk(regs, start, date("Tuesday", "4", "January", "2022"), 0), -1);
  EXPECT_EQ(DayWalk(regs, start, date("Wednesday", "4", "January", "2022"), 366), -1);
  EXPECT_EQ(DayWalk(regs, start, date("Sunday", "2", "January", "2022"), 366), -1);
  // A walk from a date that could not be split never meets a real date.
  FullDateToParts(regs, "rubbish");
  EXPECT_EQ(DayWalk(regs, regs.in, date("Tuesday", "4", "January", "2022"), 4000), -1);
  EXPECT_EQ(DayWalk(start, date("Wednesday", "5", "January", "2022"), 10), 2);
  EXPECT_EQ(dateRegisters().out, date("Wednesday", "5", "January", "2022"));
}

// The counted walk against the steps themselves, from whole dates and from
// every kind of broken one: the count, the registers it leaves, and the date
// a number of steps gives.
TEST(DateService, DayWalk_givesWhatTheStepsGive) {
  const DateRegister starts[] = {
      date("Monday", "1", "January", "2024"),       date("Tuesday", "28", "February", "2023"),
      date("Saturday", "27", "February", "2100"),   date("Friday", "31", "December", "1999"),
      date("Monday", "1", "January", "-1"),         date("Monday", "25", "December", "999999999"),
      // Days the month lacks, loose texts, and names the walk does not know.
      date("Monday", "31", "April", "2024"),        date("Monday", "29", "February", "2023"),
      date("Monday", "05", "May", "2024"),          date("Monday", "1", "May", "02024"),
      date("Someday", "1", "May", "2024"),          date("Monday", "1", "Maytime", "2024"),
      date("", "", "", ""),                         date("Monday", "30", "December", "2020.5"),
      date("Monday", "20", "December", "99999999999999999999"),
      // Day numbers that count past or up to the month, or never change.
      date("Monday", "-3", "February", "2024"),     date("Monday", "40", "June", "2024"),
      date("Monday", "27.5", "March", "2024"),      date("Monday", "-2.25", "March", "2024"),
      date("Monday", "9.99999999999999", "February", "2023"),
      date("Monday", "-0.99999999999999", "May", "2023"),
      date("Monday", "999999999999998", "May", "2024"),
  };
  constexpr int kSteps = 800;
  for (const DateRegister& from : starts) {
    std::vector<DateRegister> walk{from};
    // The first step at which each date comes.
    const auto key = [](const DateRegister& d) {
      return d.day + '\0' + d.num + '\0' + d.month + '\0' + d.year;
    };
    std::map<std::string, int> firstStep{{key(from), 0}};
    DateRegisters regs;
    regs.in = from;
    for (int k = 1; k <= kSteps; ++k) {
      AddDayToDate(regs);
      walk.push_back(regs.out);
      firstStep.emplace(key(regs.out), k);
      regs.in = regs.out;
    }
    // What a walk towards `to` of `limit` steps gives and leaves.
    const auto expect = [&](const DateRegister& to, int limit) {
      const DateRegister stale = date("Stale", "0", "Never", "0");
      DateRegisters counted{stale, stale};
      const int got = DayWalk(counted, from, to, limit);
      const auto found = firstStep.find(key(to));
      // Equal dates are 0 steps apart whatever the limit.
      const bool met = found != firstStep.end() && (found->second == 0 || found->second <= limit);
      const int steps = met ? found->second : -1;
      const int last = steps >= 0 ? steps : std::max(limit, 0);
      const DateRegister in = steps > 0 ? walk[last - 1] : walk[last];
      const DateRegister out = last == 0 ? stale : walk[last];
      return got == steps && counted.in == in && counted.out == out;
    };
    for (int k = 0; k <= kSteps; k += k < 16 ? 1 : 41) {
      DateRegister wrongDay = walk[k], padded = walk[k], paddedYear = walk[k];
      wrongDay.day = wrongDay.day == "Monday" ? "Tuesday" : "Monday";
      padded.num = "0" + padded.num;
      paddedYear.year = "0" + paddedYear.year;
      for (const DateRegister& to : {walk[k], wrongDay, padded, paddedYear})
        for (int limit : {0, 1, k - 1, k, kSteps})
          EXPECT_TRUE(expect(to, limit)) << from << " -> " << to << " within " << limit;
      EXPECT_EQ(dateAfterDays(from, k), walk[k]) << from << " + " << k;
    }
  }
}

TEST(DateService, monthsAndLeapYears) {
  EXPECT_EQ(monthNumber("January"), 1);
  EXPECT_EQ(monthNumber("December"), 12);
  EXPECT_EQ(monthNumber("january"), 0);
  EXPECT_EQ(monthNumber(""), 0);
  EXPECT_TRUE(isLeapYear(2024));
  EXPECT_TRUE(isLeapYear(2100));  // no century rule
  EXPECT_TRUE(isLeapYear(0));
  EXPECT_FALSE(isLeapYear(2023));
  EXPECT_FALSE(isLeapYear(-1));
}

}  // namespace
}  // namespace editor
