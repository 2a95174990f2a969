/*
 * Tests the wrestler editor's edit boxes: how each box is looked up by caption, how it opens on
 * stored values, and how `ConfirmEditBox` refuses or stores an entry. Small helpers build start
 * dates, rosters and year-run checks. `BoxFixture` writes a pack to a temporary folder, builds a
 * federation table and loads the second roster wrestler into an `EditedWrestler`. The confirm
 * tests build that fixture once and restore the loaded copy before every case, so no case sees
 * what an earlier one wrote. Refusal cases also compare a snapshot of every written field, which
 * proves a refused entry changes nothing.
 */
#include <gmock/gmock.h>

#include <functional>
#include <set>

#include "common/date_service.h"
#include "common/start_year.h"
#include "common/text.h"
#include "roster/roster_list.h"
#include "roster/wrestler_handover.h"
#include "support/fake_random.h"
#include "support/pack_builder.h"
#include "support/temp_dir.h"
#include "support/wrestler_builder.h"
#include "wrestler_editor/edit_box_confirm.h"
#include "wrestler_editor/edit_box_dates.h"
#include "wrestler_editor/edit_box_kind.h"
#include "wrestler_editor/edit_box_lists.h"

namespace editor {
namespace {
namespace fs = std::filesystem;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Builds an identity that sets only the three start fields, taken as raw text, so tests can pass
// damaged or out-of-range values straight through.
PackIdentity startingOn(const char* num, const char* month, const char* year) {
  PackIdentity id;
  id.DataPackStartNumber = num;
  id.DataPackStartMonth = month;
  id.DataPackStartYear = year;
  return id;
}

// Each kind's caption must map back to the same kind, and lookup is exact: a lower-case caption or
// one with a trailing space finds nothing.
TEST(EditBoxKind, captionsAreExactAndDistinct) {
  std::set<std::string> captions;
  for (EditBoxKind kind : kEditBoxKinds) {
    captions.insert(editBoxCaption(kind));
    EXPECT_EQ(editBoxKindOf(editBoxCaption(kind)), kind);
  }
  // Eighteen entries in the set means no two kinds share a caption; a duplicate would shrink the
  // set.
  EXPECT_EQ(captions.size(), 18u);
  EXPECT_EQ(editBoxKindOf("Year of In-Ring Debut"), EditBoxKind::YearOfInRingDebut);
  EXPECT_EQ(editBoxKindOf("Promotions They Work In"), EditBoxKind::PromotionsTheyWorkIn);
  EXPECT_FALSE(editBoxKindOf("status"));
  EXPECT_FALSE(editBoxKindOf("Status "));
}

// A day past the month's end is pulled down to its last day. The expected values keep 29 February
// for 1900 and 2100 as for 2024. An empty or non-numeric year leaves the day untouched, and an
// empty day stays empty.
TEST(BoxDateClamp, pullsTheDayIntoTheMonthByTheLeapRule) {
  struct Case {
    const char *day, *month, *year, *expected;
  } cases[] = {
      {"29", "February", "2023", "28"}, {"31", "February", "2024", "29"},
      {"30", "February", "2025", "28"}, {"30", "February", "2024", "29"},
      {"29", "February", "2024", "29"}, {"29", "February", "1900", "29"},
      {"29", "February", "2100", "29"}, {"31", "June", "2023", "30"},
      {"31", "April", "2023", "30"},    {"31", "September", "2023", "30"},
      {"31", "November", "2023", "30"}, {"30", "April", "2023", "30"},
      {"31", "March", "2023", "31"},    {"29", "February", "", "29"},
      {"29", "February", "abc", "29"},  {"", "February", "2023", ""},
  };
  // The streamed day, month and year name the failing case, since the loop body is shared.
  for (const Case& c : cases)
    EXPECT_EQ(BoxDateClamp(c.day, c.month, c.year), c.expected)
        << c.day << " " << c.month << " " << c.year;
}

// With a 1 January 2024 start, a zero, blank or non-numeric count opens as available on the same
// day a year later. A positive whole count opens unavailable on start plus that many days: 15
// gives 16 January, and 365 gives 31 December because 2024 has 366 days. Fractions are truncated,
// so 0.5 still opens unavailable on the start day. Counts past 2001, negative counts and trailing
// junk fall back to the start date. The year list is always the start year and the five after it.
TEST(StatusOpening, showsTheStoredReturnDateOrFallsBack) {
  const PackIdentity jan2024 = startingOn("1", "January", "2024");
  struct Case {
    const char* injury;
    bool unavailable;
    PickedDate date;
  } cases[] = {
      {"0", false, {"1", "January", "2025"}},    {"", false, {"1", "January", "2025"}},
      {"abc", false, {"1", "January", "2025"}},  {"15", true, {"16", "January", "2024"}},
      {"1", true, {"2", "January", "2024"}},     {"365", true, {"31", "December", "2024"}},
      {"15.9", true, {"16", "January", "2024"}}, {"0.5", true, {"1", "January", "2024"}},
      {"2000", true, {"23", "June", "2029"}},    {"2001", true, {"24", "June", "2029"}},
      {"2002", true, {"1", "January", "2024"}},  {"-5", true, {"1", "January", "2024"}},
      {"12x", true, {"1", "January", "2024"}},
  };
  for (const Case& c : cases) {
    const StatusOpening o = StatusOpeningOf(c.injury, jan2024);
    EXPECT_EQ(o.unavailable, c.unavailable) << c.injury;
    EXPECT_EQ(o.date, c.date) << c.injury;
    EXPECT_THAT(o.years, ElementsAre("2024", "2025", "2026", "2027", "2028", "2029")) << c.injury;
  }
}

// Walks every accepted count from a year-end start and checks the round trip: the opening's date
// must be in its own year list, and `StatusDayCount` must give back the same count.
TEST(StatusOpening, everyCountReopensOnItsDateAndConfirmsUnchanged) {
  // From 31 December the longest counts land in the start year + 6, which the
  // year list then offers for that opening.
  const PackIdentity dec2023 = startingOn("31", "December", "2023");
  // `ASSERT` stops at the first failing count, so one bad count does not flood the output with
  // 2001 failures.
  for (int count = 1; count <= 2001; ++count) {
    const StatusOpening o = StatusOpeningOf(std::to_string(count), dec2023);
    ASSERT_TRUE(o.unavailable);
    ASSERT_NE(std::find(o.years.begin(), o.years.end(), o.date.year), o.years.end()) << count;
    ASSERT_EQ(StatusDayCount(o.date, dec2023), std::to_string(count)) << count;
  }
  EXPECT_EQ(StatusOpeningOf("2001", dec2023).years.back(), "2029");
  // A short count keeps the ordinary six-year list, so only openings that reach past it have their
  // list widened.
  EXPECT_EQ(StatusOpeningOf("20", dec2023).years.size(), 6u);
}

// Consecutive whole years, each within what the date service holds (give or
// take the few years a list reaches past the start).
void expectYearRun(const std::vector<std::string>& years, std::size_t size, long long first,
                   const std::string& what) {
  // The `ASSERT` here returns from this helper only, not from the calling test; the loop itself
  // never reads past the end, because it runs over `years.size()`.
  ASSERT_EQ(years.size(), size) << what;
  for (std::size_t i = 0; i < years.size(); ++i)
    EXPECT_EQ(years[i], std::to_string(first + static_cast<long long>(i))) << what;
}

// A start year that overflows, is not a number, or lies outside 1950 to 2100 falls back to
// `kDefaultStartYear`; 1950, 2024 and 2100 are kept as given. The same year then drives the
// status, contract and birth lists.
TEST(DamagedStartYear, everyDateBoxOpensOnTheDefaultYear) {
  const std::pair<const char*, long long> cases[] = {
      {"99999999999999999999", kDefaultStartYear}, {"9223372036854775807", kDefaultStartYear},
      {"-99999999999999999999", kDefaultStartYear}, {"40000", kDefaultStartYear},
      {"abc", kDefaultStartYear}, {"", kDefaultStartYear}, {"0", kDefaultStartYear},
      {"1949", kDefaultStartYear}, {"2101", kDefaultStartYear},
      {"1950", 1950}, {"2024", 2024}, {"2100", 2100},
  };
  for (const auto& [text, year] : cases) {
    const PackIdentity start = startingOn("1", "January", text);
    // The counts cover an available wrestler, a short injury, the longest accepted count and a
    // non-numeric value.
    for (const char* injury : {"0", "15", "2001", "x"}) {
      const StatusOpening o = StatusOpeningOf(injury, start);
      expectYearRun(o.years, 6, year, std::string(text) + " / " + injury);
      EXPECT_NE(std::find(o.years.begin(), o.years.end(), o.date.year), o.years.end()) << text;
    }
    // The contract list runs over the five years after the start, for example 2025 to 2029 from
    // 2024.
    expectYearRun(ContractOpeningOf("March 2031", text).years, 5, year + 1, text);
    // The birth list spans 86 years starting 100 years before the start, so from 2024 it runs 1924
    // to 2009: the last year is 15 before the start.
    expectYearRun(BirthOpeningOf("07Oct1980", text).years, 86, year - 100, text);
  }
}

// Counts the days from the pack start to the date: 2 January is 1 day, and 31 December is 364 days
// in 2023 but 365 in 2024. The count never exceeds 2001, so a date past 24 June 2029 from a 2024
// start still reports 2001.
TEST(StatusDayCount, countsTheWalkToItsLimit) {
  const PackIdentity common = startingOn("1", "January", "2023");
  const PackIdentity leap = startingOn("1", "January", "2024");
  EXPECT_EQ(StatusDayCount({"2", "January", "2023"}, common), "1");
  EXPECT_EQ(StatusDayCount({"31", "December", "2023"}, common), "364");
  EXPECT_EQ(StatusDayCount({"31", "December", "2024"}, leap), "365");
  EXPECT_EQ(StatusDayCount({"23", "June", "2029"}, leap), "2000");
  EXPECT_EQ(StatusDayCount({"24", "June", "2029"}, leap), "2001");
  EXPECT_EQ(StatusDayCount({"1", "January", "2030"}, leap), "2001");
}

// The day picks the phase: 10 gives "early", 11 to 19 give "mid", and 20 gives "late". The text
// uses CRLF breaks and closes with the start label in parentheses; an empty label still yields the
// sentence.
TEST(StatusExample, namesThePhaseOfTheMonth) {
  EXPECT_EQ(StatusExample("10", "March", "1st January 2024"),
            "The details text should tell the player why the wrestler is unavailable and estimate "
            "when they will return. For example:\r\n\r\nOut until early March with a broken "
            "arm.\r\n\r\n(Data Pack Start Date: 1st January 2024)");
  EXPECT_THAT(StatusExample("11", "March", ""), ::testing::HasSubstr("until mid-March with"));
  EXPECT_THAT(StatusExample("19", "March", ""), ::testing::HasSubstr("until mid-March with"));
  EXPECT_THAT(StatusExample("20", "March", ""), ::testing::HasSubstr("until late March with"));
}

// The stored code is a two-digit day, a three-letter month and a four-digit year. A month spelled
// in the wrong case reads as January, day 00 becomes 1, and an impossible day is clamped (29
// February 1981 becomes 28). A year outside the list opens on 1925, while 1924 itself is kept.
TEST(BirthOpening, choosesTheStoredDateWhereThePickersHoldIt) {
  struct Case {
    const char* code;
    PickedDate date;
  } cases[] = {
      {"07Oct1980", {"7", "October", "1980"}}, {"", {"1", "January", "1925"}},
      {"29Feb1980", {"29", "February", "1980"}}, {"29Feb1981", {"28", "February", "1981"}},
      {"31Apr1980", {"30", "April", "1980"}},  {"00Oct1980", {"1", "October", "1980"}},
      {"07oct1980", {"7", "January", "1980"}}, {"07Oct1923", {"7", "October", "1925"}},
      {"07Oct2010", {"7", "October", "1925"}}, {"07Oct1924", {"7", "October", "1924"}},
  };
  for (const Case& c : cases) {
    const BirthOpening o = BirthOpeningOf(c.code, "2024");
    EXPECT_EQ(o.date, c.date) << c.code;
    // The year list depends only on the start year, whatever the stored code is.
    ASSERT_EQ(o.years.size(), 86u);
    EXPECT_EQ(o.years.front(), "1924");
    EXPECT_EQ(o.years.back(), "2009");
  }
}

// Offers the five years after the start. A stored "Month Year" keeps its month, but its year is
// kept only if the list holds it: 2031 opens on 2025, while 2027 stays. Text that is not a month,
// such as "Free Agent" or a lower-case month, opens on January.
TEST(ContractOpening, offersTheFiveYearsAfterTheStart) {
  const ContractOpening march2031 = ContractOpeningOf("March 2031", "2024");
  EXPECT_THAT(march2031.years, ElementsAre("2025", "2026", "2027", "2028", "2029"));
  EXPECT_EQ(march2031.month, "March");
  EXPECT_EQ(march2031.year, "2025");
  const ContractOpening dec2027 = ContractOpeningOf("December 2027", "2024");
  EXPECT_EQ(dec2027.month, "December");
  EXPECT_EQ(dec2027.year, "2027");
  EXPECT_EQ(ContractOpeningOf("Free Agent", "2024").month, "January");
  EXPECT_EQ(ContractOpeningOf("march 2026", "2024").month, "January");
}

// Row 0 is "R", row 1 is "D", and a whole number N from 1 to 30 is row N+1. Anything else outside
// that set opens on the last row with its value reset to "30"; the two fractional cases keep their
// text at the rows shown.
TEST(RetireOpening, selectsTheRowOfTheStoredValue) {
  struct Case {
    const char* stat;
    int position;
    const char* kept;
  } cases[] = {{"R", 0, "R"},    {"D", 1, "D"},   {"1", 2, "1"},     {"20", 21, "20"},
               {"30", 31, "30"}, {"45", 31, "30"}, {"0", 31, "30"},  {"abc", 31, "30"},
               {"", 31, "30"},   {"1.5", 2, "1.5"}, {"2.5", 4, "2.5"}};
  for (const Case& c : cases) {
    const RetireOpening o = RetireOpeningOf(c.stat);
    EXPECT_EQ(o.position, c.position) << c.stat;
    EXPECT_EQ(o.RetireStat, c.kept) << c.stat;
  }
  // There are 32 rows: the two lettered ones, then 1 to 30 years, which puts "30 Years" in the
  // last row.
  const std::vector<std::string> rows = RetireEntries();
  ASSERT_EQ(rows.size(), 32u);
  EXPECT_EQ(rows[2], "1 Year");
  EXPECT_EQ(rows[31], "30 Years");
}

// Ann and Bob of ABC, Cy of XYZ, a free agent Dee; Bob is the edited wrestler.
std::vector<WrestlerRecord> teamRoster() {
  // All four share the tag team "Wreckers", apart from the free agent's "no", so scoping by
  // promotion is what separates them.
  std::vector<WrestlerRecord> roster = validRoster({"Ann", "Bob", "Cy", "Dee"});
  const char* promotions[] = {"ABC", "ABC", "XYZ", "Free Agent"};
  const char* teams[] = {"Wreckers", "Wreckers", "Wreckers", "no"};
  for (std::size_t i = 0; i < roster.size(); ++i) {
    roster[i].ContractPromotion = promotions[i];
    roster[i].TagTeamName = teams[i];
  }
  return roster;
}

// A group list starts with `kNoneEntry` and `kAddNewEntry`, then gives each distinct name once in
// roster order. Names are compared case-sensitively, so "Wreckers" and "wreckers" are both listed.
// A promotion scope drops wrestlers outside it, and the current value is appended when absent,
// unless it is "None". "Cult" belongs only to the XYZ wrestler, yet it appears under the ABC scope
// because it is the current stable.
TEST(GroupLists, listEachNameOnceAndAlwaysTheCurrentOne) {
  std::vector<WrestlerRecord> roster = teamRoster();
  roster[3].TagTeamName = "wreckers";
  roster[2].StableName = "Cult";
  const std::string abc = "ABC";
  EXPECT_THAT(GroupList(roster, GroupKind::TagTeam, nullptr, "None"),
              ElementsAre(kNoneEntry, kAddNewEntry, "Wreckers", "wreckers"));
  EXPECT_THAT(GroupList(roster, GroupKind::TagTeam, &abc, "Fresh Pair"),
              ElementsAre(kNoneEntry, kAddNewEntry, "Wreckers", "Fresh Pair"));
  EXPECT_THAT(GroupList(roster, GroupKind::Stable, &abc, "Cult"),
              ElementsAre(kNoneEntry, kAddNewEntry, "Cult"));
  // The stored word "None" maps to `kNoneEntry`; any other value passes through unchanged.
  EXPECT_EQ(GroupChoice("None"), kNoneEntry);
  EXPECT_EQ(GroupChoice("Cult"), "Cult");
}

// Lists members in roster order, at most ten names, then appends " and more" whether one or four
// names are left over.
TEST(MembersLine, namesTenMembersThenAndMore) {
  const auto rosterOf = [](int members) {
    std::vector<std::string> names;
    for (int i = 1; i <= members; ++i) names.push_back("W" + std::to_string(i));
    std::vector<WrestlerRecord> roster = validRoster(names);
    for (WrestlerRecord& w : roster) w.TagTeamName = "Crowd";
    return roster;
  };
  EXPECT_EQ(MembersLine(rosterOf(10), GroupKind::TagTeam, "Crowd", "- NEW -", "None", nullptr),
            "Members: W1, W2, W3, W4, W5, W6, W7, W8, W9, W10");
  EXPECT_EQ(MembersLine(rosterOf(11), GroupKind::TagTeam, "Crowd", "- NEW -", "None", nullptr),
            "Members: W1, W2, W3, W4, W5, W6, W7, W8, W9, W10 and more");
  EXPECT_EQ(MembersLine(rosterOf(14), GroupKind::TagTeam, "Crowd", "- NEW -", "None", nullptr),
            "Members: W1, W2, W3, W4, W5, W6, W7, W8, W9, W10 and more");
}

// The arguments are the group, the edited wrestler's name, the group his box currently shows, and
// an optional promotion scope. The edited wrestler counts only when the shown group matches, not
// by his stored team. "- NEW -" names no roster entry, so only the other wrestlers are counted.
TEST(MembersLine, followsTheScopeAndTheEditedWrestlersCaption) {
  const std::vector<WrestlerRecord> roster = teamRoster();
  const std::string abc = "ABC";
  EXPECT_EQ(MembersLine(roster, GroupKind::TagTeam, "Wreckers", "Bob", "Wreckers", nullptr),
            "Members: Ann, Bob, Cy");
  // Scoped to ABC, the XYZ member drops out.
  EXPECT_EQ(MembersLine(roster, GroupKind::TagTeam, "Wreckers", "Bob", "Wreckers", &abc),
            "Members: Ann, Bob");
  // Bob's caption now names another team: he is not counted under his stored one.
  EXPECT_EQ(MembersLine(roster, GroupKind::TagTeam, "Wreckers", "Bob", "Solo", nullptr),
            "Members: Ann, Cy");
  EXPECT_EQ(MembersLine(roster, GroupKind::TagTeam, "Solo", "Bob", "Solo", nullptr),
            "Members: Bob");
  EXPECT_EQ(MembersLine(roster, GroupKind::TagTeam, "Solo", "- NEW -", "Solo", nullptr),
            "Members: ");
}

// Offers `kNoneEntry`, then every other wrestler in roster order, leaving out only the edited
// name. A duplicate name is listed twice. The ABC scope keeps only entries contracted there.
TEST(ManagerList, offersOthersAndSelectsOnlyAListedManager) {
  std::vector<WrestlerRecord> roster = teamRoster();
  roster.push_back(validWrestler("Ann"));
  const std::string abc = "ABC";
  const std::vector<std::string> all = ManagerList(roster, "Bob", nullptr);
  EXPECT_THAT(all, ElementsAre(kNoneEntry, "Ann", "Cy", "Dee", "Ann"));
  EXPECT_THAT(ManagerList(roster, "Bob", &abc), ElementsAre(kNoneEntry, "Ann", "Ann"));
  // `ManagerChoice` keeps a stored name only if the given list holds it; anything else becomes
  // `kNoneEntry`.
  EXPECT_EQ(ManagerChoice(all, "Cy"), "Cy");
  EXPECT_EQ(ManagerChoice(all, "None"), kNoneEntry);
  EXPECT_EQ(ManagerChoice(all, "Bob"), kNoneEntry);   // himself
  EXPECT_EQ(ManagerChoice(all, "Gone"), kNoneEntry);  // renamed or deleted
  // "Cy" is outside the ABC-scoped list, so the stored manager is dropped there.
  EXPECT_EQ(ManagerChoice(ManagerList(roster, "Bob", &abc), "Cy"), kNoneEntry);
}

// "None" splits to nothing, and other text splits on commas. A trailing empty piece is dropped but
// an inner one is kept, and empty text yields one empty entry.
TEST(WorkInLists, splitTheStoredTextAndOfferTheRest) {
  struct Case {
    const char* multiproms;
    std::vector<std::string> selected;
  } cases[] = {{"None", {}},
               {"ABC,D", {"ABC", "D"}},
               {"ABC,", {"ABC"}},
               {"ABC,,DEF", {"ABC", "", "DEF"}},
               {"", {""}},
               {"ABC", {"ABC"}}};
  for (const Case& c : cases) EXPECT_EQ(SplitMultiproms(c.multiproms), c.selected) << c.multiproms;
  // A line of more entries than the box takes is named, never split: 120 MB
  // of commas would be a string per comma.
  EXPECT_EQ(SplitMultiproms(std::string(kWorkInEntriesMax - 1, ',')).size(), kWorkInEntriesMax - 1);
  EXPECT_FALSE(WorkInLineProblem(std::string(kWorkInEntriesMax - 1, ',')));
  // `std::size_t{120} << 20` is 125,829,120 commas. Both it and exactly `kWorkInEntriesMax` commas
  // must be refused without being split.
  for (const std::size_t commas : {kWorkInEntriesMax, std::size_t{120} << 20}) {
    const std::string line(commas, ',');
    EXPECT_THAT(WorkInLineProblem(line).value_or(""), ::testing::HasSubstr("more than 10000 entries"));
    EXPECT_TRUE(SplitMultiproms(line).empty());
    EXPECT_TRUE(WorkInListsOf(line, {}, "Free Agent").selected.empty());
    EXPECT_EQ(otherPromsCaption(line, true), "More than 10000 entries");  // the screen's caption
  }

  // The table holds initials only, and "abc" is a separate entry from "ABC" because matching is
  // case-sensitive.
  FedTable fedTable;
  for (const char* initials : {"ABC", "XYZ", "OWN", "abc"}) {
    FedTableRow row;
    row.ListOfFedInitials = initials;
    fedTable.push_back(row);
  }
  // The selected list keeps the stored order, including the contracted promotion and initials the
  // table lacks. The available list is the table, in its own order, minus what is selected.
  const WorkInLists contracted = WorkInListsOf("ABC,OWN,GHOST", fedTable, "OWN");
  EXPECT_THAT(contracted.selected, ElementsAre("ABC", "OWN", "GHOST"));
  EXPECT_THAT(contracted.available, ElementsAre("XYZ", "abc"));
  EXPECT_THAT(WorkInListsOf("None", fedTable, "Free Agent").available,
              ElementsAre("ABC", "XYZ", "OWN", "abc"));
  // The info text differs for a free agent and for a contracted wrestler, whose text names their
  // promotion.
  EXPECT_THAT(WorkInInfo("Free Agent"), ::testing::HasSubstr("If the player takes control"));
  EXPECT_THAT(WorkInInfo("OWN"), ::testing::HasSubstr("dependant on OWN's schedule."));
}

TEST(MeasureInfo, guidesByGenderInTheirCountsAndRanges) {
  // Keeps only the lines that begin with a digit, which are the table rows, and drops the heading
  // and note lines.
  const auto rows = [](const std::string& text) {
    std::vector<std::string> out;
    for (const std::string& line : split(text, '\n'))
      if (!line.empty() && line[0] >= '0' && line[0] <= '9') out.push_back(line);
    return out;
  };
  // Row counts depend on both flags: 10, 8, 14 and 10. The results show that a true second flag
  // gives heights in cm and a false one gives weights in lbs.
  EXPECT_EQ(rows(MeasureInfo(true, true, "DB")).size(), 10u);
  EXPECT_EQ(rows(MeasureInfo(true, false, "DB")).size(), 8u);
  EXPECT_EQ(rows(MeasureInfo(false, true, "DB")).size(), 14u);
  const std::vector<std::string> women = rows(MeasureInfo(false, false, "DB"));
  ASSERT_EQ(women.size(), 10u);
  // Rows are padded to fixed columns, so the value text has a set width before the description.
  EXPECT_EQ(women.front().substr(0, 10), "99 lbs    ");
  EXPECT_EQ(women.back().substr(0, 9), "275 lbs  ");
  EXPECT_EQ(rows(MeasureInfo(true, true, "DB")).front().substr(0, 7), "132cm  ");
  // The third argument is named as the source in the closing note, after a blank CRLF line.
  EXPECT_THAT(MeasureInfo(true, true, "DB"),
              ::testing::EndsWith("\r\n\r\nNote: These are the heights as stated on DB"));
}

// A pack starting 1 May 2022 with divisions on disk: ABC names "Cruisers" in
// slots 2 and 7 and "" in slot 9; NOD names none; GONE has no file.
struct BoxFixture {
  // `dir` is declared before `game` so that it exists when `game`'s initializer reads its path;
  // reordering these members would break the fixture.
  TempDir dir;
  fs::path game = makeGameFolder(dir.path());
  PackModel model;
  FakeRandom random;
  EditedWrestler e;

  // Builds the pack on disk, registers three federations (one whose file is never written), and
  // loads roster entry 1 with the promotion selector items built from the same roster and table.
  BoxFixture() {
    PackBuilder pack{game, "Test Pack"};
    Lines abc = samplePromotionLines("ABC");
    abc[135] = "Cruisers";
    abc[140] = "Cruisers";
    abc[142] = "";
    abc[137] = "Women";
    pack.promotion("abc.fed", abc);
    pack.promotion("nod.fed", samplePromotionLines("NOD"));
    pack.imagesTree();
    // The picture on disk has an upper-case name. The profile picture case later selects "ann.jpg"
    // and expects it to resolve to this file.
    pack.rawFile("Images/People/Ann.JPG", "x");
    model.gameFolder = game;
    model.identity.DataPackName = "Test Pack";
    // The confirm tests depend on this start date, which their own comment gives as 1 May 2022.
    setTestStartDate(model.identity);
    for (auto [file, initials] :
         {std::pair{"abc.fed", "ABC"}, {"nod.fed", "NOD"}, {"gone.fed", "GONE"}}) {
      FedTableRow row;
      row.ListOfFedFiles = file;
      row.ListOfFedInitials = initials;
      model.fedTable.push_back(row);
    }
    model.roster = teamRoster();
    std::optional<EditedWrestler> loaded =
        LoadWrestlerIntoEditor(model, 1, promotionSelectorItems(model.roster, model.fedTable));
    e = *loaded;
  }
};

TEST(BoxDivisions, listFromDiskAndConfirmTheLastSlot) {
  BoxFixture f;
  // Names come from the file's slots in slot order, keeping repeats and the empty slot 9. A
  // federation with no named divisions, or with no file, gives an empty list.
  EXPECT_THAT(BoxDivisionNames(f.model, "ABC"), ElementsAre("Cruisers", "Women", "Cruisers", ""));
  EXPECT_THAT(BoxDivisionNames(f.model, "NOD"), IsEmpty());
  EXPECT_THAT(BoxDivisionNames(f.model, "GONE"), IsEmpty());
  EditBoxEntry entry;
  entry.selected = "Cruisers";
  f.e.PromotionComboChoice = "ABC";
  // Confirming "Cruisers" stores the last slot holding that name, written as two digits, so the
  // result is "07" and not "02".
  EXPECT_THAT(ConfirmEditBox(EditBoxKind::Division, entry, f.e, f.model, f.random), IsEmpty());
  EXPECT_EQ(f.e.DivName, "Cruisers");
  EXPECT_EQ(f.e.DivStat, "07");
  // A file gone since the box opened leaves the division as it was.
  fs::remove(f.model.packFolder() / "abc.fed");
  entry.selected = "Women";
  EXPECT_THAT(ConfirmEditBox(EditBoxKind::Division, entry, f.e, f.model, f.random), IsEmpty());
  EXPECT_EQ(f.e.DivName, "Cruisers");
  EXPECT_EQ(f.e.DivStat, "07");
}

// Every value a confirm may write, to see that a refused one wrote nothing.
std::vector<std::string> snapshot(const EditedWrestler& e) {
  // Only these fields are compared, so a refused confirm that wrote any other field would go
  // unnoticed here.
  return {e.ProfilePicFilename, e.WrestlerDesc, e.DescText,  e.RingStyle,  e.Valet,
          e.TagTeam,            e.Stable,       e.FinisherName, e.finishertype, e.Finisher,
          e.ContractExpiryDate, e.ContractExpires, e.RetireStat, e.RetireYear, e.Retire,
          e.multiproms,         e.OtherProms,   e.injury,    e.status,     e.InjuryStatus,
          e.ConditionTxt,       e.DOBcode,      e.DOBLabel,  e.HeightStat, e.HeightLabel,
          e.WeightStat,         e.WeightLabel,  e.DebutLabel, e.DivName,   e.DivStat,
          e.AttributesStat,     e.PromotionComboChoice};
}

// Each case lists the exact messages expected, in order. Status checks run independently, so one
// entry can produce several messages.
TEST(ConfirmEditBox, refusesWithEachMessageInOrder) {
  using Setup = std::function<void(EditBoxEntry&, EditedWrestler&)>;
  // Setting `textShown` marks the text box as visible; setups that leave it unset model boxes
  // without visible text.
  const auto typed = [](const char* text) {
    return [text](EditBoxEntry& b, EditedWrestler&) {
      b.text = text;
      b.textShown = true;
    };
  };
  const auto dated = [](const char* day, const char* month, const char* year, const char* text) {
    return [=](EditBoxEntry& b, EditedWrestler&) {
      b.date = {day, month, year};
      b.text = text;
      b.textShown = true;
    };
  };
  const auto retired = [](const char* year, const char* dob) {
    return [=](EditBoxEntry& b, EditedWrestler& e) {
      // Row 0 is the retired row, the only one that asks for a year; the birth code is set on the
      // wrestler so the age checks have a birth year.
      b.retirePosition = 0;
      b.text = year;
      e.DOBcode = dob;
    };
  };
  const auto debut = [](const char* year, const char* dob) {
    return [=](EditBoxEntry& b, EditedWrestler& e) {
      b.text = year;
      e.DOBcode = dob;
    };
  };
  // A toggle of 0 means no finisher type is selected; the accepted cases use 2 and 3.
  const auto finisher = [](const char* name, int toggle) {
    return [=](EditBoxEntry& b, EditedWrestler&) {
      b.text = name;
      b.toggle = toggle;
    };
  };
  const auto initials = [](const char* text) {
    return [=](EditBoxEntry& b, EditedWrestler&) { b.text = text; };
  };
  // The pack starts on Sunday 1 May 2022.
  struct Case {
    EditBoxKind kind;
    Setup setup;
    std::vector<std::string> messages;
  } cases[] = {
      {EditBoxKind::Description, typed(""), {"Description cannot be blank."}},
      {EditBoxKind::TagTeam, typed(""), {"Tag Team name cannot be blank."}},
      {EditBoxKind::TagTeam, typed("nOnE"), {"Tag Team name is invalid."}},
      {EditBoxKind::TagTeam, typed("No"), {"Tag Team name is invalid."}},
      {EditBoxKind::TagTeam, typed("#1 Pair"), {"Tag Team name cannot start with #."}},
      {EditBoxKind::Stable, typed(""), {"Stable name cannot be blank."}},
      {EditBoxKind::Stable, typed("NO"), {"Stable name is invalid."}},
      {EditBoxKind::Stable, typed("#Crew"), {"Stable name cannot start with #."}},
      {EditBoxKind::Finisher, finisher("", 1), {"Finisher Name cannot be blank."}},
      {EditBoxKind::Finisher, finisher("THE Drop", 1), {"Finisher Name cannot start with 'the'."}},
      {EditBoxKind::Finisher, finisher("Drop", 0), {"Finisher Type has not been selected."}},
      {EditBoxKind::DateOfBirth,
       [](EditBoxEntry& b, EditedWrestler&) { b.date = {"29", "February", "1981"}; },
       {"Invalid date!"}},
      {EditBoxKind::DateOfBirth,
       [](EditBoxEntry& b, EditedWrestler&) { b.date = {"31", "April", "1980"}; },
       {"Invalid date!"}},
      {EditBoxKind::DateOfBirth,
       [](EditBoxEntry& b, EditedWrestler&) { b.date = {"2", "May", "2007"}; },
       {"Age must be in the range 15 - 100."}},
      {EditBoxKind::DateOfBirth,
       [](EditBoxEntry& b, EditedWrestler&) { b.date = {"30", "April", "1921"}; },
       {"Age must be in the range 15 - 100."}},
      {EditBoxKind::Height, typed(""), {"Height cannot be blank."}},
      {EditBoxKind::Height, typed("180,5"), {"Height must be a numeric value only."}},
      {EditBoxKind::Height, typed("29.9"), {"Height must be a value between 30 and 270, inclusive."}},
      {EditBoxKind::Height, typed("270.5"), {"Height must be a value between 30 and 270, inclusive."}},
      {EditBoxKind::Weight, typed(""), {"Weight cannot be blank."}},
      {EditBoxKind::Weight, typed("-60"), {"Weight must be a numeric value only."}},
      {EditBoxKind::Weight, typed("49"), {"Weight must be a value between 50 and 850, inclusive."}},
      {EditBoxKind::Weight, typed("851"), {"Weight must be a value between 50 and 850, inclusive."}},
      {EditBoxKind::YearOfInRingDebut, debut("199", ""), {"Must be either blank or a 4-digit year."}},
      {EditBoxKind::YearOfInRingDebut, debut("19a9", ""), {"Must be either blank or a 4-digit year."}},
      {EditBoxKind::YearOfInRingDebut, debut("2023", ""),
       {"The year of in-ring debut cannot be later than the year the Data Pack begins (2022)."}},
      {EditBoxKind::YearOfInRingDebut, debut("1991", "01Jan1980"),
       {"Based on a birth year of 1980, this wrestler would be too young to debut in 1991."}},
      {EditBoxKind::YearOfInRingDebut, debut("1901", ""),
       {"The year you have entered is too far in the past, in relation to the Data Pack start "
        "year of 2022."}},
      {EditBoxKind::YearOfInRingDebut, debut("19.5", "01Jan1980"),
       {"Based on a birth year of 1980, this wrestler would be too young to debut in 19.5."}},
      {EditBoxKind::Retire, retired("", ""), {"Please enter the year that this wrestler retired."}},
      {EditBoxKind::Retire, retired("+199", ""), {"Retire Year must be a 4-digit number."}},
      {EditBoxKind::Retire, retired("199 ", ""), {"Retire Year must be a 4-digit number."}},
      {EditBoxKind::Retire, retired("19.5", ""), {"Retire Year must be a 4-digit number."}},
      {EditBoxKind::Retire, retired("2023", ""),
       {"Retire Year cannot be later than the Data Pack Start Year (2022)."}},
      {EditBoxKind::Retire, retired("1995", "01Jan1980"),
       {"Retire Year is too low in relation to this wrestler's year of birth, 1980."}},
      {EditBoxKind::CustomPromotionInitials, initials("   "), {"Promotion Initials cannot be blank."}},
      {EditBoxKind::CustomPromotionInitials, initials("free AGENT"), {"Invalid Promotion Initials."}},
      {EditBoxKind::CustomPromotionInitials, initials("All Wrestlers"), {"Invalid Promotion Initials."}},
      {EditBoxKind::CustomPromotionInitials, initials("free agents"), {"Invalid Promotion Initials."}},
      {EditBoxKind::CustomPromotionInitials, initials(" Other... "),
       {"There is already a promotion with those initials in this Data Pack, please enter "
        "different initials."}},
      {EditBoxKind::CustomPromotionInitials, initials("ABC"),
       {"There is already a promotion with those initials in this Data Pack, please enter "
        "different initials."}},
      {EditBoxKind::Status, dated("1", "May", "2022", ""),
       {"Details text cannot be blank.", "Return date must be later than the Data Pack Start Date."}},
      {EditBoxKind::Status, dated("30", "April", "2022", "Out"),
       {"Return date must be later than the Data Pack Start Date."}},
      {EditBoxKind::Status, dated("29", "February", "2023", "Out"),
       {"Invalid date - no 29th February in 2023."}},
      {EditBoxKind::Status, dated("30", "February", "2024", "Out"),
       {"Invalid date - please check the number entered."}},
      {EditBoxKind::Status, dated("31", "February", "2023", "Out"),
       {"Invalid date - please check the number entered."}},
      {EditBoxKind::Status, dated("31", "June", "2023", "Out"),
       {"Invalid date - no 31st day in June."}},
      {EditBoxKind::Status, dated("1", "May", "2023", "Out until January."),
       {"Month mentioned in the status does not match the selected month in the Return Date."}},
      {EditBoxKind::Status, dated("1", "April", "2022", "Out until March "),
       {"Return date must be later than the Data Pack Start Date.",
        "Month mentioned in the status does not match the selected month in the Return Date."}},
      {EditBoxKind::Status, dated("29", "February", "2022", ""),
       {"Details text cannot be blank.", "Return date must be later than the Data Pack Start Date.",
        "Invalid date - no 29th February in 2022."}},
  };
  // The fixture is built once because it writes a pack to disk; `loaded` is restored before each
  // case instead.
  BoxFixture f;
  const EditedWrestler loaded = f.e;
  for (const Case& c : cases) {
    f.e = loaded;
    EditBoxEntry entry;
    c.setup(entry, f.e);
    const std::vector<std::string> before = snapshot(f.e);
    EXPECT_EQ(ConfirmEditBox(c.kind, entry, f.e, f.model, f.random), c.messages)
        << editBoxCaption(c.kind) << " / " << entry.text;
    // An unchanged snapshot after a refusal shows the confirm checked everything before writing
    // anything.
    EXPECT_EQ(snapshot(f.e), before) << editBoxCaption(c.kind) << " / " << entry.text;
  }
}

TEST(ConfirmEditBox, storesAnAcceptedEntry) {
  using Check = std::function<void(const EditedWrestler&)>;
  struct Case {
    EditBoxKind kind;
    EditBoxEntry entry;
    std::function<void(EditedWrestler&)> before;
    Check check;
  };
  const auto none = [](EditedWrestler&) {};
  // Shared base for typed entries, so each one carries `textShown` set to true.
  EditBoxEntry typedEntry;
  typedEntry.textShown = true;
  const auto typed = [&](const char* text) {
    EditBoxEntry b = typedEntry;
    b.text = text;
    return b;
  };
  const auto chose = [](const char* selected) {
    EditBoxEntry b;
    b.selected = selected;
    return b;
  };
  const auto dated = [](const char* day, const char* month, const char* year, const char* text) {
    EditBoxEntry b;
    b.date = {day, month, year};
    b.text = text;
    b.textShown = true;
    return b;
  };
  const auto row = [](int position, const char* year) {
    EditBoxEntry b;
    b.retirePosition = position;
    b.text = year;
    return b;
  };
  const auto finisher = [](const char* name, int toggle) {
    EditBoxEntry b;
    b.text = name;
    b.toggle = toggle;
    return b;
  };
  const auto listed = [](std::vector<std::string> selected) {
    EditBoxEntry b;
    b.selectedList = std::move(selected);
    return b;
  };
  EditBoxEntry picture;
  picture.pendingPicture = "ann.jpg";
  EditBoxEntry noPicture;
  noPicture.pendingPicture = "None";
  EditBoxEntry contract;
  // The day is left empty because the contract stores only a month and a year.
  contract.date = {"", "March", "2026"};
  const Case cases[] = {
      {EditBoxKind::ProfilePicture, picture, none,
       [](const EditedWrestler& e) {
         EXPECT_EQ(e.ProfilePicFilename, "ann.jpg");
         ASSERT_TRUE(e.profilePicture);
         // The stored name keeps the case that was picked, while the loaded picture points at the
         // file as named on disk.
         EXPECT_EQ(e.profilePicture->disk().filename(), "Ann.JPG");
       }},
      {EditBoxKind::ProfilePicture, noPicture, none,
       [](const EditedWrestler& e) {
         EXPECT_EQ(e.ProfilePicFilename, "None");
         EXPECT_FALSE(e.profilePicture);
       }},
      {EditBoxKind::Description, typed("   "), none,
       [](const EditedWrestler& e) {
         // Only empty text is refused, so whitespace alone is stored as typed.
         EXPECT_EQ(e.WrestlerDesc, "   ");
         EXPECT_EQ(e.DescText, "   ");
       }},
      {EditBoxKind::RingStyle, chose("Non-Worker"), none,
       [](const EditedWrestler& e) { EXPECT_EQ(e.RingStyle, "Non-Worker"); }},
      {EditBoxKind::Manager, chose(kNoneEntry), [](EditedWrestler& e) { e.Valet = "Ann"; },
       [](const EditedWrestler& e) { EXPECT_EQ(e.Valet, "None"); }},
      {EditBoxKind::Manager, chose("Cy"), none,
       [](const EditedWrestler& e) { EXPECT_EQ(e.Valet, "Cy"); }},
      {EditBoxKind::TagTeam, typed(" no"), none,
       [](const EditedWrestler& e) { EXPECT_EQ(e.TagTeam, " no"); }},
      {EditBoxKind::TagTeam, typed("Nonesuch"), none,
       [](const EditedWrestler& e) { EXPECT_EQ(e.TagTeam, "Nonesuch"); }},
      {EditBoxKind::Stable, typed("Crew #1"), none,
       [](const EditedWrestler& e) { EXPECT_EQ(e.Stable, "Crew #1"); }},
      {EditBoxKind::Stable, chose("#Picked"), none,
       [](const EditedWrestler& e) { EXPECT_EQ(e.Stable, "#Picked"); }},
      {EditBoxKind::TagTeam, chose(kNoneEntry), [](EditedWrestler& e) { e.TagTeam = "Old"; },
       [](const EditedWrestler& e) { EXPECT_EQ(e.TagTeam, "None"); }},
      {EditBoxKind::Finisher, finisher("Thespian Drop", 3), none,
       [](const EditedWrestler& e) {
         // Toggle 3 stores type "t" and the "Top Rope" suffix; toggle 2 gives "Sub".
         EXPECT_EQ(e.FinisherName, "Thespian Drop");
         EXPECT_EQ(e.finishertype, "t");
         EXPECT_EQ(e.Finisher, "Thespian Drop (Top Rope)");
       }},
      {EditBoxKind::Finisher, finisher("Lock", 2), none,
       [](const EditedWrestler& e) { EXPECT_EQ(e.Finisher, "Lock (Sub)"); }},
      {EditBoxKind::ContractExpires, contract, none,
       [](const EditedWrestler& e) {
         EXPECT_EQ(e.ContractExpiryDate, "March 2026");
         EXPECT_EQ(e.ContractExpires, "Expires March 2026");
       }},
      {EditBoxKind::Retire, row(1, ""), [](EditedWrestler& e) { e.RetireYear = "1999"; },
       [](const EditedWrestler& e) {
         // The "D" row clears any retire year; its label reads "End of year", in lower case unlike
         // the row text.
         EXPECT_EQ(e.RetireStat, "D");
         EXPECT_EQ(e.RetireYear, "");
         EXPECT_EQ(e.Retire, "End of year");
       }},
      {EditBoxKind::Retire, row(2, ""), none,
       [](const EditedWrestler& e) { EXPECT_EQ(e.Retire, "1 year"); }},
      {EditBoxKind::Retire, row(31, ""), none,
       [](const EditedWrestler& e) {
         EXPECT_EQ(e.RetireStat, "30");
         EXPECT_EQ(e.Retire, "30 years");
       }},
      {EditBoxKind::Retire, row(0, "2022"), none,
       [](const EditedWrestler& e) {
         EXPECT_EQ(e.RetireStat, "R");
         EXPECT_EQ(e.RetireYear, "2022");
         EXPECT_EQ(e.Retire, "Retired 2022");
       }},
      {EditBoxKind::Retire, row(0, "1996"), [](EditedWrestler& e) { e.DOBcode = "01Jan1980"; },
       [](const EditedWrestler& e) { EXPECT_EQ(e.RetireYear, "1996"); }},
      {EditBoxKind::PromotionsTheyWorkIn, listed({"ABC", "NOD"}), none,
       [](const EditedWrestler& e) {
         // The stored list is joined with bare commas and the shown one with ", ". An empty
         // selection stores "None", and its caption depends on whether the wrestler is a free
         // agent.
         EXPECT_EQ(e.multiproms, "ABC,NOD");
         EXPECT_EQ(e.OtherProms, "ABC, NOD");
       }},
      {EditBoxKind::PromotionsTheyWorkIn, listed({}), none,
       [](const EditedWrestler& e) {
         EXPECT_EQ(e.multiproms, "None");
         EXPECT_EQ(e.OtherProms, "No other promotions");
       }},
      {EditBoxKind::PromotionsTheyWorkIn, listed({}),
       [](EditedWrestler& e) { e.PromotionComboChoice = "Free Agent"; },
       [](const EditedWrestler& e) { EXPECT_EQ(e.OtherProms, "No regular promotions"); }},
      {EditBoxKind::Attributes, listed({"Celebrity"}), none,
       [](const EditedWrestler& e) { EXPECT_EQ(e.AttributesStat, "<CELEB>"); }},
      {EditBoxKind::Attributes, listed({}), [](EditedWrestler& e) { e.AttributesStat = "<CELEB>"; },
       [](const EditedWrestler& e) { EXPECT_EQ(e.AttributesStat, ""); }},
      {EditBoxKind::DateOfBirth, dated("5", "October", "1980", ""), none,
       [](const EditedWrestler& e) {
         // The code zero-pads the day. The label gives the ordinal day and the age at the start
         // date on a new CRLF line: 5 October 1980 is 41 on 1 May 2022.
         EXPECT_EQ(e.DOBcode, "05Oct1980");
         EXPECT_EQ(e.DOBLabel, "5th October 1980\r\n(41 years old)");
       }},
      {EditBoxKind::DateOfBirth, dated("29", "February", "1980", ""), none,
       [](const EditedWrestler& e) { EXPECT_EQ(e.DOBcode, "29Feb1980"); }},
      {EditBoxKind::DateOfBirth, dated("1", "May", "2007", ""), none,
       [](const EditedWrestler& e) { EXPECT_EQ(e.DOBLabel, "1st May 2007\r\n(15 years old)"); }},
      {EditBoxKind::DateOfBirth, dated("1", "May", "1922", ""), none,
       [](const EditedWrestler& e) { EXPECT_EQ(e.DOBLabel, "1st May 1922\r\n(100 years old)"); }},
      {EditBoxKind::Height, typed("180."), none,
       [](const EditedWrestler& e) {
         // The label keeps the typed text verbatim and adds " cm".
         EXPECT_EQ(e.HeightStat, "180.");
         EXPECT_EQ(e.HeightLabel, "180. cm");
       }},
      {EditBoxKind::Height, typed("30"), none,
       [](const EditedWrestler& e) { EXPECT_EQ(e.HeightStat, "30"); }},
      {EditBoxKind::Weight, typed("850"), none,
       [](const EditedWrestler& e) { EXPECT_EQ(e.WeightLabel, "850 lbs"); }},
      {EditBoxKind::YearOfInRingDebut, typed(""), [](EditedWrestler& e) { e.DebutLabel = "2001"; },
       [](const EditedWrestler& e) { EXPECT_EQ(e.DebutLabel, "Unknown"); }},
      {EditBoxKind::YearOfInRingDebut, typed("2022"), none,
       [](const EditedWrestler& e) { EXPECT_EQ(e.DebutLabel, "2022"); }},
      {EditBoxKind::YearOfInRingDebut, typed("1902"), none,
       [](const EditedWrestler& e) { EXPECT_EQ(e.DebutLabel, "1902"); }},
      {EditBoxKind::YearOfInRingDebut, typed("1992"), [](EditedWrestler& e) { e.DOBcode = "01Jan1980"; },
       [](const EditedWrestler& e) { EXPECT_EQ(e.DebutLabel, "1992"); }},
      {EditBoxKind::Status, dated("2", "May", "2022", "Out until mid-May and beyond"),
       [](EditedWrestler& e) { e.ConditionTxt = "90"; },
       [](const EditedWrestler& e) {
         // 2 May is one day after the 1 May start, so the count is "1". Condition shows "Inj" and
         // is disabled while the wrestler is out.
         EXPECT_EQ(e.injury, "1");
         EXPECT_EQ(e.status, "Out until mid-May and beyond");
         EXPECT_EQ(e.InjuryStatus, "Out until mid-May and beyond");
         EXPECT_EQ(e.ConditionTxt, "Inj");
         EXPECT_FALSE(e.ConditionTxtEnabled);
       }},
      {EditBoxKind::Status, dated("1", "March", "2023", "Back in March, says may"), none,
       [](const EditedWrestler& e) { EXPECT_EQ(e.injury, "304"); }},
      {EditBoxKind::Status, dated("1", "June", "2023", "Back in June. Or July, maybe"), none,
       [](const EditedWrestler& e) { EXPECT_EQ(e.injury, "396"); }},
      {EditBoxKind::Status, EditBoxEntry{},
       [](EditedWrestler& e) {
         e.injury = "30";
         e.ConditionTxt = "Inj";
         e.ConditionTxtEnabled = false;
       },
       [](const EditedWrestler& e) {
         EXPECT_EQ(e.injury, "0");
         EXPECT_EQ(e.status, "");
         EXPECT_EQ(e.InjuryStatus, "Available to work");
         EXPECT_EQ(e.ConditionTxt, "85");
         EXPECT_TRUE(e.ConditionTxtEnabled);
       }},
      {EditBoxKind::Status, EditBoxEntry{}, [](EditedWrestler& e) { e.ConditionTxt = "70"; },
       [](const EditedWrestler& e) { EXPECT_EQ(e.ConditionTxt, "70"); }},
  };
  BoxFixture f;
  const EditedWrestler loaded = f.e;
  for (const Case& c : cases) {
    f.e = loaded;
    c.before(f.e);
    EXPECT_THAT(ConfirmEditBox(c.kind, c.entry, f.e, f.model, f.random), IsEmpty())
        << editBoxCaption(c.kind) << " / " << c.entry.text;
    c.check(f.e);
  }
}

// Trimmed "abc" is accepted because the check against "ABC" is case-sensitive. The two queued
// draws give month 3 and start year + 4, so the free agent gets a random March 2026 expiry.
// Selector items are rebuilt from trimmed roster promotions and the table, sorted between "Free
// Agent" and "Other...".
TEST(CustomInitials, makeAFreeAgentContractedToThemTrimmed) {
  BoxFixture f;
  f.e.PromotionComboChoice = "Free Agent";
  f.e.ContractExpires = "N/A";
  f.e.ContractExpiryDate = "Free Agent";
  f.e.OtherProms = "No regular promotions";
  f.e.cardRoleVisible = f.e.indieVisible = false;
  f.e.brandVisible = true;
  // The trailing spaces check that roster promotions are trimmed before they are listed, so "ABC"
  // appears once.
  f.model.roster[0].ContractPromotion = "ABC  ";
  // The first draw picks the month between 1 and 12; the second picks the years after the start,
  // between 1 and 5.
  f.random.queueBetween(1, 12, 3);
  f.random.queueBetween(1, 5, 4);
  EditBoxEntry entry;
  entry.text = "  abc ";
  EXPECT_THAT(ConfirmEditBox(EditBoxKind::CustomPromotionInitials, entry, f.e, f.model, f.random),
              IsEmpty());
  EXPECT_EQ(f.e.ContractExpiryDate, "March 2026");
  EXPECT_EQ(f.e.ContractExpires, "Expires March 2026");
  EXPECT_EQ(f.e.indie, IndieChoice::IndieNo);
  EXPECT_TRUE(f.e.cardRoleVisible);
  EXPECT_TRUE(f.e.indieVisible);
  EXPECT_FALSE(f.e.brandVisible);
  EXPECT_EQ(f.e.OtherProms, "No other promotions");
  EXPECT_EQ(f.e.PromotionComboChoice, "abc");
  EXPECT_THAT(f.e.PromotionComboItems,
              ElementsAre("Free Agent", "ABC", "abc", "GONE", "NOD", "XYZ", "Other..."));
}

// A wrestler who already has a contract keeps its expiry, so no draws are queued; the brand
// control is still hidden and the new initials are chosen.
TEST(CustomInitials, keepAContractsExpiry) {
  BoxFixture f;
  f.e.ContractExpires = "Expires May 2024";
  f.e.ContractExpiryDate = "May 2024";
  f.e.brandVisible = true;
  EditBoxEntry entry;
  entry.text = "NEW";
  EXPECT_THAT(ConfirmEditBox(EditBoxKind::CustomPromotionInitials, entry, f.e, f.model, f.random),
              IsEmpty());
  EXPECT_EQ(f.e.ContractExpires, "Expires May 2024");
  EXPECT_FALSE(f.e.brandVisible);
  EXPECT_EQ(f.e.PromotionComboChoice, "NEW");
}

}  // namespace
}  // namespace editor
