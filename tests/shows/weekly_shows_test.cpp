/*
 * Tests the weekly shows section of a promotion's fed file from end to end. Slots and code-line
 * tags are read into a working copy, viewership is converted both ways, tags are rebuilt, each
 * slot and the shared controls are checked, every line is written back, and confirm either commits
 * or leaves the file alone. The helpers build a fed file, a slot, a roster person and controls
 * that pass the checks, so each test changes only the fields it is about. The check functions
 * append messages to one error string, which reportLines splits so whole lists can be compared in
 * order.
 */
#include "shows/weekly_shows.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <clocale>
#include <fstream>
#include <locale>

#include "common/check_state.h"
#include "pack/promotion_file.h"
#include "support/promotion_fixture.h"
#include "support/temp_dir.h"
#include "support/wrestler_builder.h"

namespace editor {
namespace {

namespace line = fed_line;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Level 4 with a roster split is set so that no level or brand rule fires by default, and all
// sixteen commentator seats (4 shows by 4 seats) are set to "-".
Lines blankFed() {
  Lines fed(kPromotionFileLines);
  fed[fedIdx(line::FedLevel)] = "4";
  fed[fedIdx(line::FedRosterSplit)] = "Yes";
  for (int s = 0; s < 4; ++s)
    for (int c = 0; c < 4; ++c) fed[fedIdx(line::commentatorLine(s, c))] = "-";
  return fed;
}

// Every field holds a value the checks accept: quality 50, viewership "125.0000" (which reads back
// as 1000000), and logo "NA".
WeeklyShowSlotCopy namedSlot(const std::string& name, const std::string& day) {
  WeeklyShowSlotCopy s;
  s.showname = name;
  s.showday = day;
  s.showbrand = "All";
  s.showtype = "TV";
  s.showquality = "50";
  s.showviewership = "125.0000";
  s.showlogo = "NA";
  s.comm = {"-", "-", "-", "-"};
  return s;
}

WrestlerRecord person(const std::string& name, const std::string& prom, const std::string& brand) {
  WrestlerRecord w;
  w.NormalName = name;
  w.ContractPromotion = prom;
  w.BrandAssignment = brand;
  return w;
}

// The first test below shows that checkWeeklyShowsControls accepts these controls with no message;
// both talk segments are unnamed with no host.
WeeklyShowsControls goodControls() {
  WeeklyShowsControls c;
  c.coverage = "National";
  c.houseAttendance = "500";
  c.tvAttendance = "1000";
  c.secondaryPercent = "50";
  c.freshness = "70";
  c.segments[0] = {"", kPeopleNone, kOnPrimaryShow1};
  c.segments[1] = {"", kPeopleNone, kOnPrimaryShow1};
  c.interviewers = {kPeopleNone, kPeopleNone};
  return c;
}

TEST(WeeklyShowsRead, TakesHoursUnlockAndBrandRules) {
  Lines fed = blankFed();
  // The tags give hours to Primary Show 1 and Secondary Show 1, a length of 4 to Primary Show 2,
  // and UNLSS2 unlocks the fourth slot, Secondary Show 2.
  fed[fedIdx(line::FedCodeLine)] = "-<MEN><PS1LEN=3><PS1LEN=1><SS1LEN=1><SS1LEN=2><PS2LEN=4><UNLSS2>";
  fed[fedIdx(line::weeklyShowLine(0, 0))] = "Monday Night";
  fed[fedIdx(line::weeklyShowLine(0, 3))] = "Brand 2";
  fed[fedIdx(line::commentatorLine(0, 1))] = "Cal Reed";
  WeeklyShowsWorkingCopy work = readWeeklyShowsWorkingCopy(fed);
  EXPECT_EQ(work.shows[0].hours, "3");
  EXPECT_EQ(work.shows[1].hours, "");  // a length of 4 is not read
  EXPECT_EQ(work.shows[2].hours, "2");
  EXPECT_TRUE(work.shows[0].unlocked);   // named
  EXPECT_FALSE(work.shows[1].unlocked);
  EXPECT_TRUE(work.shows[3].unlocked);   // tag only
  EXPECT_EQ(work.shows[0].showbrand, "Brand 2");
  EXPECT_EQ(work.shows[0].comm[1], "Cal Reed");

  // With the split off, no stored brand is read back, so even the slot whose line says "Brand 2"
  // reads as "All".
  fed[fedIdx(line::FedRosterSplit)] = "No";
  work = readWeeklyShowsWorkingCopy(fed);
  for (const auto& slot : work.shows) EXPECT_EQ(slot.showbrand, "All");
}

// Holds what the user types, the scaled text stored for it, and what scaledViewershipShown gives
// back from that stored text.
struct ViewershipCase {
  const char* typed;
  const char* stored;
  const char* shownAgain;
};

void expectViewership(const std::vector<ViewershipCase>& cases) {
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    const std::string stored = scaledViewershipStored(c.typed);
    EXPECT_EQ(stored, c.stored);
    EXPECT_EQ(scaledViewershipShown(stored), c.shownAgain);
  }
}

// Stored text is the typed figure divided by 8000 to four places, e.g. 1000 / 8000 = 0.1250; shown
// multiplies back and rounds to a whole number, e.g. 0.0015 * 8000 = 12. Reading stops at a comma,
// so "1,000" reads as 1, which gives 0.000125, stored as "0.0001", and 0.8 is shown as "1".
const std::vector<ViewershipCase> kViewership = {
    {"1000000", "125.0000", "1000000"}, {"1000", "0.1250", "1000"}, {"12", "0.0015", "12"},
    {"800", "0.1000", "800"},           {"", "0.0000", "0"},        {"abc", "0.0000", "0"},
    {"8e3", "1.0000", "8000"},          {"1,000", "0.0001", "1"},
    // An overflowing exponent is kept as typed (IsNumericCheck then fails) and
    // reads back as 0: never "inf" or "nan".
    {"1e999", "1e999", "0"},
};

TEST(ScaledViewership, BothWays) {
  expectViewership(kViewership);
  // 100 * 8000 = 800000, while 1e305 * 8000 overflows a double and so reads as 0.
  EXPECT_EQ(scaledViewershipShown("100"), "800000");
  EXPECT_EQ(scaledViewershipShown("1e305"), "0");
}

TEST(ScaledViewership, IgnoresADecimalCommaLocale) {
  // The name is copied now because a later setlocale call may overwrite the string it returns.
  const std::string before = std::setlocale(LC_ALL, nullptr);
  const bool set = std::setlocale(LC_ALL, "de_DE.UTF-8") != nullptr ||
                   std::setlocale(LC_ALL, "fr_FR.UTF-8") != nullptr;
  if (!set) GTEST_SKIP() << "no decimal-comma locale installed";
  // The same table must pass under a locale whose decimal mark is a comma, so neither conversion
  // may follow the C locale.
  expectViewership(kViewership);
  std::setlocale(LC_ALL, before.c_str());
}

// Rebuilding removes each recognised length and unlock tag wherever it stands and appends new ones
// after the remaining text: lengths in slot order, then unlock tags. Other tags such as "<FEM>",
// and "<PS1LEN=4>", stay where they were.
TEST(WeeklyShowTags, RebuildKeepsOtherTagsInPlace) {
  WeeklyShowsWorkingCopy work;
  work.shows[0].hours = "2";
  work.shows[0].unlocked = true;
  // A slot with empty hours that is not unlocked adds no tag.
  EXPECT_EQ(rebuildWeeklyShowTags("-", work), "-<PS1LEN=2><UNLPS1>");
  work.shows[2].hours = "1";
  work.shows[2].unlocked = true;
  EXPECT_EQ(rebuildWeeklyShowTags("-<MEN>", work), "-<MEN><PS1LEN=2><SS1LEN=1><UNLPS1><UNLSS1>");
  EXPECT_EQ(rebuildWeeklyShowTags("<PS1LEN=1>-<UNLSS2><FEM><PS1LEN=3>x<PS1LEN=4>", work),
            "-<FEM>x<PS1LEN=4><PS1LEN=2><SS1LEN=1><UNLPS1><UNLSS1>");
}

// Logos are looked for in the temp dir's path, and "ABC" is the promotion that contracts are
// tested against.
struct CheckFixture {
  TempDir dir;
  Lines fed = blankFed();
  std::vector<WrestlerRecord> roster;
  std::string prom = "ABC";
  std::string FedErrors;
  WeeklyShowsCheckInputs inputs() { return {fed, roster, prom, PackPath::fromDisk(dir.path())}; }
};

TEST(WeeklyShowSlotChecks, EveryMessageInOrderAcrossSlots) {
  CheckFixture f;
  f.fed[fedIdx(line::FedLevel)] = "1";
  f.fed[fedIdx(line::FedRosterSplit)] = "No";
  // Only "logo.jpg" exists, so the third slot's "LOGO.JPG" shows that the logo lookup ignores
  // letter case, while "missing.jpg" is reported.
  std::ofstream(f.dir.path() / "logo.jpg") << "x";
  WeeklyShowsWorkingCopy work;
  work.shows[0] = namedSlot("Same", "Monday");
  work.shows[0].showbrand = "brand 2";
  work.shows[0].showquality = "101";
  work.shows[0].showlogo = "";
  work.shows[1] = namedSlot("Same", "Monday");
  work.shows[1].showtype = "PPV";
  work.shows[1].showviewership = "1,000";
  work.shows[1].showlogo = "missing.jpg";
  work.shows[2] = namedSlot("Third", "monday");
  work.shows[2].showtype = "Cable";
  work.shows[2].showlogo = "LOGO.JPG";  // found in any letter case
  work.shows[3].showlogo = "";          // unnamed: untouched, untested
  // All four slots append to one string, so the expected list runs in slot order; the duplicate
  // name and day are reported only under the first slot.
  for (int s = 0; s < 4; ++s) CheckWeeklyShowSlot(s, work, "None", f.inputs(), f.FedErrors);
  // "monday" in lowercase makes the day invalid, and "brand 2" is not a valid brand, so these
  // values are compared case-sensitively.
  EXPECT_THAT(
      reportLines(f.FedErrors),
      ElementsAre("Primary Show 1 has the same name as another weekly show in this promotion.",
                  "Primary Show 1 is on the same day as another weekly show in this promotion.",
                  "Primary Show 1 is Brand specific but there is no Brand Split in this promotion.",
                  "Primary Show 1 Brand is not valid.",
                  "Primary Show 1 is set to type 'TV Show' but TV coverage is set to 'None'.",
                  "Primary Show 1 is set to type 'TV Show' but this promotion is a Basic Independent (no TV).",
                  "Value entered for Primary Show 1 Current Quality is not valid.",
                  "Primary Show 2 Average Buys is an invalid value.",
                  "Primary Show 2 cannot be a Weekly PPV when Promotion Level is below Level 4.",
                  "Image file for Primary Show 2 logo cannot be found.",
                  "The day that Secondary Show 1 occurs on is not valid.",
                  "Secondary Show 1 Show Type is not valid."));
  // The check rewrites a named slot's empty logo to "NA" but leaves the unnamed slot as it was.
  EXPECT_EQ(work.shows[0].showlogo, "NA");
  EXPECT_EQ(work.shows[3].showlogo, "");
}

TEST(WeeklyShowSlotChecks, FigureBounds) {
  struct Case {
    const char* type;
    const char* coverage;
    const char* viewership;
    const char* quality;
    int messages;
  };
  // TV viewership is accepted from 0.1000 to 10000.0000 and PPV buys from 1000 to 100000000.
  // Quality accepts 0 to 100, including 7.5 and empty. With Regional coverage neither the junk
  // viewership nor the quality "1.2.3" produces a message.
  const Case cases[] = {
      {"TV", "National", "0.1000", "0", 0},     {"TV", "National", "10000.0000", "100", 0},
      {"TV", "National", "0.0999", "7.5", 1},   {"TV", "National", "10000.0001", "", 1},
      {"TV", "National", "", ".", 1},           {"TV", "Regional", "junk", "1.2.3", 0},
      {"PPV", "National", "1000", "-1", 1},     {"PPV", "National", "100000000", "5a", 1},
      {"PPV", "National", "999", "50", 1},      {"PPV", "National", "100000001", "50", 1},
      {"TV", "National", "1e999", "50", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.type) + " " + c.viewership + " " + c.quality);
    CheckFixture f;
    WeeklyShowsWorkingCopy work;
    work.shows[0] = namedSlot("Show", "Monday");
    work.shows[0].showtype = c.type;
    work.shows[0].showviewership = c.viewership;
    work.shows[0].showquality = c.quality;
    CheckWeeklyShowSlot(0, work, c.coverage, f.inputs(), f.FedErrors);
    // Only the number of messages is compared; on a mismatch the full text is printed.
    EXPECT_EQ(reportLines(f.FedErrors).size(), static_cast<std::size_t>(c.messages)) << f.FedErrors;
  }
}

TEST(WeeklyShowSlotChecks, CommentatorsInRosterOrder) {
  CheckFixture f;
  // Roster entries in order: Ten and the first Twice belong to XYZ, Five is a free agent, Blue is
  // contracted to ABC on Brand 1, and the second Twice to ABC on Brand 2.
  f.roster = {person("Ten", "XYZ", "All"), person("Five", "Free Agent", "All"),
              person("Blue", "ABC", "Brand 1"), person("Twice", "XYZ", "Brand 2"),
              person("Twice", "ABC", "Brand 2")};
  WeeklyShowsWorkingCopy work;
  work.shows[3] = namedSlot("Show", "Monday");
  work.shows[3].showbrand = "Brand 2";
  work.shows[3].comm = {"Ten", "Ghost", "Five", "Blue"};
  CheckWeeklyShowSlot(3, work, "National", f.inputs(), f.FedErrors);
  work.shows[3].comm = {"Twice", "-", "-", "Twice"};
  CheckWeeklyShowSlot(3, work, "National", f.inputs(), f.FedErrors);
  // Messages follow roster order rather than seat order, and the name missing from the roster
  // comes last. The uncontracted Twice entry gives one message for each of the two seats holding
  // that name, even though another Twice is contracted.
  EXPECT_THAT(reportLines(f.FedErrors),
              ElementsAre("Commentator Ten is not contracted to this promotion.",
                          "Commentator Five is not contracted to this promotion.",
                          "Commentator Blue is not the correct Brand for Secondary Show 2.",
                          "Commentator Ghost does not exist in the database.",
                          "Commentator Twice is not contracted to this promotion.",
                          "Commentator Twice is not contracted to this promotion."));
  // Without "Yes" no brand is tested.
  f.FedErrors.clear();
  // Only "Yes" turns on the brand test, so Blue, who is contracted to ABC, gives no message under
  // "Maybe".
  f.fed[fedIdx(line::FedRosterSplit)] = "Maybe";
  work.shows[3].comm = {"Blue", "-", "-", "-"};
  CheckWeeklyShowSlot(3, work, "National", f.inputs(), f.FedErrors);
  EXPECT_THAT(f.FedErrors, IsEmpty());
}

TEST(CommentaryTeamStart, SeatsRedMarksAndOfferByStoredBrand) {
  // Zed comes before amy in the roster, and the expected offers keep roster order, not sorted
  // order.
  const std::vector<WrestlerRecord> roster = {
      person("Zed", "ABC", "Brand 1"), person("amy", "ABC", "All"), person("Bo", "ABC", "Brand 2"),
      person("Out", "XYZ", "Brand 1"), person("Twin", "XYZ", "All"), person("Twin", "ABC", "Brand 2"),
      person("Cy", "ABC", "Brand 1")};
  Lines fed = blankFed();
  fed[fedIdx(line::weeklyShowLine(1, line::WeeklyShowBrand))] = "Brand 1";
  const std::array<std::string, 4> comm = {"-", "Cy", "Out", "Twin"};

  // What the picker lists: the brand's contracted names but the seated.
  auto offered = [&](const CommentaryTeamStart& start, const std::string& prom) {
    // Filters as the picker does: contracted names for the offer brand, less any name
    // offeredForTeam refuses, such as one already seated.
    std::vector<std::string> names = contractedNames(roster, prom, start.offerBrand);
    std::erase_if(names, [&](const std::string& n) { return !offeredForTeam(start, n); });
    return names;
  };
  CommentaryTeamStart start = commentaryTeamStart(1, comm, fed, roster, "ABC");
  // A stored "-" becomes an empty seat.
  EXPECT_THAT(start.seats, ElementsAre("", "Cy", "Out", "Twin"));
  // One contracted bearer of a name is enough; the brand plays no part.
  EXPECT_THAT(start.red, ElementsAre(false, false, true, false));
  // Show 1's stored brand, Brand 1, under the split gives Zed and amy (whose brand is "All"); Cy
  // is left out because already seated, and Bo and Twin belong to Brand 2.
  EXPECT_THAT(offered(start, "ABC"), ElementsAre("Zed", "amy"));

  struct Case {
    const char* split;
    const char* brand;
    std::vector<std::string> offered;
  };
  // With brand "All" every contracted unseated name is offered. Without a "Yes" split the stored
  // brand is ignored, so Brand 2 under "No" offers the same as "All".
  const Case cases[] = {{"Yes", "All", {"Zed", "amy", "Bo"}},
                        {"Yes", "Brand 2", {"amy", "Bo"}},
                        {"No", "Brand 2", {"Zed", "amy", "Bo"}},
                        {"Maybe", "Brand 1", {"Zed", "amy", "Bo"}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.split) + " " + c.brand);
    fed[fedIdx(line::FedRosterSplit)] = c.split;
    fed[fedIdx(line::weeklyShowLine(1, line::WeeklyShowBrand))] = c.brand;
    EXPECT_EQ(offered(commentaryTeamStart(1, comm, fed, roster, "ABC"), "ABC"), c.offered);
  }

  // Nobody contracted: an empty offer and every stored name red.
  start = commentaryTeamStart(1, comm, fed, roster, "NEW");
  EXPECT_THAT(offered(start, "NEW"), IsEmpty());
  // Under "NEW" every seat holding a name is red, while the empty first seat is not.
  EXPECT_THAT(start.red, ElementsAre(false, true, true, true));
  // Turns empty seats back into "-", the reverse of the seat reading above.
  EXPECT_THAT(commentaryTeamStored({"", "Cy", "", "Bo"}), ElementsAre("-", "Cy", "-", "Bo"));
}

TEST(WeeklyShowsControlsChecks, FiguresCoverageAndSegments) {
  WeeklyShowsWorkingCopy work;
  work.shows[0] = namedSlot("One", "Monday");
  work.shows[0].showbrand = "Brand 2";
  std::string errors;
  WeeklyShowsControls c = goodControls();
  checkWeeklyShowsControls(work, c, errors);
  EXPECT_THAT(errors, IsEmpty());
  // House 9, TV 500001, an empty percentage, freshness 101 and an empty coverage each fail on
  // their own.
  c.houseAttendance = "9";
  c.tvAttendance = "500001";
  c.secondaryPercent = "";
  c.freshness = "101";
  c.coverage.clear();
  // Only Primary Show 1 is named, so a segment on Primary Show 2 names a show that doesn't exist;
  // with one segment the messages carry no brand prefix.
  c.segments[0] = {"Chat", kPeopleNone, kOnPrimaryShow2};
  checkWeeklyShowsControls(work, c, errors);
  EXPECT_THAT(reportLines(errors),
              ElementsAre("Average House Show Attendance figure is not valid.",
                          "Average Primary TV Show Attendance figure is not valid.",
                          "Secondary TV Show Attendance Percentage figure is not valid.",
                          "TV Presentation Freshness figure is not valid.",
                          "Television Coverage does not have a valid value.",
                          "Talk Show Segment has no host.",
                          "Talk Show Segment is on a show which doesn't exist."));
  errors.clear();
  c = goodControls();
  c.freshness = "";  // counts as 0
  c.twoSegments = true;
  // With two segments the messages are prefixed "Brand 1" and "Brand 2". The show's Brand 2
  // clashes with the first segment.
  c.segments[0] = {"Chat", "Host", kOnPrimaryShow1};
  c.segments[1] = {"Chat", "Host", kOnPrimaryShow1};
  checkWeeklyShowsControls(work, c, errors);
  EXPECT_THAT(reportLines(errors),
              ElementsAre("Talk Show Segments cannot be on the same show.",
                          "Talk Show Segments cannot have the same name.",
                          "Brand 1 Talk Show Segment is on a Brand 2 Primary Show."));
  errors.clear();
  c.segments[0] = {"", "Host", kOnPrimaryShow1};
  c.segments[1] = {"Other", kPeopleNone, kOnPrimaryShow2};
  checkWeeklyShowsControls(work, c, errors);
  EXPECT_THAT(reportLines(errors),
              ElementsAre("Brand 1 Talk Show Segment has a host but no Segment Name.",
                          "Brand 2 Talk Show Segment has no host.",
                          "Brand 2 Talk Show Segment is on a show which doesn't exist."));
  // A segment named "-" is refused here as the promotion's check refuses it.
  for (const bool two : {false, true}) {
    errors.clear();
    c = goodControls();
    c.twoSegments = two;
    c.segments[two ? 1 : 0] = {"-", "Host", kOnPrimaryShow1};
    checkWeeklyShowsControls(work, c, errors);
    // The `<< two` names the pass that failed.
    EXPECT_THAT(reportLines(errors), ::testing::Contains("Name of Talk Show Segment is not valid."))
        << two;
  }
}

TEST(WeeklyShowsWrite, EveryLineOfTheSection) {
  Lines fed = validFedFile();
  const Lines before = fed;
  // "<SS2LEN=2>" is dropped on write because the fourth slot is unnamed, while its unlock flag
  // survives as "<UNLSS2>".
  fed[fedIdx(line::FedCodeLine)] = "-<MEN><SS2LEN=2>";
  fed[fedIdx(line::FedRosterSplit)] = "No";
  WeeklyShowsWorkingCopy work;
  work.shows[0] = namedSlot("Renamed", "Friday");
  work.shows[0].hours = "2";
  work.shows[0].unlocked = true;
  work.shows[0].comm = {"-", "Cal Reed", "-", "-"};
  work.shows[3].showday = "Sunday";  // unnamed: emptied, but its flag and team kept
  work.shows[3].hours = "3";
  work.shows[3].unlocked = true;
  work.shows[3].comm = {"Max Power", "-", "-", "-"};
  WeeklyShowsControls c = goodControls();
  c.coverage = "Regional";
  c.freshness = "";
  c.segments[0] = {"Chat", "Ava Stone", kOnPrimaryShow1};
  // With twoSegments off, the second segment is written as "NA" and two empty lines.
  c.segments[1] = {"Hidden", "Max Power", kOnPrimaryShow2};  // hidden: not written
  c.interviewers = {"Cal Reed", kPeopleNone};
  writeWeeklyShows(fed, work, c);
  auto L = [&](int n) { return fed[fedIdx(n)]; };
  EXPECT_EQ(L(line::FedTVCoverage), "Regional");
  EXPECT_EQ(L(line::weeklyShowLine(0, 0)), "Renamed");
  EXPECT_EQ(L(line::weeklyShowLine(0, 6)), "125.0000");
  for (int o = 0; o < 7; ++o) EXPECT_EQ(L(line::weeklyShowLine(3, o)), "");
  EXPECT_EQ(work.shows[3].showday, "");
  EXPECT_EQ(L(line::FedHouseShowAttendance), "500");
  EXPECT_EQ(L(line::FedPrimaryTVAttendance), "1000");
  EXPECT_EQ(L(line::FedSecondaryTVAttendancePercent), "50");
  EXPECT_EQ(L(line::FedTVFreshness), "");
  EXPECT_EQ(L(line::FedCodeLine), "-<MEN><PS1LEN=2><UNLPS1><UNLSS2>");
  EXPECT_EQ(L(line::FedInterviewer1), "Cal Reed");
  EXPECT_EQ(L(line::FedInterviewer2), "");
  EXPECT_EQ(L(line::talkShowLine(0, 0)), "Chat");
  EXPECT_EQ(L(line::talkShowLine(0, 1)), "Ava Stone");
  // The segment's show line takes the name of the slot it is on, so Primary Show 1 becomes
  // "Renamed".
  EXPECT_EQ(L(line::talkShowLine(0, 2)), "Renamed");
  EXPECT_EQ(L(line::talkShowLine(1, 0)), "NA");
  EXPECT_EQ(L(line::talkShowLine(1, 1)), "");
  EXPECT_EQ(L(line::talkShowLine(1, 2)), "");
  EXPECT_EQ(L(line::commentatorLine(0, 1)), "Cal Reed");
  EXPECT_EQ(L(line::commentatorLine(3, 0)), "Max Power");
  // Only one slot is named after the write.
  EXPECT_EQ(weeklyShowsCount(fed), 1);
  EXPECT_EQ(fed.size(), before.size());
  // Lines outside the section are not touched.
  EXPECT_EQ(L(line::FedInitials), before[fedIdx(line::FedInitials)]);
  EXPECT_EQ(L(line::bigShowLine(0, 0)), before[fedIdx(line::bigShowLine(0, 0))]);
}

TEST(WeeklyShowsConfirm, ErrorsLeaveFedfileAlone) {
  PromotionFixture f;
  Lines& fed = f.model.openPromotion.fedfile;
  WeeklyShowsWorkingCopy work = readWeeklyShowsWorkingCopy(fed);
  WeeklyShowsControls c = goodControls();
  c.coverage.clear();
  const Lines before = fed;
  const WeeklyShowsCheckInputs in{fed, f.model.roster, f.model.openPromotion.PromEditing,
                                  PackPath::fromDisk(f.pack()) / kImagesFolder};
  // Seeded with "old" so that a successful confirm is seen to empty it.
  std::string FedErrors = "old";
  WeeklyShowsConfirmResult r = confirmWeeklyShows(work, c, in, fed, FedErrors);
  EXPECT_FALSE(r.committed);
  EXPECT_EQ(fed, before);
  // The report is the heading, a blank line in CRLF, then each message after "- ".
  EXPECT_EQ(r.errorReport, std::string(kErrorsHeading) +
                               "\r\n\r\n- Television Coverage does not have a valid value.");
  c.coverage = "National";
  r = confirmWeeklyShows(work, c, in, fed, FedErrors);
  ASSERT_TRUE(r.committed) << FedErrors;
  EXPECT_EQ(FedErrors, "");
  // The caption carries the count of weekly shows, and Green marks a section with no errors.
  EXPECT_EQ(r.label.caption, "Weekly Shows (1)");
  EXPECT_EQ(r.label.status, FedSectionStatus::Green);
}

}  // namespace
}  // namespace editor
