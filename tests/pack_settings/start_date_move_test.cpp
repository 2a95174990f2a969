/*
 * Tests the steps that follow a change of the game start date. These steps count days between two
 * dates, shorten injuries, renew contract expiries, recount or vacate title reigns, and clear an
 * out-of-reach next big show. They also recount or delete feuds, switch the expected viewer lines
 * across 2014, count ages out of range and build the message texts. Dates are built from the
 * calendar so their weekday agrees, and cases with a mismatched weekday or bad text check that a
 * step treats them as unreadable. FakeRandom's queued values fix which month and year offset a
 * renewal draws. The roster, title, show and feud steps each add to a MoveCounts, whose six fields
 * summaryMessage reports.
 */
#include "pack_settings/start_date_move.h"

#include <gtest/gtest.h>

#include "pack/main_data.h"
#include "pack/promotion_file.h"
#include "support/fake_random.h"
#include "support/pack_builder.h"

namespace editor {
namespace {

// A date with the calendar's weekday.
DateRegister date(int day, int month, int year) {
  // The fields go weekday name, day number, month name, year; the first field is the one reached
  // as .day below.
  return {calendarWeekday(day, month, year), std::to_string(day), kMonthNames[month - 1],
          std::to_string(year)};
}
// LongDate gives the spelled-out form the records hold, such as "Friday 1st March 2024".
std::string longDate(int day, int month, int year) { return LongDate(date(day, month, year)); }

// countDays searches at most 4000 days. 1 Jan 2024 to 14 Dec 2034 is exactly 4000 and found, while
// one day further is not found, with DaysMoved still 4000. Equal dates count as forwards with 0
// days. 28 Feb 2023 to 1 Mar 2024 crosses a leap day, giving 367. A weekday that disagrees with
// the calendar on either side makes the search fail like an out-of-reach date.
TEST(StartDateMoveTest, countDays_directionDistanceAndLimit) {
  DateRegister wrongWeekday = date(1, 1, 2024);
  wrongWeekday.day = "Tuesday";
  struct Case {
    DateRegister from, to;
    bool forwards;
    int days;
    bool found;
  } cases[] = {
      {date(1, 1, 2024), date(11, 1, 2024), true, 10, true},
      {date(11, 1, 2024), date(1, 1, 2024), false, 10, true},
      {date(1, 1, 2024), date(1, 1, 2024), true, 0, true},
      {date(1, 1, 2024), date(14, 12, 2034), true, 4000, true},
      {date(1, 1, 2024), date(15, 12, 2034), true, 4000, false},
      {date(15, 12, 2034), date(1, 1, 2024), false, 4000, false},
      {date(28, 2, 2023), date(1, 3, 2024), true, 367, true},
      {date(31, 1, 2024), date(1, 2, 2024), true, 1, true},  // the month decides
      {date(1, 2, 2023), date(31, 12, 2022), false, 32, true},
      {wrongWeekday, date(11, 1, 2024), true, 4000, false},
      {date(11, 1, 2024), wrongWeekday, false, 4000, false},
  };
  for (const auto& c : cases) {
    const DayCount d = countDays(c.from, c.to);
    EXPECT_EQ(d.MovedForwards, c.forwards) << LongDate(c.from) << " -> " << LongDate(c.to);
    EXPECT_EQ(d.DaysMoved, c.days) << LongDate(c.from) << " -> " << LongDate(c.to);
    EXPECT_EQ(d.found, c.found) << LongDate(c.from) << " -> " << LongDate(c.to);
  }
}

// The expiry is set to "Free Agent", which the contract step keeps, so these roster tests need no
// queued random draws.
WrestlerRecord injured(const std::string& name, const std::string& days) {
  WrestlerRecord w = sampleWrestler(name);
  w.InjuryDays = days;
  w.StatusDetails = "Broken arm";
  w.ConditionValue = "40";
  w.ContractExpiry = "Free Agent";
  return w;
}

// Moving forwards 10 days takes 10 off each injury. A = 25 becomes 15 and keeps its status and
// condition. B = 10, C = 3 and E = "-" reach zero and heal: days "0", condition "80", status
// cleared. D = "0" is skipped, so five injuries are counted. Moving backwards never lengthens an
// injury.
TEST(StartDateMoveTest, moveRoster_injuriesShortenOnlyForwards) {
  std::vector<WrestlerRecord> roster = {injured("A", "25"), injured("B", "10"), injured("C", "3"),
                                        injured("D", "0"), injured("E", "-"), injured("F", "1 5")};
  FakeRandom random;
  MoveCounts counts;
  // The second argument is a DayCount (forwards, days, found), and "2024" is the year that
  // expiries are judged against.
  moveRoster(roster, {true, 10, true}, "2024", random, counts);
  EXPECT_EQ(counts.injuries, 5);
  EXPECT_EQ(roster[5].InjuryDays, "5");  // "1 5" is 15 days, as everywhere else
  EXPECT_EQ(counts.expiries, 0);
  EXPECT_EQ(roster[0].InjuryDays, "15");
  EXPECT_EQ(roster[0].StatusDetails, "Broken arm");
  EXPECT_EQ(roster[0].ConditionValue, "40");
  for (int i : {1, 2, 4}) {
    EXPECT_EQ(roster[i].InjuryDays, "0") << i;
    EXPECT_EQ(roster[i].ConditionValue, "80") << i;
    EXPECT_EQ(roster[i].StatusDetails, "") << i;
  }
  EXPECT_EQ(roster[3].StatusDetails, "Broken arm");  // "0" is never touched

  std::vector<WrestlerRecord> back = {injured("A", "25")};
  MoveCounts none;
  moveRoster(back, {false, 10, true}, "2024", random, none);
  EXPECT_EQ(none.injuries, 0);
  EXPECT_EQ(back[0].InjuryDays, "25");
}

// With year 2024, a June expiry is kept in 2029 but renewed when it reads 2023, 2024 or 2030, as
// is an unreadable "-". "Free Agent" is kept. A renewal draws a month from 1 to 12 and adds 1 to 5
// years to 2024, so the draws 3 and 2 give "March 2026".
TEST(StartDateMoveTest, moveRoster_renewsExpiriesThatNoLongerFit) {
  const std::pair<const char*, const char*> cases[] = {
      {"June 2024", "March 2026"}, {"June 2029", "June 2029"}, {"June 2030", "March 2026"},
      {"June 2023", "March 2026"}, {"Free Agent", "Free Agent"}, {"-", "March 2026"},
  };
  for (const auto& [before, after] : cases) {
    WrestlerRecord w = sampleWrestler("A");
    w.ContractExpiry = before;
    std::vector<WrestlerRecord> roster = {w};
    FakeRandom random;
    // A renewal takes two draws, so draws are queued only for cases that expect a change.
    const bool renews = std::string(before) != after;
    if (renews) {
      random.queueBetween(1, 12, 3);
      random.queueBetween(1, 5, 2);
    }
    MoveCounts counts;
    moveRoster(roster, {false, 5, true}, "2024", random, counts);
    EXPECT_EQ(roster[0].ContractExpiry, after) << before;
    EXPECT_EQ(counts.expiries, renews ? 1 : 0) << before;
  }
}

// queueDraw feeds raw fractions: 0.0 maps to January and +1 year, and 0.9999 to December and +5.
// Both ends of each range are therefore reachable. The draws are taken month first, then years,
// wrestler by wrestler.
TEST(StartDateMoveTest, moveRoster_renewalsSpanTheWholeRange) {
  WrestlerRecord w = sampleWrestler("A");
  w.ContractExpiry = "May 2024";
  std::vector<WrestlerRecord> roster = {w, w};
  FakeRandom random;
  random.queueDraw(0.0);     // January
  random.queueDraw(0.0);     // + 1
  random.queueDraw(0.9999);  // December
  random.queueDraw(0.9999);  // + 5
  MoveCounts counts;
  // Direction does not matter for expiries: a one-day forward move renews an expiry that is
  // outside the window just as a backward move does.
  moveRoster(roster, {true, 1, true}, "2024", random, counts);
  EXPECT_EQ(roster[0].ContractExpiry, "January 2025");
  EXPECT_EQ(roster[1].ContractExpiry, "December 2029");
}

// One title record is flattened into lines. The tests read fields by position: 6 holds the
// champion text, 10 the reign days, 13 the defences, 14 the won date and 15 the history.
Lines titleLines(const std::string& champion, const std::string& reign, const std::string& won) {
  TitleRecord t = sampleTitle("GPW", "World");
  t.TitleChampionText = champion;
  t.TitleChampion1 = champion == "Vacant" ? "" : champion;
  t.TitleReignDays = reign;
  t.TitleDefences = "7";
  t.TitleWonDate = won;
  t.TitleHistoryText = champion;
  return linesFromRecords(std::vector<TitleRecord>{t});
}

// Reign days are recounted as the days from the won date to 1 Mar 2024, so a win on that day gives
// 0 and a win on 29 Feb gives 1. A count equal to the stored one is not counted as changed. A win
// on 19 Mar 2013 is exactly 4000 days back and is still recounted. A win a day earlier, a future
// date, a wrong weekday or unreadable text vacates the title instead.
TEST(StartDateMoveTest, moveTitles_recountsOrVacates) {
  const DateRegister newDate = date(1, 3, 2024);
  struct Case {
    std::string champion, reign, won;
    std::string reignAfter;  // "" = vacated
    int changed;
  } cases[] = {
      {"Ann", "12", longDate(1, 3, 2024), "0", 1},
      {"Ann", "12", longDate(29, 2, 2024), "1", 1},
      {"Ann", "1", longDate(29, 2, 2024), "1", 0},
      {"Ann", "0", longDate(19, 3, 2013), "4000", 1},
      {"Ann", "12", longDate(18, 3, 2013), "", 0},
      {"Ann", "12", longDate(2, 3, 2024), "", 0},
      {"Ann", "12", "Monday 29th February 2024", "", 0},  // wrong weekday
      {"Ann", "12", "garbage", "", 0},
  };
  for (const auto& c : cases) {
    Lines lines = titleLines(c.champion, c.reign, c.won);
    const Lines before = lines;
    MoveCounts counts;
    moveTitles(lines, newDate, counts);
    if (!c.reignAfter.empty()) {
      Lines expected = before;
      expected[10] = c.reignAfter;
      EXPECT_EQ(lines, expected) << c.won;
      EXPECT_EQ(counts.reignsChanged, c.changed) << c.won;
      EXPECT_EQ(counts.titlesVacated, 0) << c.won;
    } else {
      Lines expected = before;
      expected[6] = "Vacant";
      expected[7] = expected[8] = expected[9] = "";
      expected[10] = "0";
      expected[13] = "0";
      expected[14] = "Friday 1st March 2024";
      expected[15] = "Title Vacated";
      EXPECT_EQ(lines, expected) << c.won;
      EXPECT_EQ(counts.titlesVacated, 1) << c.won;
    }
  }
}

// An already vacant title is left alone even with a future date. A trailing set of three lines,
// too short for a record, is also left alone, so only whole records are processed.
TEST(StartDateMoveTest, moveTitles_vacantTitlesAndPartialTailStay) {
  Lines lines = titleLines("Vacant", "0", longDate(5, 5, 2030));
  const Lines vacant = lines;
  const Lines tail = {"GPW", "Partial", longDate(2, 3, 2024)};
  lines.insert(lines.end(), tail.begin(), tail.end());
  const Lines before = lines;
  MoveCounts counts;
  moveTitles(lines, date(1, 3, 2024), counts);
  EXPECT_EQ(lines, before);
  EXPECT_EQ(counts.titlesVacated + counts.reignsChanged, 0);
}

Lines fedWithShow(const std::string& name, const std::string& showDate) {
  Lines fed = samplePromotionLines("GPW");
  fed[fedIdx(fed_line::NextBigShowName)] = name;
  fed[fedIdx(fed_line::NextBigShowLevel)] = "3";
  fed[fedIdx(fed_line::NextBigShowDate)] = showDate;
  fed[fedIdx(fed_line::NextBigShowDaysAnnounced)] = "12";
  return fed;
}

// A show is kept when its date lies from the new date to one year on, both ends included: 1 Jan
// 2024 and 1 Jan 2025 are kept, 2 Jan 2025 and 31 Dec 2023 are cleared. A wrong weekday is cleared
// too. A show named "None", or one with an empty date, is left unchanged. Clearing sets the name
// to "None", empties level and date and zeroes the days announced.
TEST(StartDateMoveTest, moveNextBigShow_keepsTheYearAheadAndClearsTheRest) {
  const DateRegister newDate = date(1, 1, 2024);
  struct Case {
    std::string name, date;
    bool cleared;
  } cases[] = {
      {"Mania", longDate(1, 1, 2024), false}, {"Mania", longDate(1, 1, 2025), false},
      {"Mania", longDate(2, 1, 2025), true},  {"Mania", longDate(31, 12, 2023), true},
      {"Mania", "Sunday 1st January 2024", true}, {"None", longDate(31, 12, 2023), false},
      {"Mania", "", false},
  };
  for (const auto& c : cases) {
    Lines fed = fedWithShow(c.name, c.date);
    const Lines before = fed;
    MoveCounts counts;
    EXPECT_TRUE(moveNextBigShow(fed, newDate, counts));
    Lines expected = before;
    if (c.cleared) {
      expected[104] = "None";
      expected[105] = expected[106] = "";
      expected[107] = "0";
    }
    EXPECT_EQ(fed, expected) << c.date;
    EXPECT_EQ(counts.bigShowsCleared, c.cleared ? 1 : 0) << c.date;
  }

  Lines shortFile(107, "-");
  shortFile[104] = "Mania";
  shortFile[106] = longDate(31, 12, 2023);
  const Lines before = shortFile;
  MoveCounts counts;
  EXPECT_FALSE(moveNextBigShow(shortFile, newDate, counts));
  EXPECT_EQ(shortFile, before);
}

Lines feudLines(const std::string& a, const std::string& start) {
  PreGameFeudRecord f = sampleFeud(a, "Zed");
  f.FeudLengthDays = "99";
  f.FeudStartDate = start;
  return linesFromRecords(std::vector<PreGameFeudRecord>{f});
}
Lines joined(std::initializer_list<Lines> parts) {
  Lines out;
  for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}
Lines withLength(Lines record, const std::string& length) {
  record[1] = length;
  return record;
}

// With a new date of 1 Jan 2024, each feud's length becomes the days since its start. A start that
// day gives 0. A start on 6 Jan 2023 gives 360 and is kept, while 5 Jan 2023 (361) is deleted, as
// is a future start. A start on 22 Dec 2023 gives 10. Deleted records are removed whole and later
// ones move up, and the trailing five-line set is left as it is.
TEST(StartDateMoveTest, moveFeuds_recountsAndDeletesNeighbours) {
  const Lines today = feudLines("A", longDate(1, 1, 2024));
  const Lines limit = feudLines("B", longDate(6, 1, 2023));
  const Lines tooOld = feudLines("C", longDate(5, 1, 2023));
  const Lines future = feudLines("D", longDate(2, 1, 2024));
  const Lines fits = feudLines("E", longDate(22, 12, 2023));
  const Lines tail = {"Singles", "4", "Monday 1st January 2024", "30", "50"};
  Lines lines = joined({today, limit, tooOld, future, fits, tail});
  MoveCounts counts;
  moveFeuds(lines, date(1, 1, 2024), counts);
  EXPECT_EQ(lines, joined({withLength(today, "0"), withLength(limit, "360"),
                           withLength(fits, "10"), tail}));
  EXPECT_EQ(counts.feudsDeleted, 2);

  // When every record is deleted the lines end up empty.
  Lines allGone = joined({tooOld, future});
  MoveCounts gone;
  moveFeuds(allGone, date(1, 1, 2024), gone);
  EXPECT_TRUE(allGone.empty());
  EXPECT_EQ(gone.feudsDeleted, 2);
}

TEST(StartDateMoveTest, switchExpectedViewers_acrossTwentyFourteenOnly) {
  struct Case {
    const char *from, *to;
    Lines before, after;
  } cases[] = {
      {"2013", "2014", {"0.15", "0.85", "2"}, {"150000", "850000", "2000000"}},
      {"2014", "2013", {"150000", "850000", "-"}, {"0.150", "0.850", "0.000"}},
      {"2012", "2013", {"0.15", "0.85", "2"}, {"0.15", "0.85", "2"}},
      {"2015", "2020", {"150000", "x", "2"}, {"150000", "x", "2"}},
  };
  for (const auto& c : cases) {
    Lines maindata = mainDataLines(kMainDataLines);
    for (int i = 0; i < 3; ++i) maindata[338 + i] = c.before[i];
    Lines expected = maindata;
    for (int i = 0; i < 3; ++i) expected[338 + i] = c.after[i];
    switchExpectedViewers(maindata, c.from, c.to);
    EXPECT_EQ(maindata, expected) << c.from << " -> " << c.to;
  }
}

// On 11 Jan 2025, a birth on 12 Jan 2010 is still 14 and out of range, while 11 Jan 2010 is
// exactly 15 and in range. 01 Jan 1924 is 101 and out. A wrestler without a DOB tag is not
// counted, but an unreadable DOB counts as out of range.
TEST(StartDateMoveTest, ages_countedOutsideTheRangeWithTheirMessages) {
  auto born = [](const std::string& tags) {
    WrestlerRecord w = sampleWrestler("A");
    w.WrestlerTags = tags;
    return w;
  };
  const DateRegister newDate = date(11, 1, 2025);
  EXPECT_EQ(countAgesOutOfRange({born("<DOB=12Jan2010>"), born("<DOB=11Jan2010>"),
                                 born("<BASE=USA>"), born("<DOB=01Jan1924>")},
                                newDate),
            2);  // 14 years old and 101 years old
  EXPECT_EQ(countAgesOutOfRange({born("<DOB=xx>"), born("<DOB=99Foo1990>")}, newDate), 2);

  // Zero gives an Information message; any other count gives a Warning, worded for one wrestler or
  // for many, with a blank line before the filter hint.
  EXPECT_EQ(ageMessage(0),
            (Message{MessageIcon::Information, "All wrestlers remain in the Age range 15 - 100.", ""}));
  EXPECT_EQ(ageMessage(1),
            (Message{MessageIcon::Warning,
                     "1 wrestler is now not within the allowed Age range 15 - 100.\r\n\r\nUse the "
                     "filter on the wrestlers screen to identify them.",
                     ""}));
  EXPECT_EQ(ageMessage(12).text,
            "12 wrestlers are now not within the allowed Age range 15 - 100.\r\n\r\nUse the "
            "filter on the wrestlers screen to identify them.");
}

// A found distance is shown as a plain count with "day(s)". When the search failed, the text says
// "more than 4,000 days" in either direction, whatever DaysMoved holds. The summary lists the six
// MoveCounts fields in their declared order, one per CrLf line, after the heading and the distance
// line.
TEST(StartDateMoveTest, summary_distanceLinesAndCounts) {
  EXPECT_EQ(distanceLine({true, 4000, true}), "Start Date moved forwards 4000 day(s).");
  EXPECT_EQ(distanceLine({false, 7, true}), "Start Date moved backwards 7 day(s).");
  EXPECT_EQ(distanceLine({true, 4000, false}),
            "Start Date moved forwards more than 4,000 days. Some things will not have been "
            "changed.");
  EXPECT_EQ(distanceLine({false, 4000, false}),
            "Start Date moved backwards more than 4,000 days. Some things will not have been "
            "changed.");
  const Message summary = summaryMessage({true, 12, true}, {1, 2, 3, 4, 5, 6});
  EXPECT_EQ(summary.icon, MessageIcon::Information);
  EXPECT_EQ(summary.text,
            "All information in the Data Pack checked and updated.\r\n\r\nStart Date moved "
            "forwards 12 day(s).\r\n\r\nInjuries Updated: 1\r\nContract Expiry Dates Changed: "
            "2\r\nTitles Vacated: 3\r\nTitle Reigns Changed: 4\r\nNext Big Shows Cleared: "
            "5\r\nFeuds Deleted: 6");
}

}  // namespace
}  // namespace editor
