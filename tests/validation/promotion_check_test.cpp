/*
 * Runs the promotion check on a valid PromotionFixture and compares its report, its in-memory
 * repairs, its section labels and its file writes. Each table row applies one change, calls
 * f.check() and compares every error and warning line, in order, with the expected list. The
 * direct tests after the tables cover repairs, captions and colours, the report window, and which
 * files reach disk. Many expectations depend on fixture data: the ABC and XYZ promotions, the
 * weekly show ABC Monday, and the wrestlers Max Power, Ava Stone, Cal Reed and Other Guy. The last
 * tests share one PromotionCheckReads across FedFileCheck runs, so a saved read is dropped only
 * when a write-back changes that file.
 */
#include "rules/promotion_check_result.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <stdexcept>

#include "common/text_file.h"
#include "support/promotion_fixture.h"
#include "support/read_only.h"
#include "validation/promotion_check_reads.h"

namespace editor {
namespace {
namespace fs = std::filesystem;
namespace L = fed_line;
using Lines = std::vector<std::string>;

// Line indices of the fields of weekly show slot 0, the slot every expected weekly message calls
// ABC Monday.
const int kPS1Day = L::weeklyShowLine(0, L::WeeklyShowDay);
const int kPS1Logo = L::weeklyShowLine(0, L::WeeklyShowLogo);
const int kPS1Brand = L::weeklyShowLine(0, L::WeeklyShowBrand);
const int kPS1Type = L::weeklyShowLine(0, L::WeeklyShowType);
const int kPS1Quality = L::weeklyShowLine(0, L::WeeklyShowQuality);
const int kPS1Audience = L::weeklyShowLine(0, L::WeeklyShowViewership);
// Fields of big show slot 0, which the expected messages call 'ABC New Year Bash'.
const int kJanBrand = L::bigShowLine(0, L::BigShowBrand);
const int kJanLogo = L::bigShowLine(0, L::BigShowLogo);
// figure and jobTitle take the 1-based slot numbers used in the messages and pass slot - 1, so
// figure(1) is the first authority figure's name line. In the cases, slots 1 and 2 act as the
// Brand 1 pair and slots 3 and 4 as the Brand 2 pair.
int figure(int slot) { return L::authorityFigureLine(slot - 1, L::AuthorityFigureName); }
int jobTitle(int slot) { return L::authorityFigureLine(slot - 1, L::AuthorityFigureTitle); }
// Maps a 1-based talk show segment to its line; the cases use offset 0 for the segment name, 1 for
// the host and 2 for the weekly show it airs on.
int talk(int segment, int offset) { return L::talkShowLine(segment - 1, offset); }

// Writes all seven fields of one weekly show slot from values, which must hold at least seven
// entries or the index runs past its end. The cases pass them as name, day, logo, brand, type,
// quality and audience.
void fillSlot(PromotionFixture& f, int slot, const Lines& values) {
  for (int k = 0; k < 7; ++k) f.line(L::weeklyShowLine(slot, k)) = values[static_cast<std::size_t>(k)];
}
// Turns the roster split on with two distinct, non-blank brand names, so brand rules apply without
// a split error; cases then override one line to cause the single fault they test.
void splitRoster(PromotionFixture& f) {
  f.line(L::FedRosterSplit) = "Yes";
  f.line(L::FedBrand1Name) = "Red";
  f.line(L::FedBrand2Name) = "Blue";
}
// A level 1 promotion without TV: its only weekly show is gone.
void level1(PromotionFixture& f) {
  // Level 1 with coverage None and a fully blank slot 0 keeps the coverage and weekly show rules
  // quiet, so a case that calls this adds only the fault it means to test.
  f.line(L::FedLevel) = "1";
  f.line(L::FedTVCoverage) = "None";
  fillSlot(f, 0, {"", "", "", "", "", "", ""});
}

// One table row: name becomes the test name, change edits the valid fixture, and errors and
// warnings are the exact report lines expected, with no warnings by default.
struct Case {
  const char* name;
  std::function<void(PromotionFixture&)> change;
  Lines errors;
  Lines warnings = {};
};

// Lets gtest print a failing parameter by its case name instead of dumping the bytes of the struct
// and its std::function.
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class ReportTest : public ::testing::TestWithParam<Case> {};

// Each parameter starts from a fresh valid fixture, so one case's edits never reach another.
// reportLines turns the report text into a list of messages, and comparing vectors checks content
// and order, so an extra, missing or reordered message fails the case.
TEST_P(ReportTest, reportsExactLinesInOrder) {
  PromotionFixture f;
  GetParam().change(f);
  f.check();
  EXPECT_EQ(reportLines(f.checks.FedErrors), GetParam().errors);
  EXPECT_EQ(reportLines(f.checks.WarningsFound), GetParam().warnings);
}

// General details. These cases show four rules. Initials clash after trimming but not across
// letter case. An empty balance and a fraction pass, while a sign or a comma fails. A leading
// space makes the level invalid. The base country must match in letter case.
const Case kGeneralDetails[] = {
    {"valid", [](auto&) {}, {}},
    {"blankInitials", [](auto& f) { f.line(L::FedInitials) = ""; }, {"Promotion Initials cannot be blank."}},
    {"blanksOnlyInitials", [](auto& f) { f.line(L::FedInitials) = "  "; }, {"Promotion Initials cannot be blank."}},
    {"initialsOfAnotherRowTrimmed",
     [](auto& f) { f.model.fedTable[1].ListOfFedInitials = " ABC "; },
     {"There is more than one promotion with these Promotion Initials in this Data Pack."}},
    {"initialsDifferOnlyInCase", [](auto& f) { f.model.fedTable[1].ListOfFedInitials = "abc"; }, {}},
    {"initialsChangedToAnotherPromotions",
     [](auto& f) { f.line(L::FedInitials) = "XYZ"; },
     {"There is more than one promotion with these Promotion Initials in this Data Pack."}},
    {"blankLongName", [](auto& f) { f.line(L::FedLongName) = ""; }, {"Promotion Name cannot be blank."}},
    {"longNameOfAnotherSavedFileOnceOnDisk", [](auto& f) { f.line(L::FedLongName) = "XYZ Wrestling"; }, {}},
    {"longNameTwiceOnDisk",
     [](auto& f) {
       // Gives the saved xyz.fed the open promotion's long name, so two files on disk carry 'ABC
       // Wrestling' and the clash is raised. The case before only sets the open promotion's name
       // to XYZ's, and that raises nothing.
       Lines xyz = validFedFile("XYZ");
       xyz[fedIdx(L::FedLongName)] = "ABC Wrestling";
       ASSERT_TRUE(saveLines(f.pack() / "xyz.fed", xyz));
     },
     {"There is more than one promotion with this Promotion Name in this Data Pack."}},
    {"missingLogos",
     [](auto& f) {
       // Three missing pictures give three warnings and no error. The Brand 2 message ends without
       // 'changed to None', and the exact comparison holds that wording.
       f.line(L::FedLogo) = "logo.jpg";
       f.line(L::FedBrand1Logo) = "b1.jpg";
       f.line(L::FedBrand2Logo) = "b2.jpg";
     },
     {},
     {"The image file for the Promotion Logo cannot be found in the Images folder - changed to None.",
      "The image file for Brand 1 Logo cannot be found in the Images folder - changed to None.",
      "The image file for Brand 2 Logo cannot be found in the Images folder."}},
    {"defaultLogoNeverLookedUp", [](auto& f) { f.line(L::FedLogo) = "default.jpg"; }, {}},
    {"picturesInFoldersOfOtherLetterCase",
     [](auto& f) {
       // Renames both picture folders to lower case and stores the pictures there. No warning
       // comes back, so folders and pictures are found whatever their letter case.
       fs::rename(f.pack() / "Images", f.pack() / "images");
       fs::rename(f.pack() / "images" / "Championships", f.pack() / "images" / "championships");
       ASSERT_TRUE(saveLines(f.pack() / "images" / "logo.jpg", {"x"}));
       ASSERT_TRUE(saveLines(f.pack() / "images" / "championships" / "belt.jpg", {"x"}));
       f.line(L::FedLogo) = "logo.jpg";
       f.title(0).TitleImage = "belt.jpg";
     },
     {}},
    {"levelSeven", [](auto& f) { f.line(L::FedLevel) = "7"; }, {"The value entered for Promotion Level is not valid."}},
    {"levelWithLeadingSpace",
     [](auto& f) { f.line(L::FedLevel) = " 1"; },
     {"The value entered for Promotion Level is not valid.",
      "The value entered for TV Coverage is for Level 4 or higher promotions only."}},
    {"balanceNegative", [](auto& f) { f.line(L::FedStartBalance) = "-5"; },
     {"The value entered for Starting Bank Balance is not valid."}},
    {"balanceWithComma", [](auto& f) { f.line(L::FedStartBalance) = "1,000"; },
     {"The value entered for Starting Bank Balance is not valid."}},
    {"balanceEmpty", [](auto& f) { f.line(L::FedStartBalance) = ""; }, {}},
    {"balanceFraction", [](auto& f) { f.line(L::FedStartBalance) = "1.5"; }, {}},
    {"blankDescription", [](auto& f) { f.line(L::FedDescription) = ""; }, {"Promotion Description cannot be blank."}},
    {"ownerMissing",
     [](auto& f) {
       // An owner missing from the roster is only a warning; the repair test below shows the owner
       // becomes NA.
       f.line(L::FedOwner) = "Nobody";
       f.line(L::FedOwnerJobTitle) = "";
     },
     {},
     {"Promotion Owner does not exist in the database - changed to None."}},
    {"ownerWithoutJobTitle",
     [](auto& f) {
       // An owner who exists but has no job title draws a warning and gets 'Head of' followed by
       // the initials.
       f.line(L::FedOwner) = "Max Power";
       f.line(L::FedOwnerJobTitle) = "";
     },
     {},
     {"Promotion Owner Job Title is not valid - set to Head of ABC."}},
    {"splitNeitherYesNorNo", [](auto& f) { f.line(L::FedRosterSplit) = "yes"; },
     {"Value entered for 'Has a Roster Split?' is not valid."}},
    {"splitWithBlankBrand",
     [](auto& f) {
       // The split is on but Brand 2 is blank: one error, for the blank brand name.
       splitRoster(f);
       f.line(L::FedBrand2Name) = "";
     },
     {"Brand name cannot be blank when 'Has a Roster Split?' value is 'Yes'."}},
    {"splitWithSameBrands",
     [](auto& f) {
       // Equal brand names give their own single error, not the blank-name one.
       splitRoster(f);
       f.line(L::FedBrand2Name) = "Red";
     },
     {"Brand names cannot be the same."}},
    {"productionValuesInOrder",
     [](auto& f) {
       // These lines are set in reverse order, yet the errors come out Primary, Secondary, Big,
       // House. The report follows the check's own order, not the order of edits. '1e1', '20.5',
       // an empty value and '0' are all rejected.
       f.line(L::FedHouseProdValues) = "1e1";
       f.line(L::FedBigShowProdValues) = "20.5";
       f.line(L::FedSecondaryProdValues) = "";
       f.line(L::FedPrimaryProdValues) = "0";
     },
     {"Production Values for Primary Shows are not valid.", "Production Values for Secondary Shows are not valid.",
      "Production Values for Big Shows are not valid.", "Production Values for House Shows are not valid."}},
    {"productionValuesAtAndInsideBounds",
     [](auto& f) {
       // 20 and 19.5 pass while 20.5 fails, so 20 is allowed and halves are accepted. A blank
       // momentum passes too.
       f.line(L::FedPrimaryProdValues) = "20";
       f.line(L::FedSecondaryProdValues) = "19.5";
       f.line(L::FedMomentum) = "";
     },
     {}},
    {"momentumAbove100", [](auto& f) { f.line(L::FedMomentum) = "101"; }, {"Production Momentum is not a valid value."}},
    {"countryLowerCase", [](auto& f) { f.line(L::FedCountry) = "usa"; }, {"Promotion Base Country is not a valid value."}},
};
// Each case's name becomes its test name, so names must be unique and use only letters, digits and
// underscores, as gtest requires.
INSTANTIATE_TEST_SUITE_P(GeneralDetails, ReportTest, ::testing::ValuesIn(kGeneralDetails),
                         [](const auto& info) { return std::string(info.param.name); });

// Weekly shows. The fixture is level 4 with national coverage, as the coverage cases show. Local
// and Regional each name the only level they belong to, and dropping to level 3 makes National
// wrong.
const Case kWeeklyShows[] = {
    {"level1WithUnlockedShow",
     [](auto& f) {
       // With level 1 set by level1, the value on the code line alone produces the unlocked-show
       // error.
       level1(f);
       f.line(L::FedTrainingCampLevel) = "0";
       f.line(L::FedCodeLine) = "-<UNLSS2>";
     },
     {"A Level 1 promotion cannot have any shows unlocked."}},
    {"coverageUnknown", [](auto& f) { f.line(L::FedTVCoverage) = "Cable"; },
     {"The value entered for TV Coverage is not valid."}},
    {"coverageLocalAtLevel4", [](auto& f) { f.line(L::FedTVCoverage) = "Local"; },
     {"The value entered for TV Coverage is for Level 2 promotions only."}},
    {"coverageRegionalAtLevel4", [](auto& f) { f.line(L::FedTVCoverage) = "Regional"; },
     {"The value entered for TV Coverage is for Level 3 promotions only."}},
    {"coverageNationalAtLevel3", [](auto& f) { f.line(L::FedLevel) = "3"; },
     {"The value entered for TV Coverage is for Level 4 or higher promotions only."}},
    {"slotFieldsInOrder",
     [](auto& f) {
       // Four bad fields give four errors in slot field order: day, brand, type, quality. 'Both'
       // is not a weekly show brand, and 100.5 is above the quality range.
       f.line(kPS1Day) = "Funday";
       f.line(kPS1Brand) = "Both";
       f.line(kPS1Type) = "House";
       f.line(kPS1Quality) = "100.5";
     },
     {"The value for Day Of Show entered for ABC Monday is not valid.",
      "The value entered for Brand of ABC Monday is not valid.", "The Type entered for weekly show ABC Monday is not valid.",
      "The value entered for Quality of weekly show ABC Monday is not valid."}},
    {"slotLogoEmptyBecomesNaSilently", [](auto& f) { f.line(kPS1Logo) = ""; }, {}},
    {"slotLogoMissing", [](auto& f) { f.line(kPS1Logo) = "x.png"; }, {},
     {"The image file for the logo of ABC Monday cannot be found in the Images folder - changed to None."}},
    {"brandShowWithoutSplit", [](auto& f) { f.line(kPS1Brand) = "Brand 1"; },
     {"The weekly show ABC Monday is set as Brand specific but this promotion does not have a Brand split."}},
    {"qualityZero", [](auto& f) { f.line(kPS1Quality) = "0"; },
     {"The value entered for Quality of weekly show ABC Monday is not valid."}},
    {"ppvBuysBelow1000",
     [](auto& f) {
       // For a PPV show the audience line holds average buys: 999 is rejected, and the next case
       // shows 100000000 is still accepted.
       f.line(kPS1Type) = "PPV";
       f.line(kPS1Audience) = "999";
     },
     {"The value entered for Average Buys of weekly show ABC Monday is not valid."}},
    {"ppvBuysAtBounds",
     [](auto& f) {
       f.line(kPS1Type) = "PPV";
       f.line(kPS1Audience) = "100000000";
     },
     {}},
    {"viewershipShown999", [](auto& f) { f.line(kPS1Audience) = "0.1249"; },
     {"The value entered for Average Viewership of weekly show ABC Monday is not valid."}},
    {"viewershipRoundsUpTo1000", [](auto& f) { f.line(kPS1Audience) = "0.12494"; }, {}},
    {"viewershipNotTestedBelowNational",
     [](auto& f) {
       // At level 3 with Regional coverage a blank viewership raises nothing, so the viewership
       // rule is skipped there.
       f.line(L::FedLevel) = "3";
       f.line(L::FedTVCoverage) = "Regional";
       f.line(kPS1Audience) = "";
     },
     {}},
    {"sameNameTwoSlots", [](auto& f) { fillSlot(f, 3, {"ABC Monday", "Friday", "NA", "All", "TV", "50", "125"}); },
     {"No two Weekly Shows can have the same name."}},
    {"sameDayTwoNamedSlots", [](auto& f) { fillSlot(f, 2, {"ABC Late", "Monday", "NA", "All", "TV", "50", "125"}); },
     {"No two Weekly Shows can occur on the same day."}},
    {"dashNamedSlotIsExamined", [](auto& f) { fillSlot(f, 2, {"-", "", "NA", "All", "TV", "", ""}); },
     {"The value for Day Of Show entered for - is not valid.",
      "The value entered for Quality of weekly show - is not valid.",
      "The value entered for Average Viewership of weekly show - is not valid."}},
    {"noTvDealWithUnnamedTvSlot",
     [](auto& f) {
       // Slot 0 becomes a PPV show with valid buys, so it no longer needs TV. The error then comes
       // from slot 3, whose only filled field is the TV type, so unnamed slots still count for
       // this rule.
       f.line(kPS1Type) = "PPV";
       f.line(kPS1Audience) = "5000";
       f.line(L::FedTVCoverage) = "None";
       f.line(L::weeklyShowLine(3, L::WeeklyShowType)) = "TV";
     },
     {"Promotion has no TV deal but one or more weekly show is set to type 'TV Show'."}},
    {"attendances",
     [](auto& f) {
       // A house show attendance of 9 and a televised attendance of 500001 are each rejected, with
       // the house show error first.
       f.line(L::FedHouseShowAttendance) = "9";
       f.line(L::FedPrimaryTVAttendance) = "500001";
     },
     {"The value entered for Average House Show Attendance is not valid.",
      "The value entered for Average Primary Show Televised Attendance is not valid."}},
    {"interviewerElsewhereOnOtherBrand",
     [](auto& f) {
       // With a split, Interviewer1 is the Brand 1 interviewer. Other Guy is contracted elsewhere
       // and on Brand 2, so he gets both the contract error and the brand error.
       splitRoster(f);
       f.wrestler("Other Guy").BrandAssignment = "Brand 2";
       f.line(L::FedInterviewer1) = "Other Guy";
     },
     {"Interviewer Other Guy is not contracted to this promotion.", "Brand 1 Interviewer Other Guy's brand is Brand 2."}},
    {"interviewer2MissingAndOnOtherBrand",
     [](auto& f) {
       // A missing interviewer gets only the does-not-exist error. Interviewer2 is the Brand 2
       // interviewer, so Cal Reed on Brand 1 gives a brand error.
       splitRoster(f);
       f.wrestler("Cal Reed").BrandAssignment = "Brand 1";
       f.line(L::FedInterviewer1) = "Nobody";
       f.line(L::FedInterviewer2) = "Cal Reed";
     },
     {"Interviewer Nobody does not exist in the database.", "Brand 2 Interviewer Cal Reed's brand is Brand 1."}},
    {"talkShowValid",
     [](auto& f) {
       // A named segment whose host is on the roster and whose show exists raises nothing.
       f.line(talk(1, 0)) = "Chat";
       f.line(talk(1, 1)) = "Cal Reed";
       f.line(talk(1, 2)) = "ABC Monday";
     },
     {}},
    {"talkShowProblemsInOrder",
     [](auto& f) {
       // Four problems in one segment come out in the order name, contract, brand, show. The name
       // '-' is rejected, and the later messages still quote it.
       splitRoster(f);
       f.line(talk(1, 0)) = "-";
       f.line(talk(1, 1)) = "Other Guy";
       f.line(talk(1, 2)) = "Elsewhere";
       f.wrestler("Other Guy").BrandAssignment = "Brand 2";
     },
     {"Name of Talk Show Segment is not valid.", "The Host of the Talk Show Segment - is not contracted to this promotion.",
      "The Host of the Brand 1 Talk Show Segment - is on Brand 2.", "The Talk Show Segment - is not on a Primary Show."}},
    {"talkShowEmptyHostAndBrand2Show",
     [](auto& f) {
       // An empty host is reported as not existing in the database. Segment 1 belongs to Brand 1
       // but sits on a show set to Brand 2.
       splitRoster(f);
       f.line(kPS1Brand) = "Brand 2";
       f.line(talk(1, 0)) = "Chat";
       f.line(talk(1, 2)) = "ABC Monday";
     },
     {"The Host of Talk Show Segment Chat does not exist in the database.",
      "The Brand 1 Talk Show Segment Chat is on a Brand 2 Primary Show."}},
    {"talkShow2Swapped",
     [](auto& f) {
       // Segment 2 is the Brand 2 segment. Its host and its show are both Brand 1, and each gives
       // an error.
       splitRoster(f);
       f.line(kPS1Brand) = "Brand 1";
       f.wrestler("Cal Reed").BrandAssignment = "Brand 1";
       f.line(talk(2, 0)) = "Chat 2";
       f.line(talk(2, 1)) = "Cal Reed";
       f.line(talk(2, 2)) = "ABC Monday";
     },
     {"The Host of the Brand 2 Talk Show Segment Chat 2 is on Brand 1.",
      "The Brand 2 Talk Show Segment Chat 2 is on a Brand 1 Primary Show."}},
    {"bothSegmentsOnOneShowEvenWhenNa",
     [](auto& f) {
       // Putting both segments on ABC Monday raises the single same-show error.
       f.line(talk(1, 2)) = "ABC Monday";
       f.line(talk(2, 2)) = "ABC Monday";
     },
     {"The two Talk Show Segments cannot be on the same show."}},
    {"commentators",
     [](auto& f) {
       // The expected messages show Cal Reed as a commentator on the show now set to Brand 2,
       // while his brand is Brand 1. Other Guy is contracted elsewhere and Nobody does not exist.
       splitRoster(f);
       f.line(kPS1Brand) = "Brand 2";
       f.wrestler("Cal Reed").BrandAssignment = "Brand 1";
       f.line(L::commentatorLine(0, 1)) = "Other Guy";
       f.line(L::commentatorLine(3, 3)) = "Nobody";
     },
     {"The Brand of Commentator Cal Reed does not match the show they commentate on.",
      "Commentator Other Guy is not contracted to this promotion.", "Commentator Nobody does not exist in the database."}},
};
INSTANTIATE_TEST_SUITE_P(WeeklyShows, ReportTest, ::testing::ValuesIn(kWeeklyShows),
                         [](const auto& info) { return std::string(info.param.name); });

// Big shows. The PPV answer must match in letter case, and once it is invalid the buys line is not
// checked, so 'abc' adds no error.
const Case kBigShows[] = {
    {"ppvAnswerLowerCase",
     [](auto& f) {
       f.line(L::FedBigShowsOnPPV) = "yes";
       f.line(L::FedBigShowPPVBuys) = "abc";
     },
     {"The value for 'Big Show airs on PPV?' is not valid."}},
    {"ppvBuysShown941",
     [](auto& f) {
       // 0.3 PPV buys is rejected while the next case's 0.3188 passes. The case names give the
       // figures these become, 941 and 1000, so the lower limit lies between them.
       f.line(L::FedBigShowsOnPPV) = "Yes";
       f.line(L::FedBigShowPPVBuys) = "0.3";
     },
     {"The value for 'Average Number of Pay-Per-View Buys' is not valid."}},
    {"ppvBuysShown1000",
     [](auto& f) {
       f.line(L::FedBigShowsOnPPV) = "Yes";
       f.line(L::FedBigShowPPVBuys) = "0.3188";
     },
     {}},
    {"attendanceLeadingNumberOnly", [](auto& f) { f.line(L::FedBigShowAttendance) = "250 fans"; }, {}},
    {"attendanceNine", [](auto& f) { f.line(L::FedBigShowAttendance) = "9"; },
     {"The value for 'Average Big Show Attendance' is not valid."}},
    {"monthWithoutBrand", [](auto& f) { f.line(kJanBrand) = ""; },
     {"The Brand value for the Big Show 'ABC New Year Bash' is not valid."}},
    {"monthOnBrandWithoutSplit", [](auto& f) { f.line(kJanBrand) = "Brand 2"; },
     {"The Big Show 'ABC New Year Bash' is set as Brand specific, but this promotion does not have a Brand Split."}},
    {"monthLogoUpperCaseExtension", [](auto& f) { f.line(kJanLogo) = "Show.JPG"; }, {},
     {"The image file value for Big Show 'ABC New Year Bash' is not valid - changed to None."}},
    {"monthLogoMissing", [](auto& f) { f.line(kJanLogo) = "show.jpg"; }, {},
     {"The image file for Big Show 'ABC New Year Bash' cannot be found in the Images folder - changed to None."}},
    {"unnamedMonthIgnored", [](auto& f) { f.line(L::bigShowLine(1, L::BigShowLogo)) = "junk"; }, {}},
    {"nextShowNoneIgnoresTheRest",
     [](auto& f) {
       // With the fixture's next big show name left as it is, its level, date and days-announced
       // lines are not checked, so junk in all three passes.
       f.line(L::NextBigShowLevel) = "9";
       f.line(L::NextBigShowDate) = "junk";
       f.line(L::NextBigShowDaysAnnounced) = "999";
     },
     {}},
    {"nextShowDash", [](auto& f) { f.line(L::NextBigShowName) = "-"; }, {"The name of the next Big Show is not valid."}},
    {"nextShowFieldsInOrder",
     [](auto& f) {
       // The errors follow level, days announced, date, not the order set here: 4 is not a valid
       // level and 366 days is rejected.
       f.line(L::NextBigShowName) = "Summer Clash";
       f.line(L::NextBigShowLevel) = "4";
       f.line(L::NextBigShowDaysAnnounced) = "366";
       f.line(L::NextBigShowDate) = "Wednesday 3rd May 2023";
     },
     {"The level of promotion for the next Big Show is not valid.",
      "The number of days since the next Big Show was announced is not valid.",
      "The date of the next Big Show is not valid."}},
};
INSTANTIATE_TEST_SUITE_P(BigShows, ReportTest, ::testing::ValuesIn(kBigShows),
                         [](const auto& info) { return std::string(info.param.name); });

// Championships. Title 0 is the singles 'ABC World', held by Max Power with tags
// <TYP=SING><GEN=M><WEI=H><TITLE>. Title 1 is the tag title 'ABC Tag Team'.
const Case kChampionships[] = {
    {"noType", [](auto& f) { f.title(0).TitleTags = "<GEN=M><WEI=H><TITLE>"; },
     {"The Title Type entered for the ABC World is invalid."}},
    {"fieldsInStepOrder",
     [](auto& f) {
       // Every field is broken at once, so the order of the ten errors shows the order of the
       // check's steps. The missing image is a separate warning. Tags without GEN and WEI give the
       // gender and weight class errors.
       TitleRecord& t = f.title(0);
       t.TitleImage = "belt.jpg";
       t.TitleCardLevel = "X";
       t.TitleHistoryText = "";
       t.TitleDefences = "1001";
       t.TitleRecordReignDays = "1,0";
       t.TitleReignDays = "10001";
       t.TitleBrand = "Both";
       t.TitleTags = "<TYP=SING><TITLE>";
       t.TitleValue = "101";
       t.TitleHolderName = "-";
     },
     {"The Holder Name for the ABC World cannot be blank.", "The Title Value for the ABC World must be a number 0-100.",
      "The Gender entered for the ABC World is invalid.", "The Weight Class entered for the ABC World is invalid.",
      "The Brand stat entered for the ABC World is invalid.", "The Title Reign for the ABC World is not valid.",
      "The Record Reign Length for the ABC World is not valid.",
      "The Number Of Title Defences for the ABC World is not valid.",
      "The Title History Holder Name for the ABC World cannot be blank.", "The Card Level of the ABC World is not valid."},
     {"The image file for the ABC World cannot be found in the Championships folder - changed to None."}},
    {"brandWithoutSplit", [](auto& f) { f.title(0).TitleBrand = "Brand 1"; },
     {"The ABC World is set to a specific Brand but there is no Brand split in this promotion."}},
    {"singlesHolderBlank", [](auto& f) { f.title(0).TitleChampionText = "-"; }, {"The holder of the ABC World is blank."}},
    {"tagMemberBlank", [](auto& f) { f.title(1).TitleChampion2 = ""; },
     {"One or more holders of the ABC Tag Team is blank."}},
    {"genderNotEligible", [](auto& f) { f.title(0).TitleChampionText = "Ava Stone"; },
     {"Ava Stone's gender is not eligible for the title 'ABC World'."}},
    {"brandNotEligible",
     [](auto& f) {
       // Max Power on Brand 1 may not hold a title set to Brand 2.
       splitRoster(f);
       f.wrestler("Max Power").BrandAssignment = "Brand 1";
       f.title(0).TitleBrand = "Brand 2";
     },
     {"Max Power's Brand is not eligible for the title 'ABC World'."}},
    {"allBrandHolderOfBrandTitle",
     [](auto& f) {
       // With the holder's brand unchanged, a title set to Brand 1 raises nothing.
       splitRoster(f);
       f.title(0).TitleBrand = "Brand 1";
     },
     {}},
    {"singlesHolderMissing", [](auto& f) { f.title(0).TitleChampionText = "Nobody"; },
     {"Nobody is the holder of the ABC World but they do not exist in the database."}},
    {"tagMemberMissingOnce", [](auto& f) { f.title(1).TitleChampion1 = "Nobody"; },
     {"One or more of the holders of the ABC Tag Team do not exist in the database."}},
    {"vacantSkipsHolders",
     [](auto& f) {
       // A Vacant champion skips the holder checks and the reign length with them, so 'junk' reign
       // days raise nothing.
       f.title(0).TitleChampionText = "Vacant";
       f.title(0).TitleReignDays = "junk";
     },
     {}},
    {"wonDateWithoutWeekday", [](auto& f) { f.title(0).TitleWonDate = "22nd April 2022"; },
     {"Title History - Date Won for the ABC World is not valid."}},
    {"wonDateWrongWeekday", [](auto& f) { f.title(0).TitleWonDate = "Saturday 22nd April 2022"; },
     {"Title History - Date Won for the ABC World is later than start date or not a valid date."}},
    {"wonDateAfterStart", [](auto& f) { f.title(0).TitleWonDate = "Monday 2nd May 2022"; },
     {"Title History - Date Won for the ABC World is later than start date or not a valid date."}},
    {"wonDate4001DaysBefore", [](auto& f) { f.title(0).TitleWonDate = "Wednesday 18th May 2011"; },
     {"Title History - Date Won for the ABC World is later than start date or not a valid date."}},
    {"wonDate4000DaysBeforeAndStart",
     [](auto& f) {
       // These dates show the start is Sunday 1st May 2022. The start itself and 19th May 2011,
       // 4000 days before it, both pass. 18th May 2011 and 2nd May 2022 fail. A date with no
       // weekday, or with the wrong one, also fails.
       f.title(0).TitleWonDate = "Thursday 19th May 2011";
       f.title(1).TitleWonDate = "Sunday 1st May 2022";
     },
     {}},
    {"titleNameTakenInAnotherPromotion",
     [](auto& f) {
       // Another promotion's saved titles file with the same title name gives two clash errors,
       // one for the name and one for the holder name 'ABC World Champion'.
       ASSERT_TRUE(saveLines(f.pack() / "xyz.titles",
                             linesFromRecords(std::vector{validSinglesTitle("XYZ", "ABC World", "Other Guy")})));
     },
     {"The Title Name 'ABC World' is used for more than one Championship in this Data Pack.",
      "The Holder Name 'ABC World Champion' is used for more than one Championship in this Data Pack."}},
    {"ownFileOnDiskWithOldInitialsNeverClashes",
     [](auto& f) {
       // abc.titles is the open promotion's own file, so its records never count as clashes, even
       // under other initials.
       ASSERT_TRUE(saveLines(f.pack() / "abc.titles",
                             linesFromRecords(std::vector{validSinglesTitle("OLD", "ABC World", "Max Power")})));
     },
     {}},
    {"briefcaseKeepsTarget",
     [](auto& f) {
       // A briefcase record whose target names an existing title raises nothing.
       TitleRecord bc = validSinglesTitle("ABC", "ABC Briefcase", "Max Power");
       bc.TitleTags = "<TYP=SING><GEN=M><WEI=H><BC>";
       bc.TitleBriefcaseTarget = "ABC World";
       f.model.openPromotion.TitlesFile.push_back(bc);
     },
     {}},
};
INSTANTIATE_TEST_SUITE_P(Championships, ReportTest, ::testing::ValuesIn(kChampionships),
                         [](const auto& info) { return std::string(info.param.name); });

// Authority figure names are looked up in exact letter case, so 'ava stone' does not match Ava
// Stone.
const Case kAuthorityFigures[] = {
    {"contractedElsewhere", [](auto& f) { f.line(figure(1)) = "Other Guy"; },
     {"Authority Figure Other Guy is not contracted to this promotion."}},
    {"notInRosterByCase", [](auto& f) { f.line(figure(1)) = "ava stone"; },
     {"Authority Figure ava stone does not exist in the database."}},
    {"wrongBrandForSlot",
     [](auto& f) {
       // Slot 1 is a Brand 1 role, so Ava Stone on Brand 2 is wrong. Slot 3 is a Brand 2 role, so
       // Cal Reed on Brand 1 is wrong. The errors follow slot order.
       splitRoster(f);
       f.wrestler("Ava Stone").BrandAssignment = "Brand 2";
       f.line(figure(3)) = "Cal Reed";
       f.line(jobTitle(3)) = "Brand 2 GM";
       f.wrestler("Cal Reed").BrandAssignment = "Brand 1";
     },
     {"Authority Figure Ava Stone is not set to the correct Brand for this role.",
      "Authority Figure Cal Reed is not set to the correct Brand for this role."}},
    {"titleMissingAndTitleWithoutFigure",
     [](auto& f) {
       // '-' as slot 1's job title is invalid, and slot 2 has a title but no figure. Slot 1 is
       // then also reported as having no job title, after the slot 2 message.
       f.line(jobTitle(1)) = "-";
       f.line(jobTitle(2)) = "Assistant";
     },
     {"Job Title for Authority Figure Ava Stone is not valid.",
      "There is no Authority Figure set for the role of Assistant.",
      "There is no job title for Authority Figure Ava Stone."}},
    {"samePersonWithoutSplit",
     [](auto& f) {
       // Without a split the duplicate message has no brand prefix; the next case adds 'Brand 1'.
       f.line(figure(2)) = "Ava Stone";
       f.line(jobTitle(2)) = "Deputy";
     },
     {"Authority Figure #1 and Authority Figure #2 cannot be the same person."}},
    {"samePersonWithSplit",
     [](auto& f) {
       splitRoster(f);
       f.line(figure(2)) = "Ava Stone";
       f.line(jobTitle(2)) = "Deputy";
     },
     {"Brand 1 Authority Figure #1 and Authority Figure #2 cannot be the same person."}},
    {"splitNeitherYesNorNoUsesBrand2Rule",
     [](auto& f) {
       // A split value that is neither Yes nor No is an error, and slots 3 and 4 are still checked
       // as the Brand 2 pair. With the fixture's own value they are emptied instead, as a repair
       // test below shows.
       f.line(L::FedRosterSplit) = "maybe";
       f.line(figure(3)) = "Ghost";
       f.line(figure(4)) = "Ghost";
     },
     {"Value entered for 'Has a Roster Split?' is not valid.",
      "Brand 2 Authority Figure #1 and Authority Figure #2 cannot be the same person."}},
};
INSTANTIATE_TEST_SUITE_P(AuthorityFigures, ReportTest, ::testing::ValuesIn(kAuthorityFigures),
                         [](const auto& info) { return std::string(info.param.name); });

// The first relationship in the list; the messages show it links ABC and XYZ.
PromRelRecord& rel(PromotionFixture& f) { return f.model.PromRelList[0]; }

const Case kSecondStage[] = {
    {"relationshipForbiddenPair", [](auto& f) { rel(f).PromRelTypeA = rel(f).PromRelTypeB = "UMB"; },
     {"The Promotion Relationship between ABC and XYZ is not a valid combination."}},
    {"relationshipWithoutTypes", [](auto& f) { rel(f).PromRelTypeA = rel(f).PromRelTypeB = "-"; },
     {"The Promotion Relationship between ABC and XYZ contains no Relationship Type for either promotion."}},
    {"relationshipBadTypesAndHappiness",
     [](auto& f) {
       // Four bad values give four errors in the order type A, type B, happiness A, happiness B.
       // Lower-case 'own', '0' and '+5' are all rejected.
       rel(f).PromRelTypeA = "own";
       rel(f).PromRelTypeB = "x";
       rel(f).PromRelHappinessA = "0";
       rel(f).PromRelHappinessB = "+5";
     },
     {"The Promotion Relationship between ABC and XYZ contains an invalid Type of Relationship (ABC).",
      "The Promotion Relationship between ABC and XYZ contains an invalid Type of Relationship (XYZ).",
      "The Promotion Relationship between ABC and XYZ contains an invalid value for Happiness of ABC.",
      "The Promotion Relationship between ABC and XYZ contains an invalid value for Happiness of XYZ."}},
    {"relationshipOfOtherPromotionsIgnored",
     [](auto& f) {
       // A relationship between two other promotions is never examined, so its junk type passes.
       PromRelRecord junk = validPromRel("XYZ", "DEF");
       junk.PromRelTypeA = "junk";
       f.model.PromRelList.push_back(junk);
     },
     {}},
    {"relationshipsFileCutShort", [](auto& f) { f.model.PromRelWhole = false; },
     {"The Promotion Relationships file contains an incorrect number of lines."}},
    {"feudTypeUnknown", [](auto& f) { f.feud(0).FeudType = "Solo"; },
     {"A Pre-Game Feud for this promotion has an incorrect Feud Type value.",
      "- is in a Pre-Game Feud for this promotion but does not exist in the database.",
      "- is in a Pre-Game Feud for this promotion but does not exist in the database."}},
    {"feudValuesInOrder",
     [](auto& f) {
       // Length, intensity, heat and hot/cold each fail. The intensity message does not name
       // intensity, and the exact match holds that wording.
       f.feud(0).FeudLengthDays = "400";
       f.feud(0).FeudIntensity = "101";
       f.feud(0).FeudHeat = "100.5";
       f.feud(0).FeudHotCold = "hot";
     },
     {"A Pre-Game Feud for this promotion has an invalid value for length of feud (in days).",
      "A Pre-Game Feud for this promotion contains an invalid value.",
      "A Pre-Game Feud for this promotion contains an invalid value for Percentage of Feud Heat.",
      "A Pre-Game Feud for this promotion contains an invalid value for Hot/Cold."}},
    {"feudStart361DaysBefore", [](auto& f) { f.feud(0).FeudStartDate = "Wednesday 5th May 2021"; },
     {"There is a problem with the start date of a Pre-Game feud for this promotion."}},
    {"singlesFeudMissingSecond", [](auto& f) { f.feud(0).FeudParticipant2 = "-"; },
     {"- is in a Pre-Game Feud for this promotion but does not exist in the database.",
      "A Pre-Game Feud for this promotion does not have enough wrestlers chosen for it."}},
    {"singlesFeudThirdContractedElsewhere", [](auto& f) { f.feud(0).FeudParticipant3 = "Other Guy"; },
     {"Other Guy is in a Pre-Game Feud for this promotion but is not under contract with them."}},
    {"feudsFileCutShort", [](auto& f) { f.model.openPromotion.PGFeudsWhole = false; },
     {"The Pre-Game Feuds file for this promotion contains an incorrect number of lines."}},
    {"duplicateDivisionsOnce",
     [](auto& f) {
       // Three duplicate division names, one differing only in letter case, raise the error once.
       f.line(L::divisionLine(2)) = "Heavyweights";
       f.line(L::divisionLine(3)) = "Heavyweights";
       f.line(L::divisionLine(4)) = "heavyweights";
     },
     {"Duplicate Division names found - each Division in this promotion must have its own unique name."}},
};
INSTANTIATE_TEST_SUITE_P(SecondStage, ReportTest, ::testing::ValuesIn(kSecondStage),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Repairs ----------------------------------------------------------------

TEST(PromotionCheck, generalDetailRepairs_keepTheSectionGreen) {
  // Repairs turn each would-be problem into an accepted value. At level 1 the training camp
  // becomes 0, a missing logo becomes '-', and a missing owner becomes NA with job title '-'. The
  // section stays green.
  PromotionFixture f;
  f.line(L::FedLevel) = "1";
  level1(f);
  f.line(L::FedLogo) = "gone.jpg";
  f.line(L::FedOwner) = "Nobody";
  f.line(L::FedOwnerJobTitle) = "Boss";
  const FedCheckResult r = f.check();
  EXPECT_EQ(f.checks.FedErrors, "");
  EXPECT_EQ(f.line(L::FedTrainingCampLevel), "0");
  EXPECT_EQ(f.line(L::FedLogo), "-");
  EXPECT_EQ(f.line(L::FedOwner), "NA");
  EXPECT_EQ(f.line(L::FedOwnerJobTitle), "-");
  EXPECT_EQ(r.labels.LblGenDetails.status, FedSectionStatus::Green);
}

TEST(PromotionCheck, ownerWithoutJobTitle_getsHeadOfInitials) {
  PromotionFixture f;
  // A job title of '-' counts as none, so it becomes 'Head of' followed by the initials ABC.
  f.line(L::FedOwner) = "Max Power";
  f.line(L::FedOwnerJobTitle) = "-";
  f.check();
  EXPECT_EQ(f.line(L::FedOwnerJobTitle), "Head of ABC");
}

TEST(PromotionCheck, pictureRepairs) {
  PromotionFixture f;
  // Belt.JPG is stored in a letter case other than the record's belt.jpg; after the find the
  // record keeps its own spelling.
  ASSERT_TRUE(saveLines(f.pack() / "Images" / "show.gif", {"x"}));
  ASSERT_TRUE(saveLines(f.pack() / "Images" / "Championships" / "Belt.JPG", {"x"}));
  // The empty logos of a weekly show and of a named month become NA. Month 1 has no name, so its
  // junk logo is left as it is.
  f.line(kPS1Logo) = "";
  f.line(kJanLogo) = "show.gif";
  f.line(L::bigShowLine(2, L::BigShowName)) = "March Madness";
  f.line(L::bigShowLine(2, L::BigShowBrand)) = "All";
  f.line(L::bigShowLine(2, L::BigShowLogo)) = "";
  f.line(L::bigShowLine(1, L::BigShowLogo)) = "junk";
  f.title(0).TitleImage = "belt.jpg";  // found without regard to case
  f.title(1).TitleImage = "gone.jpg";
  f.check();
  EXPECT_EQ(f.line(kPS1Logo), "NA");
  EXPECT_EQ(f.line(kJanLogo), "show.gif");
  EXPECT_EQ(f.line(L::bigShowLine(2, L::BigShowLogo)), "NA");
  EXPECT_EQ(f.line(L::bigShowLine(1, L::BigShowLogo)), "junk");
  EXPECT_EQ(f.title(0).TitleImage, "belt.jpg");
  EXPECT_EQ(f.title(1).TitleImage, "-");
}

TEST(PromotionCheck, titleNormalisation) {
  PromotionFixture f;
  // titles refers into the model, so the expectations below read the check's repairs in place.
  auto& titles = f.model.openPromotion.TitlesFile;
  // A doubled 'Championship' is cut to one, and a singles title's stray Champion1 is cleared.
  titles[0].TitleName = "ABC World Championship Championship";
  titles[0].TitleChampion1 = "Leftover";
  // A missing record holder becomes 'No Record Yet' with a reign of 0. A briefcase target on a
  // plain title resets to '-', and the missing <TITLE> tag is appended.
  titles[0].TitleRecordHolder = "-";
  titles[0].TitleRecordReignDays = "77";
  titles[0].TitleBriefcaseTarget = "Something";
  titles[0].TitleTags = "<TYP=SING><GEN=M><WEI=H>";
  // For the tag title, 'Championship Champions' becomes 'Champions' and a third champion is
  // cleared.
  titles[1].TitleHolderName = "ABC Tag Team Championship Champions";
  titles[1].TitleChampion3 = "Leftover";
  TitleRecord trio = validTagTitle("ABC", "ABC Trios");
  // A trio keeps its third champion, and its holder name gains the plural.
  trio.TitleHolderName = "ABC Trios Champion";
  trio.TitleTags = "<TYP=TRIO><GEN=M><WEI=A><TITLE>";
  trio.TitleChampion3 = "Max Power";
  titles.push_back(trio);
  TitleRecord vacant = validTagTitle("ABC", "ABC Vacant");
  // A Vacant title loses both of its champions.
  vacant.TitleChampionText = "Vacant";
  titles.push_back(vacant);
  // A record without an owner is not counted, since the caption reads 4 for 5 records, and its
  // record holder stays '-'.
  TitleRecord unowned = validTagTitle("", "Not A Title");
  unowned.TitleRecordHolder = "-";
  titles.push_back(unowned);

  const FedCheckResult r = f.check();
  EXPECT_EQ(f.checks.FedErrors, "");
  EXPECT_EQ(r.labels.LblChampionships.caption, "Championships (4)");
  EXPECT_EQ(titles[0].TitleName, "ABC World Championship");
  EXPECT_EQ(titles[0].TitleChampion1, "");
  EXPECT_EQ(titles[0].TitleRecordHolder, "No Record Yet");
  EXPECT_EQ(titles[0].TitleRecordReignDays, "0");
  EXPECT_EQ(titles[0].TitleBriefcaseTarget, "-");
  EXPECT_EQ(titles[0].TitleTags, "<TYP=SING><GEN=M><WEI=H><TITLE>");
  EXPECT_EQ(titles[1].TitleHolderName, "ABC Tag Team Champions");
  EXPECT_EQ(titles[1].TitleChampion3, "");
  EXPECT_EQ(titles[2].TitleHolderName, "ABC Trios Champions");
  EXPECT_EQ(titles[2].TitleChampion3, "Max Power");
  EXPECT_EQ(titles[3].TitleChampion1, "");
  EXPECT_EQ(titles[3].TitleChampion2, "");
  EXPECT_EQ(titles[4].TitleRecordHolder, "-");  // a position without owner is left alone
}

TEST(PromotionCheck, briefcaseIsNeverTurnedIntoATitle) {
  PromotionFixture f;
  TitleRecord bc = validSinglesTitle("ABC", "ABC Briefcase", "Max Power");
  bc.TitleTags = "<TYP=SING><GEN=M><WEI=H><BC>";
  bc.TitleBriefcaseTarget = "ABC World";
  f.model.openPromotion.TitlesFile.push_back(bc);
  f.check();
  EXPECT_EQ(f.title(2).TitleBriefcaseTarget, "ABC World");
  EXPECT_EQ(f.title(2).TitleTags, "<TYP=SING><GEN=M><WEI=H><BC>");
}

TEST(PromotionCheck, interimLinks_useTitleNamesAsPlainText) {
  // Runs once with a plain name and once with one full of pattern characters, to show the interim
  // link is matched as literal text.
  for (const char* parentName : {"ABC World", "ABC #1 [Gold]?"}) {
    PromotionFixture f;
    auto& titles = f.model.openPromotion.TitlesFile;
    titles[0].TitleName = parentName;
    // titles[1] claims titles[0] as its interim parent.
    titles[1].TitleTags += "<INTERIM=" + std::string(parentName) + ">";
    // Names that would match the claim if they were read as patterns.
    titles.push_back(validSinglesTitle("ABC", "ABC *", "Max Power"));
    titles.push_back(validSinglesTitle("ABC", "ABC ?orld", "Max Power"));
    // A title carrying two <HASINT> tags while no title names it as a parent.
    TitleRecord stale = validSinglesTitle("ABC", "ABC Stale", "Max Power");
    stale.TitleTags += "<HASINT><HASINT>";
    titles.push_back(stale);
    // Afterwards only the parent holds one <HASINT>; the look-alike names and the stale record end
    // with the plain tags.
    f.check();
    const std::string plain = "<TYP=SING><GEN=M><WEI=H><TITLE>";
    EXPECT_EQ(titles[0].TitleTags, plain + "<HASINT>") << parentName;
    EXPECT_EQ(titles[2].TitleTags, plain) << parentName;
    EXPECT_EQ(titles[3].TitleTags, plain) << parentName;
    EXPECT_EQ(titles[4].TitleTags, plain) << parentName;
  }
}

// Without a split, slot 3 is a Brand 2 slot: its name and job title are emptied with no error, and
// the caption counts only slot 1.
TEST(PromotionCheck, authorityFiguresWithoutSplit_brand2SlotsEmptiedSilently) {
  PromotionFixture f;
  f.line(figure(3)) = "Ghost";
  f.line(jobTitle(3)) = "Boss";
  const FedCheckResult r = f.check();
  EXPECT_EQ(f.checks.FedErrors, "");
  EXPECT_EQ(f.line(figure(3)), "");
  EXPECT_EQ(f.line(jobTitle(3)), "");
  EXPECT_EQ(r.labels.LblAuthFigs.caption, "Authority Figures (1)");
}

// The duplicate figure is an error, so Authority Figures turns red.
TEST(PromotionCheck, samePersonTwice_turnsAuthorityFiguresRed) {
  PromotionFixture f;
  f.line(figure(2)) = "Ava Stone";
  f.line(jobTitle(2)) = "Deputy";
  const FedCheckResult r = f.check();
  EXPECT_EQ(r.labels.LblAuthFigs.status, FedSectionStatus::Red);
}

// A feud length of 400 is cut to the number of days from the feud's start to 1st May 2022. A start
// on 1st May 2022 gives 0, 6th May 2021 gives 360, and 21st April 2022 gives 10.
TEST(PromotionCheck, feudRepairs) {
  struct Row {
    const char* start;
    const char* length;
  } rows[] = {{"Sunday 1st May 2022", "0"}, {"Thursday 6th May 2021", "360"}, {"Thursday 21st April 2022", "10"}};
  for (const Row& row : rows) {
    PromotionFixture f;
    f.feud(0).FeudStartDate = row.start;
    f.feud(0).FeudLengthDays = "400";
    f.check();
    EXPECT_EQ(f.feud(0).FeudLengthDays, row.length) << row.start;
  }
}

// Side A takes the team name the fixture gives Tag One and Tag Two. Side B is Max Power and Cal
// Reed joined with ' & '.
TEST(PromotionCheck, tagFeudSides_fromTheMembersTeams) {
  PromotionFixture f;
  PreGameFeudRecord& feud = f.feud(0);
  feud.FeudType = "Tag Team";
  feud.FeudParticipant1 = "Tag One";
  feud.FeudParticipant2 = "Tag Two";
  feud.FeudParticipant3 = "Max Power";
  feud.FeudParticipant4 = "Cal Reed";
  const FedCheckResult r = f.check();
  EXPECT_EQ(f.checks.FedErrors, "");
  EXPECT_EQ(feud.FeudSideAName, "The Pair");
  EXPECT_EQ(feud.FeudSideBName, "Max Power & Cal Reed");
  EXPECT_EQ(r.labels.LblPreGameFeuds.caption, "Pre-Game Feuds (1)");
}

TEST(PromotionCheck, secondStageRepairsAndCounts) {
  PromotionFixture f;
  // The six reserved lines are reset on the ABC relationship only; the XYZ-DEF relationship keeps
  // 'kept'.
  rel(f).PromRelReservedLines = {"a", "b", "c", "d", "e", "f"};
  rel(f).PromRelTypeA = "UMB";
  rel(f).PromRelTypeB = "UMB";
  PromRelRecord other = validPromRel("XYZ", "DEF");
  other.PromRelReservedLines[0] = "kept";
  f.model.PromRelList.push_back(other);
  // An empty division name becomes '-'.
  f.line(L::divisionLine(5)) = "";
  const FedCheckResult r = f.check();
  EXPECT_EQ(rel(f).PromRelReservedLines, (std::array<std::string, 6>{"0", "0", "0", "-", "0", "-"}));
  EXPECT_EQ(f.model.PromRelList[1].PromRelReservedLines[0], "kept");
  EXPECT_EQ(f.line(L::divisionLine(5)), "-");
  // UMB on both sides is a forbidden pair, so the section is red while its caption still counts
  // one relationship.
  EXPECT_EQ(r.labels.LblPromRels, (FedSectionLabel{true, FedSectionStatus::Red, "Promotion Relationships (1)"}));
}

TEST(PromotionCheck, cutShortFiles_showErrorCaptionsAndExamineNoRecord) {
  PromotionFixture f;
  // With both files cut short no record is examined: the planted values stay unrepaired and both
  // captions read (Error).
  f.model.PromRelWhole = false;
  f.model.openPromotion.PGFeudsWhole = false;
  rel(f).PromRelReservedLines[0] = "x";
  f.feud(0).FeudLengthDays = "400";
  const FedCheckResult r = f.check();
  EXPECT_EQ(r.labels.LblPromRels, (FedSectionLabel{true, FedSectionStatus::Red, "Promotion Relationships (Error)"}));
  EXPECT_EQ(r.labels.LblPreGameFeuds, (FedSectionLabel{true, FedSectionStatus::Red, "Pre-Game Feuds (Error)"}));
  EXPECT_EQ(rel(f).PromRelReservedLines[0], "x");
  EXPECT_EQ(f.feud(0).FeudLengthDays, "400");
}

// ---- Section labels -----------------------------------------------------------

TEST(PromotionCheck, cleanPromotion_labelsCaptionsAndGreen) {
  PromotionFixture f;
  // Removes every relationship, so that section's caption reads 0.
  f.model.PromRelList.clear();
  f.line(L::weeklyShowLine(2, L::WeeklyShowName)) = "-";  // not counted, but examined
  // fillSlot then gives the '-' slot a full set of valid fields, so examining it finds nothing.
  fillSlot(f, 2, {"-", "Friday", "NA", "All", "TV", "50", "125"});
  // Month 2 and month 11 get names and brand All, so both pass.
  f.line(L::bigShowLine(2, L::BigShowName)) = "March Madness";
  f.line(L::bigShowLine(2, L::BigShowBrand)) = "All";
  f.line(L::bigShowLine(11, L::BigShowName)) = "-";
  f.line(L::bigShowLine(11, L::BigShowBrand)) = "All";
  const FedCheckResult r = f.check();
  EXPECT_EQ(f.checks.FedErrors, "");
  const FedSectionStatus G = FedSectionStatus::Green;
  // General Details carries no caption; every other section shows its count.
  EXPECT_EQ(r.labels.LblGenDetails, (FedSectionLabel{true, G, std::nullopt}));
  EXPECT_EQ(r.labels.LblWeeklyShows, (FedSectionLabel{true, G, "Weekly Shows (1)"}));
  EXPECT_EQ(r.labels.LblBigShows, (FedSectionLabel{true, G, "Big Shows (3)"}));
  EXPECT_EQ(r.labels.LblChampionships, (FedSectionLabel{true, G, "Championships (2)"}));
  EXPECT_EQ(r.labels.LblAuthFigs, (FedSectionLabel{true, G, "Authority Figures (1)"}));
  EXPECT_EQ(r.labels.LblPromRels, (FedSectionLabel{true, G, "Promotion Relationships (0)"}));
  EXPECT_EQ(r.labels.LblPreGameFeuds, (FedSectionLabel{true, G, "Pre-Game Feuds (1)"}));
}

TEST(PromotionCheck, anErrorColoursOnlyItsOwnSection) {
  PromotionFixture f;
  f.line(kPS1Day) = "Funday";
  f.line(L::FedLogo) = "gone.jpg";  // a warning never turns a section red
  const FedCheckResult r = f.check();
  EXPECT_EQ(r.labels.LblWeeklyShows.status, FedSectionStatus::Red);
  // Every other section stays green, so an error colours only the section that raised it.
  for (const FedSectionLabel* other : {&r.labels.LblGenDetails, &r.labels.LblBigShows, &r.labels.LblChampionships,
                                       &r.labels.LblAuthFigs, &r.labels.LblPromRels, &r.labels.LblPreGameFeuds})
    EXPECT_EQ(other->status, FedSectionStatus::Green);
}

TEST(PromotionCheck, emptyTitlesAndFigures_zeroCaptionsGreen) {
  PromotionFixture f;
  // With no titles and no figures, the captions show zero and both sections stay green.
  f.model.openPromotion.TitlesFile.clear();
  f.line(figure(1)) = "";
  f.line(jobTitle(1)) = "";
  const FedCheckResult r = f.check();
  EXPECT_EQ(r.labels.LblChampionships, (FedSectionLabel{true, FedSectionStatus::Green, "Championships (0)"}));
  EXPECT_EQ(r.labels.LblAuthFigs, (FedSectionLabel{true, FedSectionStatus::Green, "Authority Figures (0)"}));
}

// ---- The frame, the report and the writes ------------------------------------

std::string fileBytes(const fs::path& p) { return readBytes(p).value_or("<missing>"); }

TEST(PromotionCheck, wrongLineCount_oneErrorNoLabelsNothingWritten) {
  // Both line counts are wrong for a .fed file, and both are refused the same way.
  for (std::size_t count : {163u, 165u}) {
    PromotionFixture f;
    // A picture with a doubled .jpg is planted to show that this repair still runs when the line
    // count is wrong.
    ASSERT_TRUE(saveLines(f.pack() / "Images" / "x.jpg.jpg", {"picture"}));
    f.model.openPromotion.fedfile.resize(count, "-");
    const std::string before = fileBytes(f.pack() / "abc.fed");
    // A leftover warning is planted to show the check clears old warnings before it reports.
    f.checks.WarningsFound = "\r\n- left from an earlier check";
    const FedCheckResult r = f.check();
    const std::string error =
        "\r\n- There is a problem with the number of lines in the .fed file for ABC, preventing it from being edited.";
    EXPECT_EQ(f.checks.FedErrors, error);
    EXPECT_EQ(f.checks.WarningsFound, "");
    EXPECT_TRUE(r.errorLog.show);
    EXPECT_EQ(r.errorLog.text,
              "The following errors were found in promotion ABC that will prevent the Data Pack being saved:\r\n" + error);
    EXPECT_EQ(r.errorLog.button, "Close Window");
    // No section is coloured and no caption is set, because the count error stops the section
    // checks.
    EXPECT_FALSE(r.labels.LblGenDetails.coloured);
    EXPECT_FALSE(r.labels.LblChampionships.caption.has_value());
    EXPECT_EQ(fileBytes(f.pack() / "abc.fed"), before);
    EXPECT_EQ(fileBytes(f.pack() / "Images" / "x.jpg"), "picture\r\n");
    // The doubled extension is renamed to x.jpg. The bytes end in \r\n, as saveLines wrote them.
    EXPECT_FALSE(fs::exists(f.pack() / "Images" / "x.jpg.jpg"));
  }
}

TEST(PromotionCheck, doubledExtensionRepair_neverDeletesOutsideThePack) {
  PromotionFixture f;
  const fs::path outside = f.dir.path() / "outside";
  fs::create_directory(outside);
  ASSERT_TRUE(saveLines(outside / "x.jpg.jpg", {"picture"}));
  // Images becomes a link to a folder outside the pack, and the repair neither renames nor copies
  // the file found through it.
  fs::remove_all(f.pack() / "Images");
  fs::create_directory_symlink(outside, f.pack() / "Images");
  f.check();
  EXPECT_TRUE(fs::exists(outside / "x.jpg.jpg"));
  EXPECT_FALSE(fs::exists(outside / "x.jpg"));
}

TEST(PromotionCheck, doubledExtensionRepair_leavesLinksAlone) {
  PromotionFixture f;
  const fs::path outside = f.dir.path() / "outside";
  fs::create_directory(outside);
  ASSERT_TRUE(saveLines(outside / "secret.txt", {"outside"}));
  // The doubled-extension file is itself a link to an outside file; it stays a link and no copy
  // appears.
  fs::create_symlink(outside / "secret.txt", f.pack() / "Images" / "y.jpg.jpg");
  f.check();
  EXPECT_TRUE(fs::is_symlink(f.pack() / "Images" / "y.jpg.jpg"));
  EXPECT_FALSE(fs::exists(f.pack() / "Images" / "y.jpg"));  // no outside bytes copied in
  EXPECT_EQ(fileBytes(outside / "secret.txt"), "outside\r\n");
}

TEST(PromotionCheck, errors_reportUnderHeadingWithNextAndWriteNothing) {
  PromotionFixture f;
  f.line(L::FedDescription) = "";
  // A training camp level of 3 at level 1 is repaired to 0 in memory but never written.
  f.line(L::FedTrainingCampLevel) = "3";
  f.line(L::FedLevel) = "1";  // level 1 with national TV: more errors, in section order
  rel(f).PromRelHappinessA = "0";
  const std::string before = fileBytes(f.pack() / "abc.fed");
  const FedCheckResult r = f.check();
  EXPECT_THAT(reportLines(f.checks.FedErrors),
              ::testing::ElementsAre("Promotion Description cannot be blank.",
                                     "The value entered for TV Coverage is for Level 4 or higher promotions only.",
                                     "The Promotion Relationship between ABC and XYZ contains an invalid value for Happiness of ABC."));
  // The window shows the heading, a CRLF, then the accumulated errors.
  EXPECT_EQ(r.errorLog.text,
            "The following errors were found in promotion ABC that will prevent the Data Pack being saved:\r\n" +
                f.checks.FedErrors);
  // Errors give a focused Next button, while a clean check and the line-count error give Close
  // Window.
  EXPECT_EQ(r.errorLog.button, "Next");
  EXPECT_TRUE(r.errorLog.focus);
  EXPECT_EQ(f.line(L::FedTrainingCampLevel), "0");  // repairs stay in memory
  EXPECT_EQ(fileBytes(f.pack() / "abc.fed"), before);
  EXPECT_FALSE(r.wroteFedFile);
}

TEST(PromotionCheck, clean_writesRowFilesAndShowsWarnings) {
  PromotionFixture f;
  f.line(L::FedLogo) = "gone.jpg";
  // A '-' record holder is a silent repair, so the only warning is the missing logo.
  f.title(0).TitleRecordHolder = "-";
  const std::string xyzBefore = fileBytes(f.pack() / "xyz.fed");
  const FedCheckResult r = f.check();
  EXPECT_EQ(f.checks.FedErrors, "");
  EXPECT_TRUE(r.wroteFedFile);
  EXPECT_TRUE(r.wroteTitlesFile);
  // The written bytes equal joinLines of the model's lines, and another promotion's file is
  // untouched.
  EXPECT_EQ(fileBytes(f.pack() / "abc.fed"), joinLines(f.model.openPromotion.fedfile));
  EXPECT_EQ(fileBytes(f.pack() / "abc.titles"), joinLines(linesFromRecords(f.model.openPromotion.TitlesFile)));
  EXPECT_EQ(fileBytes(f.pack() / "xyz.fed"), xyzBefore);
  EXPECT_EQ(r.errorLog.text,
            "The following warnings were found, but they won't prevent the Data Pack being saved:\r\n"
            "\r\n- The image file for the Promotion Logo cannot be found in the Images folder - changed to None.");
  EXPECT_EQ(r.errorLog.button, "Close Window");
}

// A run's saved reads keep a promotion's own files while its check leaves them
// as they were, and read them again once its write-back changed them.
TEST(PromotionCheck, runReads_forgetOnlyWhatTheWriteBackChanged) {
  PromotionFixture f;
  PromotionCheckReads reads;
  // Counts title-name clashes with xyz.titles taken as the open promotion's own file and records
  // owned by XYZ skipped, so among the saved files only abc.titles can match.
  const auto clashes = [&](const std::string& name) {
    return reads.titleClashes(f.model.packFolder(), "xyz.titles").names("XYZ", name);
  };
  f.check();  // what a check repairs is on disk from here on
  // First run with the shared reads; the count of 1 that follows shows abc.titles was read with
  // the held name.
  FedFileCheck(f.model, f.checks, &reads);
  ASSERT_EQ(f.checks.FedErrors, "");
  const std::string held = f.title(0).TitleName;
  ASSERT_EQ(clashes(held), 1);
  // Changed behind the check's back: the run's read still holds.
  Lines onDisk = splitLines(fileBytes(f.pack() / "abc.titles"));
  // Index 1 is the first record's name, as titleRecord lays records out as owner, name, holder.
  onDisk[1] = "Behind The Back";
  ASSERT_TRUE(saveLines(f.pack() / "abc.titles", onDisk));
  EXPECT_EQ(clashes(held), 1);

  // The rename makes the write-back change abc.titles, so the reads drop it. The next count sees
  // the new name, and the held name and the behind-the-back edit are both gone.
  f.title(0).TitleName = "Renamed Gold";
  FedFileCheck(f.model, f.checks, &reads);
  ASSERT_EQ(f.checks.FedErrors, "");
  EXPECT_EQ(clashes("Renamed Gold"), 1);
  EXPECT_EQ(clashes(held), 0);
  EXPECT_EQ(clashes("Behind The Back"), 0);
}

TEST(PromotionCheck, clean_withoutWarningsShowsNothing) {
  PromotionFixture f;
  const FedCheckResult r = f.check();
  EXPECT_FALSE(r.errorLog.show);
  EXPECT_TRUE(r.wroteFedFile);
}

TEST(PromotionCheck, clean_writesTheLoadedRowEvenWithNewInitials) {
  PromotionFixture f;
  // The file written is abc.fed, from the loaded row, even though the initials now say NEW;
  // xyz.fed is not touched.
  f.line(L::FedInitials) = "NEW";
  f.check();
  EXPECT_EQ(f.checks.FedErrors, "");
  EXPECT_EQ(splitLines(fileBytes(f.pack() / "abc.fed"))[0], "NEW");
  EXPECT_EQ(splitLines(fileBytes(f.pack() / "xyz.fed"))[0], "XYZ");
}

TEST(PromotionCheck, clean_createsNoMissingFile) {
  PromotionFixture f;
  // A clean check does not create a titles file that is missing.
  fs::remove(f.pack() / "abc.titles");
  f.check();
  EXPECT_EQ(f.checks.FedErrors, "");
  EXPECT_FALSE(fs::exists(f.pack() / "abc.titles"));
}

TEST(PromotionCheck, withoutLoadedRow_isAnErrorAndWritesNothing) {
  PromotionFixture f;
  const std::string before = fileBytes(f.pack() / "abc.fed");
  f.line(fed_line::FedDescription) += " (edited)";
  // No row and row 99 both give the same no-entry error, and abc.fed keeps its bytes.
  for (const std::optional<std::size_t> row : {std::optional<std::size_t>(), std::optional<std::size_t>(99)}) {
    f.model.openPromotion.row = row;
    const FedCheckResult r = f.check();
    EXPECT_EQ(f.checks.FedErrors, "\r\n- The promotion 'ABC' has no entry in this Data Pack.");
    EXPECT_TRUE(r.errorLog.show);
    EXPECT_FALSE(r.wroteFedFile);
  }
  EXPECT_EQ(fileBytes(f.pack() / "abc.fed"), before);
}

TEST(PromotionCheck, writeFailure_isAnErrorNotASuccess) {
  PromotionFixture f;
  const std::string before = fileBytes(f.pack() / "abc.fed");
  f.line(fed_line::FedDescription) += " (edited)";  // something to write
  // ReadOnlyFolder blocks writes in the pack; where the system cannot do that, the test is
  // skipped.
  ReadOnlyFolder lock(f.pack());
  if (!lock.active()) GTEST_SKIP() << "cannot make a read-only folder here";
  const FedCheckResult r = f.check();
  EXPECT_FALSE(r.wroteFedFile);
  // The failed write is reported as an error naming the file, with the Next button.
  EXPECT_THAT(f.checks.FedErrors, ::testing::HasSubstr("abc.fed"));
  EXPECT_EQ(r.errorLog.button, "Next");
  EXPECT_EQ(fileBytes(f.pack() / "abc.fed"), before);
}

}  // namespace
}  // namespace editor
