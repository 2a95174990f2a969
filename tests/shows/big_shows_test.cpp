/*
 * Tests for the Big Shows section of a promotion: converting pay-per-view buys between their
 * stored and shown forms, month captions, picker dates and day clamping, and the confirm step that
 * checks every control and writes the section into the promotion's lines. The BigShows fixture
 * starts from the fixture's valid lines, reads the twelve months from them, and passes the working
 * months, fields, lines, start date, a temporary images folder, a date register pair and an error
 * string to confirmBigShows. Tests then read the written lines through fedIdx, the returned result
 * and the collected messages. A refused confirm must leave the lines exactly as they were, while
 * changes to the months stay in the working copy.
 */
#include "shows/big_shows.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <clocale>
#include <fstream>
#include <locale>

#include "support/promotion_fixture.h"
#include "support/temp_dir.h"

namespace editor {
namespace {

namespace L = fed_line;
using ::testing::ElementsAre;

// Argument order is weekday name, day number, month name, year, matching the day, num, month and
// year members the tests compare.
DateRegister date(const char* day, const char* num, const char* month, const char* year) {
  return {day, num, month, year};
}

// A promotion with the fixture's lines, a valid lower half and an images folder.
struct BigShows : ::testing::Test {
  TempDir dir;
  Lines fed = validFedFile();
  BigShowMonths months = readBigShowMonths(fed);
  // Field order, as the tests use it: pay-per-view answer (nullopt means unanswered), buys,
  // attendance, next show name, level, next show date, days announced. An empty next name means no
  // next show, so these defaults pass confirm on their own.
  BigShowsFields fields{false, "", "5000", "", 0, {}, ""};
  DateRegister start = date("Monday", "1", "January", "2024");
  DateRegisters regs;
  // FigureMessages compares this text exactly after each of several confirms, so each call is
  // expected to rewrite it rather than add to it.
  std::string FedErrors;

  // The temporary stream is closed at the end of the statement, so the one-byte file is on disk
  // before confirm looks for it.
  void addPicture(const char* name) { std::ofstream(dir.path() / name) << "x"; }
  BigShowsConfirmation confirm() {
    return confirmBigShows(months, fields, fed, start, PackPath::fromDisk(dir.path()), regs, FedErrors);
  }
  // Returns a reference, so tests can both read a written line and set one before confirming, as
  // SplitAllowsOneBrand does.
  std::string& line(int n) { return fed[fedIdx(n)]; }
};

// Stored buys carry four decimals and shown buys are whole. Going from stored "10" to shown 31364
// and back gives "10.0001" because of that rounding.
TEST(BigShowBuys, BothWaysAndBounds) {
  EXPECT_EQ(ScaledBigShowBuys("100000"), "31.8841");
  EXPECT_EQ(ScaledBigShowBuys("1000"), "0.3188");
  EXPECT_EQ(shownBigShowBuys("10"), "31364");
  EXPECT_EQ(shownBigShowBuys("1"), "3136");
  EXPECT_EQ(ScaledBigShowBuys(shownBigShowBuys("10")), "10.0001");
  // Whole figures from 1000 to 100000000, the range FigureMessages accepts, survive the round trip
  // unchanged.
  for (const char* whole : {"1000", "1001", "31364", "99999999", "100000000"})
    EXPECT_EQ(shownBigShowBuys(ScaledBigShowBuys(whole)), whole) << whole;
  // Nothing that is not a number shows as one.
  for (const char* stored : {"", "abc", "1e400", "-1e400", "9e307"})
    EXPECT_EQ(shownBigShowBuys(stored), "0") << stored;
}

// A decimal comma for the C++ streams, and for C when such a locale is installed.
struct CommaPoint : std::numpunct<char> {
  char do_decimal_point() const override { return ','; }
};

TEST(BigShowBuys, FullStopUnderDecimalCommaLocale) {
  // locale::global returns the previous global locale. The new locale owns the facet it is given.
  const std::locale savedGlobal = std::locale::global(std::locale(std::locale::classic(), new CommaPoint));
  const char* old = std::setlocale(LC_NUMERIC, nullptr);
  // Copied into a string because a later setlocale call may overwrite the text the returned
  // pointer refers to.
  const std::string saved = old ? old : "C";
  // If neither locale is installed, C stays in its current numeric locale and only the C++ global
  // locale has a decimal comma.
  if (std::setlocale(LC_NUMERIC, "de_DE.UTF-8") == nullptr) std::setlocale(LC_NUMERIC, "fr_FR.UTF-8");
  // Both results are captured and the locales restored before any check, so later tests run under
  // the original locales.
  const std::string written = ScaledBigShowBuys("100000");
  const std::string shown = shownBigShowBuys("31.8841");
  std::setlocale(LC_NUMERIC, saved.c_str());
  std::locale::global(savedGlobal);
  EXPECT_EQ(written, "31.8841");
  EXPECT_EQ(shown, "100000");
}

// Month indices start at 0. A name of only a space still earns the star.
TEST(BigShowMonthsCaptions, StarMarksNamedMonths) {
  BigShowMonths months;
  months[0].name = "Bash";
  months[11].name = " ";
  EXPECT_EQ(bigShowMonthCaption(0, months), "Jan *");
  EXPECT_EQ(bigShowMonthCaption(1, months), "Feb");
  EXPECT_EQ(bigShowMonthCaption(11, months), "Dec *");
}

// The year list is the start year and the next. A named show's stored long date is used only if it
// parses and its year is in the list. Otherwise the first entries are used, and the name "None"
// gives the start date.
TEST(BigShowDates, PickerDateFromStoredLines) {
  const DateRegister start = date("Saturday", "15", "March", "2025");
  const auto years = bigShowYearList(start);
  EXPECT_THAT(years, ElementsAre("2025", "2026"));
  const DateRegister firstEntries = date("Wednesday", "1", "January", "2025");
  struct Case { const char* name; const char* stored; DateRegister shown; };
  for (const Case& c : {
           Case{"Bash", "Monday 16th March 2026", date("Monday", "16", "March", "2026")},
           Case{"Bash", "Monday 1st January 2027", firstEntries},
           Case{"Bash", "NoSpaces", firstEntries},
           Case{"Bash", "", firstEntries},
           Case{"None", "Monday 16th March 2026", start},
       })
    EXPECT_EQ(bigShowPickerDate(c.name, c.stored, start, years), c.shown) << c.stored;
  // A start date the lists cannot show: their first entries.
  const DateRegister odd = date("Funday", "15", "March", "2025");
  // "Funday" is no weekday, so the start cannot be shown.
  EXPECT_EQ(bigShowClearedDate(odd, years), firstEntries);
}

// The picked weekday is ignored. With a valid start, the weekday is counted from the start: from
// Monday 1 January 2024, 30 April is 31+29+31+29 = 120 days on, 120 mod 7 = 1, so Tuesday.
TEST(BigShowDates, ClampLowersTheDayAndCountsTheWeekday) {
  const DateRegister start = date("Monday", "1", "January", "2024");
  struct Case { DateRegister picked, shown; };
  for (const Case& c : {
           Case{date("Monday", "31", "April", "2024"), date("Tuesday", "30", "April", "2024")},
           Case{date("Monday", "31", "February", "2024"), date("Thursday", "29", "February", "2024")},
           Case{date("Monday", "29", "February", "2025"), date("Friday", "28", "February", "2025")},
           Case{date("Monday", "30", "February", "2025"), date("Friday", "28", "February", "2025")},
           Case{date("Sunday", "1", "January", "2024"), date("Monday", "1", "January", "2024")},
       })
    EXPECT_EQ(bigShowDateClamp(c.picked, start), c.shown) << c.picked.num << c.picked.month;
  // Past February 2100 the count keeps the leap rule, as the day step does.
  const DateRegister late = date("Friday", "1", "January", "2100");
  // From Friday 1 January 2100, 29 February is 59 days on, 59 mod 7 = 3, so Monday, and 1 March is
  // 60 days on, so Tuesday.
  EXPECT_EQ(bigShowDateClamp(date("Monday", "29", "February", "2100"), late),
            date("Monday", "29", "February", "2100"));
  EXPECT_EQ(bigShowDateClamp(date("Monday", "1", "March", "2100"), late),
            date("Tuesday", "1", "March", "2100"));
  // A start that is no date: the calendar's weekday.
  EXPECT_EQ(bigShowDateClamp(date("Monday", "31", "June", "2024"), date("", "", "", "")).day,
            "Sunday");
}

TEST_F(BigShows, NormalisesMonthsAndWritesTheSection) {
  months[1] = {"Feb Fest", "", ""};
  months[2] = {"", "Brand 2", "gone.jpg"};
  addPicture("logo.jpg");
  months[3] = {"April Ambush", "All", "LOGO.JPG"};
  fields = {true, "100000", "100.5.5", "Bash", 2, date("Wednesday", "1", "January", "2025"), "365"};
  const auto result = confirm();
  ASSERT_TRUE(result.ok) << FedErrors;
  EXPECT_EQ(line(L::FedBigShowsOnPPV), "Yes");
  EXPECT_EQ(line(L::FedBigShowPPVBuys), "31.8841");
  EXPECT_EQ(line(L::FedBigShowAttendance), "100.5.5");
  EXPECT_EQ(line(L::bigShowLine(1, 1)), "All");
  EXPECT_EQ(line(L::bigShowLine(1, 2)), "NA");
  EXPECT_EQ(line(L::bigShowLine(2, 1)), "");
  EXPECT_EQ(line(L::bigShowLine(2, 2)), "NA");
  EXPECT_EQ(line(L::bigShowLine(3, 2)), "LOGO.JPG");
  EXPECT_EQ(line(L::NextBigShowName), "Bash");
  EXPECT_EQ(line(L::NextBigShowLevel), "2");
  EXPECT_EQ(line(L::NextBigShowDate), "Wednesday 1st January 2025");
  EXPECT_EQ(line(L::NextBigShowDaysAnnounced), "365");
  EXPECT_EQ(result.count, 3);
  EXPECT_EQ(result.label.caption, "Big Shows (3)");
  EXPECT_EQ(result.label.status, FedSectionStatus::Green);
}

// With no next show named, the next show lines become "None", "", "" and "0", and buys are written
// as "1" despite "junk".
TEST_F(BigShows, NoNextBigShowWhateverTheControlsHold) {
  for (auto& m : months) m = {};
  fields = {false, "junk", "10", "", 3, date("Sunday", "9", "May", "1999"), "999"};
  const auto result = confirm();
  ASSERT_TRUE(result.ok) << FedErrors;
  EXPECT_EQ(line(L::FedBigShowPPVBuys), "1");
  EXPECT_EQ(result.label.caption, "Big Shows (0)");
  EXPECT_THAT((Lines{fed.begin() + fedIdx(L::NextBigShowName),
                     fed.begin() + fedIdx(L::NextBigShowDaysAnnounced) + 1}),
              ElementsAre("None", "", "", "0"));
}

// Messages come month by month, brand before image, then the figures. "brand 1" fails, so brand
// matching keeps case. The next date fails because 2 January 2025 is 367 days after the start.
TEST_F(BigShows, EveryMessageInOrderAndNothingWritten) {
  const Lines before = fed;
  months[2] = {"M", "Brand 1", "missing.gif"};
  months[0] = {"J", "brand 1", "NA"};
  months[5] = {"Ju", "Brand 2", "../x.jpg"};
  fields = {std::nullopt, "", "9", "Bash", 0, date("Tuesday", "2", "January", "2025"), "366"};
  const auto result = confirm();
  EXPECT_FALSE(result.ok);
  EXPECT_EQ(fed, before);
  EXPECT_THAT(reportLines(FedErrors),
              ElementsAre("January's Big Show Brand is not valid.",
                          "March's Big Show is Brand-specific and this promotion does not have a Brand Split.",
                          "March's Big Show image file cannot be found in the Images folder.",
                          "June's Big Show is Brand-specific and this promotion does not have a Brand Split.",
                          "June's Big Show image file cannot be found in the Images folder.",
                          "'Big Shows air on Pay-Per-View?' has not been answered.",
                          "'Big Show Average Attendance is an invalid value.",
                          "'Next Big Show - Level of Promotion has not been set.",
                          "'Number of days that the next Big Show has been announced' has an invalid value.",
                          "The date of the next Big Show is not valid."));
  // The report is the errors heading, a CRLF, then the messages.
  EXPECT_EQ(result.errorReport, std::string(kErrorsHeading) + "\r\n" + FedErrors);
  // The normalisation stays in the working copy.
  EXPECT_EQ(months[1].logo, "NA");
}

// Attendance messages come before buys, and buys before days. Blank buys under pay-per-view count
// as invalid, not blank. Buys are not checked without pay-per-view. "1,000" and a trailing space
// make attendance invalid.
TEST_F(BigShows, FigureMessages) {
  struct Case { bool ppv; const char* buys; const char* att; const char* days; std::vector<std::string> msgs; };
  const std::string blankAtt = "'Big Show Average Attendance cannot be blank.";
  const std::string badAtt = "'Big Show Average Attendance is an invalid value.";
  const std::string badBuys = "'Big Show Average Pay-Per-View Buys is an invalid value.";
  const std::string blankDays = "'Number of days that the next Big Show has been announced' cannot be blank.";
  for (const Case& c : {
           Case{true, "1000", "10", "0", {}},
           Case{true, "100000000", "500000", "365", {}},
           Case{true, "", "", "", {blankAtt, badBuys, blankDays}},
           Case{true, "999", "500001", "1", {badAtt, badBuys}},
           Case{true, "100000001", "1,000", "1", {badAtt, badBuys}},
           Case{false, "", "100 ", "1", {badAtt}},
       }) {
    fields = {c.ppv, c.buys, c.att, "Bash", 1, start, c.days};
    confirm();
    EXPECT_EQ(reportLines(FedErrors), c.msgs) << c.buys << "/" << c.att << "/" << c.days;
  }
}

TEST_F(BigShows, SplitAllowsOneBrand) {
  // With a brand split, a month limited to one brand passes.
  line(L::FedRosterSplit) = "Yes";
  months[0] = {"J", "Brand 2", "NA"};
  EXPECT_TRUE(confirm().ok) << FedErrors;
}

// The window runs from the start to 366 days after it: 1 January 2024 to 1 January 2025, and 15
// March 2025 to 16 March 2026. A date inside it with the wrong weekday, such as Sunday 16 March
// 2026, is refused.
TEST_F(BigShows, DateWindowEnds) {
  struct Case { DateRegister start, date; bool ok; };
  for (const Case& c : {
           // A start in a leap year.
           Case{date("Monday", "1", "January", "2024"), date("Monday", "1", "January", "2024"), true},
           Case{date("Monday", "1", "January", "2024"), date("Wednesday", "1", "January", "2025"), true},
           Case{date("Monday", "1", "January", "2024"), date("Thursday", "2", "January", "2025"), false},
           // A start in a common year.
           Case{date("Saturday", "15", "March", "2025"), date("Friday", "14", "March", "2025"), false},
           Case{date("Saturday", "15", "March", "2025"), date("Monday", "16", "March", "2026"), true},
           Case{date("Saturday", "15", "March", "2025"), date("Tuesday", "17", "March", "2026"), false},
           Case{date("Saturday", "15", "March", "2025"), date("Sunday", "16", "March", "2026"), false},
       }) {
    start = c.start;
    fields = {false, "", "100", "Bash", 1, c.date, "0"};
    EXPECT_EQ(confirm().ok, c.ok) << LongDate(c.date) << ": " << FedErrors;
  }
}

TEST(BigShowYearList, damagedStartYearGivesTheDefaultYears) {
  const auto years = [](const char* year) { return bigShowYearList({"Sunday", "1", "May", year}); };
  // Numbers too large for the year to read, and an empty year, all fall back to 2022 and 2023.
  for (const char* damaged : {"99999999999999999999", "-99999999999999999999", ""})
    EXPECT_EQ(years(damaged), (std::vector<std::string>{"2022", "2023"})) << damaged;
  EXPECT_EQ(years("2030"), (std::vector<std::string>{"2030", "2031"}));
}

// The "i" reads a damaged start year as the pickers' lists do, never raw.
TEST(BigShowStartText, damagedYearShowsAsTheListsReadIt) {
  // The day and month also reset with a damaged year, and the weekday is the one for 1 January
  // 2022.
  EXPECT_EQ(bigShowStartText({"Sunday", "1", "May", "2022"}), "Sunday, 1st May 2022");
  for (const char* damaged : {"abc", "", "1e3", "99999999999999999999"})
    EXPECT_EQ(bigShowStartText({"Monday", "1", "January", damaged}), "Saturday, 1st January 2022")
        << damaged;
}

// What the promotion's check refuses, Confirm refuses too.
TEST_F(BigShows, NextBigShowNamedDashIsRefused) {
  const Lines before = fed;
  // Only the name changes, so the dash alone causes the refusal.
  fields.nextName = "-";
  EXPECT_FALSE(confirm().ok);
  EXPECT_EQ(fed, before);
  EXPECT_THAT(reportLines(FedErrors), ::testing::Contains("The name of the next Big Show is not valid."));
}

// Walks each day from the start for up to 366 steps. Each day, clamped from a wrong weekday, must
// come back unchanged and be accepted by confirm. The starts cover a weekday that is not the
// calendar's and windows that cross into 2100.
TEST_F(BigShows, PickerDatesInTheWindowAreAccepted) {
  // A stored start weekday that is not the calendar's, and a window over 2100.
  for (const DateRegister& s : {date("Friday", "1", "January", "2024"),
                                date("Friday", "1", "March", "2099"),
                                date("Sunday", "31", "December", "2099")}) {
    start = s;
    const auto years = bigShowYearList(s);
    DateRegisters walk;
    walk.in = s;
    for (int step = 0; step <= 366; ++step) {
      // Step 0 checks the start itself. Later steps take the day written by the previous
      // AddDayToDate.
      const DateRegister day = step == 0 ? s : walk.out;
      // Feeds the previous output back in, so each AddDayToDate moves one day on from the last.
      if (step > 0) walk.in = walk.out;
      // Stops at the first day whose year the picker lists cannot show.
      if (!pickerListsHold(day, years)) break;
      const DateRegister shown = bigShowDateClamp(date("Monday", day.num.c_str(), day.month.c_str(),
                                                       day.year.c_str()), s);
      ASSERT_EQ(shown, day) << step;
      fields = {false, "", "100", "Bash", 1, shown, "0"};
      ASSERT_TRUE(confirm().ok) << LongDate(shown) << FedErrors;
      AddDayToDate(walk);
    }
  }
}

}  // namespace
}  // namespace editor
