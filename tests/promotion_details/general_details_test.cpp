/*
 * Tests the General Details section of the open promotion: opening fills the fields from its file
 * lines, the rule check lists problems in a fixed order, and confirming writes the section's lines
 * or, on failure, changes nothing. A successful rename of the initials reaches the promotion
 * table, contracted wrestlers, their other promotions, the titles and the overview heading, and
 * undoInitialsChanges puts back what it replaced. For a promotion being created, confirming also
 * adds a table row and picks a file name. The fixture opens ABC into one set of fields that passes
 * every rule; check and confirm hand those fields to the code under test with a shared errors
 * string.
 */
#include <gmock/gmock.h>

#include <fstream>
#include <functional>
#include <set>

#include "common/paths.h"
#include "promotion_details/general_details.h"
#include "promotions/initials_change.h"
#include "promotions/promotion_create.h"
#include "rules/promotion_overview_state.h"
#include "support/promotion_fixture.h"

namespace editor {
namespace {

namespace L = fed_line;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Writes one byte so that lookups find a real file.
void touch(const std::filesystem::path& file) { std::ofstream(file) << "x"; }

// A clean set of fields for ABC, as opening it gives.
struct GeneralDetailsTest : ::testing::Test {
  PromotionFixture fx;
  GeneralDetailsFields f;
  PromotionOverviewState overview;
  std::string errors;
  // The description is set again if opening left it empty, and no owner is chosen, so the
  // description and owner job title rules both pass on the clean fields.
  void SetUp() override {
    f.PromDesc = "A promotion";
    openGeneralDetails(fx.model, f);
    if (f.PromDesc.empty()) f.PromDesc = "A promotion";
    f.owner = kNoOwnerItem;
  }
  // Runs the checks into errors and splits that report into one entry per message.
  std::vector<std::string> check(bool inCreation = false) {
    checkGeneralDetails(fx.model, f, inCreation, errors);
    return reportLines(errors);
  }
  GeneralDetailsConfirmResult confirm(bool inCreation = false) {
    return confirmGeneralDetails(fx.model, f, inCreation, errors, overview);
  }
};

TEST_F(GeneralDetailsTest, cleanFieldsPassEveryRule) { EXPECT_THAT(check(), IsEmpty()); }

TEST_F(GeneralDetailsTest, eachRuleAloneGivesItsMessage) {
  const GeneralDetailsFields clean = f;
  struct Case {
    std::function<void(GeneralDetailsFields&)> change;
    const char* message;
  };
  // Each change applies to a fresh copy of the clean fields, so exactly one rule fails. The
  // initials are trimmed before looking for a clash, so " XYZ " collides with the other promotion.
  // Brand names are trimmed before comparing, "the" is matched in any case, and production values
  // need plain digits from 1 to 20, so "5.0" fails.
  const std::vector<Case> cases = {
      {[](auto& x) { x.LongNameTxt.clear(); }, "Promotion Long Name cannot be blank."},
      {[](auto& x) { x.InitialsTxt = "  "; }, "Promotion Initials cannot be blank."},
      {[](auto& x) { x.InitialsTxt = " XYZ "; },
       "The Promotion Initials entered already exist in this Data Pack and cannot be used."},
      {[](auto& x) { x.MomentumTxt = "101"; }, "Promotion Momentum is not a valid value."},
      {[](auto& x) { x.country.reset(); }, "No Promotion Base Country has been selected."},
      {[](auto& x) { x.level.reset(); }, "No Promotion Level has been selected."},
      {[](auto& x) { x.gender.reset(); }, "No Promotion Gender has been selected."},
      {[](auto& x) { x.StartBalanceTxt.clear(); }, "Starting Balance cannot be blank."},
      {[](auto& x) { x.StartBalanceTxt = "1,000"; }, "Starting Balance is a non-valid value."},
      {[](auto& x) { x.PromDesc.clear(); }, "Promotion Description cannot be blank."},
      {[](auto& x) {
         x.owner = "Max Power";
         x.JobTitleTxt.clear();
       },
       "Owner Job Title must be entered if an Owner is selected."},
      {[](auto& x) { x.PSprodvalTXT = "0"; }, "Primary Show Production Values is not a value 1-20."},
      {[](auto& x) { x.SSprodvalTXT = "21"; },
       "Secondary Show Production Values is not a value 1-20."},
      {[](auto& x) { x.BSprodvalTXT.clear(); }, "Big Show Production Values is not a value 1-20."},
      {[](auto& x) { x.HProdValTXT = "5.0"; }, "House Show Production Values is not a value 1-20."},
      {[](auto& x) {
         x.split = "Yes";
         x.Brand1Txt.clear();
         x.Brand2Txt = "B";
       },
       "Brand 1 Name cannot be blank."},
      {[](auto& x) {
         x.split = "Yes";
         x.Brand1Txt = "A";
         x.Brand2Txt.clear();
       },
       "Brand 2 Name cannot be blank."},
      {[](auto& x) {
         x.split = "Yes";
         x.Brand1Txt = " Raw";
         x.Brand2Txt = "Raw ";
       },
       "Brand 1 and Brand 2 cannot have the same name."},
      {[](auto& x) {
         x.TrainingCampTxt = "THE Dojo";
         x.campLevel = 2;
       },
       "Training Facility name should not start with 'the'."},
      {[](auto& x) {
         x.TrainingCampTxt.clear();
         x.campLevel = 2;
       },
       "You have not entered a name for the Training Camp."},
      {[](auto& x) {
         x.level = "1";
         x.TrainingCampTxt = "Dojo";
         x.campLevel = 1;
       },
       "Level 1 Promotions cannot have any Training Camp investment."},
  };
  for (const Case& c : cases) {
    f = clean;
    c.change(f);
    EXPECT_THAT(check(), ElementsAre(c.message)) << c.message;
  }
}

TEST_F(GeneralDetailsTest, severalFailuresComeInRuleOrderAndTheCampNameIsEmptied) {
  // The failures come in rule order whatever order the fields were changed in. Checking with a
  // camp level of 0 also empties the camp name in the fields themselves.
  f.MomentumTxt.clear();
  f.LongNameTxt.clear();
  f.level.reset();
  f.TrainingCampTxt = "Dojo";
  f.campLevel = 0;
  EXPECT_THAT(check(), ElementsAre("Promotion Long Name cannot be blank.",
                                   "Promotion Momentum is not a valid value.",
                                   "No Promotion Level has been selected."));
  EXPECT_EQ(f.TrainingCampTxt, "");
}

TEST(GeneralDetailsRules, digitsOnlyRange) {
  struct Case {
    const char* text;
    bool passes;
  };
  // Only plain ASCII digits pass: no sign, space or decimal point. Leading zeros never matter,
  // even across 25 characters, and twenty nines are rejected as out of range.
  for (const Case& c : std::vector<Case>{{"", false}, {"1", true}, {"100", true}, {"050", true},
                                         {"0", false}, {"101", false}, {"+5", false},
                                         {"-5", false}, {" 50", false}, {"50.0", false},
                                         {"0000000000000000000000050", true},
                                         {"99999999999999999999", false}})
    EXPECT_EQ(digitsInRange(c.text, 1, 100), c.passes) << '"' << c.text << '"';
}

TEST(GeneralDetailsRules, houseDefaultsByLevel) {
  // Levels 4 to 6 have a house default; any other level gives an empty string.
  EXPECT_EQ(houseProductionDefault("4"), "6");
  EXPECT_EQ(houseProductionDefault("5"), "8");
  EXPECT_EQ(houseProductionDefault("6"), "10");
  EXPECT_EQ(houseProductionDefault("7"), "");
}

TEST_F(GeneralDetailsTest, openingFillsFromTheLinesAndWritesOnlyTheHouseDefault) {
  // With the house line "-" and level 5, opening shows "8" and writes it into the file, the only
  // line changed. Owner names match case-sensitively, so "max power" gives no owner. A camp level
  // of 0 empties the camp name, and the long name is cut to 100 characters.
  fx.line(L::FedHouseProdValues) = "-";
  fx.line(L::FedLevel) = "5";
  fx.line(L::FedCodeLine) = "<FEM>-<MEN>";
  fx.line(L::FedOwner) = "max power";  // differs in case from a name: no owner
  fx.line(L::FedTrainingCampName) = "Dojo";
  fx.line(L::FedTrainingCampLevel) = "0";
  fx.line(L::FedLongName) = std::string(120, 'n');
  const Lines before = fx.model.openPromotion.fedfile;
  openGeneralDetails(fx.model, f);
  EXPECT_EQ(f.HProdValTXT, "8");
  EXPECT_EQ(f.gender, "Male");
  EXPECT_EQ(f.owner, kNoOwnerItem);
  EXPECT_EQ(f.TrainingCampTxt, "");
  EXPECT_EQ(f.campLevel, 0);
  EXPECT_EQ(f.LongNameTxt.size(), 100u);
  Lines expected = before;
  expected[fedIdx(L::FedHouseProdValues)] = "8";
  EXPECT_EQ(fx.model.openPromotion.fedfile, expected);
}

TEST_F(GeneralDetailsTest, aLevelOutsideTheRangeLeavesHouseValuesUnsetAndRuleFifteenAsks) {
  // Opening clears the stale "12" left in the box. Level 9 is not one opening accepts, so the
  // level stays unset and the house line keeps its "-"; once a level is chosen, the empty house
  // box fails its production values rule.
  f.HProdValTXT = "12";  // what another promotion left in the box
  fx.line(L::FedHouseProdValues) = "-";
  fx.line(L::FedLevel) = "9";
  openGeneralDetails(fx.model, f);
  EXPECT_EQ(f.HProdValTXT, "");
  EXPECT_FALSE(f.level);
  EXPECT_EQ(fx.line(L::FedHouseProdValues), "-");
  f.level = "3";
  EXPECT_THAT(check(), ElementsAre("House Show Production Values is not a value 1-20."));
}

TEST_F(GeneralDetailsTest, templateOpensAsANewPromotion) {
  PromotionOverviewState state;
  // A created promotion opens with the template's values, and the house default of "1" is written
  // to the file as it is for any opened promotion.
  createPromotion(fx.model.openPromotion, state);
  openGeneralDetails(fx.model, f);
  EXPECT_EQ(f.PromotionLogoFilename, kNoPromotionLogo);
  EXPECT_EQ(f.level, "1");
  EXPECT_EQ(f.country, "USA");
  EXPECT_EQ(f.gender, "All");
  EXPECT_EQ(f.split, "No");
  EXPECT_EQ(f.StartBalanceTxt, "650000");
  EXPECT_EQ(f.MomentumTxt, "60");
  EXPECT_EQ(f.HProdValTXT, "1");
  EXPECT_EQ(fx.line(L::FedHouseProdValues), "1");
}

TEST_F(GeneralDetailsTest, aLogoNameOutsideAsciiIsFoundInAnyCase) {
  const auto images = generalDetailsImagesDir(fx.model);
  // The stored names differ only in the case of the last letter, and both find the file; a name
  // that climbs out of the images folder finds nothing.
  touch(images / "Log\xf3.jpg");  // "Logó.jpg"
  for (const char* stored : {"Log\xf3.jpg", "LOG\xd3.JPG"})
    EXPECT_TRUE(logoFile(images, stored)) << stored;
  EXPECT_FALSE(logoFile(images, "../abc.fed"));
}

TEST(GeneralDetailsRules, ownerItemsComeAfterNAInListOrder) {
  // "N/A" always comes first, then the names in order ignoring case: Al, bob, Cal.
  std::vector<WrestlerRecord> roster(3);
  roster[0].NormalName = "Cal";
  roster[1].NormalName = "bob";
  roster[2].NormalName = "Al";
  EXPECT_THAT(ownerItems(roster), ElementsAre("N/A", "Al", "bob", "Cal"));
}

TEST_F(GeneralDetailsTest, confirmWritesEveryLineAndKeepsOtherTags) {
  // The logo exists on disk as "Logo.JPG" and is stored as typed. Brand 1's logo is missing, so
  // both the line and the field become "-". A camp name of "-" is written empty, an empty welcome
  // message as "-", each CRLF in the description as two spaces, and momentum "050" untouched. The
  // gender tag becomes <FEM> while the other tags stay.
  touch(fx.pack() / "Images" / "Logo.JPG");
  fx.line(L::FedCodeLine) = "-<SS1LEN=1><MEN>";
  f.gender = "Female";
  f.PromotionLogoFilename = "logo.jpg";
  f.owner = "Max Power";
  f.JobTitleTxt = "Boss";
  f.WelcomeMsgTxt.clear();
  f.split = "Yes";
  f.Brand1Txt = "Red";
  f.Brand2Txt = "Blue";
  f.Brand1LogoFilename = "missing.jpg";
  f.Brand2LogoFilename = "logo.jpg";
  f.TrainingCampTxt = "-";
  f.campLevel = 2;
  f.MomentumTxt = "050";
  f.PromDesc = "Line\r\nbreak";
  const Lines before = fx.model.openPromotion.fedfile;
  ASSERT_TRUE(confirm().committed) << errors;
  EXPECT_EQ(fx.line(L::FedCodeLine), "-<SS1LEN=1><FEM>");
  EXPECT_EQ(fx.line(L::FedLogo), "logo.jpg");
  EXPECT_EQ(fx.line(L::FedOwner), "Max Power");
  EXPECT_EQ(fx.line(L::FedOwnerJobTitle), "Boss");
  EXPECT_EQ(fx.line(L::FedOwnerWelcomeMessage), "-");
  EXPECT_EQ(fx.line(L::FedTrainingCampName), "");
  EXPECT_EQ(fx.line(L::FedTrainingCampLevel), "2");
  EXPECT_EQ(fx.line(L::FedRosterSplit), "Yes");
  EXPECT_EQ(fx.line(L::FedBrand1Logo), "-");
  EXPECT_EQ(f.Brand1LogoFilename, "-");
  EXPECT_EQ(fx.line(L::FedBrand2Logo), "logo.jpg");
  EXPECT_EQ(fx.line(L::FedMomentum), "050");
  EXPECT_EQ(fx.line(L::FedDescription), "Line  break");
  // Lines the editor does not own stay as they were.
  const std::set<int> owned = {L::FedInitials, L::FedLongName, L::FedLogo, L::FedLevel,
                               L::FedStartBalance, L::FedCodeLine, L::FedDescription, L::FedOwner,
                               L::FedRosterSplit, L::FedBrand1Name, L::FedBrand2Name,
                               L::FedPrimaryProdValues, L::FedSecondaryProdValues,
                               L::FedBigShowProdValues, L::FedMomentum, L::FedCountry,
                               L::FedOwnerJobTitle, L::FedBrand1Logo, L::FedBrand2Logo,
                               L::FedOwnerWelcomeMessage, L::FedTrainingCampName,
                               L::FedTrainingCampLevel, L::FedHouseProdValues};
  for (int n = 1; n <= static_cast<int>(kPromotionFileLines); ++n)
    if (!owned.count(n)) {
      EXPECT_EQ(fx.line(n), before[fedIdx(n)]) << "line " << n;
    }
}

TEST_F(GeneralDetailsTest, noOwnerAndNoSplitWriteTheirMarkers) {
  // With no owner, the owner line gets "NA" and the job title "-" whatever the box holds. An unset
  // split writes "No" and empties brand 1's name and logo, and gender "All" removes both gender
  // tags.
  f.owner = kNoOwnerItem;
  f.JobTitleTxt = "Kept in the box";
  f.split = std::nullopt;
  f.Brand1Txt = "Red";
  f.gender = "All";
  fx.line(L::FedCodeLine) = "<MEN><FEM>";
  ASSERT_TRUE(confirm().committed);
  EXPECT_EQ(fx.line(L::FedOwner), "NA");
  EXPECT_EQ(fx.line(L::FedOwnerJobTitle), "-");
  EXPECT_EQ(fx.line(L::FedOwnerWelcomeMessage), "-");
  EXPECT_EQ(fx.line(L::FedRosterSplit), "No");
  EXPECT_EQ(fx.line(L::FedBrand1Name), "");
  EXPECT_EQ(fx.line(L::FedBrand1Logo), "-");
  EXPECT_EQ(fx.line(L::FedCodeLine), "");
}

TEST_F(GeneralDetailsTest, errorsChangeNothingInTheModel) {
  // The new initials are valid, but the blank long name fails, so neither the lines, the table nor
  // the editing initials change; the report is the heading, CRLF, then the errors.
  f.InitialsTxt = "NEW";
  f.LongNameTxt.clear();
  const Lines fed = fx.model.openPromotion.fedfile;
  const FedTable table = fx.model.fedTable;
  const GeneralDetailsConfirmResult r = confirm();
  EXPECT_FALSE(r.committed);
  EXPECT_EQ(r.errorReport, std::string(kErrorsHeading) + "\r\n\r\n- Promotion Long Name cannot be blank.");
  EXPECT_EQ(fx.model.openPromotion.fedfile, fed);
  EXPECT_EQ(fx.model.fedTable.size(), table.size());
  EXPECT_EQ(fx.model.openPromotion.PromEditing, "ABC");
}

TEST_F(GeneralDetailsTest, renameReachesExactlyTheReferencesAndStoresTrimmed) {
  // The initials are stored trimmed. The row's original initials and file name stay, so the file
  // is not renamed, and the other promotion's row and wrestler keep "XYZ". One initials change is
  // recorded, with its list of wrestlers, and the label turns green.
  f.InitialsTxt = " QRS ";
  const std::string fileBefore = fx.model.fedTable[0].ListOfFedFiles;
  const GeneralDetailsConfirmResult r = confirm();
  ASSERT_TRUE(r.committed) << errors;
  EXPECT_TRUE(r.label.coloured);
  EXPECT_EQ(r.label.status, FedSectionStatus::Green);
  EXPECT_EQ(fx.line(L::FedInitials), "QRS");
  EXPECT_EQ(fx.model.openPromotion.PromEditing, "QRS");
  EXPECT_EQ(fx.model.fedTable[0].ListOfFedInitials, "QRS");
  EXPECT_EQ(fx.model.fedTable[0].OGinitials, "ABC");
  EXPECT_EQ(fx.model.fedTable[0].ListOfFedFiles, fileBefore);
  EXPECT_EQ(fx.model.fedTable[1].ListOfFedInitials, "XYZ");
  EXPECT_EQ(fx.wrestler("Max Power").ContractPromotion, "QRS");
  EXPECT_EQ(fx.wrestler("Other Guy").ContractPromotion, "XYZ");
  for (const TitleRecord& t : fx.model.openPromotion.TitlesFile) EXPECT_EQ(t.TitleOwnerInitials, "QRS");
  EXPECT_EQ(overview.heading, "Promotion Overview (QRS)");
  ASSERT_EQ(fx.model.openPromotion.initialsChanges.size(), 1u);
  EXPECT_FALSE(fx.model.openPromotion.initialsChanges[0].wrestlers.empty());
}

// The other promotions a wrestler works for name promotions by initials too:
// a rename reaches them, and Back puts them back.
TEST_F(GeneralDetailsTest, renameReachesTheOtherPromotionsAndBackRestoresThem) {
  // Entries match whole and in exact case, with spaces around an entry kept: " ABC " is renamed
  // but "ABCD" and "abc" are not, and "None" stays. Undo puts each list back as it was.
  fx.wrestler("Other Guy").OtherPromotions = "XYZ,ABC";
  fx.wrestler("Cal Reed").OtherPromotions = " ABC ,ABCD,abc";
  fx.wrestler("Max Power").OtherPromotions = "None";
  f.InitialsTxt = "QQQ";
  ASSERT_TRUE(confirm().committed) << errors;
  EXPECT_EQ(fx.wrestler("Other Guy").OtherPromotions, "XYZ,QQQ");
  EXPECT_EQ(fx.wrestler("Cal Reed").OtherPromotions, " QQQ ,ABCD,abc");
  EXPECT_EQ(fx.wrestler("Max Power").OtherPromotions, "None");
  undoInitialsChanges(fx.model);
  EXPECT_EQ(fx.wrestler("Other Guy").OtherPromotions, "XYZ,ABC");
  EXPECT_EQ(fx.wrestler("Cal Reed").OtherPromotions, " ABC ,ABCD,abc");
}

TEST(InitialsList, renamesWholeEntriesOnly) {
  // Each entry is renamed once from its original text, so in "ABC,QQQ" the first entry becomes
  // "QQQ" and stops there while the second becomes "RRR". Empty entries and spacing are kept.
  const InitialsRenames renames = {{"ABC", "QQQ"}, {"QQQ", "RRR"}};
  const std::pair<const char*, const char*> cases[] = {
      {"ABC", "QQQ"},         {"ABC,QQQ", "QQQ,RRR"},    {"XYZ, ABC", "XYZ, QQQ"},
      {"ABC,", "QQQ,"},       {",,ABC", ",,QQQ"},         {"ABCD,AB,abc", "ABCD,AB,abc"},
      {"None", "None"},       {"", ""},                   {"  ", "  "}};
  for (const auto& [list, renamed] : cases) EXPECT_EQ(renameInitialsList(list, renames), renamed) << list;
}

// The promotion list counts and filters by the row's level and country: every
// Confirm carries them there, and Back puts back those of the file.
TEST_F(GeneralDetailsTest, confirmCarriesLevelAndCountryToTheRowAndBackRestoresThem) {
  // Two rounds show that every confirm updates the row, not only the first. Undo returns the
  // file's values, level 4 and USA, and the other row keeps its level throughout.
  for (int round = 0; round < 2; ++round) {
    f.level = round == 0 ? "6" : "5";
    f.country = "UK";
    ASSERT_TRUE(confirm().committed) << errors;
    EXPECT_EQ(fx.model.fedTable[0].ListOfFedLevels, *f.level);
    EXPECT_EQ(fx.model.fedTable[0].ListOfFedCountries, "UK");
  }
  EXPECT_EQ(fx.model.fedTable[1].ListOfFedLevels, "4");
  undoInitialsChanges(fx.model);
  EXPECT_EQ(fx.model.fedTable[0].ListOfFedLevels, "4");
  EXPECT_EQ(fx.model.fedTable[0].ListOfFedCountries, "USA");
}

TEST_F(GeneralDetailsTest, sameLettersInAnotherCasePassRuleThree) {
  // The initials clash rule compares case-sensitively, so "xyz" does not clash with "XYZ".
  f.InitialsTxt = "xyz";
  EXPECT_THAT(check(), IsEmpty());
}

struct NewPromotionTest : GeneralDetailsTest {
  void SetUp() override {
    GeneralDetailsTest::SetUp();
    // Turns the open promotion into a new one from the template before opening, then fills the two
    // fields the template leaves failing.
    createPromotion(fx.model.openPromotion, overview);
    openGeneralDetails(fx.model, f);
    f.LongNameTxt = "New One";
    f.PromDesc = "Fresh";
  }
};

TEST_F(NewPromotionTest, registrationNamesTheFileAgainstListedFilesAndUnsavedRows) {
  // "NEW.fed" already exists on disk and "new1.fed" belongs to an unsaved row, so the trimmed,
  // lower-cased initials get the first free number: "new2.fed". The new row becomes the open one,
  // with both its initials fields set to "New", while the overview heading keeps the new promotion
  // wording.
  touch(fx.pack() / "NEW.fed");
  FedTableRow unsaved;
  unsaved.ListOfFedFiles = "new1.fed";
  unsaved.ListOfFedInitials = "N1";
  fx.model.fedTable.push_back(unsaved);
  f.InitialsTxt = "New ";
  f.level = "3";
  f.country = "UK";
  ASSERT_TRUE(confirm(true).committed) << errors;
  const FedTableRow& row = fx.model.fedTable.back();
  EXPECT_EQ(row.ListOfFedFiles, "new2.fed");
  EXPECT_EQ(row.ListOfFedInitials, "New");
  EXPECT_EQ(row.OGinitials, "New");
  EXPECT_EQ(row.ListOfFedLevels, "3");
  EXPECT_EQ(row.ListOfFedCountries, "UK");
  EXPECT_EQ(fx.model.openPromotion.row, fx.model.fedTable.size() - 1);
  EXPECT_EQ(fx.model.openPromotion.PromEditing, "New");
  EXPECT_EQ(fx.line(L::FedInitials), "New");
  EXPECT_EQ(overview.heading, "Promotion Overview (New Promotion)");
}

TEST_F(NewPromotionTest, initialsThatAreNoBareNameAreRefused) {
  // Each name holds a path part, a dot name, the new promotion marker or a control character; the
  // confirm is refused with only the invalid initials message and adds no row.
  for (const char* bad : {"a/b", "a\\b", "..", ".", "-NEW-", "a:b", "a\tb"}) {
    f.InitialsTxt = bad;
    const std::size_t rows = fx.model.fedTable.size();
    EXPECT_FALSE(confirm(true).committed) << bad;
    EXPECT_THAT(reportLines(errors), ElementsAre(kInvalidInitialsMessage)) << bad;
    EXPECT_EQ(fx.model.fedTable.size(), rows);
    EXPECT_EQ(fx.model.openPromotion.PromEditing, kNewPromotionInitials);
  }
}

// Only the file name is made safe: the initials stay as typed.
TEST_F(NewPromotionTest, initialsAFileNameCannotHoldNameASafeFile) {
  // The file name is lower-cased, each character a file name cannot hold becomes "_", a reserved
  // device name gets "_" appended, and a leading dot turns into "_" ("..Y" gives "_.y.fed").
  const std::pair<const char*, const char*> cases[] = {
      {"Q*Z", "q_z.fed"}, {"A?<>|\"B", "a_____b.fed"}, {"CON", "con_.fed"}, {"lpt1", "lpt1_.fed"},
      {".X", "_x.fed"}, {"..Y", "_.y.fed"}};
  for (const auto& [initials, file] : cases) {
    // Setting the marker again makes each confirm register a new row rather than rename the one
    // added on the previous pass.
    fx.model.openPromotion.PromEditing = kNewPromotionInitials;
    f.InitialsTxt = initials;
    ASSERT_TRUE(confirm(true).committed) << initials << errors;
    EXPECT_EQ(fx.model.fedTable.back().ListOfFedFiles, file);
    EXPECT_EQ(fx.model.fedTable.back().ListOfFedInitials, initials);
    EXPECT_EQ(fx.line(L::FedInitials), initials);
  }
}

}  // namespace
}  // namespace editor
